/*
 * Scales the zoom by each pinch step through setZoomFactor, ignoring the fingers' position.
 */
#include "viewer/FixedIKImageView.h"

#include <QNativeGestureEvent>

namespace strakel {

void FixedIKImageView::magnifyWithEvent(QNativeGestureEvent* event)
{
    setZoomFactor(ViewportModel::pinchZoom(zoomFactor(), event->value()));
    event->accept();
}

} // namespace strakel
