#pragma once

#include <cstdint>
#include <functional>

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include "platform/ImageProperties.h"
#include "platform/Status.h"

namespace strakel {

// Sources above this many pixels are refused before any pixel memory is
// allocated: 2^27, about 134 megapixels (a 100-megapixel photo opens). The
// decoded raster of such a source takes up to 512 MB at 8 bits per channel.
inline constexpr int64_t kMaxSourcePixels = int64_t(1) << 27;

// Photo files above this many bytes are refused before they are read: more
// than any photo within kMaxSourcePixels takes, compressed or not, and a
// bound on what a damaged or sparse file can make the checks walk through.
inline constexpr qint64 kMaxPhotoFileBytes = qint64(1) << 30;

struct DecodedImage {
    QImage image;               // upright, sRGB, QImage::Format_RGBA8888_Premultiplied; null on failure
    ImageProperties properties; // orientation reset to 1: the pixels are upright
    QByteArray type;            // the decoder's format name: "jpeg", "png", "tiff", "gif", "webp", "bmp", ...
    Status status;              // why the file was refused (when image is null), naming the file
    QStringList warnings;       // what was dropped while opening (an unreadable metadata block)
    // The file's image, upright, in pixels: image.size(), or more when the
    // image was decoded reduced (at 1/reduction per side).
    QSize fullSize;
    int reduction = 1;

    bool ok() const { return !image.isNull(); }
};

// Decodes the first image of a file (first frame, first page).
// Refused, with a sentence naming the file in `status`: anything but a
// regular file (never opened in a way that could wait on a pipe or device),
// files above kMaxPhotoFileBytes, unreadable files, data no decoder
// recognises, images with no pixels or more than kMaxSourcePixels, and
// files that end before their image data does (a truncated download would
// otherwise turn into a drawing of filler): JPEG, PNG, GIF and uncompressed
// BMP are checked here, the other decoders refuse such files themselves.
// `maxPixels` lowers the cap where a smaller one is wanted (the fuzzer).
// Never throws.
DecodedImage decodeImageFile(const QString& path, int64_t maxPixels = kMaxSourcePixels);

// The same checks for image data in memory (a paste), `name` standing for
// the file in the messages; no metadata is read.
DecodedImage decodeImageData(const QByteArray& bytes, const QString& name, int64_t maxPixels = kMaxSourcePixels);

// What a file's header says, read without decoding: its format and the
// size it declares (in the file's own orientation; invalid when there is
// none). The decoders are not asked about a PNG header, which they would
// complain about on the terminal when it is damaged. None of a file that
// is not a regular file or not an image.
struct ImageHeader {
    QByteArray format;
    QSize size;
};
ImageHeader readImageHeader(const QString& path);

// The fewest pixels each way a caller needs of an image of the given
// upright size.
using PixelsNeeded = std::function<QSize(const QSize& upright)>;

// The same, but a JPEG decodes at 1/2, 1/4 or 1/8 per side when its image
// at that scale still has what `needed` asks for (jpegReduction): the
// decoder then makes only those pixels, a fraction of the time and memory.
// Files are refused exactly as above (size limits and truncation are judged
// on the whole file); other formats, and JPEGs the reduced decoder does not
// take (CMYK), decode in full.
DecodedImage decodeImageFile(const QString& path, const PixelsNeeded& needed, int64_t maxPixels = kMaxSourcePixels);

// The largest of 8, 4, 2 and 1 by which a JPEG of `pixels` may be reduced
// while decoding and still have `needed` pixels each way: at 1/n the
// decoder makes ceil(width / n) x ceil(height / n). 1 when `needed` is
// empty or `pixels` invalid.
int jpegReduction(const QSize& pixels, const QSize& needed);

// Whether a file name extension (without the dot, any case) names an image
// format the decoder opens: png, jpg, jpeg, jpe, tif, tiff, webp, gif, bmp.
bool isImageExtension(const QString& suffix);

// Keeps the image decoders' own complaints (through Qt's log, and libtiff's
// own) off the terminal: every refusal above already says why, in one
// sentence.
void quietDecoderMessages();

// Brings any image into the layout the working rasters read: sRGB colours,
// QImage::Format_RGBA8888_Premultiplied. A null image stays null; so does
// the result when memory runs out. Converts in place when `image` is not shared.
QImage toWorkingFormat(QImage image);

} // namespace strakel
