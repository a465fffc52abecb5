/*
 * Gives the document the settings, then the image, then the order to draw, and returns the status
 * of the first step that fails.
 */
#include "layers/ImageDrawing.h"

#include "controller/document/DocumentCore.h"

namespace strakel {

Status drawImageInDocument(DocumentCore& core, const QImage& image, const ImageDrawingChoices& choices)
{
    Status step = core.setSettings(choices.settings);
    if (step)
        step = core.openImageData(image);
    if (step)
        step = core.drawPhotoOnce(choices.seed, choices.randomFrame);
    return step;
}

} // namespace strakel
