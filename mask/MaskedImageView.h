#pragma once

#include <memory>

#include "mask/MaskEditor.h"
#include "viewer/FixedIKImageView.h"

namespace strakel {

// The application's image viewer with a paintable, half-transparent green
// mask over the image. Every image set gets a fresh overlay and a blank mask
// of its pixel size. The mouse paints only in the MaskBrush tool mode; the
// other tools work as in the plain viewer and leave the mask alone.
class MaskedImageView : public FixedIKImageView {
    Q_OBJECT
public:
    static constexpr double kBrushRadius = 20.0;

    explicit MaskedImageView(QWidget* parent = nullptr);
    ~MaskedImageView() override;

    void setImage(const QImage& image) override;

    // Null until an image (or a null image) has been set.
    MaskEditor* maskEditor() const { return maskEditor_.get(); }
    OverlayLayer* overlayLayer() const { return overlayLayer_.get(); }

    // A window point in the mask's pixel coordinates.
    QPointF convertWindowPointToMaskEditor(QPointF windowPoint) const;

    // Whether brush strokes erase; kept across images, unlike the mask.
    bool isMaskErasing() const { return erasing_; }
    void setMaskErasing(bool erasing);
    // Discards what was painted on the current image.
    void clearMask();
    // A blank mask with these strokes painted on it (layer coordinates): the
    // mask of the current image made again, after the image changed.
    void paintMask(const QList<BrushStroke>& strokes);
    // A mask painted before (a snapshot of this image's size) put back.
    void restoreMask(const QImage& snapshot)
    {
        if (maskEditor_)
            maskEditor_->restoreMaskImage(snapshot);
    }

signals:
    // A stroke of the brush ended (layer coordinates).
    void maskStrokeDrawn(const strakel::BrushStroke& stroke);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void newMaskEditor();
    bool paintsWith(const QMouseEvent* event) const;
    // Hands the event's position, in mask pixels, to the editor.
    void forwardToEditor(QMouseEvent* event, void (MaskEditor::*operation)(QPointF));

    std::unique_ptr<OverlayLayer> overlayLayer_;
    std::unique_ptr<MaskEditor> maskEditor_;
    bool erasing_ = false;
    BrushStroke stroke_; // the stroke being painted
};

} // namespace strakel
