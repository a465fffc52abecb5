#pragma once

#include <QImage>

#include <opencv2/core.hpp>

#include "platform/ImageDecoder.h"

namespace strakel {

// Images and the rasters the engine works on, in the working layout
// (R, G, B, A premultiplied, sRGB).

// Full-size CV_8UC4 raster of an image: a copy, empty when it cannot be made.
cv::Mat matFromImage(const QImage& image);
// Image holding a copy of a CV_8UC4 raster; null for any other type.
QImage imageFromMat(const cv::Mat& raster);

// A view of the image's pixels without a copy; valid while `image` lives unchanged.
inline cv::Mat viewOf(const QImage& image)
{
    return cv::Mat(image.height(), image.width(), CV_8UC4, const_cast<uchar*>(image.constBits()),
                   static_cast<size_t>(image.bytesPerLine()));
}

inline QImage inWorkingFormat(const QImage& image)
{
    return image.format() == QImage::Format_RGBA8888_Premultiplied ? image : toWorkingFormat(image);
}

} // namespace strakel
