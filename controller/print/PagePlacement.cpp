/*
 * Finds the drawing's rectangle in the printer's device pixels, then chooses a dpi and scales the
 * rectangle by dpi / resolution to get the pixels to draw. An empty size or a resolution of zero
 * or less returns early, with target and pixels still empty.
 */
#include "controller/print/PagePlacement.h"

#include <algorithm>
#include <cmath>

namespace strakel {

PagePlacement placeOnPage(QSize drawing, QSizeF printable, int resolution, std::optional<int> scalePercent)
{
    PagePlacement placement;
    if (drawing.isEmpty() || printable.isEmpty() || resolution <= 0)
        return placement;
    // As large as fits, keeping the drawing's aspect ratio, then scaled.
    const double fit = std::min(printable.width() / drawing.width(), printable.height() / drawing.height());
    const double scale = fit * std::clamp(scalePercent.value_or(100), 1, 100) / 100.0;
    const QSizeF size(drawing.width() * scale, drawing.height() * scale);
    placement.target =
        QRectF(QPointF((printable.width() - size.width()) / 2, (printable.height() - size.height()) / 2), size);
    placement.dpi = std::clamp(resolution, kMinPrintDpi, kMaxPrinterDpi);
    // Fewer pixels when the printer's full resolution would pass the cap.
    const double perDevicePixel = static_cast<double>(placement.dpi) / resolution;
    const double area = size.width() * size.height() * perDevicePixel * perDevicePixel;
    // Pixels grow with the square of the dpi, so the dpi shrinks by a square root: 400 million
    // pixels at 600 dpi give 600 * sqrt(0.25) = 300. The 1e-6 keeps a result just under 300 from
    // truncating to 299.
    if (area > static_cast<double>(kMaxPrintPixels))
        placement.dpi =
            std::max(kMinPrintDpi, static_cast<int>(placement.dpi * std::sqrt(kMaxPrintPixels / area) + 1e-6));
    const double k = static_cast<double>(placement.dpi) / resolution;
    placement.pixels = QSize(std::max(1, static_cast<int>(std::lround(size.width() * k))),
                             std::max(1, static_cast<int>(std::lround(size.height() * k))));
    return placement;
}

} // namespace strakel
