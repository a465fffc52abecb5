#include "Source/ResourceCache.h"

#include <mutex>
#include <string>
#include <unordered_map>

#include <opencv2/imgcodecs.hpp>

namespace strakel {

namespace {

struct DecodedFile {
    std::filesystem::file_time_type modified;
    std::uintmax_t bytes = 0;
    cv::Mat image;
};

std::mutex decodedMutex;
std::unordered_map<std::string, DecodedFile> decodedFiles;

} // namespace

cv::Mat decodeResourceFile(const std::filesystem::path& path, bool colour)
{
    std::error_code ec;
    const auto modified = std::filesystem::last_write_time(path, ec);
    const auto bytes = ec ? 0 : std::filesystem::file_size(path, ec);
    if (ec)
        return {};
    const std::string key = path.string() + (colour ? "|colour" : "|grey");
    {
        std::lock_guard lock(decodedMutex);
        auto it = decodedFiles.find(key);
        if (it != decodedFiles.end() && it->second.modified == modified && it->second.bytes == bytes)
            return it->second.image;
    }

    cv::Mat decoded;
    try {
        if (colour) {
            decoded = cv::imread(path.string(), cv::IMREAD_ANYCOLOR);
            if (!decoded.empty() && decoded.type() != CV_8UC1 && decoded.type() != CV_8UC3)
                decoded = cv::imread(path.string(), cv::IMREAD_COLOR);
        } else {
            decoded = cv::imread(path.string(), cv::IMREAD_GRAYSCALE);
        }
    } catch (const cv::Exception&) {
        return {};
    }
    if (decoded.empty())
        return {};
    std::lock_guard lock(decodedMutex);
    decodedFiles[key] = DecodedFile{modified, bytes, decoded};
    return decoded;
}

void clearDecodedResourceFiles()
{
    std::lock_guard lock(decodedMutex);
    decodedFiles.clear();
}

} // namespace strakel
