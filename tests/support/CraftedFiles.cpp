#include "support/CraftedFiles.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <opencv2/imgcodecs.hpp>

#include <jpeglib.h>
#include <zlib.h>

namespace strakel::test {

namespace {

void putU32(QByteArray& out, uint32_t v)
{
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out.append(b, 4);
}

void chunk(QByteArray& out, const char* type, const QByteArray& data)
{
    putU32(out, static_cast<uint32_t>(data.size()));
    QByteArray body(type, 4);
    body.append(data);
    out.append(body);
    putU32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), body.size())));
}

QByteArray header(uint32_t width, uint32_t height, int bitDepth, int colourType)
{
    QByteArray ihdr;
    putU32(ihdr, width);
    putU32(ihdr, height);
    ihdr.append(char(bitDepth)).append(char(colourType)).append('\0').append('\0').append('\0');
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    chunk(out, "IHDR", ihdr);
    return out;
}

} // namespace

QByteArray craftPng(uint32_t width, uint32_t height, int bitDepth, int colourType, size_t rowBytes,
                    const std::function<void(uint32_t, uint8_t*)>& row)
{
    QByteArray out = header(width, height, bitDepth, colourType);
    z_stream z{};
    deflateInit(&z, 9);
    std::vector<uint8_t> line(rowBytes + 1);
    QByteArray compressed;
    std::vector<uint8_t> buffer(1 << 16);
    for (uint32_t y = 0; y <= height; ++y) {
        const bool last = y == height;
        if (!last) {
            line[0] = 0;
            row(y, line.data() + 1);
            z.next_in = line.data();
            z.avail_in = static_cast<uInt>(line.size());
        }
        do {
            z.next_out = buffer.data();
            z.avail_out = static_cast<uInt>(buffer.size());
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            compressed.append(reinterpret_cast<const char*>(buffer.data()), int(buffer.size() - z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    chunk(out, "IDAT", compressed);
    chunk(out, "IEND", {});
    return out;
}

QByteArray editedPngChunk(QByteArray png, const char* type, const std::function<void(QByteArray&)>& edit)
{
    for (qsizetype i = 8; i + 12 <= png.size();) {
        const auto* p = reinterpret_cast<const uchar*>(png.constData() + i);
        const qsizetype length = qsizetype((uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (p[2] << 8) | p[3]);
        if (std::memcmp(p + 4, type, 4) == 0) {
            QByteArray data = png.mid(i + 8, length);
            edit(data);
            QByteArray rewritten;
            chunk(rewritten, type, data);
            return png.replace(i, length + 12, rewritten);
        }
        i += length + 12;
    }
    return png;
}

QByteArray pngHeaderOnly(uint32_t width, uint32_t height)
{
    QByteArray out = header(width, height, 8, 2);
    chunk(out, "IEND", {});
    return out;
}

QByteArray jpegClaiming(int claimedWidth, int claimedHeight)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpeg").write(image);
    // SOF0: FF C0, length (2), precision (1), height (2), width (2).
    const int sof = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    if (sof >= 0) {
        bytes[sof + 5] = char(claimedHeight >> 8);
        bytes[sof + 6] = char(claimedHeight);
        bytes[sof + 7] = char(claimedWidth >> 8);
        bytes[sof + 8] = char(claimedWidth);
    }
    return bytes;
}

QByteArray cmykJpeg(int width, int height, const uint8_t cmyk[4])
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* memory = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &memory, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(width) * 4);
    for (int x = 0; x < width; ++x)
        std::memcpy(&row[4 * x], cmyk, 4);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray out(reinterpret_cast<const char*>(memory), static_cast<int>(size));
    std::free(memory);
    return out;
}

namespace {

QImage halves(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, x < width / 2 ? qRgb(220, 40, 30) : qRgb(30, 40, 220));
    return image;
}

QByteArray encode(const QImage& image, const char* format, int quality = -1, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// Inserts one marker segment right after a JPEG's start-of-image marker.
QByteArray withSegment(const QByteArray& jpeg, uint8_t marker, const QByteArray& payload)
{
    const int length = int(payload.size()) + 2;
    QByteArray segment;
    segment.append(char(0xFF)).append(char(marker)).append(char(length >> 8)).append(char(length));
    segment.append(payload);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

QByteArray multiPageTiff()
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("pages.tif").toStdString();
    const std::vector<cv::Mat> pages = {cv::Mat(16, 24, CV_8UC3, cv::Scalar(0, 0, 255)),
                                        cv::Mat(40, 40, CV_8UC3, cv::Scalar(255, 0, 0))};
    cv::imwritemulti(path, pages);
    std::ifstream in(path, std::ios::binary);
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return QByteArray(data.data(), qsizetype(data.size()));
}

} // namespace

QByteArray jpegWithOrientation(int width, int height, int orientation)
{
    // Big-endian TIFF header, one IFD with one SHORT entry: 0x0112 Orientation.
    QByteArray exif("Exif\0\0MM\0\x2a\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01", 24);
    exif.append(char(0)).append(char(orientation)).append(2, '\0').append(4, '\0');
    return withSegment(encode(halves(width, height), "jpeg", 95), 0xE1, exif);
}

QByteArray twoFrameGif()
{
    // Two 1 x 1 frames over a two-colour table.
    return QByteArray::fromHex("474946383961"
                               "01000100"
                               "800000"
                               "ff0000"
                               "0000ff"
                               "2c00000000010001000002"
                               "02"
                               "4401"
                               "00"
                               "2c00000000010001000002"
                               "02"
                               "4c01"
                               "00"
                               "3b");
}

QByteArray gifRamp(int width, int height)
{
    // A grey palette, then 9-bit codes with a clear code every 254 pixels,
    // so that the code table never grows: no compressor needed.
    QByteArray gif("GIF89a");
    auto word = [&gif](int v) { gif += char(v & 0xFF), gif += char(v >> 8); };
    word(width);
    word(height);
    gif += char(0xF7), gif += char(0), gif += char(0);
    for (int i = 0; i < 256; ++i)
        gif += char(i), gif += char(i), gif += char(i);
    gif += char(0x2C);
    word(0), word(0), word(width), word(height);
    gif += char(0), gif += char(8);
    QByteArray data;
    uint32_t bits = 0;
    int count = 0;
    auto code = [&](uint32_t c) {
        bits |= c << count;
        for (count += 9; count >= 8; count -= 8, bits >>= 8)
            data += char(bits & 0xFF);
    };
    for (int i = 0; i < width * height; ++i) {
        if (i % 254 == 0)
            code(256);
        code(uint32_t((i % width + i / width) * 255 / (width + height)));
    }
    code(257);
    if (count > 0)
        data += char(bits & 0xFF);
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        gif += char(block.size());
        gif += block;
    }
    gif += char(0), gif += char(0x3B);
    return gif;
}

std::vector<HostileImage> hostileImages()
{
    const QByteArray jpeg = encode(halves(64, 48), "jpeg");
    const QByteArray png = encode(halves(64, 48), "png");
    std::mt19937 random(7);
    QByteArray noise(4096, '\0');
    for (char& ch : noise)
        ch = static_cast<char>(random());
    const auto zeros = [](size_t n) { return [n](uint32_t, uint8_t* r) { std::memset(r, 0, n); }; };

    QImage palette(20, 10, QImage::Format_Indexed8);
    palette.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    palette.fill(1);
    QImage grey = halves(30, 20).convertToFormat(QImage::Format_Grayscale8);
    QImage deep = halves(30, 20).convertToFormat(QImage::Format_RGBA64);
    const uint8_t ink[4] = {0, 200, 200, 0};
    const QByteArray animated = twoFrameGif();
    // The same one-pixel image on a 65535 x 65535 logical screen.
    const QByteArray hugeScreen = QByteArray::fromHex("474946383961"
                                                      "ffffffff"
                                                      "800000"
                                                      "ff0000"
                                                      "0000ff"
                                                      "2c00000000010001000002"
                                                      "02"
                                                      "4401"
                                                      "00"
                                                      "3b");
    const QByteArray icc = QByteArray("ICC_PROFILE\0\x01\x01", 14) + QByteArray(200, '\x5A');

    return {
        {"empty.png", {}, "is empty", {}},
        {"noise.png", noise, "not an image", {}},
        {"letter.jpg", "Dear reader,\nthis is not a photograph.\n", "not an image", {}},
        {"cut-jpeg.jpg", jpeg.left(jpeg.size() * 6 / 10), "truncated", {}},
        {"cut-png.png", png.left(png.size() * 6 / 10), "truncated", {}},
        {"flipped-png.png", QByteArray(png).replace(png.indexOf("IDAT") + 8, 1, "\x5a"), "damaged", {}},
        // Damaged image data whose checksums were written again: only
        // unpacking it tells.
        {"rewritten-png.png",
         editedPngChunk(png, "IDAT", [](QByteArray& data) { data[data.size() / 2] = char(data[data.size() / 2] ^ 0x55); }),
         "damaged: its PNG image data", {}},
        {"short-png.png", editedPngChunk(png, "IHDR", [](QByteArray& data) { data[7] = char(96); }), "fewer rows", {}},
        {"depth-png.png", editedPngChunk(png, "IHDR", [](QByteArray& data) { data[8] = 3; }), "no PNG can have", {}},
        {"bare-png.png", pngHeaderOnly(64, 48), "fewer rows", {}},
        {"zero.png", pngHeaderOnly(0, 100), "no pixels", {}},
        {"huge-png.png", pngHeaderOnly(65535, 65535), "too large", {}},
        {"huge-jpeg.jpg", jpegClaiming(65535, 65535), "too large", {}},
        // Opens, but its drawing at 1024 pixels wide is not one pixel high.
        {"line.png", craftPng(100000, 1, 1, 0, 12500, zeros(12500)), "no pixels", {}},
        // 50 kB that inflate to 1.6 GB once decoded to 32 bits.
        {"bomb.png", craftPng(20000, 20000, 1, 0, 2500, zeros(2500)), "too large", {}},
        {"screen.gif", hugeScreen, "cannot be decoded", {}},
        {"cut-tiff.tif", multiPageTiff().left(multiPageTiff().size() / 3), "cannot be decoded", {}},
        {"cut-gif.gif", gifRamp(120, 90).left(gifRamp(120, 90).size() / 2), "truncated", {}},
        {"thin.png", encode(halves(3000, 2), "png"), "no pixels", {}},

        {"animated.gif", animated, nullptr, {1, 1}},
        {"ramp.gif", gifRamp(120, 90), nullptr, {120, 90}},
        {"pages.tif", multiPageTiff(), nullptr, {24, 16}},
        {"cmyk.jpg", cmykJpeg(16, 16, ink), nullptr, {16, 16}},
        {"grey.png", encode(grey, "png"), nullptr, {30, 20}},
        {"greyalpha.png",
         craftPng(12, 8, 8, 4, 24,
                  [](uint32_t, uint8_t* r) {
                      for (int x = 0; x < 12; ++x) {
                          r[2 * x] = 200;
                          r[2 * x + 1] = uint8_t(20 * x);
                      }
                  }),
         nullptr,
         {12, 8}},
        {"deep.png", encode(deep, "png"), nullptr, {30, 20}},
        {"palette.png", encode(palette, "png"), nullptr, {20, 10}},
        {"progressive.jpg", encode(halves(64, 48), "jpeg", 90, true), nullptr, {64, 48}},
        {"turned3.jpg", jpegWithOrientation(32, 16, 3), nullptr, {32, 16}},
        {"turned6.jpg", jpegWithOrientation(32, 16, 6), nullptr, {16, 32}},
        {"turned8.jpg", jpegWithOrientation(32, 16, 8), nullptr, {16, 32}},
        {"badicc.jpg", withSegment(jpeg, 0xE2, icc), nullptr, {64, 48}},
        {"dot.png", encode(halves(1, 1), "png"), nullptr, {1, 1}},
        {"small-webp.webp", encode(halves(40, 30), "webp", 80), nullptr, {40, 30}},
        {"small-bmp.bmp", encode(halves(40, 30), "bmp"), nullptr, {40, 30}},
    };
}

bool writeFile(const std::string& path, const QByteArray& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.constData(), bytes.size());
    return static_cast<bool>(out);
}

} // namespace strakel::test
