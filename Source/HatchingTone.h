#pragma once

// The tone grain: a fixed, faint streaked noise added to the photo's grey
// tone before the hatching picks its levels. Without it, a smooth gradient
// crosses from one hatching level to the next along one hard contour, and
// the drawing shows flat bands with edges the photo does not have; with it,
// the two levels interleave over a band of short strokes along the first
// hatching direction, as a hand shading a gradient would. The same offset
// goes on R, G and B, so colours keep their hue and the mean tone stays.
// Plain functions over 8-bit OpenCV matrices, no Qt; a broken precondition
// throws cv::Exception (Error::StsAssert) naming the expression.

#include <opencv2/core.hpp>

namespace strakel {

// photo: CV_8UC3 (R,G,B) or CV_8UC4 (R,G,B,A premultiplied), non-empty;
// grained: the photo's type and size (allocated by the caller, may be the
// photo itself). Alpha is kept and a colour never exceeds its alpha. Depends
// only on the pixels and their position: the same photo gives the same bytes.
void addToneGrain(const cv::Mat& photo, cv::Mat& grained);

} // namespace strakel
