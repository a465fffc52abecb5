/*
 * Paints a mask over the displayed image with the left mouse button while the MaskBrush tool is
 * chosen. Mouse events go to the base viewer first, then to the editor in mask coordinates; the
 * same points gather in stroke_, which maskStrokeDrawn hands out when the stroke ends. Layer and
 * editor point at each other, so a replacement is attached before the old object is destroyed.
 */
#include "mask/MaskedImageView.h"

#include <QMouseEvent>

#include <utility>

namespace strakel {

MaskedImageView::MaskedImageView(QWidget* parent)
    : FixedIKImageView(parent)
{
    // A stroke cut short by a tool change ends there; the next one starts afresh.
    connect(this, &ImageViewer::toolModeChanged, this, [this](ToolMode mode) {
        if (mode != ToolMode::MaskBrush && maskEditor_) {
            maskEditor_->mouseUp(QPointF());
            // std::exchange empties stroke_ before the slots run, so a later release cannot send
            // the same stroke again.
            if (!stroke_.points.isEmpty())
                emit maskStrokeDrawn(std::exchange(stroke_, {}));
        }
    });
}

MaskedImageView::~MaskedImageView()
{
    // The base destructor runs after these members are gone, so the viewer must let go of the
    // layer, and the layer of the editor, first.
    setOverlay(nullptr);
    if (overlayLayer_)
        overlayLayer_->setDelegate(nullptr);
    maskEditor_.reset();
    overlayLayer_.reset();
}

void MaskedImageView::setImage(const QImage& image)
{
    FixedIKImageView::setImage(image);
    auto layer = std::make_unique<OverlayLayer>();
    layer->setAnchorPoint(QPointF(0.5, 0.5));
    // Adopting the layer gives it the image's pixel bounds, which the new
    // editor takes as the size of its mask.
    setOverlay(layer.get());
    if (overlayLayer_)
        overlayLayer_->setDelegate(nullptr);
    // The previous layer dies here while its editor still lives; the editor's QPointer to it turns
    // null.
    overlayLayer_ = std::move(layer);
    newMaskEditor();
}

void MaskedImageView::newMaskEditor()
{
    auto editor = std::make_unique<MaskEditor>(overlayLayer_.get());
    editor->setBrushRadius(kBrushRadius);
    editor->setMaskColor(MaskEditor::kDefaultColor);
    editor->setErase(erasing_);
    overlayLayer_->setDelegate(editor.get()); // also asks for a redraw
    maskEditor_ = std::move(editor);
}

QPointF MaskedImageView::convertWindowPointToMaskEditor(QPointF windowPoint) const
{
    return convertWindowPointToOverlay(windowPoint);
}

void MaskedImageView::setMaskErasing(bool erasing)
{
    erasing_ = erasing;
    if (maskEditor_)
        maskEditor_->setErase(erasing);
}

void MaskedImageView::clearMask()
{
    if (overlayLayer_)
        newMaskEditor();
}

void MaskedImageView::paintMask(const QList<BrushStroke>& strokes)
{
    if (!overlayLayer_)
        return;
    newMaskEditor();
    // Painting through the editor emits no maskStrokeDrawn, so repeated strokes are not reported
    // as new ones.
    for (const BrushStroke& stroke : strokes)
        maskEditor_->paintStroke(stroke);
}

bool MaskedImageView::paintsWith(const QMouseEvent* event) const
{
    // button() is the button that changed, so releasing another one mid-stroke does not end the
    // stroke.
    return maskEditor_ && currentToolMode() == ToolMode::MaskBrush && event->button() == Qt::LeftButton;
}

// A press at (10, 10), drags to (12, 10) and (15, 10) and a release emit three points: the release
// adds none. Radius and erase mode are those at the press.
void MaskedImageView::forwardToEditor(QMouseEvent* event, void (MaskEditor::*operation)(QPointF))
{
    const QPointF point = convertWindowPointToMaskEditor(event->scenePosition());
    (maskEditor_.get()->*operation)(point);
    if (operation == &MaskEditor::mouseDown)
        stroke_ = {{point}, maskEditor_->brushRadius(), maskEditor_->erase()};
    else if (operation == &MaskEditor::mouseDragged && !stroke_.points.isEmpty())
        stroke_.points.append(point);
    if (operation == &MaskEditor::mouseUp && !stroke_.points.isEmpty())
        emit maskStrokeDrawn(std::exchange(stroke_, {}));
    event->accept();
}

void MaskedImageView::mousePressEvent(QMouseEvent* event)
{
    FixedIKImageView::mousePressEvent(event);
    if (paintsWith(event))
        forwardToEditor(event, &MaskEditor::mouseDown);
}

void MaskedImageView::mouseMoveEvent(QMouseEvent* event)
{
    FixedIKImageView::mouseMoveEvent(event);
    // Moves without the button held (mouse tracking) are not drags.
    if (maskEditor_ && currentToolMode() == ToolMode::MaskBrush && (event->buttons() & Qt::LeftButton))
        forwardToEditor(event, &MaskEditor::mouseDragged);
}

void MaskedImageView::mouseReleaseEvent(QMouseEvent* event)
{
    FixedIKImageView::mouseReleaseEvent(event);
    if (paintsWith(event))
        forwardToEditor(event, &MaskEditor::mouseUp);
}

} // namespace strakel
