#pragma once

#include <QPointer>

#include "controller/session/DrawingSession.h"
#include "mask/MaskedImageView.h"

namespace strakel {

// What the viewer shows: whether it holds an image, and whether that is the
// session's latest drawing of the photo now open (not the last photo's while
// the new one is being drawn). Save, share, copy, print and Keep This Frame
// wait for the second. The viewer comes with the window, after the parts.
class ShownDrawing {
public:
    explicit ShownDrawing(const DrawingSession& session)
        : session_(session)
    {
    }

    void setViewer(MaskedImageView* viewer) { viewer_ = viewer; }
    bool viewerHasImage() const { return viewer_ && !viewer_->sourceImage().isNull(); }
    // The viewer shows the session's latest drawing (or, after a failure, nothing).
    bool matchesPhoto() const { return viewerHasImage() && session_.drawingMatchesPhoto(); }

private:
    const DrawingSession& session_;
    QPointer<MaskedImageView> viewer_;
};

} // namespace strakel
