#include "controller/window/MenuCommands.h"

#include <QAction>
#include <QMenu>

#include "controller/window/Controller.h"
#include "ui_MainWindow.h"

namespace strakel {

namespace {

// `action` runs the controller's `method` with itself as the sender; its
// look follows `rule` (a menu rule or a toolbar rule).
template <typename Result, typename Rule>
void wireItem(Controller& c, QAction* action, Result (Controller::*method)(QObject*), Rule rule)
{
    c.commands().add(action, &c, [&c, method](QObject* sender) { (c.*method)(sender); }, rule);
}

} // namespace

void FileMenuCommands::wire(Ui::MainWindow& ui, Controller& c)
{
    wireItem(c, ui.actionOpen, &Controller::openImage, menuRule::plain);
    wireItem(c, ui.actionSave, &Controller::saveImage, menuRule::drawing);
    wireItem(c, ui.actionExportForPrint, &Controller::exportForPrint, menuRule::drawing);
    wireItem(c, ui.actionPrint, &Controller::printDrawing, menuRule::drawing);
    // The layout's share items and those the export added for the other positions.
    for (QAction* item : ui.shareMenu->actions()) {
        if (item->property("tag").isValid())
            wireItem(c, item, &Controller::doShare, menuRule::share);
    }
}

void EditMenuCommands::wire(Ui::MainWindow& ui, Controller& c)
{
    wireItem(c, ui.actionCopy, &Controller::copy, menuRule::drawing);
}

void ImageMenuCommands::wire(Ui::MainWindow& ui, Controller& c)
{
    wireItem(c, ui.actionLighter, &Controller::didChangeBrightness, menuRule::brightnessStep);
    wireItem(c, ui.actionDarker, &Controller::didChangeBrightness, menuRule::brightnessStep);
    for (QAction* item : {ui.actionFrameNone, ui.actionFrameFixed, ui.actionFrameRandom})
        wireFrame(item, c);
    wireItem(c, ui.actionColor, &Controller::enableColor, menuRule::colour);
    wireItem(c, ui.actionTransparent, &Controller::didChangeBackground, menuRule::background);
}

void ImageMenuCommands::wireFrame(QAction* item, Controller& c)
{
    wireItem(c, item, &Controller::didChangeFrame, menuRule::frame);
}

void ImageMenuCommands::wireOutline(QAction* item, Controller& c)
{
    wireItem(c, item, &Controller::didChangeOutline, menuRule::outline);
}

void ImageMenuCommands::wireStrokes(QAction* item, Controller& c)
{
    wireItem(c, item, &Controller::didChangeStrokes, menuRule::strokes);
}

void ViewMenuCommands::wire(Ui::MainWindow& ui, Controller& c)
{
    for (QAction* item : {ui.actionZoomIn, ui.actionZoomOut, ui.actionActualSize, ui.actionZoomToFit})
        wireItem(c, item, &Controller::doZoom, menuRule::image);
    wireItem(c, ui.actionRotate, &Controller::doRotate, menuRule::image);
    for (QAction* item : {ui.actionToolMove, ui.actionToolSelect, ui.actionToolCrop, ui.actionToolRotate,
                          ui.actionToolAnnotate, ui.actionToolMaskBrush})
        wireItem(c, item, &Controller::switchToolMode, menuRule::plain);
}

void HelpMenuCommands::wire(Ui::MainWindow& ui, Controller& c)
{
    wireItem(c, ui.actionWebsite, &Controller::openWebsite, menuRule::plain);
}

void ToolbarCommands::wire(Ui::MainWindow& ui, Controller& c)
{
    wireItem(c, ui.toolOpen, &Controller::openImage, toolbarRule::plain);
    wireItem(c, ui.toolSave, &Controller::saveImage, toolbarRule::drawing);
    wireItem(c, ui.toolShare, &Controller::popupShareMenu, toolbarRule::drawing);
    for (QAction* item : {ui.toolZoomOut, ui.toolZoomIn, ui.toolZoomToFit})
        wireItem(c, item, &Controller::doZoom, toolbarRule::image);
    wireItem(c, ui.toolRotate, &Controller::doRotate, toolbarRule::image);
    wireItem(c, ui.toolSelect, &Controller::enableSelectTool, toolbarRule::selectTool);
}

void ToolbarCommands::wireOwnItem(QAction* item, Controller& c) { c.commands().add(item, &c, {}, toolbarRule::plain); }

} // namespace strakel
