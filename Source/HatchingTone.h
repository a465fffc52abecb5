#pragma once

// The hatching tone: what the render reads to pick each pixel's hatching
// level, made from the photo once per photo and size (in the cache job).
//
// The photo's grey tone becomes the tone the drawing should have: equal where
// the photo is mid or light; in the darks a curve that ends at the darkest
// level's graphite, so that every dark tone keeps its own value instead of all
// of them falling into one level; where the photo is light and smooth (a sky),
// a little lighter, so that it gets fewer strokes. A tone between the mean
// greys of two neighbouring levels is then drawn as a mix of exactly those two:
// a fixed dither (fine, even, drawn out a little along the first hatching
// direction) decides which pixels take the darker one, in the share that gives
// the wanted mean. So a smooth gradient has no flat bands with edges the photo
// does not have, a flat area gets one even mix (no structure is added), white
// stays paper (level 0 only) and black stays the darkest level only. Thin
// light lines on a darker ground (whiskers, filaments) are lifted towards the
// paper, like an eraser stroke.
//
// The result is grey (R = G = B), so the render's luma reads it back as is.
// Plain functions over 8-bit OpenCV matrices, no Qt; a broken precondition
// throws cv::Exception (Error::StsAssert) naming the expression.

#include <opencv2/core.hpp>

namespace strakel {

// photo: CV_8UC3 (R,G,B) or CV_8UC4 (R,G,B,A premultiplied), non-empty;
// tone: the photo's type and size (allocated by the caller; may be the
// photo itself). Alpha is kept and the grey never exceeds it. Depends only
// on the pixels and their position: the same photo gives the same bytes.
void hatchingTone(const cv::Mat& photo, cv::Mat& tone);
// The same for a part of a larger picture whose top left pixel lies at
// ditherOrigin (x, y >= 0) in it: the dither continues across the parts, so
// a picture toned in bands gets the bytes of one toned whole (given each
// band the rows its filters reach, kToneReach, on either side).
void hatchingTone(const cv::Mat& photo, cv::Mat& tone, cv::Point ditherOrigin);
// The tone the drawing should have, before it is split between two levels:
// photo as above; tone: CV_8UC1 of the photo's size (allocated by the
// caller), never above the photo's alpha. The same bytes as hatchingTone's
// tone before its dither.
void hatchingDrawingTone(const cv::Mat& photo, cv::Mat& tone);
// How many pixels around one the tone reads.
constexpr int kToneReach = 8;

// How flat the photo is around each pixel, for the ease of the lightest
// tones towards the paper (FormHatching.h): 255 where it is smooth (a sky, a
// white wall, an overexposed background: left as paper), down to 0 where it
// has a grain of its own all around (wood, fabric, sand, light fur: drawn
// at its own tone with its own strokes). A lone edge is no grain: the grain
// must fill its neighbourhood. Measured at the scale of a photo at most
// kFlatnessSide pixels on the longer side (the size it was tuned at), and
// smooth, so the ease changes gradually between flat and grained areas.
// photo: CV_8UC3 (R,G,B) or CV_8UC4 (R,G,B,A premultiplied), non-empty;
// flatness: CV_8UC1 of the photo's size (allocated by the caller).
void paperFlatness(const cv::Mat& photo, cv::Mat& flatness);
constexpr int kFlatnessSide = 1024;

// hatchingTone in two steps, so that a brightness curve can act between
// them as a step of the render alone (the first step belongs to the photo
// and size, the second is cheap): hatchingTone(photo) is
// splitTone(drawingTone(photo), brightness 0).
//
// drawingTone: the wanted tone before its split between two levels, grey
// in channels 0..2 (not yet limited by the alpha), the alpha kept.
// photo: CV_8UC3 (R,G,B) or CV_8UC4 (R,G,B,A premultiplied), non-empty;
// tone: the photo's type and size (may be the photo itself).
void drawingTone(const cv::Mat& photo, cv::Mat& tone);
// splitTone: the render's tone from a drawing tone. The brightness curve
// (adjustBrightnessContrast with brightness * 255, truncated) acts on the
// wanted tone first, and only then is it split between the two levels
// around it by the dither, so that a smooth gradient stays smooth at any
// brightness. drawing: CV_8UC3/CV_8UC4 from drawingTone; tone: its type and
// size (may be drawing itself); brightness: useful range -0.6..1.6 (any
// accepted); ditherOrigin: x, y >= 0, as for hatchingTone.
void splitTone(const cv::Mat& drawing, cv::Mat& tone, float brightness, cv::Point ditherOrigin = {});

// The pieces of hatchingTone, for tests and tuning: the tone the drawing
// should have for a photo grey (0..255) where the photo around it is rough
// (flatness 0) to perfectly smooth (255: light, smooth areas are lifted
// towards the paper); and the tone the render is given for a wanted tone
// and a dither value (0..255).
int drawingToneFor(int photoGrey, int flatness);
int renderToneFor(int drawingTone, int dither);

} // namespace strakel
