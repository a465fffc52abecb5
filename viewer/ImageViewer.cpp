/*
 * Shows an image in a scroll area and turns mouse, wheel, key and pinch input into zoom, scroll,
 * rotation, crop and pen edits. The geometry lives in model_, and handlers change it there and
 * then call modelChanged, which settles the scroll bars, asks for a repaint and reports a new
 * zoom. Painting maps image pixels to the view through the model, then lays the overlay and the
 * selection and crop marks on top. Selection and pending crop are kept in output pixels, the space
 * of image(), so a change of that space has to clear them. With ownerKeepsEdits_ on, crop, turn
 * and pen strokes are previewed here and handed over by signal.
 */
#include "viewer/ImageViewer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>
#include <utility>

#include "viewer/OverlayLayer.h"

namespace strakel {

namespace {

// The application's zoom steps: 1/√2 and √2 to seven digits.
constexpr double kZoomOutStep = 0.7071068;
// Also the base of the Ctrl+wheel zoom. The product of the two steps is about 1.0000003, so
// zooming in and out again does not return to exactly the same figure.
constexpr double kZoomInStep = 1.414214;
constexpr double kRotateSnapDegrees = 15.0;
// Used only while annotationWidth_ is 0; divided by the model's scale it becomes a width in image
// pixels.
constexpr double kPenWidthOnScreen = 3.0;
const QColor kBackground(0x4a, 0x4a, 0x4a);

// Built on first use rather than at namespace scope, because a QPixmap needs a running
// QGuiApplication. Two 8-pixel squares on the diagonal of a 16-pixel tile repeat as a
// checkerboard.
const QBrush& checkerBrush()
{
    static const QBrush brush = [] {
        QPixmap tile(16, 16);
        tile.fill(QColor(0xcc, 0xcc, 0xcc));
        QPainter p(&tile);
        p.fillRect(0, 0, 8, 8, QColor(0x99, 0x99, 0x99));
        p.fillRect(8, 8, 8, 8, QColor(0x99, 0x99, 0x99));
        return QBrush(tile);
    }();
    return brush;
}

// Formats the pen can draw on directly in full colour. Anything else, such as greyscale, where a
// red line would turn grey, is converted when a stroke begins.
bool isPaintable(QImage::Format format)
{
    switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied: return true;
    default: return false;
    }
}

} // namespace

ImageViewer::ImageViewer(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // The paint event fills every pixel, so nothing is erased before it:
    // replacing the image repaints once, without a blank frame.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    model_.setViewSize(viewport()->size());
    followDevicePixelRatio();
    updateCursor();
}

ImageViewer::~ImageViewer() = default;

// An image of the same size keeps scroll position, selection and pending crop, so a redrawn
// picture replaces the old one in place. The first image after an empty viewer counts as a new
// size. The comparison must come before image_ is overwritten, and the model needs the new size
// before maxScroll is asked for.
void ImageViewer::setImage(const QImage& image)
{
    const bool sameSize = image.size() == image_.size() && !image_.isNull();
    image_ = image;
    reduced_ = QImage();
    model_.setImageSize(image_.size());
    if (!sameSize) {
        clearMarks();
        // Half the scroll range centres the picture: a range of 400 by 200 starts at (200, 100).
        const QPointF max = model_.maxScroll();
        model_.setScroll(QPointF(max.x() / 2.0, max.y() / 2.0));
    }
    if (overlay_)
        overlay_->setBounds(QRectF(QPointF(0, 0), QSizeF(image_.size())));
    modelChanged();
    emit imageChanged();
}

// Any size is accepted here; showsComparison checks it against the current image at each paint, so
// the two images may be set in either order.
void ImageViewer::setComparisonImage(const QImage& image)
{
    comparison_ = image;
    if (comparing_)
        viewport()->update();
}

void ImageViewer::setComparing(bool comparing)
{
    if (comparing == comparing_)
        return;
    comparing_ = comparing;
    viewport()->update();
}

bool ImageViewer::showsComparison() const
{
    return comparing_ && !image_.isNull() && comparison_.size() == image_.size();
}

// Takes the cheapest route that gives the right pixels: the image itself when nothing is applied,
// an exact cut and quarter turn where the crop allows it, otherwise a resampled drawing.
QImage ImageViewer::image() const
{
    if (image_.isNull())
        return QImage();
    const double degrees = model_.rotation();
    if (degrees == 0.0 && !model_.hasCrop())
        return image_;

    if (model_.isQuarterTurn() && model_.contentIsOutputRect()) {
        // Cut, then turn: both exact, no resampling.
        const QRectF kept = model_.contentPolygon().boundingRect();
        // The corner form of QRect includes its last pixel, hence the minus one: edges at 10 and
        // 110 give pixels 10 to 109, a width of 100.
        const QRect cut(QPoint(qRound(kept.left()), qRound(kept.top())),
                        QPoint(qRound(kept.right()) - 1, qRound(kept.bottom()) - 1));
        const QImage part = cut == image_.rect() ? image_ : image_.copy(cut);
        return degrees == 0.0 ? part : part.transformed(QTransform().rotate(degrees));
    }

    // An alpha format whatever the source has, because a tilted picture leaves corners of the
    // output uncovered and these must stay transparent.
    QImage out(model_.outputSize(), QImage::Format_ARGB32_Premultiplied);
    if (out.isNull())
        return QImage();
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    p.setTransform(model_.imageToOutput());
    QPainterPath kept;
    // The polygon is in image pixels, so the clip has to be set after the image-to-output
    // transform.
    kept.addPolygon(model_.contentPolygon());
    p.setClipPath(kept);
    p.drawImage(QPointF(0, 0), image_);
    return out;
}

// Fit mode is read before the zoom is set. Zooming to the very figure that fit had chosen changes
// no number, yet leaving fit mode still has to reach modelChanged, which reports it.
void ImageViewer::setZoomFactor(double zoom)
{
    const bool wasFitted = model_.fitMode();
    if (model_.setZoom(zoom) || wasFitted)
        modelChanged();
}

bool ImageViewer::followDevicePixelRatio() { return model_.setDevicePixelRatio(viewport()->devicePixelRatioF()); }

void ImageViewer::zoomImageToFit()
{
    // The zoom counts device pixels, so the ratio must be current before the fit is worked out.
    followDevicePixelRatio();
    // Fit to the area without scroll bars: a fitted image needs none.
    // Fit stays on (through resizes, rotations and new images) until the user zooms.
    model_.setViewSize(maximumViewportSize());
    model_.setFitMode(true);
    // This also puts the viewport's real size back into the model, through syncScrollBars.
    modelChanged();
}

void ImageViewer::shrinkImageToFit()
{
    followDevicePixelRatio();
    model_.setViewSize(maximumViewportSize());
    model_.setShrinkToFit();
    modelChanged();
}

void ImageViewer::zoomImageToActualSize() { setZoomFactor(1.0); }

void ImageViewer::zoomIn() { setZoomFactor(zoomFactor() * kZoomInStep); }

void ImageViewer::zoomOut() { setZoomFactor(zoomFactor() * kZoomOutStep); }

// The angle is read back from the model, so a request that leaves it as it was keeps the marks and
// emits nothing. After a real turn the old output rectangles no longer fit the output, so they go.
void ImageViewer::setRotationAngle(double degrees)
{
    const double before = model_.rotation();
    model_.setRotation(degrees);
    if (model_.rotation() == before)
        return;
    clearMarks();
    modelChanged();
    emit rotationChanged(model_.rotation());
    emit imageChanged();
}

void ImageViewer::rotateImageRight() { setRotationAngle(model_.rotation() + 90.0); }

void ImageViewer::rotateImageLeft() { setRotationAngle(model_.rotation() - 90.0); }

// Leaving the crop tool drops its proposal, while a selection survives a change of tool.
void ImageViewer::setCurrentToolMode(ToolMode mode)
{
    if (mode == tool_)
        return;
    if (tool_ == ToolMode::Crop)
        setPendingCrop(QRect());
    tool_ = mode;
    // Ends a drag under way, so the new tool does not carry on with the old one's press point; the
    // later release then goes to the base class.
    dragging_ = false;
    updateCursor();
    emit toolModeChanged(mode);
}

// The rectangle may be drawn in any direction and reach past the edges. With an output of 100 by
// 80, a 30 by 30 rectangle at (90, 70) becomes 10 by 10. An unchanged result emits nothing.
void ImageViewer::setSelection(const QRect& rect)
{
    const QRect r = rect.normalized().intersected(QRect(QPoint(), model_.outputSize()));
    if (r == selection_)
        return;
    selection_ = r;
    viewport()->update();
    emit selectionChanged(selection_);
}

void ImageViewer::setPendingCrop(const QRect& rect)
{
    const QRect r = rect.normalized().intersected(QRect(QPoint(), model_.outputSize()));
    if (r == pendingCrop_)
        return;
    pendingCrop_ = r;
    viewport()->update();
}

bool ImageViewer::applyCrop()
{
    if (pendingCrop_.isEmpty())
        return false;
    if (ownerKeepsEdits_) {
        // A copy, since clearMarks empties pendingCrop_ before the signal goes out.
        const QRect kept = pendingCrop_;
        clearMarks();
        emit cropRequested(kept);
        return true;
    }
    // The crop comes first because clearMarks would empty the rectangle. Both marks refer to the
    // output before the crop, so they are cleared even when the model reports no change.
    const bool cropped = model_.cropTo(pendingCrop_);
    clearMarks();
    modelChanged();
    if (cropped)
        emit imageChanged();
    return cropped;
}

void ImageViewer::copySelection()
{
    const QImage shown = image();
    if (shown.isNull())
        return;
    QGuiApplication::clipboard()->setImage(selection_.isEmpty() ? shown : shown.copy(selection_));
}

// The old layer is disconnected first so that it no longer triggers repaints here. overlay_ is a
// QPointer: if the layer is destroyed elsewhere it turns null, and the checks before each use then
// skip it.
void ImageViewer::setOverlay(OverlayLayer* layer)
{
    if (overlay_)
        disconnect(overlay_, nullptr, this, nullptr);
    overlay_ = layer;
    if (layer) {
        layer->setBounds(QRectF(QPointF(0, 0), QSizeF(image_.size())));
        connect(layer, &OverlayLayer::needsDisplay, this, &ImageViewer::overlayNeedsDisplay);
    }
    viewport()->update();
}

OverlayLayer* ImageViewer::overlay() const { return overlay_; }

QPointF ImageViewer::convertWindowPointToOverlay(const QPointF& windowPoint) const
{
    return convertViewPointToOverlay(viewport()->mapFrom(window(), windowPoint));
}

QPointF ImageViewer::convertViewPointToOverlay(const QPointF& viewPoint) const
{
    return model_.viewToOverlay(viewPoint);
}

void ImageViewer::magnifyWithEvent(QNativeGestureEvent* event)
{
    if (model_.zoomAbout(ViewportModel::pinchZoom(zoomFactor(), event->value()), event->position()))
        modelChanged();
    event->accept();
}

// Catches a move to a screen with another scaling as it happens; paintEvent checks the ratio again
// for changes that arrive without this event.
bool ImageViewer::event(QEvent* event)
{
    if (event->type() == QEvent::ScreenChangeInternal && followDevicePixelRatio())
        modelChanged();
    return QAbstractScrollArea::event(event);
}

// Native gestures have no handler of their own in the scroll area, so the pinch is picked out here
// and sent to the virtual magnifyWithEvent, which a subclass can replace.
bool ImageViewer::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::NativeGesture) {
        auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            magnifyWithEvent(gesture);
            return true;
        }
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void ImageViewer::paintEvent(QPaintEvent* event)
{
    if (followDevicePixelRatio()) {
        // Moved to a screen with another scaling: settle the scroll bars and
        // the zoom figure after this frame, which already uses the new ratio.
        QMetaObject::invokeMethod(
            this, [this] { modelChanged(); }, Qt::QueuedConnection);
    }
    QPainter p(viewport());
    p.fillRect(event->rect(), kBackground);
    if (image_.isNull())
        return;

    QPainterPath content;
    // The visible outline in view coordinates, following both crop and rotation. The image is
    // drawn whole, and clipping to this path is what hides the cropped part.
    content.addPolygon(model_.imageToView().map(model_.contentPolygon()));
    content.closeSubpath();
    p.save();
    p.setClipPath(content, Qt::IntersectClip);
    const QImage& shown = showsComparison() ? comparison_ : image_;
    // Filled before any image transform is set, so the squares keep their size on the screen at
    // every zoom.
    if (shown.hasAlphaChannel())
        p.fillPath(content, checkerBrush());
    drawImageLayer(p, shown);
    if (overlay_) {
        p.setTransform(model_.overlayToView());
        overlay_->display(p);
    }
    // Drops the clip and the overlay's transform: the marks are drawn in view coordinates, and an
    // outline on the picture's edge must not be cut.
    p.restore();
    drawMarks(p, content);
}

// Draws in one of three ways: unsmoothed at whole device zooms without a tilt, from an
// area-averaged copy below 100 %, and with smoothing otherwise. The caller has already set the
// clip.
void ImageViewer::drawImageLayer(QPainter& p, const QImage& image)
{
    // The zoom is in device pixels, so it is also the scale on the screen.
    const double deviceScale = model_.zoom();
    const double dpr = model_.devicePixelRatio();
    const QTransform t = model_.imageToView();

    if (model_.isQuarterTurn() && ViewportModel::isWholeDeviceZoom(deviceScale)) {
        // Every image pixel covers a square of whole device pixels: sample
        // without smoothing, starting on a device pixel, so the strokes stay
        // crisp at any screen scaling.
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.setTransform(ViewportModel::deviceAligned(t, dpr, std::round(deviceScale)));
        p.drawImage(QPointF(0, 0), image);
        return;
    }

    if (deviceScale < 1.0) {
        // Bilinear sampling skips pixels when shrinking; draw from an
        // area-averaged copy made at (about) the device scale instead.
        if (reducedKey_ != image.cacheKey() || reducedScale_ != deviceScale || reduced_.isNull()) {
            // At least one pixel each way: a height of 3 at zoom 0.1 would round to 0 and give no
            // copy. The single copy serves image and comparison alike, and switching between them
            // rebuilds it because their cache keys differ.
            const int w = std::max(1, int(std::lround(image.width() * deviceScale)));
            const int h = std::max(1, int(std::lround(image.height() * deviceScale)));
            reduced_ = image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            reducedKey_ = image.cacheKey();
            reducedScale_ = deviceScale;
        }
        if (reduced_.isNull())
            return;
        // Scales by the real size of the copy, since that was rounded: a width of 1001 at zoom 0.5
        // gives 501 pixels, and 1001 / 501 stretches them back to exactly 1001. The left factor
        // applies first, copy to image and then image to view.
        const QTransform reducedToView =
            QTransform::fromScale(double(image.width()) / reduced_.width(), double(image.height()) / reduced_.height())
            * t;
        if (model_.isQuarterTurn()) {
            // The copy is already at the device scale: one of its pixels on one
            // device pixel keeps a fitted drawing as sharp as the copy.
            p.setRenderHint(QPainter::SmoothPixmapTransform, false);
            p.setTransform(ViewportModel::deviceAligned(reducedToView, dpr, 1.0));
        } else {
            p.setRenderHint(QPainter::SmoothPixmapTransform, true);
            p.setTransform(reducedToView);
        }
        p.drawImage(QPointF(0, 0), reduced_);
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setTransform(t);
    p.drawImage(QPointF(0, 0), image);
}

// Expects a painter in view coordinates; `content` is the visible outline there. Pens of width 0
// stay one pixel wide at any zoom.
void ImageViewer::drawMarks(QPainter& p, const QPainterPath& content)
{
    const QTransform toView = model_.outputToView();
    if (!pendingCrop_.isEmpty()) {
        // Dim what the crop would remove.
        const QRectF keep = toView.mapRect(QRectF(pendingCrop_));
        QPainterPath inside;
        inside.addRect(keep);
        p.fillPath(content.subtracted(inside), QColor(0, 0, 0, 140));
        p.setPen(QPen(Qt::white, 0));
        p.drawRect(keep);
    }
    if (!selection_.isEmpty()) {
        const QRectF r = toView.mapRect(QRectF(selection_));
        p.setPen(QPen(Qt::white, 0));
        p.drawRect(r);
        // Black dashes over the solid white line keep the frame visible on light and dark pictures
        // alike.
        p.setPen(QPen(Qt::black, 0, Qt::DashLine));
        p.drawRect(r);
    }
}

// Also runs when syncScrollBars shows or hides a bar; its guard flag then stops the nested call
// from starting another pass.
void ImageViewer::resizeEvent(QResizeEvent*)
{
    followDevicePixelRatio();
    model_.setViewSize(viewport()->size());
    modelChanged();
}

// Reads the bars' absolute values rather than the deltas. Changes made by syncScrollBars are
// ignored, as the bars hold whole numbers: a model scroll of 10.4 would come back as 10.
void ImageViewer::scrollContentsBy(int, int)
{
    if (syncingScrollBars_)
        return;
    model_.setScroll(QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value()));
    viewport()->update();
}

// Starts a drag and records what the tool needs until release. Other buttons, an empty viewer and
// the mask brush go to the base class and leave dragging_ alone.
void ImageViewer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || image_.isNull() || tool_ == ToolMode::MaskBrush) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const QPointF pos = event->position();
    const QPointF outputPoint = model_.viewToOutput(pos);
    dragging_ = true;
    pressView_ = pos;
    lastView_ = pos;
    switch (tool_) {
    case ToolMode::Move: viewport()->setCursor(Qt::ClosedHandCursor); break;
    case ToolMode::Select: setSelection(QRect()); break;
    case ToolMode::Crop:
        // A press inside the proposed crop keeps it, so a double click there applies it.
        keepPendingCrop_ = pendingCrop_.contains(outputPoint.toPoint());
        if (!keepPendingCrop_)
            setPendingCrop(QRect());
        break;
    case ToolMode::Rotate: {
        // The centre is fixed at the press, in image and in view coordinates, so the whole drag
        // measures its angle from one point.
        pivotImage_ = model_.contentPolygon().boundingRect().center();
        pivotView_ = model_.imageToView().map(pivotImage_);
        // The base for the drag's angle, and what the release compares with to tell whether
        // anything turned.
        pressAngle_ = model_.rotation();
        break;
    }
    case ToolMode::Annotate:
        if (!isPaintable(image_.format()))
            image_ = image_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Fixed for the whole stroke. At scale 0.5 the default 3 screen pixels become 6 image
        // pixels.
        penWidth_ = annotationWidth_ > 0.0 ? annotationWidth_ : kPenWidthOnScreen / model_.scale();
        stroke_ = QPolygonF{model_.viewToImage(pos)};
        annotateTo(pos);
        break;
    case ToolMode::MaskBrush: break; // no own handling: left to a view that keeps a mask
    }
    event->accept();
}

void ImageViewer::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    const QPointF pos = event->position();
    switch (tool_) {
    case ToolMode::Move:
        // Last minus current: moving the hand 5 to the right scrolls by -5, so the picture follows
        // the hand. Scrolling cannot alter the zoom, so modelChanged is told to skip that check.
        model_.scrollBy(lastView_ - pos);
        modelChanged(false);
        break;
    case ToolMode::Select:
        setSelection(
            ViewportModel::pixelRect(model_.viewToOutput(pressView_), model_.viewToOutput(pos), model_.outputSize()));
        break;
    case ToolMode::Crop:
        if (keepPendingCrop_)
            break; // pressed inside the proposal: leave it for a double click
        setPendingCrop(
            ViewportModel::pixelRect(model_.viewToOutput(pressView_), model_.viewToOutput(pos), model_.outputSize()));
        break;
    case ToolMode::Rotate: {
        // Start angle plus the whole drag, not a sum of small steps, so errors do not build up and
        // letting go of Shift returns to the free angle.
        double angle = pressAngle_ + ViewportModel::dragAngle(pivotView_, pressView_, pos);
        if (event->modifiers() & Qt::ShiftModifier)
            angle = ViewportModel::snapAngle(angle, kRotateSnapDegrees);
        const double before = model_.rotation();
        model_.setRotation(angle, pivotImage_, pivotView_);
        if (model_.rotation() != before) {
            clearMarks();
            modelChanged(model_.fitMode()); // a fitted drawing's zoom follows the turn
            // imageChanged is held back until the button is released, so listeners do not render
            // image() again at each step of the turn.
            emit rotationChanged(model_.rotation());
            emit rotationDragged(model_.rotation(), false);
        }
        break;
    }
    case ToolMode::Annotate:
        stroke_.append(model_.viewToImage(pos));
        annotateTo(pos);
        break;
    case ToolMode::MaskBrush: break;
    }
    // Must follow the switch: the move tool and annotateTo both still need the previous position
    // there.
    lastView_ = pos;
    event->accept();
}

// Finishes the drag. A turn or a stroke is reported once here, either to the owner as a request or
// as a single imageChanged.
void ImageViewer::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging_ || event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    dragging_ = false;
    if (tool_ == ToolMode::Move)
        viewport()->setCursor(Qt::OpenHandCursor);
    const bool turned = tool_ == ToolMode::Rotate && model_.rotation() != pressAngle_;
    // Sent even when the angle is unchanged, so a listener always learns that the drag is over.
    if (tool_ == ToolMode::Rotate)
        emit rotationDragged(model_.rotation(), true);
    if (ownerKeepsEdits_ && turned) {
        // The owner turns the image itself; the preview turn ends here.
        const double degrees = model_.rotation();
        // The angle was read beforehand because the reset to 0 that follows wipes it from the
        // model.
        emit rotationRequested(degrees);
        setRotationAngle(0.0);
    } else if (ownerKeepsEdits_ && tool_ == ToolMode::Annotate) {
        // The exchange hands the points over and leaves stroke_ empty. The line is already painted
        // into image_ as the preview.
        emit penStrokeDrawn(std::exchange(stroke_, {}), penWidth_, annotationColor_);
    } else if (turned || tool_ == ToolMode::Annotate) {
        emit imageChanged();
    }
    event->accept();
}

// The first press of the pair has kept a proposal it landed in, so the crop is still there to
// apply. Such a double click never asks for the edit panel.
void ImageViewer::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && tool_ == ToolMode::Crop && !pendingCrop_.isEmpty()) {
        applyCrop();
        event->accept();
        return;
    }
    if (doubleClickOpensEditPanel_ && event->button() == Qt::LeftButton && tool_ != ToolMode::MaskBrush)
        emit editPanelRequested();
    // Treat the rest as a press so that tools see every click.
    mousePressEvent(event);
}

void ImageViewer::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // A wheel notch is 120 units. Two notches double the zoom, and a half notch of 60 from a
        // fine wheel multiplies it by about 1.19. Purely sideways movement gives 0 and is accepted
        // without effect.
        const double notches = event->angleDelta().y() / 120.0;
        if (notches != 0.0 && model_.zoomAbout(zoomFactor() * std::pow(kZoomInStep, notches), event->position()))
            modelChanged();
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

// Keys not handled here, including Enter without a pending crop, go on to the scroll area for its
// own scrolling keys.
void ImageViewer::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        copySelection();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: zoomIn(); return;
    case Qt::Key_Minus: zoomOut(); return;
    case Qt::Key_0: zoomImageToFit(); return;
    case Qt::Key_1: zoomImageToActualSize(); return;
    case Qt::Key_Escape:
        // With nothing to cancel the key goes on to the window (full screen).
        if (selection_.isEmpty() && pendingCrop_.isEmpty()) {
            event->ignore();
            return;
        }
        clearMarks();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!pendingCrop_.isEmpty()) {
            applyCrop();
            return;
        }
        break;
    default: break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

// Call this after each change to the model. The bars are settled first, because showing one
// changes the view size and with it a fitted zoom. The last values are stored before the signal,
// so a slot that calls back in does not report the same change again.
void ImageViewer::modelChanged(bool zoomMayHaveChanged)
{
    syncScrollBars();
    viewport()->update();
    if (zoomMayHaveChanged && (model_.zoom() != lastZoom_ || model_.fitMode() != lastFitMode_)) {
        lastZoom_ = model_.zoom();
        lastFitMode_ = model_.fitMode();
        emit zoomChanged(lastZoom_);
    }
}

void ImageViewer::syncScrollBars()
{
    // Changing a bar can resize the viewport and lead back here through resizeEvent.
    if (syncingScrollBars_)
        return;
    syncingScrollBars_ = true;
    // Showing or hiding a bar resizes the viewport, which changes the ranges
    // again; two passes settle it, the third is a guard.
    for (int pass = 0; pass < 3; ++pass) {
        const QSize before = viewport()->size();
        model_.setViewSize(before);
        const QPointF max = model_.maxScroll();
        const QPointF scroll = model_.scroll();
        // Rounds up so the last fraction of a pixel can be reached, less a tiny tolerance: 12.3
        // gives 13, but 12.0000001 from rounding error stays 12.
        horizontalScrollBar()->setRange(0, int(std::ceil(max.x() - 1e-6)));
        horizontalScrollBar()->setPageStep(std::max(1, before.width()));
        horizontalScrollBar()->setSingleStep(20);
        horizontalScrollBar()->setValue(int(std::lround(scroll.x())));
        verticalScrollBar()->setRange(0, int(std::ceil(max.y() - 1e-6)));
        verticalScrollBar()->setPageStep(std::max(1, before.height()));
        verticalScrollBar()->setSingleStep(20);
        verticalScrollBar()->setValue(int(std::lround(scroll.y())));
        if (viewport()->size() == before)
            break;
    }
    syncingScrollBars_ = false;
}

void ImageViewer::updateCursor()
{
    switch (tool_) {
    case ToolMode::Move: viewport()->setCursor(Qt::OpenHandCursor); break;
    case ToolMode::Select:
    case ToolMode::Crop:
    case ToolMode::Annotate:
    case ToolMode::MaskBrush: viewport()->setCursor(Qt::CrossCursor); break;
    case ToolMode::Rotate: viewport()->setCursor(Qt::SizeAllCursor); break;
    }
}

void ImageViewer::clearMarks()
{
    setPendingCrop(QRect());
    setSelection(QRect());
}

// Maps the layer's rectangle to the view, rounds it outwards and adds 2 pixels for smoothed edges
// that spill over.
void ImageViewer::overlayNeedsDisplay(const QRectF& rect)
{
    const QRect onScreen = model_.overlayToView().mapRect(rect).toAlignedRect().adjusted(-2, -2, 2, 2);
    viewport()->update(onScreen);
}

// Paints one piece of the stroke, from lastView_ to the given point, into image_ itself. Both ends
// are converted to image pixels, so the line stays on the picture through later zooms and turns.
// QPainter detaches shared image data, so copies held elsewhere are unaffected.
void ImageViewer::annotateTo(QPointF viewPoint)
{
    const QPointF from = model_.viewToImage(lastView_);
    const QPointF to = model_.viewToImage(viewPoint);
    {
        QPainter p(&image_);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(annotationColor_, penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(from, to);
    }
    // The reduced copy lacks the new piece; dropping it makes the next paint below 100 % build
    // another.
    reduced_ = QImage();
    // A full pen width in view pixels, twice what the line needs on each side, which leaves room
    // for smoothing: 6 image pixels at scale 0.5 reach 3, while the line itself extends 1.5.
    const double reach = penWidth_ * model_.scale();
    viewport()->update(
        QRectF(lastView_, viewPoint).normalized().adjusted(-reach, -reach, reach, reach).toAlignedRect());
}

} // namespace strakel
