/*
 * Encodes a stack of layers and their flattened image as PNGs on several threads and packs them,
 * with an XML description, into an uncompressed zip built wholly in memory. The size checks come
 * first, then the encoders start, and their results are collected in layer order, so thread timing
 * never changes the archive. The zip builder grows the entries and their directory side by side
 * and joins them once the last entry is in. An empty byte array means failure at each stage, and
 * the reason travels separately as text.
 */
#include "platform/OpenRaster.h"

#include <cstdint>
#include <future>

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <QXmlStreamWriter>

#include <zlib.h>

namespace strakel {

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(OpenRaster)
};

// Layers are mostly clear or flat paper: a low zlib effort loses little and
// saves most of the encoding time.
constexpr int kLayerPngQuality = 80;

// Runs on several threads at once, so it works only on its own image and buffer. A failed
// conversion and a failed encoding both come back as an empty array, which the caller tests for.
QByteArray pngBytes(const QImage& image, double dpi)
{
    QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    if (rgba.isNull())
        return {};
    if (dpi > 0) {
        // PNG states pixels per metre: 300 dpi gives 11811.02, and adding 0.5 before the cast
        // rounds it to 11811.
        const int perMetre = static_cast<int>(dpi / 0.0254 + 0.5);
        rgba.setDotsPerMeterX(perMetre);
        rgba.setDotsPerMeterY(perMetre);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(kLayerPngQuality);
    return writer.write(rgba) ? bytes : QByteArray();
}

// Zip fields are little-endian, so the low byte goes first: put32 of 0x04034b50 yields the bytes
// 50 4b 03 04.
void put16(QByteArray& out, uint32_t v)
{
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>((v >> 8) & 0xFF));
}

void put32(QByteArray& out, uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// A zip of stored entries, in the order added.
class StoredZip {
public:
    // Adds one entry, or returns false with both buffers unchanged. The 30 is the fixed length of
    // a local header; checking the end position first keeps the sizes and the offset below within
    // 32 bits.
    bool add(const QByteArray& name, const QByteArray& data)
    {
        const qint64 end = archive_.size() + 30 + name.size() + data.size();
        if (end >= kLimit)
            return false;
        const auto crc = static_cast<uint32_t>(
            crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(data.constData()), data.size()));
        // Taken before the header is appended, because the directory must point at the entry's
        // header, not its data. After "mimetype" (30 + 8 + 16 bytes) the second entry starts at
        // 54.
        const auto offset = static_cast<uint32_t>(archive_.size());
        header(archive_, 0x04034b50, name, data, crc, nullptr);
        archive_.append(name);
        archive_.append(data);
        header(directory_, 0x02014b50, name, data, crc, &offset);
        directory_.append(name);
        ++entries_;
        return true;
    }

    // Joins entries, directory and the 22-byte end record, which readers use to find the
    // directory. Empty when the whole would reach the limit, even if each add succeeded, since the
    // directory counts too.
    QByteArray finish()
    {
        if (archive_.size() + directory_.size() + 22 >= kLimit)
            return {};
        QByteArray out = archive_ + directory_;
        put32(out, 0x06054b50);
        put16(out, 0);
        put16(out, 0);
        // The entry count is stated twice: for this disk and for the whole archive, which has one
        // disk.
        put16(out, entries_);
        put16(out, entries_);
        put32(out, static_cast<uint32_t>(directory_.size()));
        put32(out, static_cast<uint32_t>(archive_.size()));
        put16(out, 0);
        return out;
    }

private:
    // Sizes and offsets are 32 bits without the zip64 extension.
    static constexpr qint64 kLimit = qint64(0xFFFFFFFF);

    // Writes the fixed part of either header form: 30 bytes for a local header, 46 for a directory
    // record, which a non-null `offset` selects. The caller must append the name right after it,
    // and for a local header the data too.
    static void header(QByteArray& out, uint32_t signature, const QByteArray& name, const QByteArray& data,
                       uint32_t crc, const uint32_t* offset)
    {
        put32(out, signature);
        if (offset)
            put16(out, 20); // made by: MS-DOS attributes, zip 2.0
        put16(out, 10);     // needed: stored entries
        put16(out, 0);      // flags
        put16(out, 0);      // stored
        put16(out, 0);      // time 00:00
        put16(out, 0x21);   // date 1980-01-01: the archive is the same bytes for the same image
        put32(out, crc);
        // Compressed and uncompressed size, equal because the data is stored as it is.
        put32(out, static_cast<uint32_t>(data.size()));
        put32(out, static_cast<uint32_t>(data.size()));
        put16(out, static_cast<uint32_t>(name.size()));
        put16(out, 0); // extra field
        if (offset) {
            put16(out, 0); // comment
            put16(out, 0); // disk
            put16(out, 0); // internal attributes
            put32(out, 0); // external attributes
            put32(out, *offset);
        }
    }

    // Local headers, names and data back to back. Recorded offsets count from its start, so it may
    // only be appended to.
    QByteArray archive_;
    QByteArray directory_;
    uint32_t entries_ = 0;
};

QByteArray stackXml(const std::vector<RasterLayer>& layers, QSize size, int dpi)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement("image");
    w.writeAttribute("version", "0.0.5");
    w.writeAttribute("w", QString::number(size.width()));
    w.writeAttribute("h", QString::number(size.height()));
    if (dpi > 0) {
        w.writeAttribute("xres", QString::number(dpi));
        w.writeAttribute("yres", QString::number(dpi));
    }
    w.writeStartElement("stack");
    // The first child is the top of the stack.
    for (std::size_t i = layers.size(); i-- > 0;) {
        const RasterLayer& layer = layers[i];
        w.writeEmptyElement("layer");
        w.writeAttribute("name", layer.name);
        // Numbered by position in `layers`, not by order in the XML: three layers are listed as
        // layer2, layer1, layer0. The names must match those openRasterBytes gives the entries.
        w.writeAttribute("src", QStringLiteral("data/layer%1.png").arg(i));
        w.writeAttribute("x", "0");
        w.writeAttribute("y", "0");
        w.writeAttribute("opacity", "1.0");
        w.writeAttribute("visibility", layer.visible ? "visible" : "hidden");
        w.writeAttribute("composite-op", QString::fromLatin1(layer.compositeOp));
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

} // namespace

QByteArray openRasterBytes(const std::vector<RasterLayer>& layers, const QImage& merged, int dpi, QString* why)
{
    QString ignored;
    QString& reason = why ? *why : ignored;
    if (merged.isNull()) {
        reason = Text::tr("There is no image to write.");
        return {};
    }
    // Checked before any encoder starts, so a wrong size costs no encoding.
    for (const RasterLayer& layer : layers) {
        if (layer.image.size() != merged.size()) {
            reason = Text::tr("The layer \"%1\" is not of the image's size.").arg(layer.name);
            return {};
        }
    }
    // Encoding dominates: the PNGs are made side by side.
    std::vector<std::future<QByteArray>> encoded;
    // The tasks refer to the caller's images without copying them. That holds on the early returns
    // too, because a future from std::async waits for its task when destroyed.
    for (const RasterLayer& layer : layers)
        encoded.push_back(std::async(std::launch::async, [&layer, dpi] { return pngBytes(layer.image, dpi); }));
    auto mergedPng = std::async(std::launch::async, [&merged, dpi] { return pngBytes(merged, dpi); });
    // Scaled only when a side exceeds 256: 1000 x 500 becomes 256 x 128, while a smaller image is
    // not enlarged.
    const QImage thumbnail = merged.width() > 256 || merged.height() > 256
                                 ? merged.scaled(256, 256, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                 : merged;

    StoredZip zip;
    bool fits = zip.add("mimetype", "image/openraster") && zip.add("stack.xml", stackXml(layers, merged.size(), dpi));
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        const QByteArray png = encoded[i].get();
        if (png.isEmpty()) {
            reason = Text::tr("There is not enough memory to encode the layer \"%1\".").arg(layers[i].name);
            return {};
        }
        // Once an entry is refused no later one is added, but the loop still collects the other
        // layers, so an encoding failure is reported ahead of the size limit.
        fits = fits && zip.add(QByteArrayLiteral("data/layer") + QByteArray::number(qulonglong(i)) + ".png", png);
    }
    // Zero keeps the drawing's dpi off a picture that may have been scaled down.
    const QByteArray thumbnailPng = pngBytes(thumbnail, 0);
    const QByteArray flat = mergedPng.get();
    if (thumbnailPng.isEmpty() || flat.isEmpty()) {
        reason = Text::tr("There is not enough memory to encode the image.");
        return {};
    }
    fits = fits && zip.add("Thumbnails/thumbnail.png", thumbnailPng) && zip.add("mergedimage.png", flat);
    QByteArray archive = fits ? zip.finish() : QByteArray();
    if (archive.isEmpty())
        reason = Text::tr("The layers do not fit in an OpenRaster file (at most 4 GiB).");
    return archive;
}

Status saveOpenRaster(const QString& path, const std::vector<RasterLayer>& layers, const QImage& merged, int dpi,
                      WriteFault* fault)
{
    // Set first so that a failure before the write also has a kind; writeFileAtomically receives
    // the same pointer afterwards.
    if (fault)
        *fault = WriteFault::Other;
    QString why;
    const QByteArray bytes = openRasterBytes(layers, merged, dpi, &why);
    if (bytes.isEmpty())
        return Status::failure(why);
    return writeFileAtomically(path, bytes, fault);
}

} // namespace strakel
