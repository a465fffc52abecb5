#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPointer>

#include "skin/WindowGeometry.h"

namespace strakel {

// The skinned main window. It keeps a title strip behind its menu bar and
// toolbars, exactly over the band above the central widget, whatever the
// window's size; by default the strip is a bar showing the window title. The
// system keeps its own title bar above all this (see WindowGeometry.h for the
// rectangles). The accessory view's height is reserved at the top of the
// content in the frame/content conversions, and the main view is resized at
// full-screen transitions.
//
// Set titleView, accessoryView and mainView (or leave them unset) after
// setupUi, then call awakeFromNib once.
class JSTexturalWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit JSTexturalWindow(QWidget* parent = nullptr);
    ~JSTexturalWindow() override;

    QWidget* titleView() const { return titleView_; }
    void setTitleView(QWidget* view) { titleView_ = view; }
    QWidget* accessoryView() const { return accessoryView_; }
    void setAccessoryView(QWidget* view) { accessoryView_ = view; }
    QWidget* mainView() const { return mainView_; }
    void setMainView(QWidget* view) { mainView_ = view; }
    QLabel* titleLabel() const { return titleLabel_; }
    QWidget* defaultTitleBar() const { return defaultTitleBar_; }

    void awakeFromNib();
    bool postInit_JSRibbonWindow();
    // Puts the title strip over the band above the central widget.
    void recalculateTitleRect();

    // The conversions of WindowGeometry.h with this window's chrome and
    // accessory view, in window units with y pointing up.
    UnitRect contentRectForFrameRect(const UnitRect& frame) const;
    UnitRect frameRectForContentRect(const UnitRect& content) const;
    // The height of the menu bar and toolbars above the central widget.
    double chromeHeight() const;

    void setTitle(const QString& title);

    void willEnterFullScreen();
    void willExitFullScreen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    double accessoryHeight() const;
    // Moves and maximises the window from the empty parts of the title strip.
    bool titleStripMouse(QWidget* watched, QEvent* event);
    bool isEmptyTitleStripPart(QWidget* watched, QPoint pos) const;

    QPointer<QWidget> titleView_;
    QPointer<QWidget> accessoryView_;
    QPointer<QLabel> titleLabel_;
    QPointer<QWidget> mainView_;
    QPointer<QWidget> defaultTitleBar_;
    QPointer<QWidget> watchedContent_;
    QList<QPointer<QWidget>> stripWidgets_; // the strip and the bars over it
    bool moveArmed_ = false;
    QPoint movePress_;
    bool fullScreen_ = false;
};

} // namespace strakel
