#pragma once

#include <filesystem>

#include <opencv2/core.hpp>

namespace strakel {

// OpenCV's imread as the engine's resource decoder (ResourceDecoder). Linking
// the strakel_resource_imread object library makes it the decoder from the
// start; a program can still hand the engine another one.
cv::Mat decodeResourceWithImread(const std::filesystem::path& path, bool colour);

} // namespace strakel
