#pragma once

// Colours of one grey kept apart. The drawing tone follows the photo's luma,
// so two neighbouring areas that differ in colour but hardly in luma (a red
// bowl and its brown shadow, a blue flower on green leaves) draw as one
// hatched field. An artist separates them: the area that looks lighter gets
// a lighter tone along the boundary, or a contour marks it.
//
// Two terms make an offset added to the drawing tone, and both are zero
// wherever the photo's colour is flat, so flat areas and grey photos keep
// their tone byte for byte:
// - apparent lightness: saturated colours look lighter than a grey of the
//   same luminance, blue most and yellow least (the Helmholtz-Kohlrausch
//   effect, estimated in CIELAB). Only the local part of that excess is
//   drawn (the excess less its surround), so across a colour boundary the
//   lighter-looking side is lifted and the other lowered, fading away from
//   the boundary: a Cornsweet edge, which makes the whole area read lighter
//   while its inside keeps the photo's grey.
// - a contour: where the colour changes steeply and the grey does not, the
//   tone darkens along the edge, so hues of equal apparent lightness are
//   still parted by a line.
//
// Tuned, like the outline layer, at 1024 pixels on the longer side: a
// larger photo gets that size's offset enlarged.
// Plain functions over 8-bit OpenCV matrices, no Qt; a broken precondition
// throws cv::Exception (Error::StsAssert) naming the expression.

#include <opencv2/core.hpp>

namespace strakel {

// The largest offset either way, in grey levels.
constexpr int kMaxColourOffset = 48;

// photo: CV_8UC3 (R,G,B) or CV_8UC4 (R,G,B,A premultiplied), non-empty;
// offset: CV_16SC1 of any positive size (allocated by the caller; the photo
// is stretched over it), grey levels -kMaxColourOffset..kMaxColourOffset.
// Depends only on the photo's pixels.
void colourToneOffset(const cv::Mat& photo, cv::Mat& offset);

// The same offset made at the offset's own size, without the reduction to
// the tuned size: the photo is resized to it and the offset made there. For
// a picture whose pixels are, in scale, those of a drawing of the tuned
// size (a print's texture pixels), so that a contour keeps the hatching's
// width instead of being stretched. The same arguments; the cost follows
// the offset's pixels.
void colourToneOffsetUnreduced(const cv::Mat& photo, cv::Mat& offset);

// tone: CV_8UC3 or CV_8UC4 drawing tone (drawingTone), changed in place in
// channels 0..2 (clamped to 0..255); offset: CV_16SC1 of the tone's size.
void addToneOffset(cv::Mat& tone, const cv::Mat& offset);

// The piece for tests and tuning: how much lighter the colour (R,G,B 0..255)
// looks than a grey of its luminance, in grey levels (0 for a grey).
double apparentLightnessExcess(int red, int green, int blue);

} // namespace strakel
