#pragma once

#include <QAbstractButton>
#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <QRectF>

#include "mask/MaskedImageView.h"

namespace strakel {

// The viewer's commands: its tool (the selection tool is one command, with
// its toolbar segment, however it was chosen), the zoom steps and the mask
// brush's erase mode; and the window frame the maximise request answers
// with. Turning and the mask's strokes are edits of the drawing (EditCommands).
class ViewerTools : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enableSelect READ enableSelect WRITE setEnableSelect NOTIFY enableSelectChanged)
public:
    explicit ViewerTools(QObject* parent = nullptr);

    // The views it works on; the select segment is optional.
    void setViews(QMainWindow* window, MaskedImageView* viewer, QAbstractButton* selectSegment);

    bool enableSelect() const { return enableSelect_; }
    void setEnableSelect(bool enable);
    void toggleSelectTool() { setEnableSelect(!enableSelect_); }
    // By the application's tool index (ImageViewer::ToolMode); others are ignored.
    void switchToolMode(int index);
    // By the zoom index (zoomStepForIndex).
    void zoom(int index);
    void setMaskErasing(bool erasing);

    // The main window's zoom (maximise) request: the frame that just shows
    // the whole viewer; another window gets `proposed` back.
    QRectF zoomedWindowFrame(QWidget* window, const QRectF& proposed) const;

signals:
    void enableSelectChanged(bool enable);

private:
    QPointer<QMainWindow> window_;
    QPointer<MaskedImageView> viewer_;
    QPointer<QAbstractButton> selectSegment_;
    bool enableSelect_ = false;
};

} // namespace strakel
