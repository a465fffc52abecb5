/*
 * Turns a photo's pixel size and a size factor in tenths into a working size, its whole-pixel
 * raster, a decode reduction and a label. sketchSize caps and scales, rasterSize truncates what it
 * gives, and the decoding and drawing sizes are built on the two. No state is kept, so the calls
 * need no order.
 */
#include "controller/document/DrawingSize.h"

#include <cstdio>

namespace strakel {

namespace {

constexpr double kMaxSide = 1024.0;

} // namespace

int decodeReduction(const QSize& photoPixels, int sizeTenths)
{
    return jpegReduction(photoPixels, rasterSize(sketchSize(photoPixels, sizeTenths)));
}

PixelsNeeded workingPixels(int sizeTenths)
{
    return [sizeTenths](const QSize& upright) { return rasterSize(sketchSize(upright, sizeTenths)); };
}

QSizeF sketchSize(const QSize& sourcePixels, int sizeTenths)
{
    if (sourcePixels.width() <= 0 || sourcePixels.height() <= 0)
        return QSizeF(0, 0);
    double w = sourcePixels.width();
    double h = sourcePixels.height();
    if (w > kMaxSide || h > kMaxSide) {
        // The ratio is taken in single precision: that is what puts a
        // 4000 x 3000 source's height just below 768.
        const float r = static_cast<float>(w / h);
        // A 3000 x 4000 photo has the ratio 0.75 and becomes 768 x 1024.
        if (r < 1.0f) {
            h = kMaxSide;
            w = static_cast<double>(r) * kMaxSide;
        } else {
            w = kMaxSide;
            // 4000 x 3000 gives about 767.99998 here, so at ten tenths rasterSize makes 767 rows
            // while the label rounds to 768.
            h = kMaxSide / static_cast<double>(r);
        }
    }
    // The factors are grouped differently for the two sides; regrouping can change the last bits,
    // on which rasterSize's truncation depends.
    const double width = w * (sizeTenths * 0.1);
    const double height = (h * 0.1) * sizeTenths;
    return QSizeF(width, height);
}

QSize rasterSize(const QSizeF& workingSize)
{
    const double w = workingSize.width() > 0 ? workingSize.width() : 0.0;
    const double h = workingSize.height() > 0 ? workingSize.height() : 0.0;
    return QSize(static_cast<int>(w), static_cast<int>(h));
}

QString sizeLabel(const QSizeF& workingSize)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.0fx%.0f", workingSize.width(), workingSize.height());
    return QString::fromLatin1(text);
}

QString sizeLabel(const QSizeF& workingSize, const DrawingEdits& edits)
{
    return edits.reshapes() ? sizeLabel(QSizeF(editedSize(edits, rasterSize(workingSize)))) : sizeLabel(workingSize);
}

QSize drawingPixels(QSize photoSize, int sizeTenths, const DrawingEdits& edits)
{
    return editedSize(edits, rasterSize(sketchSize(photoSize, sizeTenths)));
}


} // namespace strakel
