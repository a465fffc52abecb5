#pragma once

#include <array>
#include <cstdint>

#include <opencv2/core.hpp>

namespace texturegen {

constexpr int kLevels = 8;
constexpr int kVariants = 4;

// textures[level][variant], CV_8UC1 grey, size x size, level 0 lightest.
// Within a variant every level is the one before plus more strokes; all share
// one paper grain, and strokes and grain wrap around the edges.
using TextureSet = std::array<std::array<cv::Mat, kVariants>, kLevels>;

TextureSet generateHatching(uint64_t seed, int size);

} // namespace texturegen
