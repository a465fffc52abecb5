/*
 * Decodes an image file with Qt and hands it over as a matrix that owns its pixels, in OpenCV's
 * channel order.
 */
#include "platform/ResourceImage.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

#include <opencv2/imgproc.hpp>

namespace strakel {

namespace {

// Only a view of the image's pixels: the image must outlive it. The row stride is passed because
// QImage pads its rows.
cv::Mat wrap(const QImage& image, int type)
{
    return cv::Mat(image.height(), image.width(), type, const_cast<uchar*>(image.constBits()),
                   static_cast<size_t>(image.bytesPerLine()));
}

} // namespace

cv::Mat decodeResourceImage(const std::filesystem::path& path, bool colour)
{
    QImageReader reader(QFile::decodeName(path.c_str()));
    // imread turns an image by its EXIF orientation too.
    reader.setAutoTransform(true);
    QImage image;
    if (!reader.read(&image))
        return {};
    const bool storedGrey = image.format() == QImage::Format_Grayscale8 || image.format() == QImage::Format_Grayscale16;
    // The converted image is a temporary, so its pixels are cloned before it goes.
    if (storedGrey)
        return wrap(image.convertToFormat(QImage::Format_Grayscale8), CV_8UC1).clone();
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    cv::Mat out;
    cv::cvtColor(wrap(rgb, CV_8UC3), out, colour ? cv::COLOR_RGB2BGR : cv::COLOR_RGB2GRAY);
    return out;
}

} // namespace strakel
