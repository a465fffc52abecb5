#pragma once

#include <memory>

#include <QPointer>

#include "skin/JSTexturalWindow.h"
#include "viewer/ImageViewer.h"

class QActionGroup;
class QLabel;
class QMessageBox;

namespace Ui {
class MainWindow;
}

namespace strakel {

class CommandTable;
class Controller;
class DesktopCommands;
class PhotoIntake;
class UnsavedWork;
class ViewerTools;
struct WindowParts;

// The main window built from resources/MainWindow.ui, dressed in the skin:
// a title strip behind the menu bar and toolbar, skinned panels placed by
// class name in the layout. It hands its outlets to the controller, runs the
// controller's setUpViews right after setupUi, binds the parameter controls
// to the settings both ways, wires every action to the command of its part,
// and hands drops to the intake and close requests to the unsaved work. The
// parts and the controller outlive it.
class ControllerWindow : public JSTexturalWindow {
    Q_OBJECT
public:
    ControllerWindow(WindowParts& parts, Controller& controller, QWidget* parent = nullptr);
    ~ControllerWindow() override;

    Ui::MainWindow& ui() { return *ui_; }
    DesktopCommands* desktopCommands() const { return desktopCommands_; }

    // Puts a toolbar item after the others, validated with them.
    void addToolbarItem(QAction* action);

    // Resizes the window as the zoom (maximise) request answers.
    void zoomWindow();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    void showEvent(QShowEvent* event) override;

private:
    void bindControls(WindowParts& parts);
    void connectActions(WindowParts& parts);
    void buildFrameChoices(WindowParts& parts);
    void buildOutlineChoices(WindowParts& parts);
    void buildStrokeChoices(WindowParts& parts);
    void buildToolRail();
    void showToolMode();
    static QString toolHint(ImageViewer::ToolMode mode);
    void showZoom();
    void fitIntoScreen();
    void showMessage(const QString& text);

    std::unique_ptr<Ui::MainWindow> ui_;
    Controller& controller_;
    // The parts it asks after it is built: a drop, a close, the zoom of the
    // window, an item added to the toolbar.
    PhotoIntake& intake_;
    UnsavedWork& unsavedWork_;
    ViewerTools& tools_;
    CommandTable& commands_;
    QPointer<QMessageBox> messageBox_;
    QActionGroup* frameGroup_ = nullptr;
    QActionGroup* outlineGroup_ = nullptr;
    QActionGroup* strokeGroup_ = nullptr;
    QActionGroup* toolGroup_ = nullptr;
    QLabel* zoomLabel_ = nullptr;
    QLabel* toolHint_ = nullptr;
    bool placed_ = false;
    DesktopCommands* desktopCommands_ = nullptr;
};

} // namespace strakel
