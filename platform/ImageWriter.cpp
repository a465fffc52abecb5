#include "platform/ImageWriter.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>

#include "platform/ImageDecoder.h"
#include "platform/Log.h"

namespace strakel {

namespace {

// Hatched drawings hardly compress better at zlib's higher levels: this
// setting gives files within 1 % of the default's at half the time.
constexpr int kDefaultPngEffort = 70;

bool hasAlpha(const QByteArray& format) { return format == "png" || format == "tiff" || format == "webp"; }

bool isOpaque(const QImage& rgba)
{
    for (int y = 0; y < rgba.height(); ++y) {
        const uchar* p = rgba.constScanLine(y);
        for (int x = 0; x < rgba.width(); ++x) {
            if (p[4 * x + 3] != 255)
                return false;
        }
    }
    return true;
}

// The pixels as the file should carry them. The working rasters are read as
// premultiplied, but the transparent background writes colour without
// multiplying it by alpha; colour above alpha is brought down to it so that
// un-premultiplying saturates instead of wrapping around.
QImage prepare(const QImage& image, const QByteArray& format)
{
    QImage rgba = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (rgba.isNull())
        return rgba;
    for (int y = 0; y < rgba.height(); ++y) {
        uchar* p = rgba.scanLine(y);
        for (int x = 0; x < rgba.width(); ++x, p += 4) {
            for (int k = 0; k < 3; ++k) {
                if (p[k] > p[3])
                    p[k] = p[3];
            }
        }
    }
    if (hasAlpha(format) && !isOpaque(rgba))
        return rgba.convertToFormat(QImage::Format_RGBA8888);

    // Opaque output: premultiplied colour over white paper is c + (255 - a).
    QImage rgb(rgba.size(), QImage::Format_RGB888);
    if (rgb.isNull())
        return rgb;
    for (int y = 0; y < rgba.height(); ++y) {
        const uchar* s = rgba.constScanLine(y);
        uchar* d = rgb.scanLine(y);
        for (int x = 0; x < rgba.width(); ++x, s += 4, d += 3) {
            for (int k = 0; k < 3; ++k)
                d[k] = static_cast<uchar>(s[k] + (255 - s[3]));
        }
    }
    return rgb;
}

struct Text {
    Q_DECLARE_TR_FUNCTIONS(ImageWriter)
};

// Whole dots per inch: JFIF density holds no fraction (nor more than 16
// bits), and every field must say the same.
int wholeDpi(double dpi) { return static_cast<int>(std::lround(std::clamp(dpi, 1.0, 65535.0))); }

} // namespace

int drawingDpi(const PhotoResolution& photo, const QSize& drawn)
{
    const int photoSide = std::max(photo.width, photo.height);
    const int drawingSide = std::max(drawn.width(), drawn.height());
    if (photo.dpi > 0 && photoSide > 0 && drawingSide > 0)
        return wholeDpi(photo.dpi * drawingSide / photoSide);
    return kDefaultDrawingDpi;
}

int drawingDpi(const SaveOptions& options, const QSize& drawingPixels)
{
    return options.dpi > 0 ? wholeDpi(options.dpi) : drawingDpi(options.photo, drawingPixels);
}

QByteArray outputFormatName(QByteArray name)
{
    name = name.toLower();
    if (name == "jpg" || name == "jpeg")
        return "jpeg";
    if (name == "tif" || name == "tiff")
        return "tiff";
    if (name == "png" || name == "webp" || name == "ora")
        return name;
    return {};
}

Status saveImageToPath(const QImage& image, const QString& path, const SaveOptions& options,
                       const ImageProperties& properties, WriteFault* fault)
{
    WriteFault ignored;
    WriteFault& kind = fault ? *fault : ignored;
    kind = WriteFault::Other;
    if (image.isNull()) {
        logLine("*** saveImageToPath - no image");
        return Status::failure(Text::tr("There is no image to save."));
    }
    const QByteArray format = outputFormatName(options.format);
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format))
        return Status::failure(Text::tr("The format “%1” cannot be written.").arg(QString::fromLatin1(options.format)));

    QImage pixels = prepare(image, format);
    if (pixels.isNull())
        return Status::failure(Text::tr("There is not enough memory to prepare the image."));
    // The encoders write JFIF density, pHYs and TIFF resolution from this.
    const int dpi = drawingDpi(options, pixels.size());
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    pixels.setDotsPerMeterX(dotsPerMeter);
    pixels.setDotsPerMeterY(dotsPerMeter);

    // Encoded in memory first, so that the metadata goes in before the file
    // is touched and the file is replaced in one step.
    QByteArray encoded;
    {
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format);
        if (options.quality >= 0)
            writer.setQuality(options.quality);
        else if (format == "png")
            writer.setQuality(kDefaultPngEffort);
        if (options.compression >= 0)
            writer.setCompression(options.compression);
        if (!writer.write(pixels))
            return Status::failure(Text::tr("The %1 encoder failed: %2.")
                                       .arg(QString::fromLatin1(format.toUpper()), writer.errorString()));
    }

    Status result;
    if (options.keepMetadata && !properties.isEmpty()) {
        std::string error;
        if (!properties.embedInto(encoded, pixels.size(), &error, dpi))
            result = Status::noted(
                Text::tr("The photo's metadata could not be kept: %1.").arg(QString::fromStdString(error)));
    }

    if (const Status written = writeFileAtomically(path, encoded, &kind); !written)
        return written;
    return result;
}

} // namespace strakel
