#include "Source/ResourceCache.h"

#include <future>
#include <mutex>
#include <unordered_map>

#include <opencv2/imgcodecs.hpp>

#include "platform/ResourceLookup.h"

namespace strakel {

namespace {

struct DecodedFile {
    std::filesystem::file_time_type modified;
    std::uintmax_t bytes = 0;
    std::shared_future<cv::Mat> image;
};

// Never destroyed: a job still decoding while the process exits must not
// find the cache torn down by static destructors.
std::mutex& decodedMutex = *new std::mutex;
std::unordered_map<std::string, DecodedFile>& decodedFiles = *new std::unordered_map<std::string, DecodedFile>;

cv::Mat decode(const std::filesystem::path& path, bool colour)
{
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
    return decoded;
}

} // namespace

PencilResource pencilResource(int index)
{
    CV_Assert(index >= 0 && index < kPencilResourceCount);
    if (index < 32)
        return {std::to_string(index / 4) + "-0-" + std::to_string(index % 4), "jpg", true};
    return {"frame " + std::to_string(index - 32), "png", false};
}

cv::Mat decodeResourceFile(const std::filesystem::path& path, bool colour)
{
    std::error_code ec;
    const auto modified = std::filesystem::last_write_time(path, ec);
    const auto bytes = ec ? 0 : std::filesystem::file_size(path, ec);
    if (ec)
        return {};
    const std::string key = path.string() + (colour ? "|colour" : "|grey");

    std::promise<cv::Mat> promise;
    std::shared_future<cv::Mat> image;
    bool decodeHere = false;
    {
        std::lock_guard lock(decodedMutex);
        auto it = decodedFiles.find(key);
        if (it != decodedFiles.end() && it->second.modified == modified && it->second.bytes == bytes) {
            image = it->second.image;
        } else {
            image = promise.get_future().share();
            decodedFiles[key] = DecodedFile{modified, bytes, image};
            decodeHere = true;
        }
    }
    if (!decodeHere)
        return image.get(); // may wait for another thread's decode of the same file

    cv::Mat decoded = decode(path, colour);
    promise.set_value(decoded);
    if (decoded.empty()) {
        // Not kept: the file may become readable later.
        std::lock_guard lock(decodedMutex);
        auto it = decodedFiles.find(key);
        if (it != decodedFiles.end() && it->second.modified == modified && it->second.bytes == bytes)
            decodedFiles.erase(it);
    }
    return decoded;
}

void preloadPencilResources()
{
    cv::parallel_for_(cv::Range(0, kPencilResourceCount), [](const cv::Range& range) {
        for (int i = range.start; i < range.end; ++i) {
            const PencilResource resource = pencilResource(i);
            const auto path = pathForResource(resource.name, resource.type);
            if (!path.empty())
                decodeResourceFile(path, resource.colour);
        }
    });
}

void clearDecodedResourceFiles()
{
    std::lock_guard lock(decodedMutex);
    decodedFiles.clear();
}

} // namespace strakel
