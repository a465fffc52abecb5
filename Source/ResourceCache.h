#pragma once

#include <filesystem>
#include <string>

#include <opencv2/core.hpp>

namespace strakel {

// The engine's 41 resource files: 32 hatching textures, level-major
// ("0-0-0.jpg" .. "7-0-3.jpg", decoded in colour), then 9 frame masks
// ("frame 0.png" .. "frame 8.png", decoded grey).
constexpr int kPencilResourceCount = 41;
struct PencilResource {
    std::string name;
    const char* type;
    bool colour;
};
// index: 0..40.
PencilResource pencilResource(int index);

// How a resource file becomes pixels. `colour` true: CV_8UC3 B,G,R, or
// CV_8UC1 when the file is stored grey; false: CV_8UC1 grey. An empty matrix
// when the file cannot be read. Called from several threads at once.
using ResourceDecoder = cv::Mat (*)(const std::filesystem::path& path, bool colour);

// The engine reads no image format itself: each program hands it a decoder
// (the application Qt's readers, the others OpenCV's imread by linking
// strakel_resource_imread). Files decoded before are forgotten, so every
// later decode uses the new one. Without a decoder no file is read, and one
// line says so.
void setResourceDecoder(ResourceDecoder decoder);

// Decoded resource files, kept for the life of the process so that rebuilding
// an engine for a new working size only resizes. An entry is used while its
// file's size and modification time are unchanged; callers asking for a file
// that is being decoded wait for that decode instead of repeating it.
// Thread-safe.
//
// colour: as for ResourceDecoder. Returns an empty matrix when the file
// cannot be read. The returned matrix is shared: never write into it.
cv::Mat decodeResourceFile(const std::filesystem::path& path, bool colour);

// Decodes every engine resource into the cache, in parallel, and returns when
// done. Run it on a background thread while a photo is being decoded, so the
// first engine only has to fit the files to its size. Missing files are
// skipped here; engine creation reports them.
void preloadPencilResources();

// Forgets every decoded file (benchmarks measure cold creation with it).
void clearDecodedResourceFiles();

} // namespace strakel
