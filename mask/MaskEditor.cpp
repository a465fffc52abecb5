#include "mask/MaskEditor.h"

#include <QPainter>

#include <climits>
#include <cmath>
#include <utility>

namespace strakel {

namespace {

bool isFinite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// Whole pixels of one side of a layer, or -1 when no surface can have it.
int truncatedSide(double length)
{
    if (!(length >= 1.0) || length >= double(INT_MAX))
        return -1;
    return static_cast<int>(length);
}

} // namespace

const QColor MaskEditor::kDefaultColor = QColor::fromRgbF(0.0f, 1.0f, 0.0f, 0.5f);

MaskEditor::MaskEditor(OverlayLayer* layer)
    : layer_(layer)
{
    mask_ = createMaskSurface(layer ? layer->bounds().size() : QSizeF());
    pen_.setWidthF(1.0);
    pen_.setJoinStyle(Qt::RoundJoin);
    pen_.setCapStyle(Qt::FlatCap);
    setMaskColor(kDefaultColor);
    setErase(false);
}

void MaskEditor::setBrushRadius(double radius)
{
    brushRadius_ = std::isfinite(radius) && radius > 0.0 ? radius : 0.0;
    pen_.setWidthF(brushRadius_);
}

void MaskEditor::setMaskColor(const QColor& colour)
{
    maskColor_ = colour;
    if (!erasing_)
        pen_.setColor(maskColor_);
}

void MaskEditor::setErase(bool erasing)
{
    erasing_ = erasing;
    pen_.setColor(erasing_ ? QColor(Qt::transparent) : maskColor_);
}

QImage MaskEditor::createMaskSurface(QSizeF size)
{
    const int w = truncatedSide(size.width());
    const int h = truncatedSide(size.height());
    if (w < 0 || h < 0)
        return QImage();
    QImage surface(w, h, QImage::Format_ARGB32_Premultiplied);
    if (!surface.isNull())
        surface.fill(Qt::transparent);
    return surface;
}

QImage MaskEditor::createMaskImage() const
{
    // Implicitly shared: the next stroke's painter detaches the mask from
    // any snapshot still held, so a snapshot never changes.
    return mask_;
}

QRectF MaskEditor::brushRectAtPoint(QPointF point) const
{
    const double r = brushRadius_;
    return QRectF(point.x() - r, point.y() - r, 2 * r, 2 * r);
}

QRectF MaskEditor::dirtyRectFromPoint(QPointF from, QPointF to) const
{
    const double r = brushRadius_;
    const double x0 = std::min(from.x(), to.x());
    const double y0 = std::min(from.y(), to.y());
    const double w = std::abs(from.x() - to.x()) + 1.0;
    const double h = std::abs(from.y() - to.y()) + 1.0;
    return QRectF(x0 - r, y0 - r, w + 2 * r, h + 2 * r);
}

void MaskEditor::mouseDown(QPointF point)
{
    if (!isFinite(point))
        return;
    currentStroke_.emplace(point);
    // A lone start point has no length and, with flat caps, paints nothing.
    strokeCurrentPath();
    requestRedraw(brushRectAtPoint(point));
    savedPoint_ = point;
}

void MaskEditor::mouseDragged(QPointF point)
{
    if (!isFinite(point))
        return;
    if (currentStroke_) {
        currentStroke_->lineTo(point);
        // The whole stroke again, not only the new segment: with the copy
        // blend the covered pixels stay at the paint colour, and the round
        // join to the previous segment gets filled.
        strokeCurrentPath();
    }
    requestRedraw(dirtyRectFromPoint(point, savedPoint_));
    savedPoint_ = point;
}

void MaskEditor::mouseUp(QPointF) { currentStroke_.reset(); }

void MaskEditor::paintStroke(const BrushStroke& stroke)
{
    if (mask_.isNull() || stroke.points.isEmpty())
        return;
    const double radius = brushRadius_;
    const bool erasing = erasing_;
    setBrushRadius(stroke.radius);
    setErase(stroke.erasing);
    QPainterPath path(stroke.points.first());
    for (qsizetype i = 1; i < stroke.points.size(); ++i)
        path.lineTo(stroke.points[i]);
    std::optional<QPainterPath> current = std::exchange(currentStroke_, path);
    strokeCurrentPath();
    currentStroke_ = std::move(current);
    setBrushRadius(radius);
    setErase(erasing);
    requestRedraw(path.boundingRect().adjusted(-stroke.radius, -stroke.radius, stroke.radius, stroke.radius));
}

void MaskEditor::restoreMaskImage(const QImage& snapshot)
{
    if (mask_.isNull() || snapshot.size() != mask_.size() || snapshot.format() != mask_.format())
        return;
    mask_ = snapshot;
    requestRedraw(QRectF(0, 0, mask_.width(), mask_.height()));
}

void MaskEditor::drawLayer(OverlayLayer*, QPainter& painter)
{
    const QImage snapshot = createMaskImage();
    if (snapshot.isNull())
        return;
    OverlayLayer::drawImage(painter, QRectF(0, 0, snapshot.width(), snapshot.height()), snapshot);
}

void MaskEditor::strokeCurrentPath()
{
    if (mask_.isNull() || !currentStroke_)
        return;
    QPainter p(&mask_);
    // Layer coordinates point up; the mask's first row is its top.
    p.setTransform(QTransform(1, 0, 0, -1, 0, mask_.height()));
    p.setRenderHint(QPainter::Antialiasing);
    // Replace, not blend: translucent paint must not build up where a stroke
    // overlaps itself, and the transparent colour must clear.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setPen(pen_);
    p.setBrush(Qt::NoBrush);
    p.drawPath(*currentStroke_);
}

void MaskEditor::requestRedraw(const QRectF& rect)
{
    if (layer_)
        layer_->setNeedsDisplayInRect(rect);
}

} // namespace strakel
