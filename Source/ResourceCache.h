#pragma once

#include <filesystem>

#include <opencv2/core.hpp>

namespace strakel {

// Decoded resource files, kept for the life of the process so that rebuilding
// an engine for a new working size only resizes. An entry is used while its
// file's size and modification time are unchanged. Thread-safe.
//
// colour: true decodes in colour (CV_8UC3 B,G,R), except that a file stored
// as grey stays CV_8UC1 (colour decoding would only replicate it); false
// decodes as CV_8UC1 grey. Returns an empty matrix when the file cannot be
// read. The returned matrix is shared: never write into it.
cv::Mat decodeResourceFile(const std::filesystem::path& path, bool colour);

// Forgets every decoded file (benchmarks measure cold creation with it).
void clearDecodedResourceFiles();

} // namespace strakel
