#include "platform/ImageDecoder.h"

#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

#include <QBuffer>
#include <QColorSpace>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QLoggingCategory>
#include <QTransform>

#include <opencv2/imgproc.hpp>

#include <jpeglib.h>
#include <tiffio.h>
#include <zlib.h>

#include "platform/FileAccess.h"
#include "platform/PixelMemory.h"

namespace strakel {

namespace {

// Qt refuses by default any image over 128 MB, less than an ordinary large
// photo needs. The cap above is the real guard; this is the net beneath it
// for decoders that do not report a size up front: the cap at 64 bits per pixel.
constexpr int kAllocationLimitMB = static_cast<int>(kMaxSourcePixels * 8 / (1024 * 1024));

// An image of the size and format the decoder will deliver, for it to decode
// into: Qt's JPEG and PNG readers reuse a target that already matches instead
// of allocating their own. Its memory faults in huge pages, which on virtual
// machines costs a fraction of faulting a large photo in 4 KiB pages. Null
// (the reader allocates as usual) for small images or an unknown format.
QImage decodeTarget(QSize size, QImage::Format format)
{
    if (!size.isValid() || size.isEmpty() || format == QImage::Format_Invalid)
        return {};
    const qsizetype bytesPerLine =
        (qsizetype(size.width()) * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32 * 4;
    if (bytesPerLine > INT_MAX || bytesPerLine * size.height() < qsizetype(2) << 20)
        return {};
    try {
        auto* memory = new cv::Mat(allocateLarge(size.height(), static_cast<int>(bytesPerLine), CV_8UC1));
        return QImage(
            memory->data, size.width(), size.height(), bytesPerLine, format,
            [](void* m) { delete static_cast<cv::Mat*>(m); }, memory);
    } catch (const std::exception&) {
        return {}; // the reader tries on its own and reports what it finds
    }
}

// What a JPEG or PNG file's own structure says: the size its header
// declares (when the decoder would not tell) and whether the data is whole.
struct Structure {
    QSize declared;
    bool complete = false;
    bool damaged = false; // whole, but a checksum says its data is not what was written
    double dpi = 0;       // JFIF density or pHYs, when in absolute units
};

// A JPEG is whole when it reaches its end-of-image marker. Trailing bytes
// after it (appended videos, padding) are fine.
Structure scanJpeg(const uchar* p, size_t n)
{
    Structure s;
    bool& complete = s.complete;
    size_t i = 2;
    for (;;) {
        while (i < n && p[i] != 0xFF)
            ++i;
        while (i < n && p[i] == 0xFF)
            ++i;
        if (i >= n)
            return s;
        const uchar marker = p[i++];
        if (marker == 0xD9) {
            complete = true;
            return s;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (i + 2 > n)
            return s;
        const size_t length = (size_t(p[i]) << 8) | p[i + 1];
        if (length < 2 || i + length > n)
            return s;
        const bool frameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frameHeader && length >= 7)
            s.declared = QSize((int(p[i + 5]) << 8) | p[i + 6], (int(p[i + 3]) << 8) | p[i + 4]);
        if (marker == 0xE0 && length >= 16 && std::memcmp(p + i + 2, "JFIF", 5) == 0) {
            const int units = p[i + 9], density = (int(p[i + 10]) << 8) | p[i + 11];
            s.dpi = units == 1 ? density : units == 2 ? density * 2.54 : 0.0;
        }
        i += length;
        if (marker != 0xDA)
            continue;
        // Entropy-coded data: runs to the next marker that is neither a
        // stuffed 0xFF00 nor a restart marker.
        for (;;) {
            const void* ff = std::memchr(p + i, 0xFF, n - i);
            if (!ff)
                return s;
            i = static_cast<size_t>(static_cast<const uchar*>(ff) - p);
            if (i + 1 >= n)
                return s;
            const uchar next = p[i + 1];
            if (next == 0xFF)
                i += 1;
            else if (next == 0x00 || (next >= 0xD0 && next <= 0xD7))
                i += 2;
            else
                break;
        }
    }
}

uint32_t bigEndian32(const uchar* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// A PNG is whole when its chunk sequence reaches a whole IEND chunk.
Structure scanPng(const uchar* p, size_t n)
{
    Structure s;
    if (n >= 24 && std::memcmp(p + 12, "IHDR", 4) == 0) {
        const uint32_t w = bigEndian32(p + 16), h = bigEndian32(p + 20);
        if (w <= INT32_MAX && h <= INT32_MAX)
            s.declared = QSize(int(w), int(h));
    }
    size_t i = 8;
    while (i + 12 <= n) {
        const size_t length = bigEndian32(p + i);
        if (length > n || i + 12 + length > n)
            return s;
        // A damaged critical chunk (capital first letter) is found here,
        // not by the decoder, which would print its own complaint beside
        // the refusal; a damaged ancillary one it only skips.
        const bool critical = (p[i + 4] & 0x20) == 0;
        if (critical && crc32(crc32(0L, nullptr, 0), p + i + 4, uInt(length + 4)) != bigEndian32(p + i + 8 + length)) {
            s.damaged = true;
            return s;
        }
        if (std::memcmp(p + i + 4, "pHYs", 4) == 0 && length >= 9 && p[i + 16] == 1)
            s.dpi = bigEndian32(p + i + 8) * 0.0254; // per metre
        if (std::memcmp(p + i + 4, "IEND", 4) == 0) {
            s.complete = true;
            return s;
        }
        i += 12 + length;
    }
    return s;
}

// Why a PNG's image data would make the decoder fail: its header is not one
// a PNG can have, its compressed data does not unpack, or it unpacks to
// less than the rows its header promises. Empty when it is sound. The
// decoder prints its own complaint about these beside our refusal, so they
// are found here first; the chunks' checksums (scanPng) cannot tell, since
// whatever damaged the data may have written them again. Unpacking costs
// about half of what decoding does; only the sizes are kept. The refusal
// comes as a sentence whose %1 is the file's name. `headerOnly`
// judges the header alone (p[0..n) may hold no more).
QString pngDataProblem(const uchar* p, size_t n, bool headerOnly = false)
{
    if (n < 33 || std::memcmp(p + 12, "IHDR", 4) != 0 || bigEndian32(p + 8) != 13)
        return QCoreApplication::translate("ImageDecoder", "“%1” is damaged: its PNG image data has no valid header.");
    const uint64_t width = bigEndian32(p + 16), height = bigEndian32(p + 20);
    const int depth = p[24], colour = p[25], interlace = p[28];
    const int channels = colour == 0 ? 1 : colour == 2 ? 3 : colour == 3 ? 1 : colour == 4 ? 2 : colour == 6 ? 4 : 0;
    const bool depthFits = colour == 0   ? (depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16)
                           : colour == 3 ? (depth == 1 || depth == 2 || depth == 4 || depth == 8)
                                         : (depth == 8 || depth == 16);
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX || channels == 0 || !depthFits
        || p[26] != 0 || p[27] != 0 || interlace > 1)
        return QCoreApplication::translate("ImageDecoder", "“%1” is damaged: its PNG image data has a header no PNG can have.");
    if (headerOnly)
        return {};
    // What the rows unpack to: a filter byte and the packed pixels per row,
    // for each of the seven interlace passes when interlaced.
    const uint64_t bitsPerPixel = uint64_t(channels) * uint64_t(depth);
    auto bytesOf = [&](uint64_t w, uint64_t h) { return w == 0 || h == 0 ? 0 : h * (1 + (w * bitsPerPixel + 7) / 8); };
    uint64_t expected = 0;
    if (interlace == 0) {
        expected = bytesOf(width, height);
    } else {
        static constexpr int x0[] = {0, 4, 0, 2, 0, 1, 0}, y0[] = {0, 0, 4, 0, 2, 0, 1};
        static constexpr int dx[] = {8, 8, 4, 4, 2, 2, 1}, dy[] = {8, 8, 8, 4, 4, 2, 2};
        for (int pass = 0; pass < 7; ++pass)
            expected += bytesOf((width + uint64_t(dx[pass] - x0[pass]) - 1) / uint64_t(dx[pass]),
                                (height + uint64_t(dy[pass] - y0[pass]) - 1) / uint64_t(dy[pass]));
    }

    z_stream z{};
    if (inflateInit2(&z, 0) != Z_OK) // the window its own header states, as the decoder takes it
        return {};
    static thread_local std::vector<Bytef> sink(size_t(1) << 18);
    uint64_t unpacked = 0;
    int status = Z_OK;
    bool palette = false, data = false;
    for (size_t i = 8; i + 12 <= n && status == Z_OK;) {
        const size_t length = bigEndian32(p + i);
        if (length > n - i - 12)
            break;
        if (std::memcmp(p + i + 4, "PLTE", 4) == 0)
            palette = true;
        if (std::memcmp(p + i + 4, "IDAT", 4) == 0) {
            if (colour == 3 && !palette) {
                inflateEnd(&z);
                return QCoreApplication::translate("ImageDecoder", "“%1” is damaged: its PNG image data has no palette before its pixels.");
            }
            data = true;
            z.next_in = const_cast<Bytef*>(p + i + 8);
            z.avail_in = uInt(length);
            while (status == Z_OK && z.avail_in > 0) {
                z.next_out = sink.data();
                z.avail_out = uInt(sink.size());
                status = inflate(&z, Z_NO_FLUSH);
                unpacked += sink.size() - z.avail_out;
                if (status == Z_BUF_ERROR && z.avail_out > 0)
                    status = Z_OK; // wants the next chunk
            }
        } else if (data) {
            break; // the image data ends at the first other chunk after it
        }
        // Data past the rows is only warned about; unpacking it all could
        // take long for a small image.
        if (unpacked > expected + (uint64_t(1) << 20)) {
            status = Z_STREAM_END;
            break;
        }
        i += 12 + length;
    }
    // Damage anywhere in the stream (its own checksum included) is damage:
    // the decoder, too, refuses it when it meets it before the last row.
    const QString reason = status != Z_OK && status != Z_STREAM_END
                               ? QString::fromLatin1(z.msg ? z.msg : "not valid compressed data")
                               : QString();
    inflateEnd(&z);
    if (!reason.isEmpty())
        return QCoreApplication::translate("ImageDecoder", "“%1” is damaged: its PNG image data cannot be unpacked (%2).")
            .arg(QStringLiteral("%1"), reason);
    if (unpacked < expected)
        return QCoreApplication::translate("ImageDecoder", "“%1” is damaged: its PNG image data holds fewer rows than its header promises.");
    // Without its end the decoder may run out of data within the last row
    // (it wants data left over when it asks for more pixels).
    if (status != Z_STREAM_END)
        return QCoreApplication::translate("ImageDecoder", "“%1” is damaged: its PNG image data is cut short.");
    return {};
}

uint32_t littleEndian32(const uchar* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// An uncompressed BMP is whole when the file holds every row its header
// promises; the decoder would otherwise hand back rows it never wrote.
// Run-length encoded files are left to the decoder.
Structure scanBmp(const uchar* p, size_t n)
{
    Structure s;
    s.complete = true;
    if (n < 34)
        return s;
    const uint32_t dataOffset = littleEndian32(p + 10);
    const int32_t width = static_cast<int32_t>(littleEndian32(p + 18));
    const int32_t height = static_cast<int32_t>(littleEndian32(p + 22));
    const uint32_t bitsPerPixel = uint32_t(p[28]) | (uint32_t(p[29]) << 8);
    const uint32_t compression = littleEndian32(p + 30);
    if (width <= 0 || height == 0 || height == INT32_MIN || (compression != 0 && compression != 3))
        return s;
    const uint64_t stride = (uint64_t(width) * bitsPerPixel + 31) / 32 * 4;
    const uint64_t rows = static_cast<uint64_t>(height < 0 ? -int64_t(height) : height);
    s.complete = uint64_t(dataOffset) + stride * rows <= n;
    return s;
}

// A GIF is whole when its first image's data runs to the empty block that
// ends it: the decoder would fill the rest of a cut-off image with its
// background colour.
Structure scanGif(const uchar* p, size_t n)
{
    Structure s;
    if (n < 13)
        return s;
    s.declared = QSize(p[6] | (p[7] << 8), p[8] | (p[9] << 8));
    size_t i = 13;
    if (p[10] & 0x80)
        i += size_t(3) << ((p[10] & 7) + 1);
    // Data sub-blocks, each led by its length, up to the empty one.
    auto skipBlocks = [&] {
        while (i < n) {
            const size_t length = p[i++];
            if (length == 0)
                return true;
            i += length;
        }
        return false;
    };
    while (i < n) {
        const uchar block = p[i++];
        if (block == 0x21) { // an extension: its label, then sub-blocks
            ++i;
            if (!skipBlocks())
                return s;
        } else if (block == 0x2C) { // the first image
            if (i + 9 > n)
                return s;
            const uchar flags = p[i + 8];
            i += 9;
            if (flags & 0x80)
                i += size_t(3) << ((flags & 7) + 1);
            ++i; // the LZW code size
            s.complete = i < n && skipBlocks();
            return s;
        } else {
            return s; // the trailer or damage before any image
        }
    }
    return s;
}

// Applies an EXIF orientation (2..8) the decoder left alone.
QImage orient(const QImage& image, int orientation)
{
    QTransform rotation;
    bool mirror = false;
    switch (orientation) {
    case 2: mirror = true; break;
    case 3: rotation.rotate(180); break;
    case 4:
        mirror = true;
        rotation.rotate(180);
        break;
    case 5:
        mirror = true;
        rotation.rotate(270);
        break;
    case 6: rotation.rotate(90); break;
    case 7:
        mirror = true;
        rotation.rotate(90);
        break;
    case 8: rotation.rotate(270); break;
    default: return image;
    }
    QImage result = mirror ? image.mirrored(true, false) : image;
    return rotation.isIdentity() ? result : result.transformed(rotation);
}

// The EXIF orientation (1..8) of a transformation the JPEG reader found.
int exifOrientation(QImageIOHandler::Transformations t)
{
    switch (int(t)) {
    case QImageIOHandler::TransformationMirror: return 2;
    case QImageIOHandler::TransformationRotate180: return 3;
    case QImageIOHandler::TransformationFlip: return 4;
    case QImageIOHandler::TransformationFlipAndRotate90: return 5;
    case QImageIOHandler::TransformationRotate90: return 6;
    case QImageIOHandler::TransformationMirrorAndRotate90: return 7;
    case QImageIOHandler::TransformationRotate270: return 8;
    default: return 1;
    }
}

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

extern "C" void jpegFailed(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1); }
// Warnings about damaged data: the full decoder ignores them too.
extern "C" void jpegQuiet(j_common_ptr) {}

// The JPEG decoder run directly, for what Qt's reader cannot ask of it: a
// reduced decode of exactly ceil(size / n) pixels (the reader would resample
// that to the size asked for). The steps that may jump back on an error
// hold nothing with a destructor.
class ReducedJpeg {
public:
    ReducedJpeg()
    {
        info_.err = jpeg_std_error(&errors_.manager);
        errors_.manager.error_exit = jpegFailed;
        errors_.manager.output_message = jpegQuiet;
        jpeg_create_decompress(&info_);
    }
    ~ReducedJpeg()
    {
        jpeg_destroy_decompress(&info_);
        std::free(profile_);
    }
    ReducedJpeg(const ReducedJpeg&) = delete;
    ReducedJpeg& operator=(const ReducedJpeg&) = delete;

    // Reads the header and sets the scale; false for what only the full
    // decoder takes (CMYK and YCCK, which it converts its own way).
    bool start(const uchar* data, size_t n, int reduction)
    {
        if (setjmp(errors_.jump))
            return false;
        jpeg_mem_src(&info_, data, static_cast<unsigned long>(n));
        jpeg_save_markers(&info_, JPEG_APP0 + 2, 0xFFFF);
        jpeg_read_header(&info_, TRUE);
        if (info_.jpeg_color_space != JCS_YCbCr && info_.jpeg_color_space != JCS_RGB
            && info_.jpeg_color_space != JCS_GRAYSCALE)
            return false;
        jpeg_read_icc_profile(&info_, &profile_, &profileLength_);
        info_.scale_num = 1;
        info_.scale_denom = static_cast<unsigned>(reduction);
        // R, G, B and an opaque alpha: the working layout, no conversion after.
        info_.out_color_space = JCS_EXT_RGBA;
        jpeg_calc_output_dimensions(&info_);
        return true;
    }
    QSize size() const { return QSize(int(info_.output_width), int(info_.output_height)); }
    QByteArray profile() const
    {
        return profile_ ? QByteArray(reinterpret_cast<const char*>(profile_), qsizetype(profileLength_)) : QByteArray();
    }
    bool read(uchar* pixels, qsizetype bytesPerLine)
    {
        if (setjmp(errors_.jump))
            return false;
        jpeg_start_decompress(&info_);
        while (info_.output_scanline < info_.output_height) {
            JSAMPROW row = pixels + qsizetype(info_.output_scanline) * bytesPerLine;
            jpeg_read_scanlines(&info_, &row, 1);
        }
        jpeg_finish_decompress(&info_);
        return true;
    }

private:
    jpeg_decompress_struct info_{};
    JpegErrors errors_{};
    JOCTET* profile_ = nullptr;
    unsigned profileLength_ = 0;
};

// A JPEG in memory decoded at 1/reduction per side, in the file's own
// orientation, with its colour profile; null when the reduced decoder does
// not take the file or fails on it (the full decoder then has its say).
QImage decodeJpegReduced(const uchar* data, size_t n, int reduction)
{
    ReducedJpeg jpeg;
    if (!jpeg.start(data, n, reduction) || jpeg.size().isEmpty())
        return {};
    QImage image = decodeTarget(jpeg.size(), QImage::Format_RGBA8888);
    if (image.isNull())
        image = QImage(jpeg.size(), QImage::Format_RGBA8888);
    if (image.isNull() || !jpeg.read(image.bits(), image.bytesPerLine()))
        return {};
    if (const QByteArray icc = jpeg.profile(); !icc.isEmpty()) {
        const QColorSpace space = QColorSpace::fromIccProfile(icc);
        if (space.isValid() && space != QColorSpace(QColorSpace::SRgb)) {
            // Opaque: converted as an RGB image, as the full decoder's are.
            image.reinterpretAsFormat(QImage::Format_RGBX8888);
            image.setColorSpace(space);
        }
    }
    return image;
}

struct Text {
    Q_DECLARE_TR_FUNCTIONS(ImageDecoder)
};

DecodedImage refused(const QString& message)
{
    DecodedImage result;
    result.status = Status::failure(message);
    return result;
}

} // namespace

bool isImageExtension(const QString& suffix)
{
    static const QStringList known = {"png", "jpg", "jpeg", "jpe", "tif", "tiff", "webp", "gif", "bmp"};
    return known.contains(suffix, Qt::CaseInsensitive);
}

QImage toWorkingFormat(QImage image)
{
    if (image.isNull())
        return image;
    const QColorSpace space = image.colorSpace();
    if (space.isValid() && space != QColorSpace(QColorSpace::SRgb)) {
        // Convert at the decoded precision, then narrow to 8 bits.
        const bool wide = image.depth() > 32;
        const QImage::Format working = image.hasAlphaChannel() ? (wide ? QImage::Format_RGBA64 : QImage::Format_ARGB32)
                                                               : (wide ? QImage::Format_RGBX64 : QImage::Format_RGB32);
        image.convertTo(working);
        image.convertToColorSpace(QColorSpace::SRgb);
    }
    if (Q_BYTE_ORDER == Q_LITTLE_ENDIAN && image.format() == QImage::Format_ARGB32)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    if (Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        && (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied)) {
        // What decoders deliver most: B, G, R, A bytes (A = 255 for RGB32).
        // Swapping B and R in place is all that is left: no second raster
        // of a large photo to allocate (cv::cvtColor would copy the whole
        // photo first when source and destination are the same matrix).
        uchar* bits = image.bits(); // copies only when the caller still shares the image
        if (!bits)
            return QImage();
        cv::Mat pixels(image.height(), image.width(), CV_8UC4, bits, static_cast<size_t>(image.bytesPerLine()));
        cv::parallel_for_(cv::Range(0, pixels.rows), [&](const cv::Range& rows) {
            for (int r = rows.start; r < rows.end; ++r) {
                uchar* p = pixels.ptr<uchar>(r);
                for (int c = 0; c < pixels.cols; ++c, p += 4)
                    std::swap(p[0], p[2]);
            }
        });
        image.reinterpretAsFormat(QImage::Format_RGBA8888_Premultiplied);
        return image;
    }
    image.convertTo(QImage::Format_RGBA8888_Premultiplied);
    return image;
}

void quietDecoderMessages()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*.info=false\nqt.gui.imageio*.warning=false"));
    // libtiff prints straight to stderr unless told otherwise.
    TIFFSetErrorHandler(nullptr);
    TIFFSetWarningHandler(nullptr);
}

int jpegReduction(const QSize& pixels, const QSize& needed)
{
    if (pixels.isEmpty() || needed.isEmpty())
        return 1;
    for (int n : {8, 4, 2}) {
        if ((pixels.width() + n - 1) / n >= needed.width() && (pixels.height() + n - 1) / n >= needed.height())
            return n;
    }
    return 1;
}

namespace {

// The decode itself, from `device` whose whole content is also at
// whole[0..n) (mapped or in memory) for the structure checks; `name` for the
// messages; metadata read from `metadataPath` when there is one.
DecodedImage decodeFrom(QIODevice& device, const uchar* whole, size_t n, const QString& name,
                        const std::string& metadataPath, const PixelsNeeded& needed, int64_t maxPixels)
{
    static std::once_flag limitOnce;
    std::call_once(limitOnce, [] { QImageReader::setAllocationLimit(kAllocationLimitMB); });

    if (n == 0)
        return refused(Text::tr("“%1” is empty.").arg(name));
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    if (format.isEmpty())
        return refused(Text::tr("“%1” is not an image file this program can read.").arg(name));

    std::optional<Structure> structure;
    if (whole) {
        if (format == "jpeg")
            structure = scanJpeg(whole, n);
        else if (format == "png")
            structure = scanPng(whole, n);
        else if (format == "bmp")
            structure = scanBmp(whole, n);
        else if (format == "gif")
            structure = scanGif(whole, n);
    }
    // A PNG's size comes from its header as we read it: asking the decoder
    // would have it print its complaint about a header it cannot take.
    QSize size = format == "png" && structure ? structure->declared : reader.size();
    if (!size.isValid() && structure)
        size = structure->declared;

    if (size.isValid() && (size.width() == 0 || size.height() == 0))
        return refused(Text::tr("“%1” has no pixels (%2 x %3).")
                           .arg(name, QString::number(size.width()), QString::number(size.height())));
    if (size.isValid() && int64_t(size.width()) * size.height() > maxPixels) {
        const QString sentence =
            maxPixels >= 1000000 ? Text::tr("“%1” is too large: %2 x %3 pixels is above the limit of %4 megapixels.")
                                 : Text::tr("“%1” is too large: %2 x %3 pixels is above the limit of %4 pixels.");
        return refused(sentence.arg(name, QString::number(size.width()), QString::number(size.height()),
                                    QString::number(maxPixels >= 1000000 ? maxPixels / 1000000 : maxPixels)));
    }

    if (structure && structure->damaged)
        return refused(Text::tr("“%1” is damaged: its %2 data fails its checksum.")
                           .arg(name, QString::fromLatin1(format.toUpper())));
    if (structure && !structure->complete)
        return refused(Text::tr("“%1” is truncated: the %2 data ends before the image is complete.")
                           .arg(name, QString::fromLatin1(format.toUpper())));
    if (format == "png" && whole) {
        if (const QString problem = pngDataProblem(whole, n); !problem.isEmpty())
            return refused(problem.arg(name));
    }

    DecodedImage result;
    std::string warning;
    ImageProperties properties;
    if (!metadataPath.empty())
        properties = ImageProperties::readFromFile(metadataPath, &warning);
    if (!warning.empty())
        result.warnings << QString::fromStdString(warning);

    // A JPEG asked for fewer pixels decodes reduced, straight from the data
    // checked whole above; the orientation is the one the full decode applies.
    QImage image;
    int reduction = 1;
    QSize fullSize;
    if (needed && format == "jpeg" && size.isValid() && structure && structure->complete) {
        const QImageIOHandler::Transformations found = reader.transformation();
        const int orientation =
            found == QImageIOHandler::TransformationNone ? properties.orientation() : exifOrientation(found);
        fullSize = orientation >= 5 ? size.transposed() : size;
        reduction = jpegReduction(fullSize, needed(fullSize));
        if (reduction > 1)
            image = orient(decodeJpegReduced(whole, n, reduction), orientation);
        if (image.isNull())
            reduction = 1;
    }
    if (reduction == 1) {
        image = decodeTarget(size, reader.imageFormat());
        if (!reader.read(&image))
            image = QImage();
        if (image.isNull())
            return refused(Text::tr("“%1” cannot be decoded: %2.").arg(name, reader.errorString()));
        if (reader.transformation() == QImageIOHandler::TransformationNone)
            image = orient(image, properties.orientation());
        fullSize = image.size();
    }
    properties.resetOrientation();

    const QSize decodedSize = image.size();
    result.image = toWorkingFormat(std::move(image));
    if (result.image.isNull())
        return refused(Text::tr("“%1” cannot be converted: there is not enough memory for %2 x %3 pixels.")
                           .arg(name, QString::number(decodedSize.width()), QString::number(decodedSize.height())));
    // EXIF first: it is what cameras and editors write with care; JFIF
    // density and pHYs are often a program's default.
    const double statedDpi = properties.exifDpi() > 0 ? properties.exifDpi() : structure ? structure->dpi : 0.0;
    // The stated dpi belongs to the file's full size, not to a reduced decode.
    properties.setPhotoResolution({statedDpi, fullSize.width(), fullSize.height()});
    result.properties = std::move(properties);
    result.type = format;
    result.fullSize = fullSize;
    result.reduction = reduction;
    return result;
}

} // namespace

DecodedImage decodeImageFile(const QString& path, int64_t maxPixels) { return decodeImageFile(path, {}, maxPixels); }

DecodedImage decodeImageFile(const QString& path, const PixelsNeeded& needed, int64_t maxPixels)
{
    QFile file;
    if (const Status opened = openRegularFile(path, file, kMaxPhotoFileBytes); !opened)
        return refused(opened.message());
    const size_t n = static_cast<size_t>(file.size());
    // Mapped, not read: the checks walk the whole file without moving the
    // reader's position in it, and nothing of it is copied.
    const uchar* data = n > 0 ? file.map(0, file.size()) : nullptr;
    if (n > 0 && !data)
        return refused(Text::tr("“%1” cannot be read: %2.").arg(displayName(path), file.errorString()));
    // The library reads the metadata through the file already open: the
    // same file, whatever its name's bytes.
    const std::string metadata = "/proc/self/fd/" + std::to_string(file.handle());
    DecodedImage decoded = decodeFrom(file, data, n, displayName(path), metadata, needed, maxPixels);
    if (data)
        file.unmap(const_cast<uchar*>(data));
    return decoded;
}

ImageHeader readImageHeader(const QString& path)
{
    QFile file;
    if (!openRegularFile(path, file))
        return {};
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    ImageHeader header{reader.format(), {}};
    if (header.format != "png") {
        header.size = reader.size();
        return header;
    }
    const QByteArray start = file.seek(0) ? file.read(33) : QByteArray();
    const auto* p = reinterpret_cast<const uchar*>(start.constData());
    if (start.size() == 33 && pngDataProblem(p, size_t(start.size()), true).isEmpty())
        header.size = scanPng(p, size_t(start.size())).declared;
    return header;
}

DecodedImage decodeImageData(const QByteArray& bytes, const QString& name, int64_t maxPixels)
{
    QByteArray copy = bytes; // shared, not copied: the buffer only reads it
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return decodeFrom(buffer, reinterpret_cast<const uchar*>(copy.constData()), size_t(copy.size()), name, {}, {},
                      maxPixels);
}

} // namespace strakel
