#pragma once

// The direction field: which way strokes run at each pixel of a drawing, so
// that they follow the form. The photo's edge directions (the isophotes of
// its structure tensor, weighted by how strong the edges are) are carried
// smoothly into the areas between them, and where the photo has no structure
// (a sky, a blank wall) the field settles on the one calm default direction
// of straight hatching instead of swirling over noise. Where the photo is
// out of focus (a soft background behind a sharp subject) the strokes follow
// only its broad shapes, or run parallel, rather than curling round each blur
// blob; the sharp subject keeps its own form, fading into the background's.
// Plain functions over 8-bit OpenCV matrices, no Qt; a broken precondition
// throws cv::Exception (Error::StsAssert) naming the expression.

#include <cstdint>

#include <opencv2/core.hpp>

namespace strakel {

// The straight hatching's direction, degrees with y pointing down (the
// textures' first hatching direction): the field's calm value.
constexpr double kCalmStrokeDegrees = -58.0;

// A field value v (CV_8UC1) is the stroke direction v * 180 / 256 degrees,
// y pointing down, modulo 180 (a stroke has no head or tail).
constexpr double kFieldDegreesPerStep = 180.0 / 256.0;
uint8_t fieldValueForDegrees(double degrees);

// photo: CV_8UC3 (R,G,B) or CV_8UC4 (R,G,B,A), non-empty; field: CV_8UC1 of
// the photo's size (allocated by the caller). Depends only on the pixels:
// the same photo gives the same field. Its reach scales with the photo's
// size, so a larger drawing of the same photo gets the same field enlarged.
void directionField(const cv::Mat& photo, cv::Mat& field);

// A field of one direction everywhere (straight hatching). field: CV_8UC1, non-empty.
void uniformDirectionField(cv::Mat& field, double degrees = kCalmStrokeDegrees);

} // namespace strakel
