#include "Source/ResourceImread.h"

#include <opencv2/imgcodecs.hpp>

#include "Source/ResourceCache.h"

namespace strakel {

cv::Mat decodeResourceWithImread(const std::filesystem::path& path, bool colour)
{
    if (!colour)
        return cv::imread(path.string(), cv::IMREAD_GRAYSCALE);
    // A file stored grey stays one channel; 16-bit or alpha files are read
    // again as plain B,G,R.
    cv::Mat decoded = cv::imread(path.string(), cv::IMREAD_ANYCOLOR);
    if (!decoded.empty() && decoded.type() != CV_8UC1 && decoded.type() != CV_8UC3)
        decoded = cv::imread(path.string(), cv::IMREAD_COLOR);
    return decoded;
}

namespace {

// Static initialisers run before main, so a program's own choice made in
// main still wins.
[[maybe_unused]] const bool installed = [] {
    setResourceDecoder(&decodeResourceWithImread);
    return true;
}();

} // namespace

} // namespace strakel
