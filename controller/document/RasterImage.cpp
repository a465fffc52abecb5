/*
 * Copies pixels between QImage and cv::Mat, so that neither result depends on the lifetime of its
 * source.
 */
#include "controller/document/RasterImage.h"

#include <cstring>

namespace strakel {

cv::Mat matFromImage(const QImage& image)
{
    const QImage pixels = inWorkingFormat(image);
    if (pixels.isNull())
        return {};
    // The view borrows from the local `pixels`, so it must be cloned before returning.
    return viewOf(pixels).clone();
}

QImage imageFromMat(const cv::Mat& raster)
{
    if (raster.type() != CV_8UC4 || raster.empty())
        return {};
    QImage image(raster.cols, raster.rows, QImage::Format_RGBA8888_Premultiplied);
    if (image.isNull())
        return image;
    // Row by row, because the two may pad their rows differently.
    for (int r = 0; r < raster.rows; ++r)
        std::memcpy(image.scanLine(r), raster.ptr(r), static_cast<size_t>(raster.cols) * 4);
    return image;
}

} // namespace strakel
