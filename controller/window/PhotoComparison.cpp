#include "controller/window/PhotoComparison.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>

#include "controller/document/RasterImage.h"
#include "controller/session/DrawingSession.h"
#include "mask/MaskedImageView.h"

namespace strakel {

PhotoComparison::PhotoComparison(QMainWindow* window, MaskedImageView* viewer, const DrawingSession& session)
    : QObject(window)
    , session_(session)
    , windowObject_(window)
    , viewer_(viewer)
{
    action_ = new QAction(tr("Compare wit&h Photo"), window);
    action_->setObjectName(QStringLiteral("actionCompare"));
    action_->setCheckable(true);
    action_->setToolTip(tr("Show the photo in place of the drawing (or hold \\)"));
    action_->setEnabled(false);
    connect(action_, &QAction::toggled, this, &PhotoComparison::update);
    connect(viewer, &ImageViewer::imageChanged, this, &PhotoComparison::update);
    window->installEventFilter(this);
    qApp->installEventFilter(this);
}

PhotoComparison::~PhotoComparison() { qApp->removeEventFilter(this); }

bool PhotoComparison::isComparing() const { return action_->isChecked() || keyHeld_; }

void PhotoComparison::setKeyHeld(bool held)
{
    if (held == keyHeld_)
        return;
    keyHeld_ = held;
    update();
}

// The photo at the working size is what the drawing was made from, so both
// share every pixel's place. It is read from the document only while no job
// runs; a job in progress leaves the drawing and its photo as they are.
void PhotoComparison::refreshPhoto()
{
    MaskedImageView* viewer = viewer_;
    const QImage drawing = viewer->sourceImage();
    const DocumentCore& core = session_.document();
    if (drawing.isNull() || !core.hasBuffers())
        return;
    // Turned and cut as the drawing shown is, before its frame.
    DrawingEdits shape;
    shape.rotation = session_.shownEdits().rotation;
    shape.crop = session_.shownEdits().crop;
    const cv::Mat& photo = core.sourceRaster();
    // The working photo changes only with a rebuild: one copy for each
    // photo, size and shape, however many drawings are made from it.
    if (core.rastersPhoto() == comparedPhoto_ && QSize(photo.cols, photo.rows) == comparedSize_
        && shape == comparedShape_)
        return;
    const cv::Mat shaped = shapeDrawing(photo, shape);
    if (shaped.cols != drawing.width() || shaped.rows != drawing.height())
        return;
    viewer->setComparisonImage(imageFromMat(shaped));
    comparedPhoto_ = core.rastersPhoto();
    comparedSize_ = QSize(photo.cols, photo.rows);
    comparedShape_ = shape;
}

void PhotoComparison::update()
{
    if (!viewer_)
        return;
    MaskedImageView* viewer = viewer_;
    const bool hasImage = !viewer->sourceImage().isNull();
    action_->setEnabled(hasImage);
    if (hasImage)
        refreshPhoto();
    viewer->setComparing(hasImage && isComparing());
}

bool PhotoComparison::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == windowObject_ && type == QEvent::WindowDeactivate)
        setKeyHeld(false); // the key's release goes elsewhere
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != windowObject_)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Backslash && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Held, not typed: auto-repeat sends release and press pairs.
        if (type == QEvent::ShortcutOverride)
            return false;
        if (!key->isAutoRepeat())
            setKeyHeld(type == QEvent::KeyPress);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace strakel
