#pragma once

#include <cstddef>
#include <cstdint>

// What the fuzzers and the seed-corpus test feed their bytes to. Built once as
// a library: the fuzzers (clang, libFuzzer) and the corpus test (the ordinary
// compiler) link the same code. Each entry never throws; a crash or a
// sanitizer report is the failure.
namespace strakel::fuzz {

// Sources above this many pixels are refused here, so that an input claiming
// a large photo costs the fuzzer a refusal instead of seconds of decoding.
inline constexpr int64_t kFuzzMaxSourcePixels = 512 * 512;

// Sets up what every entry needs once per process: the Qt application object
// the network layer expects and a small decoder allocation limit.
void initialise();

// Image bytes as a file: decode, working rasters, engine, render, compose.
// True when the image opened and its drawing was made.
bool renderImageBytes(const uint8_t* data, size_t size);

// The promotion configuration document; the bytes after the first NUL, when
// there is one, are the ad list it points to. True when the popup ad is on.
bool readPromotionConfig(const uint8_t* data, size_t size);

// The promotion ad list document alone. True when an ad was accepted.
bool readPromotionAdList(const uint8_t* data, size_t size);

// A drawing settings file (the window's Load, strakel-render --settings).
// True when it was accepted; then its settings are within their ranges.
bool readDrawingSettingsText(const uint8_t* data, size_t size);

} // namespace strakel::fuzz
