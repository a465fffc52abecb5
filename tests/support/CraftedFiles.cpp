#include "support/CraftedFiles.h"

#include <cstdio>
#include <cstring>
#include <fstream>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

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

bool writeFile(const std::string& path, const QByteArray& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.constData(), bytes.size());
    return static_cast<bool>(out);
}

} // namespace strakel::test
