#pragma once

// The outline layer: soft graphite contour strokes where the photo has edges,
// laid over the hatched drawing so that eyes, rims and window frames keep
// their shape. Flow-guided difference-of-Gaussians lines: the photo's edge
// directions (from its structure tensor) steer a smoothing of the lines along
// the edges, so they come out as continuous strokes instead of speckle, and a
// grain smoothed along the same directions makes them vary like pencil.
// Plain functions over 8-bit OpenCV matrices, no Qt; a broken precondition
// throws cv::Exception (Error::StsAssert) naming the expression.

#include <array>
#include <cstdint>

#include <opencv2/core.hpp>

namespace strakel {

// The amount the layer was tuned for (tone and contour fidelity together).
constexpr int kDefaultOutlineAmount = 80;

// photo: CV_8UC3 (R,G,B) or CV_8UC4 (R,G,B,A), non-empty; outline: CV_8UC1 of
// the photo's size (allocated by the caller), 255 = no stroke, lower = darker.
// Depends only on the photo's pixels: the same photo gives the same layer.
void computeOutline(const cv::Mat& photo, cv::Mat& outline);

// The layer made at the photo's own size, without computeOutline's reduction
// to the size it was tuned at: for a picture whose pixels are, in scale, the
// pixels of a drawing of that size (a print's texture pixels), so that its
// strokes keep the hatching's width instead of being stretched. The same
// arguments as computeOutline; the cost and the float planes follow the pixels.
void computeOutlineUnreduced(const cv::Mat& photo, cv::Mat& outline);

// Contours drawn, not texture: a layer's strokes are made lighter by how
// much of their neighbourhood the strokes darken, so where they crowd (a
// busy background, foliage, a rough painting) they no longer add up to
// harsh blotches; a lone contour keeps the larger part of its strength.
// outline: CV_8UC1 (computeOutline's, at the tuned size's scale), changed in
// place; blank pixels stay blank.
void calmCrowdedOutline(cv::Mat& outline);

// drawing: CV_8U with >= 3 channels, changed in place (channels 0..2 only);
// outline: CV_8UC1 of the drawing's size; amount: 0..100 (percent of the
// layer's darkness). Multiplies the strokes in; 0 leaves every byte alone.
void applyOutline(cv::Mat& drawing, const cv::Mat& outline, int amount);

// amount: 0..100. factor[o] is the layer's value o weakened to the amount; a
// drawing byte d becomes (d * factor[o] + 127) / 255, so 255 keeps it.
std::array<uint16_t, 256> outlineFactors(int amount);

} // namespace strakel
