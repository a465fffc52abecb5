#pragma once

#include <span>

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QPolygonF>

#include "controller/session/DrawingSession.h"
#include "mask/MaskedImageView.h"

class QAction;
class QMenu;

namespace strakel {

// The hand edits of the drawing on screen, as commands: the viewer's crop,
// rotate, pen and mask tools report what the user did, and this turns it
// into a step of the session's edits (in drawing units, so that it stays
// through every redraw of the photo); Edit ▸ Undo and Redo walk the
// session's history. The mask is display only: it is painted again over
// each new drawing, from its strokes.
class EditCommands : public QObject {
    Q_OBJECT
public:
    explicit EditCommands(DrawingSession& session, QObject* parent = nullptr);
    ~EditCommands() override;

    // The viewer whose tools it listens to; the viewer leaves the edits to it.
    void setViewer(MaskedImageView* viewer);
    // Undo and Redo (named for the step) at the top of `menu`.
    void addMenuItems(QMenu* menu);
    QAction* undoAction() const { return undo_; }
    QAction* redoAction() const { return redo_; }
    // View ▸ Pen after `after` in `menu`: the pen's colour and width, as radio items.
    void addPenMenu(QMenu* menu, QAction* after);
    QMenu* penMenu() const { return penMenu_; }

    // The pen's choices: graphite grey and a width that reads as a pencil
    // line at the default size come first.
    struct PenChoice {
        const char* title;
        QRgb value; // a colour, or for widths the width in drawing pixels at 100 %
    };
    static std::span<const PenChoice> penColours();
    static std::span<const PenChoice> penWidths();

    // A quarter turn clockwise, and a clean mask: steps of the history.
    void rotateRight();
    void clearMask();
    // The viewer shows a new drawing: its mask is painted again.
    void drawingShown();

private:
    void cropTo(const QRect& outputRect);
    void rotateBy(double degrees);
    void addPenStroke(const QPolygonF& imagePoints, double width, const QColor& colour);
    void addMaskStroke(const BrushStroke& stroke);
    void showMask();
    void updateActions();
    // Points of the viewer's image (layer coordinates: y up) to drawing units and back.
    QPolygonF layerToDrawingUnits(const QPolygonF& layerPoints) const;
    QPolygonF drawingUnitsToLayer(const QPolygonF& units) const;

    DrawingSession& session_;
    QPointer<MaskedImageView> viewer_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QMenu* penMenu_ = nullptr;
    // The mask as last painted, and what it was painted for: the same
    // strokes over a drawing of the same shape are put back, not repainted.
    QImage paintedMask_;
    QList<MaskStroke> paintedStrokes_;
    QSize paintedSize_;
    DrawingEdits paintedShape_;
};

} // namespace strakel
