#pragma once

// Whether a drawing keeps apart neighbouring colours of one grey. Qt-free;
// used by strakel-quality and the tests.

#include <opencv2/core.hpp>

namespace strakel::quality {

// At the photo's colour edges that are no grey edges, the grey difference
// across the edge. Colour edges: the photo at the drawing's size, blurred
// with sigma 1.5, has a CIELAB chroma slope of at least kColourEdgeSlope
// Delta E per pixel and an L* slope below a quarter of it. The greys of both
// images are blurred with sigma 3 and sampled kColourEdgeStep pixels either
// side along the chroma's slope; edges where the photo's greys there differ
// by kSameGrey or more are grey edges too and left out. `drawing` is the
// mean over the edge pixels of the drawing's range over those two samples
// and the edge pixel itself (a step across the edge or a contour on it),
// `photo` the mean of the photo's difference across (below kSameGrey),
// `pixels` counts them; below kMinColourEdgePixels the means say little.
struct ColourSeparation {
    double drawing = 0;
    double photo = 0;
    int pixels = 0;
};
constexpr double kColourEdgeSlope = 3.0;
constexpr double kColourEdgeStep = 4.0;
constexpr float kSameGrey = 6.0f;
constexpr int kMinColourEdgePixels = 200;

// photo: CV_8UC3 B,G,R of any size; drawing: CV_8UC3 B,G,R (or CV_8UC1
// grey), non-empty.
ColourSeparation colourSeparation(const cv::Mat& photo, const cv::Mat& drawing);

} // namespace strakel::quality
