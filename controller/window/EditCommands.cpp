/*
 * Turns the viewer's gestures into named edits of the session. A handler copies the session's
 * edits, changes one field and passes the copy to applyEdits. Strokes arrive in pixels of the
 * image on screen and are stored in drawing units, so the conversions need the shown edits and the
 * shown size. For the mask there is also a way back: showMask paints the stored strokes into the
 * viewer, unless the mask kept from the last painting still fits. Call setViewer before
 * addPenMenu, so that the starting pen reaches the viewer.
 */
#include "controller/window/EditCommands.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "platform/PlaneGeometry.h"

namespace strakel {

namespace {

constexpr size_t kDefaultPenWidth = 1; // Medium

// Only the turn and the cut place strokes on the output.
DrawingEdits shapeOf(const DrawingEdits& edits)
{
    // Pen and mask stay at their defaults, so edits that differ only in strokes give equal shapes.
    // showMask relies on this when it compares shapes.
    DrawingEdits shape;
    shape.rotation = edits.rotation;
    shape.crop = edits.crop;
    return shape;
}

// The layer's y points up from the image's bottom edge.
QPolygonF flipped(const QPolygonF& points, int height)
{
    // With a height of 100, y = 30 becomes 70 and a second flip gives 30 again, so the same
    // function serves both directions.
    QPolygonF out;
    out.reserve(points.size());
    for (const QPointF& p : points)
        out.append(QPointF(p.x(), height - p.y()));
    return out;
}

} // namespace

EditCommands::EditCommands(DrawingSession& session, QObject* parent)
    : QObject(parent)
    , session_(session)
{
    connect(&session_.history(), &EditHistory::changed, this, &EditCommands::updateActions);
    connect(&session_, &DrawingSession::editsChanged, this, &EditCommands::showMask);
}

EditCommands::~EditCommands() = default;

void EditCommands::setViewer(MaskedImageView* viewer)
{
    // Cuts every connection from the old viewer to this object. Its strokes no longer reach the
    // session, and setting the same viewer twice does not record a gesture twice.
    if (viewer_)
        disconnect(viewer_, nullptr, this, nullptr);
    viewer_ = viewer;
    if (!viewer)
        return;
    viewer->setOwnerKeepsEdits(true);
    connect(viewer, &ImageViewer::cropRequested, this, &EditCommands::cropTo);
    connect(viewer, &ImageViewer::rotationRequested, this, &EditCommands::rotateBy);
    connect(viewer, &ImageViewer::penStrokeDrawn, this, &EditCommands::addPenStroke);
    connect(viewer, &MaskedImageView::maskStrokeDrawn, this, &EditCommands::addMaskStroke);
}

void EditCommands::addMenuItems(QMenu* menu)
{
    undo_ = new QAction(tr("&Undo"), menu);
    undo_->setObjectName(QStringLiteral("actionUndo"));
    undo_->setShortcuts(QKeySequence::Undo);
    connect(undo_, &QAction::triggered, this, [this] { session_.history().undo(); });
    redo_ = new QAction(tr("&Redo"), menu);
    redo_->setObjectName(QStringLiteral("actionRedo"));
    // Both redo keys of Linux desktops, whichever the platform's theme names.
    redo_->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    connect(redo_, &QAction::triggered, this, [this] { session_.history().redo(); });
    // Null for an empty menu: the two actions are then appended, and no separator is needed.
    QAction* first = menu->actions().value(0);
    menu->insertAction(first, undo_);
    menu->insertAction(first, redo_);
    if (first)
        menu->insertSeparator(first);
    updateActions();
}

std::span<const EditCommands::PenChoice> EditCommands::penColours()
{
    static constexpr PenChoice colours[] = {
        {QT_TRANSLATE_NOOP("strakel::EditCommands", "Graphite"), 0xff4a4a4a},
        {QT_TRANSLATE_NOOP("strakel::EditCommands", "Black"), 0xff000000},
        {QT_TRANSLATE_NOOP("strakel::EditCommands", "Red"), 0xffc81e1e},
        {QT_TRANSLATE_NOOP("strakel::EditCommands", "Blue"), 0xff1e50c8},
        {QT_TRANSLATE_NOOP("strakel::EditCommands", "White"), 0xffffffff},
    };
    return colours;
}

std::span<const EditCommands::PenChoice> EditCommands::penWidths()
{
    static constexpr PenChoice widths[] = {
        {QT_TRANSLATE_NOOP("strakel::EditCommands", "Fine"), 2},
        {QT_TRANSLATE_NOOP("strakel::EditCommands", "Medium"), 4},
        {QT_TRANSLATE_NOOP("strakel::EditCommands", "Broad"), 10},
    };
    return widths;
}

void EditCommands::addPenMenu(QMenu* menu, QAction* after)
{
    penMenu_ = new QMenu(tr("&Pen"), menu);
    penMenu_->setObjectName(QStringLiteral("penMenu"));
    auto addGroup = [this](std::span<const PenChoice> choices, size_t chosen, const auto& choose) {
        auto* group = new QActionGroup(penMenu_);
        for (const PenChoice& choice : choices) {
            QAction* item = penMenu_->addAction(tr(choice.title));
            item->setCheckable(true);
            // Addresses are compared, so it is the entry at index `chosen` that starts checked,
            // whatever the values are.
            item->setChecked(&choice == &choices[chosen]);
            group->addAction(item);
            connect(item, &QAction::triggered, this, [choose, value = choice.value] { choose(value); });
        }
    };
    addGroup(penColours(), 0, [this](QRgb colour) {
        if (viewer_)
            viewer_->setAnnotationColor(QColor::fromRgba(colour));
    });
    penMenu_->addSeparator();
    addGroup(penWidths(), kDefaultPenWidth, [this](QRgb width) {
        if (viewer_)
            viewer_->setAnnotationWidth(width);
    });
    const QList<QAction*> items = menu->actions();
    const qsizetype at = items.indexOf(after);
    // indexOf gives -1 when `after` is not in the menu. In that case, and when it is the last
    // item, the null makes insertMenu append.
    menu->insertMenu(at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr, penMenu_);
    // Checking an item in code emits no triggered signal, so the starting colour and width are
    // sent here to agree with the checked items.
    if (viewer_) {
        viewer_->setAnnotationColor(QColor::fromRgba(penColours().front().value));
        viewer_->setAnnotationWidth(penWidths()[kDefaultPenWidth].value);
    }
}

void EditCommands::updateActions()
{
    // The history can change before addMenuItems has made the actions.
    if (!undo_)
        return;
    const EditHistory& history = session_.history();
    undo_->setEnabled(history.canUndo());
    undo_->setText(history.canUndo() ? tr("&Undo %1").arg(history.undoName()) : tr("&Undo"));
    redo_->setEnabled(history.canRedo());
    redo_->setText(history.canRedo() ? tr("&Redo %1").arg(history.redoName()) : tr("&Redo"));
}

void EditCommands::rotateRight() { rotateBy(90.0); }

void EditCommands::rotateBy(double degrees)
{
    DrawingEdits next = session_.edits();
    // Turns add up: with 30 kept, a step of 90 passes 120 on to be normalised.
    next.rotation = normalisedDegrees(next.rotation + degrees);
    session_.applyEdits(next, tr("Rotation"));
}

void EditCommands::cropTo(const QRect& outputRect)
{
    // The rectangle was dragged on the image on screen, so it is read against the shown edits and
    // size, while the result goes into the session's current edits. Without a resulting crop no
    // edit is made.
    const auto crop = cropToOutputRect(session_.shownEdits(), session_.shownDrawingSize(), outputRect);
    if (!crop)
        return;
    DrawingEdits next = session_.edits();
    next.crop = *crop;
    session_.applyEdits(next, tr("Crop"));
}

void EditCommands::addPenStroke(const QPolygonF& imagePoints, double width, const QColor& colour)
{
    const QSize size = session_.shownDrawingSize();
    // The size check also keeps the division by the width below from dividing by zero.
    if (imagePoints.isEmpty() || size.isEmpty())
        return;
    DrawingEdits next = session_.edits();
    // The width is stored as a fraction of the drawing's width: 4 on a drawing 800 wide becomes
    // 0.005.
    next.pen.append({outputToDrawingUnits(imagePoints, session_.shownEdits(), size), width / size.width(), colour});
    session_.applyEdits(next, tr("Pen Stroke"));
}

void EditCommands::addMaskStroke(const BrushStroke& stroke)
{
    const QSize size = session_.shownDrawingSize();
    // layerToDrawingUnits uses viewer_ without a check of its own, so it is checked here.
    if (!viewer_ || stroke.points.isEmpty() || size.isEmpty())
        return;
    DrawingEdits next = session_.edits();
    // A radius of 20 on a drawing 800 wide is stored as 0.025. showMask multiplies by the width of
    // the moment, so at 1600 it paints 40.
    next.mask.append({layerToDrawingUnits(stroke.points), stroke.radius / size.width(), stroke.erasing});
    // The viewer painted it already: keep its mask as the one painted for these strokes.
    if (MaskEditor* editor = viewer_->maskEditor()) {
        // These four must be set before applyEdits: a showMask set off by the change then finds
        // them matching and does not paint the strokes again.
        paintedMask_ = editor->createMaskImage();
        paintedStrokes_ = next.mask;
        paintedSize_ = size;
        paintedShape_ = shapeOf(session_.shownEdits());
    }
    session_.applyEdits(next, tr("Mask Stroke"));
}

void EditCommands::clearMask()
{
    DrawingEdits next = session_.edits();
    next.mask.clear();
    session_.applyEdits(next, tr("Clear Mask"));
}

// A new drawing may have another size or shape with the same strokes, and showMask then paints
// them anew.
void EditCommands::drawingShown() { showMask(); }

void EditCommands::showMask()
{
    MaskedImageView* viewer = viewer_;
    if (!viewer || viewer->sourceImage().isNull())
        return;
    const QList<MaskStroke>& strokes = session_.edits().mask;
    const QSize size = session_.shownDrawingSize();
    const DrawingEdits shape = shapeOf(session_.shownEdits());
    MaskEditor* editor = viewer->maskEditor();
    // The painted mask depends on the strokes, the size and the shape, and it must also have the
    // pixel size of the viewer's image. If one of these differs, it is painted again from the
    // strokes.
    if (editor && strokes == paintedStrokes_ && size == paintedSize_ && shape == paintedShape_
        && paintedMask_.size() == viewer->sourceImage().size()) {
        // Equal cache keys mean both images share the same data, which spares a comparison of
        // pixels. Otherwise the kept mask is put back without painting.
        if (editor->createMaskImage().cacheKey() != paintedMask_.cacheKey())
            viewer->restoreMask(paintedMask_);
        return;
    }
    QList<BrushStroke> layerStrokes;
    for (const MaskStroke& stroke : strokes)
        layerStrokes.append({drawingUnitsToLayer(stroke.points), stroke.radius * size.width(), stroke.erasing});
    viewer->paintMask(layerStrokes);
    // With no editor an empty image is kept. It cannot match the size of a source image, so the
    // next call paints again.
    paintedMask_ = viewer->maskEditor() ? viewer->maskEditor()->createMaskImage() : QImage();
    paintedStrokes_ = strokes;
    paintedSize_ = size;
    paintedShape_ = shape;
}

QPolygonF EditCommands::layerToDrawingUnits(const QPolygonF& layerPoints) const
{
    // The flip comes first here and last in drawingUnitsToLayer, because only the layer's points
    // have y pointing up. Both need viewer_ to be set.
    const QPolygonF output = flipped(layerPoints, viewer_->sourceImage().height());
    return outputToDrawingUnits(output, session_.shownEdits(), session_.shownDrawingSize());
}

QPolygonF EditCommands::drawingUnitsToLayer(const QPolygonF& units) const
{
    const QPolygonF output = drawingUnitsToOutput(units, session_.shownEdits(), session_.shownDrawingSize());
    return flipped(output, viewer_->sourceImage().height());
}

} // namespace strakel
