/*
 * Passes tool, zoom and erase commands on to the viewer and keeps the selection tool's flag, its
 * toolbar segment and the viewer's tool in step. A change can start here or in the viewer, whose
 * toolModeChanged signal leads back to the same flag. The views are held by guarded pointers, so
 * commands that need a missing viewer do nothing.
 */
#include "controller/window/ViewerTools.h"

#include "controller/window/ControllerRules.h"

namespace strakel {

ViewerTools::ViewerTools(QObject* parent)
    : QObject(parent)
{
}

void ViewerTools::setViews(QMainWindow* window, MaskedImageView* viewer, QAbstractButton* selectSegment)
{
    // Without this, the previous viewer's tool changes would still move the flag and the segment.
    if (viewer_)
        disconnect(viewer_, nullptr, this, nullptr);
    window_ = window;
    viewer_ = viewer;
    selectSegment_ = selectSegment;
    if (!viewer)
        return;
    connect(viewer, &ImageViewer::toolModeChanged, this, [this](ImageViewer::ToolMode mode) {
        const bool select = mode == ImageViewer::ToolMode::Select;
        // setEnableSelect() sets the flag before it changes the viewer's tool, so the signal that
        // follows ends here and the change is not announced twice.
        if (select == enableSelect_)
            return;
        enableSelect_ = select;
        if (selectSegment_)
            selectSegment_->setChecked(select);
        emit enableSelectChanged(select);
    });
}

void ViewerTools::setEnableSelect(bool enable)
{
    enableSelect_ = enable;
    if (selectSegment_)
        selectSegment_->setChecked(enable);
    // Turning the selection off leaves any other tool in the user's hand.
    if (viewer_ && (enable || viewer_->currentToolMode() == ImageViewer::ToolMode::Select))
        viewer_->setCurrentToolMode(enable ? ImageViewer::ToolMode::Select : ImageViewer::ToolMode::Move);
    emit enableSelectChanged(enable);
}

void ViewerTools::switchToolMode(int index)
{
    // The range check relies on MaskBrush being the highest ToolMode value.
    if (index < 0 || index > static_cast<int>(ImageViewer::ToolMode::MaskBrush) || !viewer_)
        return;
    viewer_->setCurrentToolMode(static_cast<ImageViewer::ToolMode>(index));
}

void ViewerTools::zoom(int index)
{
    if (!viewer_)
        return;
    switch (zoomStepForIndex(index)) {
    case ZoomStep::Out: viewer_->zoomOut(); break;
    case ZoomStep::In: viewer_->zoomIn(); break;
    case ZoomStep::ActualSize: viewer_->zoomImageToActualSize(); break;
    case ZoomStep::Fit: viewer_->zoomImageToFit(); break;
    case ZoomStep::None: break;
    }
}

void ViewerTools::setMaskErasing(bool erasing)
{
    if (viewer_)
        viewer_->setMaskErasing(erasing);
}

QRectF ViewerTools::zoomedWindowFrame(QWidget* window, const QRectF& proposed) const
{
    WindowZoomInput input;
    input.isMainWindow = window && window == window_;
    // For another window, or without a viewer, the sizes stay at their defaults.
    if (input.isMainWindow && viewer_) {
        input.viewerFrame = viewer_->viewportModel().canvasSize();
        input.scrollFrame = viewer_->viewport()->size();
        input.windowFrame = window->frameGeometry();
        input.minimumSize = window->minimumSize();
        input.maximumSize = window->maximumSize();
    }
    // The qualifier is needed: the bare name would find this member function, not the free one.
    return strakel::zoomedWindowFrame(input, proposed);
}

} // namespace strakel
