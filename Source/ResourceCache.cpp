/*
 * Maps a resource index to its file name and turns resource files into shared pixel matrices,
 * keyed by path and colour mode. The first caller for a key publishes a future under the mutex,
 * decodes outside the lock and then fulfils the promise, while later callers wait on that future.
 * An entry serves as long as the file's time and size match, and an empty result is dropped so
 * that a later call tries again. Setting a decoder empties the cache.
 */
#include "Source/ResourceCache.h"

#include <atomic>
#include <future>
#include <mutex>
#include <unordered_map>

#include "platform/Log.h"
#include "platform/ResourceLookup.h"

namespace strakel {

namespace {

struct DecodedFile {
    std::filesystem::file_time_type modified;
    std::uintmax_t bytes = 0;
    std::shared_future<cv::Mat> image;
};

struct Cache {
    std::mutex mutex;
    std::unordered_map<std::string, DecodedFile> files;
};

// Never destroyed: a job still decoding while the process exits must not
// find the cache torn down by static destructors. Made on first use: a
// decoder may be set from another file's static initialiser.
Cache& cache()
{
    static Cache& instance = *new Cache;
    return instance;
}

// Atomic because decoding threads read it without holding the cache mutex.
std::atomic<ResourceDecoder> decoderSlot{nullptr};

cv::Mat decode(const std::filesystem::path& path, bool colour)
{
    const ResourceDecoder decoder = decoderSlot.load();
    if (!decoder) {
        static std::once_flag said;
        std::call_once(said, [] { logLine("*** Resources: no decoder for the resource files was set"); });
        return {};
    }
    cv::Mat decoded;
    try {
        decoded = decoder(path, colour);
    } catch (const std::exception&) {
        // An exception leaving here would skip set_value in decodeResourceFile, and threads
        // waiting on the future would get a broken promise instead of an empty matrix.
        return {};
    }
    // Anything else would break the fitting, which keeps the slot's type.
    const bool fits = decoded.type() == CV_8UC1 || (colour && decoded.type() == CV_8UC3);
    return fits ? decoded : cv::Mat();
}

} // namespace

void setResourceDecoder(ResourceDecoder decoder)
{
    decoderSlot.store(decoder);
    // Cleared after the store, so that whatever is decoded anew from here on already uses the new
    // decoder.
    clearDecodedResourceFiles();
}

PencilResource pencilResource(int index)
{
    CV_Assert(index >= 0 && index < kPencilResourceCount);
    // Index 13 gives "3-0-1"; index 35 gives "frame 3".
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
        std::lock_guard lock(cache().mutex);
        auto it = cache().files.find(key);
        if (it != cache().files.end() && it->second.modified == modified && it->second.bytes == bytes) {
            image = it->second.image;
        } else {
            image = promise.get_future().share();
            // Overwrites a stale entry. Threads already waiting for the old image hold their own
            // copy of its future and still receive it.
            cache().files[key] = DecodedFile{modified, bytes, image};
            decodeHere = true;
        }
    }
    if (!decodeHere)
        return image.get(); // may wait for another thread's decode of the same file

    cv::Mat decoded = decode(path, colour);
    promise.set_value(decoded);
    if (decoded.empty()) {
        // Not kept: the file may become readable later.
        std::lock_guard lock(cache().mutex);
        auto it = cache().files.find(key);
        // Compared again because, while this thread decoded, another may have replaced the entry
        // after the file changed; that newer entry must stay.
        if (it != cache().files.end() && it->second.modified == modified && it->second.bytes == bytes)
            cache().files.erase(it);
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
    std::lock_guard lock(cache().mutex);
    cache().files.clear();
}

} // namespace strakel
