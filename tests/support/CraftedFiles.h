#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QSize>

namespace strakel::test {

// A PNG with the given header and raw (unfiltered) rows, compressed as one
// stream; rows are produced on the fly so that huge images cost no memory.
// `rowBytes` excludes the filter byte; `row(y, buffer)` fills one row.
QByteArray craftPng(uint32_t width, uint32_t height, int bitDepth, int colourType, size_t rowBytes,
                    const std::function<void(uint32_t, uint8_t*)>& row);
// `png` with the data of its first chunk of `type` edited and the chunk's
// checksum written again, so that only its content is wrong.
QByteArray editedPngChunk(QByteArray png, const char* type, const std::function<void(QByteArray&)>& edit);
// A PNG whose header claims the given size but that carries no image data.
QByteArray pngHeaderOnly(uint32_t width, uint32_t height);
// A baseline JPEG of `width` x `height` with its frame header patched to claim another size.
QByteArray jpegClaiming(int claimedWidth, int claimedHeight);
// A JPEG in Adobe (inverted) CMYK of one solid colour.
QByteArray cmykJpeg(int width, int height, const uint8_t cmyk[4]);

// A JPEG of `width` x `height` (left half red, right half blue) carrying an
// EXIF block with the given orientation (1..8).
QByteArray jpegWithOrientation(int width, int height, int orientation);

// An animated GIF of two 1 x 1 frames: red, then blue.
QByteArray twoFrameGif();

// A GIF of a grey ramp, `width` x `height`, whole.
QByteArray gifRamp(int width, int height);

// One entry of the table of hostile and unusual image files that every
// program reading photos is run against.
struct HostileImage {
    std::string name; // file name with the extension it is given
    QByteArray bytes;
    const char* refusal; // part of the reason the whole chain refuses it with; null: a photo
    QSize drawing;       // for a photo: the drawing's size at the default size factor
};
// The whole table: refusals (empty, noise, text, truncated, no pixels, huge
// headers, a decompression bomb, a drawing without pixels) and photos in every
// layout the decoder accepts (animated, multi-page, CMYK, grey, grey+alpha,
// 16-bit, palette, progressive, EXIF-rotated, broken profile, tiny, WebP, BMP).
std::vector<HostileImage> hostileImages();

bool writeFile(const std::string& path, const QByteArray& bytes);

} // namespace strakel::test
