#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QPolygonF>

#include "viewer/ViewportModel.h"

class QNativeGestureEvent;
class QPainterPath;

namespace strakel {

class OverlayLayer;

// Shows one image with zoom, scrolling, rotation and mouse tools (move,
// select, crop, rotate, annotate), and keeps an overlay layer over the image.
class ImageViewer : public QAbstractScrollArea {
    Q_OBJECT
    Q_PROPERTY(double zoomFactor READ zoomFactor WRITE setZoomFactor NOTIFY zoomChanged)
public:
    // In the order of the application's tool indices 0..5. The viewer itself
    // does nothing with the mouse in MaskBrush mode: a view that keeps a mask
    // paints with it there.
    enum class ToolMode { Move, Select, Crop, Rotate, Annotate, MaskBrush };
    Q_ENUM(ToolMode)

    explicit ImageViewer(QWidget* parent = nullptr);
    ~ImageViewer() override;

    // Replaces the image; a null image empties the viewer. Zoom and rotation
    // stay; a crop stays while the size does not change.
    virtual void setImage(const QImage& image);
    // What the user sees: the image with rotation, crop and annotations
    // applied; null when empty.
    QImage image() const;
    // The image as set, with annotations but without rotation and crop.
    QImage sourceImage() const { return image_; }

    // Another image of the same size (the photo behind a drawing), shown in
    // place of the image while comparing, with the same zoom, rotation, crop
    // and scrolling; image() stays the image.
    void setComparisonImage(const QImage& image);
    void setComparing(bool comparing);
    bool isComparing() const { return comparing_; }
    // Whether the comparison image is what the viewer paints now.
    bool showsComparison() const;

    // Device pixels per pixel of image(): 1.0 is one pixel on one pixel of the screen.
    double zoomFactor() const { return model_.zoom(); }
    void setZoomFactor(double zoom);
    void zoomImageToFit();
    // Fits only what is larger than the view (ViewportModel::setShrinkToFit).
    void shrinkImageToFit();
    void zoomImageToActualSize();
    void zoomIn();
    void zoomOut();

    // Clockwise, in degrees.
    double rotationAngle() const { return model_.rotation(); }
    void setRotationAngle(double degrees);
    void rotateImageRight();
    void rotateImageLeft();

    ToolMode currentToolMode() const { return tool_; }
    void setCurrentToolMode(ToolMode mode);

    // Output-pixel rectangles (the space of image()); empty when there is none.
    QRect selection() const { return selection_; }
    void setSelection(const QRect& rect);
    QRect pendingCrop() const { return pendingCrop_; }
    void setPendingCrop(const QRect& rect);
    // Crops to the pending rectangle; false when there is none.
    bool applyCrop();
    // Puts the selected part of image() (all of it without a selection) on the clipboard.
    void copySelection();

    // There is no edit panel; when enabled a double click only emits editPanelRequested().
    bool doubleClickOpensImageEditPanel() const { return doubleClickOpensEditPanel_; }
    void setDoubleClickOpensImageEditPanel(bool enabled) { doubleClickOpensEditPanel_ = enabled; }

    QColor annotationColor() const { return annotationColor_; }
    void setAnnotationColor(const QColor& colour) { annotationColor_ = colour; }
    // The pen's width in image pixels at 100 %; 0 (the default) draws a
    // line that looks the same width at any zoom.
    double annotationWidth() const { return annotationWidth_; }
    void setAnnotationWidth(double width) { annotationWidth_ = width > 0.0 ? width : 0.0; }

    // When the image's owner keeps the edits (a drawing that is made again
    // from its settings), the crop, rotate and pen tools only report what
    // the user did — cropRequested, rotationRequested, penStrokeDrawn — and
    // the owner sets the image that results; what the tools show meanwhile
    // is a preview. Off by default: the viewer edits its own image.
    bool ownerKeepsEdits() const { return ownerKeepsEdits_; }
    void setOwnerKeepsEdits(bool keeps) { ownerKeepsEdits_ = keeps; }

    // Adopts `layer` (not owned; null removes it) as the image overlay: it is
    // drawn over the image with the image's transform, and its bounds are
    // the image's pixel extent at origin (0, 0) from now on.
    void setOverlay(OverlayLayer* layer);
    OverlayLayer* overlay() const;

    // A point of this viewer's window (top-level widget coordinates) in
    // overlay coordinates: image pixels, origin at the image's bottom-left, y up.
    QPointF convertWindowPointToOverlay(const QPointF& windowPoint) const;
    // The same for a point of the viewport.
    QPointF convertViewPointToOverlay(const QPointF& viewPoint) const;

    // The geometry behind what is shown, for callers that map points themselves.
    const ViewportModel& viewportModel() const { return model_; }

signals:
    void zoomChanged(double zoom); // also when fit mode goes on or off
    void rotationChanged(double degrees);
    // What image() returns has changed (new image, crop, rotation, annotation).
    void imageChanged();
    void selectionChanged(const QRect& selection);
    void toolModeChanged(strakel::ImageViewer::ToolMode mode);
    void editPanelRequested();
    // With ownerKeepsEdits: an output rectangle to keep; a turn by `degrees`
    // clockwise of the image as set; a pen line in image pixels.
    void cropRequested(const QRect& outputRect);
    void rotationRequested(double degrees);
    void penStrokeDrawn(const QPolygonF& imagePoints, double width, const QColor& colour);
    // The angle while the rotate tool turns the image, and when it lets go.
    void rotationDragged(double degrees, bool finished);

protected:
    // The pinch handler; subclasses may replace it.
    virtual void magnifyWithEvent(QNativeGestureEvent* event);

    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void modelChanged(bool zoomMayHaveChanged = true);
    // Takes the viewport's device pixel ratio into the model; whether it changed.
    bool followDevicePixelRatio();
    void syncScrollBars();
    void updateCursor();
    void clearMarks();
    void drawImageLayer(QPainter& painter, const QImage& image);
    void drawMarks(QPainter& painter, const QPainterPath& content);
    void overlayNeedsDisplay(const QRectF& rect);
    void annotateTo(QPointF viewPoint);

    ViewportModel model_;
    QImage image_;
    QImage comparison_;
    bool comparing_ = false;
    ToolMode tool_ = ToolMode::Move;
    QRect selection_;
    QRect pendingCrop_;
    QPointer<OverlayLayer> overlay_;
    QColor annotationColor_{200, 30, 30};
    double annotationWidth_ = 0.0;
    bool ownerKeepsEdits_ = false;
    QPolygonF stroke_; // the pen line being drawn, in image pixels
    bool doubleClickOpensEditPanel_ = true;
    double lastZoom_ = 1.0;
    bool lastFitMode_ = false;
    bool syncingScrollBars_ = false;

    // Drag state of the current tool.
    bool dragging_ = false;
    QPointF pressView_;
    QPointF lastView_;
    double pressAngle_ = 0.0;
    QPointF pivotImage_;
    QPointF pivotView_;
    double penWidth_ = 1.0;
    bool keepPendingCrop_ = false;

    // Area-averaged copy for zooms below 100 %, where plain sampling would alias.
    mutable QImage reduced_;
    mutable qint64 reducedKey_ = 0;
    mutable double reducedScale_ = 0.0;
};

} // namespace strakel
