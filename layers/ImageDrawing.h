#pragma once

#include <optional>

#include <QImage>

#include "controller/document/DrawingSettings.h"
#include "platform/Status.h"

namespace strakel {

class DocumentCore;

// What makes one drawing of an image besides the image: the settings, the
// seed of the hatching variants and frame draw (none: a fresh one), and with
// the random frame the paper frame (3..10) to show instead of one drawn.
struct ImageDrawingChoices {
    DrawingSettings settings;
    std::optional<unsigned> seed;
    std::optional<int> randomFrame;
};

// Draws image data in `core` (a fresh document) as strakel-render draws a
// photo file with the same choices: the same pixels for the same image.
// After success the document holds the drawing composed (resultImage()).
Status drawImageInDocument(DocumentCore& core, const QImage& image, const ImageDrawingChoices& choices);

} // namespace strakel
