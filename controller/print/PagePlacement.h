#pragma once

#include <optional>

#include <QRectF>
#include <QSize>
#include <QSizeF>

#include "controller/print/PaperSize.h"

namespace strakel {

// Where a drawing goes on a printed page and at how many pixels it is
// drawn: inside `printable` (the page's paint rectangle, device pixels at
// `resolution` dpi, margins taken off), centred, as large as fits with the
// aspect ratio of `drawing` or at `scalePercent` of that size. The pixels
// are the target's at the printer's resolution (at most kMaxPrinterDpi, and
// fewer when they would pass kMaxPrintPixels), so the drawing is made for
// the printer rather than scaled up from the screen.
// Past 600 dpi a printer's dots show nothing more of a pencil stroke, and
// "print to file" printers ask for 1200: four times the pixels for nothing.
inline constexpr int kMaxPrinterDpi = 600;
struct PagePlacement {
    QRectF target; // device pixels, relative to `printable`'s top left
    QSize pixels;
    int dpi = kDefaultPrintDpi;
};
PagePlacement placeOnPage(QSize drawing, QSizeF printable, int resolution, std::optional<int> scalePercent = {});

} // namespace strakel
