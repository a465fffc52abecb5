/*
 * Keeps a title strip stretched over the band above the central widget and turns mouse events on
 * its empty parts into window moves and maximise toggles. awakeFromNib picks the widgets to watch
 * and installs this window as their event filter. From then on, size changes of the window or the
 * central widget lead to recalculateTitleRect, while mouse events pass through titleStripMouse,
 * which keeps moveArmed_ and movePress_ from one event to the next. Rectangles are worked out with
 * y up and go through toQt just before they reach a widget.
 */
#include "skin/JSTexturalWindow.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QToolBar>
#include <QWindow>

namespace strakel {

namespace {

// Fractions round outward, so the result covers the whole of `r`: a strip 40.5 units high takes 41
// pixel rows.
QRect toQt(const UnitRect& r, double containerHeight)
{
    const UnitRect d = flipRect(r, containerHeight);
    return QRectF(d.x, d.y, d.width, d.height).toAlignedRect();
}

} // namespace

JSTexturalWindow::JSTexturalWindow(QWidget* parent)
    : QMainWindow(parent)
{
}

// The base class deletes the child widgets after this body, so the filters come off while the
// members eventFilter reads still exist. A widget deleted earlier reads as null through its
// QPointer and is skipped.
JSTexturalWindow::~JSTexturalWindow()
{
    if (watchedContent_)
        watchedContent_->removeEventFilter(this);
    for (const QPointer<QWidget>& w : stripWidgets_) {
        if (w)
            w->removeEventFilter(this);
    }
}

void JSTexturalWindow::awakeFromNib()
{
    // Has to come first: it makes the default bar when no title view was set, and the list below
    // starts with titleView_.
    postInit_JSRibbonWindow();
    // Follow the central widget too: toolbars can change height without the
    // window changing size.
    if (QWidget* content = centralWidget(); content && content != watchedContent_) {
        if (watchedContent_)
            watchedContent_->removeEventFilter(this);
        content->installEventFilter(this);
        watchedContent_ = content;
    }
    // The strip lies behind the menu bar and toolbars, which take its clicks
    // wherever they are: their empty parts move the window too.
    QList<QWidget*> strip{titleView_.data()};
    // menuWidget() only looks; menuBar() would create an empty menu bar where there is none.
    if (auto* bar = qobject_cast<QMenuBar*>(menuWidget()))
        strip << bar;
    for (QToolBar* toolBar : findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (toolBarArea(toolBar) == Qt::TopToolBarArea)
            strip << toolBar;
    }
    for (QWidget* w : strip) {
        // Keeps the list free of duplicates when this runs again, which is also how a toolbar
        // added later joins it.
        if (w && !stripWidgets_.contains(w)) {
            w->installEventFilter(this);
            stripWidgets_ << w;
        }
    }
    recalculateTitleRect();
}

bool JSTexturalWindow::postInit_JSRibbonWindow()
{
    if (!titleView_) {
        auto* bar = new QWidget(this);
        // A provisional size; recalculateTitleRect replaces it.
        bar->setGeometry(0, 0, width(), 28);
        auto* label = new QLabel(windowTitle(), bar);
        label->setGeometry(bar->rect());
        label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        // Clicks fall through to the bar, which is the widget that carries the event filter.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor::fromRgbF(1.0, 1.0, 1.0, 0.9));
        label->setPalette(palette);
        label->setAutoFillBackground(false);
        defaultTitleBar_ = bar;
        titleLabel_ = label;
        titleView_ = bar;
    }
    // Behind the menu bar, toolbars and central widget, which draw over it.
    titleView_->setParent(this);
    // Follows setParent because stacking is among siblings; show() is needed as well, since
    // changing a widget's parent hides it.
    titleView_->lower();
    titleView_->show();
    return true;
}

double JSTexturalWindow::chromeHeight() const
{
    const QWidget* content = centralWidget();
    return content ? content->geometry().top() : 0.0;
}

double JSTexturalWindow::accessoryHeight() const { return accessoryView_ ? accessoryView_->height() : 0.0; }

void JSTexturalWindow::recalculateTitleRect()
{
    if (!titleView_)
        return;
    const UnitRect frame{0.0, 0.0, double(width()), double(height())};
    // Only the chrome counts here, not the accessory view. In an 800 x 600 window with 64 of
    // chrome, the strip spans y 536 to 600 and becomes (0, 0, 800, 64) in Qt's coordinates.
    const UnitRect strip = titleStripRect(frame, standardContentRect(frame, chromeHeight()));
    const QRect geometry = toQt(strip, frame.height);
    titleView_->setGeometry(geometry);
    if (titleLabel_)
        titleLabel_->setGeometry(titleView_->rect());
}

UnitRect JSTexturalWindow::contentRectForFrameRect(const UnitRect& frame) const
{
    // The namespace prefix is required: inside the class the bare name finds this one-argument
    // member.
    return strakel::contentRectForFrameRect(frame, chromeHeight(), accessoryHeight());
}

UnitRect JSTexturalWindow::frameRectForContentRect(const UnitRect& content) const
{
    return strakel::frameRectForContentRect(content, chromeHeight(), accessoryHeight());
}

void JSTexturalWindow::setTitle(const QString& title)
{
    setWindowTitle(title); // the label follows through changeEvent
}

// Despite the name, changeEvent calls this when the window is already full screen.
void JSTexturalWindow::willEnterFullScreen()
{
    if (mainView_ && centralWidget())
        mainView_->setGeometry(QRect(QPoint(0, 0), centralWidget()->size()));
    recalculateTitleRect();
}

void JSTexturalWindow::willExitFullScreen()
{
    if (!mainView_)
        return;
    // The window's own rectangle stands for its frame: on Linux the main view
    // is placed in window coordinates, not on the screen.
    const UnitRect frame{0.0, 0.0, double(width()), double(height())};
    const UnitRect content = contentRectForFrameRect(frame);
    // Flipping within the height below the chrome makes y count from the central widget's top.
    // With a 600 high window, 64 of chrome and a 20 high accessory view, the content is 516 high
    // and lands at 536 - 516 = 20.
    mainView_->setGeometry(toQt(content, frame.height - chromeHeight()));
}

bool JSTexturalWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == watchedContent_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        recalculateTitleRect();
    if (auto* w = qobject_cast<QWidget*>(watched); w && stripWidgets_.contains(w) && titleStripMouse(w, event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

bool JSTexturalWindow::isEmptyTitleStripPart(QWidget* watched, QPoint pos) const
{
    if (watched == titleView_)
        return true;
    // Menu titles are actions, not child widgets, so childAt would miss them.
    if (auto* bar = qobject_cast<QMenuBar*>(watched))
        return !bar->actionAt(pos);
    return !watched->childAt(pos); // a toolbar: its buttons are child widgets
}

bool JSTexturalWindow::titleStripMouse(QWidget* watched, QEvent* event)
{
    TitleStripEvent kind;
    switch (event->type()) {
    case QEvent::MouseButtonPress: kind = TitleStripEvent::Press; break;
    case QEvent::MouseMove: kind = TitleStripEvent::Move; break;
    case QEvent::MouseButtonRelease: kind = TitleStripEvent::Release; break;
    case QEvent::MouseButtonDblClick: kind = TitleStripEvent::DoubleClick; break;
    default: return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    // A move event reports no button from button(), so the left-button test applies to the other
    // kinds only.
    if (isFullScreen() || (kind != TitleStripEvent::Move && mouse->button() != Qt::LeftButton))
        return false;
    const QPoint pos = mouse->position().toPoint();
    // Press and move are compared in window coordinates; the distance is |dx| + |dy|, so 6 across
    // and 4 down counts as 10.
    const QPoint inWindow = watched->mapTo(this, pos);
    switch (titleStripAction(kind, isEmptyTitleStripPart(watched, pos), moveArmed_,
                             (inWindow - movePress_).manhattanLength(), QApplication::startDragDistance())) {
    case TitleStripAction::None: return false;
    case TitleStripAction::Arm:
        moveArmed_ = true;
        movePress_ = inWindow;
        return false; // the bar still sees the press (a menu closes)
    case TitleStripAction::Disarm: moveArmed_ = false; return false;
    case TitleStripAction::StartMove:
        // Cleared before the system takes over the drag, as the release may then never arrive
        // here.
        moveArmed_ = false;
        // The compositor or window manager moves the window (on Wayland the
        // only way); without one the press simply stays a click.
        return windowHandle() && windowHandle()->startSystemMove();
    case TitleStripAction::ToggleMaximised:
        moveArmed_ = false;
        if (isMaximized())
            showNormal();
        else
            showMaximized();
        return true;
    }
    return false;
}

void JSTexturalWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    recalculateTitleRect();
}

void JSTexturalWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange && titleLabel_) {
        titleLabel_->setText(windowTitle());
    } else if (event->type() == QEvent::WindowStateChange) {
        // This event also comes for minimising and maximising; comparing with the remembered
        // fullScreen_ runs the handlers only on a real transition.
        const bool fullScreen = isFullScreen();
        if (fullScreen && !fullScreen_)
            willEnterFullScreen();
        else if (!fullScreen && fullScreen_)
            willExitFullScreen();
        fullScreen_ = fullScreen;
    }
}

} // namespace strakel
