/*
 * Reads an OpenRaster file back into layers and compares what they compose to with a flat image.
 * The data runs from readZip, which unpacks the archive into memory, through stackOf, which pairs
 * the layers of stack.xml with their PNG entries, to composed and then largestDifference. Problems
 * are reported as non-fatal test failures, so a caller still gets a result, possibly an empty one,
 * and has to check it before going on.
 */
#include "support/OpenRasterReading.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>

#include <opencv2/imgproc.hpp>

#include <zip.h>

#include "Source/DrawingLayers.h"

namespace strakel::test {

// The Mat constructor only borrows the QImage's pixels, and rgba dies on return, so the clone is
// what makes the result own its data. The row stride is passed along because QImage pads its rows.
cv::Mat matOf(const QImage& image)
{
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    return cv::Mat(rgba.height(), rgba.width(), CV_8UC4, const_cast<uchar*>(rgba.constBits()),
                   static_cast<size_t>(rgba.bytesPerLine()))
        .clone();
}

cv::Mat composed(const std::vector<RasterLayer>& layers)
{
    // Takes the canvas size from the first layer, so the vector must not be empty. The canvas
    // starts fully transparent.
    cv::Mat out(layers.front().image.height(), layers.front().image.width(), CV_8UC4, cv::Scalar::all(0));
    for (const RasterLayer& layer : layers) {
        if (layer.visible)
            composeLayerOver(out, matOf(layer.image), layer.compositeOp == "svg:dst-out");
    }
    return out;
}

int largestDifference(const cv::Mat& composition, const QImage& flat)
{
    cv::Mat premultiplied;
    cv::cvtColor(composition, premultiplied, cv::COLOR_RGBA2mRGBA);
    const QImage flatPremultiplied = flat.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const cv::Mat expected(flatPremultiplied.height(), flatPremultiplied.width(), CV_8UC4,
                           const_cast<uchar*>(flatPremultiplied.constBits()),
                           static_cast<size_t>(flatPremultiplied.bytesPerLine()));
    cv::Mat difference;
    cv::absdiff(premultiplied, expected, difference);
    double worst = 0;
    // minMaxLoc without a mask accepts a single channel, so the four channels are laid out side by
    // side first.
    cv::minMaxLoc(difference.reshape(1), nullptr, &worst);
    return static_cast<int>(worst);
}

std::vector<ZipEntry> readZip(const QString& path)
{
    std::vector<ZipEntry> entries;
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        ADD_FAILURE() << "not a zip: error " << error;
        return entries;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, i, 0, &stat);
        ZipEntry entry{QString::fromUtf8(stat.name), QByteArray(static_cast<qsizetype>(stat.size), '\0'),
                       stat.comp_method == ZIP_CM_STORE};
        zip_file_t* file = zip_fopen_index(archive, i, 0);
        EXPECT_EQ(zip_fread(file, entry.bytes.data(), stat.size), static_cast<zip_int64_t>(stat.size));
        zip_fclose(file);
        entries.push_back(entry);
    }
    zip_close(archive);
    return entries;
}

// The result points into `entries` and is valid as long as that vector is neither changed nor
// destroyed.
const ZipEntry* entryNamed(const std::vector<ZipEntry>& entries, const QString& name)
{
    for (const ZipEntry& e : entries) {
        if (e.name == name)
            return &e;
    }
    return nullptr;
}

std::vector<RasterLayer> stackOf(const std::vector<ZipEntry>& entries, QSize& size)
{
    std::vector<RasterLayer> layers;
    const ZipEntry* stack = entryNamed(entries, "stack.xml");
    if (!stack) {
        ADD_FAILURE() << "no stack.xml";
        return layers;
    }
    QXmlStreamReader xml(stack->bytes);
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("image")) {
            size = QSize(xml.attributes().value("w").toInt(), xml.attributes().value("h").toInt());
            // Moving on without skipping makes the next read descend into the children, where the
            // layers are.
            continue;
        }
        if (xml.name() == QLatin1String("stack"))
            continue;
        EXPECT_EQ(xml.name(), QLatin1String("layer"));
        const auto a = xml.attributes();
        RasterLayer layer;
        layer.name = a.value("name").toString();
        layer.compositeOp = a.value("composite-op").toLatin1();
        layer.visible = a.value("visibility") != QLatin1String("hidden");
        const ZipEntry* png = entryNamed(entries, a.value("src").toString());
        EXPECT_TRUE(png) << a.value("src").toString().toStdString();
        if (png)
            layer.image.loadFromData(png->bytes, "PNG");
        EXPECT_EQ(layer.image.size(), size) << layer.name.toStdString();
        // Inserting at the front turns the order round: A, B, C in the file becomes C, B, A.
        layers.insert(layers.begin(), layer);
        // readNextStartElement returns false at an end tag, so without this skip the loop would
        // stop after the first layer.
        xml.skipCurrentElement();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return layers;
}

} // namespace strakel::test
