#pragma once

#include <filesystem>

#include <opencv2/core.hpp>

namespace strakel {

// The engine's resource files read with Qt's image readers, for the
// application, which so loads no OpenCV image codecs (nor GDAL and the rest
// they pull in). A ResourceDecoder (Source/ResourceCache.h): `colour` gives
// B,G,R, or one channel for a file stored grey; otherwise grey. The same
// pixels as OpenCV's imread for the files among the resources (the same
// libjpeg and libpng underneath, used the same way). Empty when the file
// cannot be read.
cv::Mat decodeResourceImage(const std::filesystem::path& path, bool colour);

} // namespace strakel
