#pragma once

#include <array>
#include <cstdint>

#include <opencv2/core.hpp>

namespace texturegen {

constexpr int kFrames = 9;

// frames[k], CV_8UC1, size x size: 255 = paper, 0 = the drawing shows.
// 0..7 are the random pool of paper edges, 8 the fixed soft vignette.
std::array<cv::Mat, kFrames> generateFrames(uint64_t seed, int size);

} // namespace texturegen
