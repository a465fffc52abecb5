#include "layers/ImageDrawing.h"

#include "controller/document/DocumentCore.h"

namespace strakel {

Status drawImageInDocument(DocumentCore& core, const QImage& image, const ImageDrawingChoices& choices)
{
    const DrawingSettings& s = choices.settings;
    core.setBrightness(s.brightness);
    core.setFrameType(s.frameType);
    core.setColor(s.color);
    core.setTransparent(s.transparent);
    core.setFollowForm(s.followForm);
    Status step = core.setOutline(s.outline);
    if (step)
        step = core.setSizeTenths(s.sizeTenths);
    if (step)
        step = core.openImageData(image);
    if (step)
        step = core.createBuffersWithImage(core.photo(), core.sizeTenths());
    if (!step)
        return step;
    // The seed's draws on a generator state of the drawing's own, as a photo file is drawn.
    core.setVariantSeed(choices.seed ? *choices.seed : freshSeed());
    if (choices.randomFrame && s.frameType == 2)
        core.setFrameType(*choices.randomFrame);
    step = core.renderDrawings(core.sketchPara());
    if (step)
        step = core.updateResultImageFromLevel(0);
    return step;
}

} // namespace strakel
