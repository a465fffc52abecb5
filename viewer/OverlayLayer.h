#pragma once

#include <QObject>
#include <QPointF>
#include <QRectF>

class QImage;
class QPainter;

namespace strakel {

class OverlayLayer;

// Draws a layer's content when the layer is displayed.
class OverlayLayerDelegate {
public:
    virtual ~OverlayLayerDelegate() = default;
    // `painter` works in the layer's coordinates (origin at the bottom-left
    // of its bounds, y up) and is clipped to the layer's bounds and to the
    // area being redrawn.
    virtual void drawLayer(OverlayLayer* layer, QPainter& painter) = 0;
};

// A drawing surface laid over something else (the viewer's image); it keeps
// no pixels of its own: whoever shows it asks the delegate to draw.
class OverlayLayer : public QObject {
    Q_OBJECT
public:
    explicit OverlayLayer(QObject* parent = nullptr);

    QRectF bounds() const { return bounds_; }
    void setBounds(const QRectF& bounds);

    // Kept for callers that position layers by their anchor; a layer shown
    // as an image overlay is placed by the viewer, which ignores it.
    QPointF anchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(QPointF point) { anchorPoint_ = point; }

    // Not owned; the delegate must outlive the layer or be cleared first.
    OverlayLayerDelegate* delegate() const { return delegate_; }
    void setDelegate(OverlayLayerDelegate* delegate);

    void setNeedsDisplay();
    // `rect` in layer coordinates.
    void setNeedsDisplayInRect(const QRectF& rect);

    // Lets the delegate draw; `painter` must already map layer coordinates to the device.
    void display(QPainter& painter);

    // Draws `image` upright into `rect` of a painter in layer coordinates
    // (y up), the way a bitmap is drawn into a bottom-left-origin context.
    static void drawImage(QPainter& painter, const QRectF& rect, const QImage& image);

signals:
    // A part of the layer, in layer coordinates, needs to be drawn again.
    void needsDisplay(const QRectF& rect);

private:
    QRectF bounds_;
    QPointF anchorPoint_{0.5, 0.5};
    OverlayLayerDelegate* delegate_ = nullptr;
};

} // namespace strakel
