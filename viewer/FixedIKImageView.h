#pragma once

#include "viewer/ImageViewer.h"

namespace strakel {

// The viewer with a plain multiplicative pinch zoom in place of its own
// (which zooms about the fingers): every pinch step multiplies the zoom.
class FixedIKImageView : public ImageViewer {
    Q_OBJECT
public:
    using ImageViewer::ImageViewer;

protected:
    void magnifyWithEvent(QNativeGestureEvent* event) override;
};

} // namespace strakel
