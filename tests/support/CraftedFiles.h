#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QByteArray>

namespace strakel::test {

// A PNG with the given header and raw (unfiltered) rows, compressed as one
// stream; rows are produced on the fly so that huge images cost no memory.
// `rowBytes` excludes the filter byte; `row(y, buffer)` fills one row.
QByteArray craftPng(uint32_t width, uint32_t height, int bitDepth, int colourType, size_t rowBytes,
                    const std::function<void(uint32_t, uint8_t*)>& row);
// A PNG whose header claims the given size but that carries no image data.
QByteArray pngHeaderOnly(uint32_t width, uint32_t height);
// A baseline JPEG of `width` x `height` with its frame header patched to claim another size.
QByteArray jpegClaiming(int claimedWidth, int claimedHeight);
// A JPEG in Adobe (inverted) CMYK of one solid colour.
QByteArray cmykJpeg(int width, int height, const uint8_t cmyk[4]);

bool writeFile(const std::string& path, const QByteArray& bytes);

} // namespace strakel::test
