/*
 * Turns changes of a layer into needsDisplay signals and hands the drawing to a delegate. Whoever
 * shows the layer listens for the signal and later calls display(), which draws nothing without a
 * delegate or with empty bounds.
 */
#include "viewer/OverlayLayer.h"

#include <QImage>
#include <QPainter>

namespace strakel {

OverlayLayer::OverlayLayer(QObject* parent)
    : QObject(parent)
{
}

void OverlayLayer::setBounds(const QRectF& bounds)
{
    if (bounds == bounds_)
        return;
    const QRectF old = bounds_;
    bounds_ = bounds;
    // The union covers the area the layer leaves as well as the one it takes.
    emit needsDisplay(old.united(bounds_));
}

void OverlayLayer::setDelegate(OverlayLayerDelegate* delegate)
{
    delegate_ = delegate;
    setNeedsDisplay();
}

void OverlayLayer::setNeedsDisplay() { emit needsDisplay(bounds_); }

void OverlayLayer::setNeedsDisplayInRect(const QRectF& rect)
{
    const QRectF r = rect.normalized().intersected(bounds_);
    if (!r.isEmpty())
        emit needsDisplay(r);
}

void OverlayLayer::display(QPainter& painter)
{
    if (!delegate_ || bounds_.isEmpty())
        return;
    painter.save();
    painter.setClipRect(bounds_, Qt::IntersectClip);
    delegate_->drawLayer(this, painter);
    painter.restore();
}

void OverlayLayer::drawImage(QPainter& painter, const QRectF& rect, const QImage& image)
{
    painter.save();
    // Flip about the rectangle so the image's first row lands at its top.
    painter.translate(0, rect.top() + rect.bottom());
    // Together these map y to top + bottom - y: between 10 and 30, 10 becomes 30.
    painter.scale(1, -1);
    painter.drawImage(rect, image);
    painter.restore();
}

} // namespace strakel
