#include "controller/window/MenuCommands.h"

#include <QAction>
#include <QButtonGroup>
#include <QMenu>
#include <QToolButton>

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

// A command of one of the controller's parts, with the action as its sender.
template <typename Rule>
void wirePart(Controller& c, QAction* action, CommandHandler run, Rule rule)
{
    c.commands().add(action, &c, std::move(run), rule);
}

CommandHandler zoom(Controller& c)
{
    return [&c](QObject* sender) { c.tools().zoom(tagOf(sender)); };
}

CommandHandler rotate(Controller& c)
{
    return [&c](QObject*) { c.edits().rotateRight(); };
}

// The share position a sender names: a button group stands for a segmented
// control, its checked button's id for the selected segment.
ShareSender shareSenderOf(const QObject* sender)
{
    ShareSender shareSender;
    if (const auto* group = qobject_cast<const QButtonGroup*>(sender))
        shareSender.selectedSegment = group->checkedId();
    else
        shareSender.tag = tagOf(sender);
    return shareSender;
}

} // namespace

QWidget* senderView(QObject* sender)
{
    if (auto* widget = qobject_cast<QWidget*>(sender))
        return widget;
    if (auto* action = qobject_cast<QAction*>(sender)) {
        for (QObject* shown : action->associatedObjects()) {
            auto* button = qobject_cast<QToolButton*>(shown);
            if (button && button->isVisible())
                return button;
        }
    }
    return nullptr;
}

void FileMenuCommands::wire(Ui::MainWindow& ui, Controller& c)
{
    wireItem(c, ui.actionOpen, &Controller::openImage, menuRule::plain);
    wirePart(c, ui.actionSave, [&c](QObject*) { c.exports().saveImage(); }, menuRule::drawing);
    wirePart(
        c, ui.actionExportForPrint, [&c](QObject*) { c.prints().exportForPrint(c.outlets().window); },
        menuRule::drawing);
    wirePart(c, ui.actionPrint, [&c](QObject*) { c.prints().print(c.outlets().window); }, menuRule::drawing);
    // The layout's share items and those the export added for the other positions.
    for (QAction* item : ui.shareMenu->actions()) {
        if (item->property("tag").isValid())
            wireShareItem(item, c);
    }
}

void FileMenuCommands::wireShareItem(QAction* item, Controller& c)
{
    wirePart(c, item, [&c](QObject* sender) { c.exports().share(shareSenderOf(sender)); }, menuRule::share);
}

void EditMenuCommands::wire(Ui::MainWindow& ui, Controller& c)
{
    wirePart(c, ui.actionCopy, [&c](QObject*) { c.exports().copy(); }, menuRule::drawing);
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
        wirePart(c, item, zoom(c), menuRule::image);
    wirePart(c, ui.actionRotate, rotate(c), menuRule::image);
    for (QAction* item : {ui.actionToolMove, ui.actionToolSelect, ui.actionToolCrop, ui.actionToolRotate,
                          ui.actionToolAnnotate, ui.actionToolMaskBrush})
        wirePart(c, item, [&c](QObject* sender) { c.tools().switchToolMode(tagOf(sender)); }, menuRule::plain);
}

void HelpMenuCommands::wire(Ui::MainWindow& ui, Controller& c)
{
    wirePart(c, ui.actionWebsite, [&c](QObject*) { c.exports().openWebsite(); }, menuRule::plain);
}

void ToolbarCommands::wire(Ui::MainWindow& ui, Controller& c)
{
    wireItem(c, ui.toolOpen, &Controller::openImage, toolbarRule::plain);
    wirePart(c, ui.toolSave, [&c](QObject*) { c.exports().saveImage(); }, toolbarRule::drawing);
    wirePart(
        c, ui.toolShare, [&c](QObject* sender) { c.exports().popupShareMenu(senderView(sender)); },
        toolbarRule::drawing);
    for (QAction* item : {ui.toolZoomOut, ui.toolZoomIn, ui.toolZoomToFit})
        wirePart(c, item, zoom(c), toolbarRule::image);
    wirePart(c, ui.toolRotate, rotate(c), toolbarRule::image);
    wirePart(
        c, ui.toolSelect,
        [&c](QObject*) {
            c.tools().toggleSelectTool();
            c.validateActions();
        },
        toolbarRule::selectTool);
}

void ToolbarCommands::wireOwnItem(QAction* item, Controller& c) { c.commands().add(item, &c, {}, toolbarRule::plain); }

} // namespace strakel
