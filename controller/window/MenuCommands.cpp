/*
 * Fills the command table in `parts.commands` with the actions of the menus and the toolbar: each
 * goes in with the controller that bounds its life, a handler that is given the sender, and the
 * rule for its look. Open, save, zoom and rotate sit in both places, so small factories build
 * their handlers and a menu item and its toolbar twin make the same call. Where several actions
 * share a handler, the sender tells them apart, mostly by its tag. The handlers hold references
 * into `parts`, and some to the controller, so these must still exist whenever an action fires.
 */
#include "controller/window/MenuCommands.h"

#include <QAction>
#include <QButtonGroup>
#include <QMenu>
#include <QToolButton>

#include "controller/window/Controller.h"
#include "controller/window/WindowParts.h"
#include "ui_MainWindow.h"

namespace strakel {

namespace {

// `action` runs `run` with itself as the sender, for as long as the
// controller lives; its look follows `rule` (a menu rule or a toolbar rule).
template <typename Rule>
void wirePart(WindowParts& parts, Controller& c, QAction* action, CommandHandler run, Rule rule)
{
    parts.commands.add(action, &c, std::move(run), rule);
}

// A setting's command, with the action as its sender.
template <typename Rule>
void wireSetting(WindowParts& parts, Controller& c, QAction* action, void (SettingChanges::*command)(QObject*),
                 Rule rule)
{
    // The capture refers to the `settingChanges` member itself and copies the member pointer, so
    // the handler needs none of this function's parameters after it returns.
    wirePart(
        parts, c, action, [&changes = parts.settingChanges, command](QObject* sender) { (changes.*command)(sender); },
        rule);
}

CommandHandler open(WindowParts& parts, Controller& c)
{
    // The window is asked for when the action fires, not when it is wired, so the dialog gets the
    // window the outlets hold at that moment.
    return [&intake = parts.intake, &c](QObject*) { intake.showOpenDialog(c.outlets().window); };
}

CommandHandler zoom(WindowParts& parts)
{
    // The tag is read at each trigger, so one handler serves every zoom action; an action wired to
    // it has to carry its own tag.
    return [&tools = parts.tools](QObject* sender) { tools.zoom(tagOf(sender)); };
}

CommandHandler rotate(WindowParts& parts)
{
    return [&edits = parts.edits](QObject*) { edits.rotateRight(); };
}

CommandHandler save(WindowParts& parts)
{
    return [&exports = parts.exports](QObject*) { exports.saveImage(); };
}

// The share position a sender names: a button group stands for a segmented
// control, its checked button's id for the selected segment.
ShareSender shareSenderOf(const QObject* sender)
{
    // One field is filled and the other keeps its default. For a button group with nothing
    // checked, `checkedId()` is -1, and that is passed on as the segment.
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
        // An action is also associated with the menus and toolbars that hold it; the cast passes
        // over those, and the visibility test passes over buttons on a hidden toolbar. The result
        // is null when no button is left, so callers must expect that.
        for (QObject* shown : action->associatedObjects()) {
            auto* button = qobject_cast<QToolButton*>(shown);
            if (button && button->isVisible())
                return button;
        }
    }
    return nullptr;
}

void FileMenuCommands::wire(Ui::MainWindow& ui, WindowParts& parts, Controller& c)
{
    wirePart(parts, c, ui.actionOpen, open(parts, c), menuRule::plain);
    wirePart(parts, c, ui.actionSave, save(parts), menuRule::drawing);
    PrintCommands& prints = parts.prints;
    wirePart(
        parts, c, ui.actionExportForPrint, [&prints, &c](QObject*) { prints.exportForPrint(c.outlets().window); },
        menuRule::drawing);
    wirePart(
        parts, c, ui.actionPrint, [&prints, &c](QObject*) { prints.print(c.outlets().window); }, menuRule::drawing);
    // The layout's share items and those the export added for the other positions.
    for (QAction* item : ui.shareMenu->actions()) {
        // The test is for the property's presence, not its value: an item tagged 0 is wired, while
        // one without a tag, such as a separator, is skipped. Items added to the menu after this
        // loop need their own call to `wireShareItem`.
        if (item->property("tag").isValid())
            wireShareItem(item, parts, c);
    }
}

void FileMenuCommands::wireShareItem(QAction* item, WindowParts& parts, Controller& c)
{
    wirePart(
        parts, c, item, [&exports = parts.exports](QObject* sender) { exports.share(shareSenderOf(sender)); },
        menuRule::share);
}

void EditMenuCommands::wire(Ui::MainWindow& ui, WindowParts& parts, Controller& c)
{
    wirePart(
        parts, c, ui.actionCopy, [&exports = parts.exports](QObject*) { exports.copy(); }, menuRule::drawing);
}

void ImageMenuCommands::wire(Ui::MainWindow& ui, WindowParts& parts, Controller& c)
{
    // Lighter and Darker run the same command; the action passed as sender is all that tells it
    // which way to step.
    wireSetting(parts, c, ui.actionLighter, &SettingChanges::didChangeBrightness, menuRule::brightnessStep);
    wireSetting(parts, c, ui.actionDarker, &SettingChanges::didChangeBrightness, menuRule::brightnessStep);
    for (QAction* item : {ui.actionFrameNone, ui.actionFrameFixed, ui.actionFrameRandom})
        wireFrame(item, parts, c);
    wireSetting(parts, c, ui.actionColor, &SettingChanges::enableColor, menuRule::colour);
    wireSetting(parts, c, ui.actionTransparent, &SettingChanges::didChangeBackground, menuRule::background);
}

void ImageMenuCommands::wireFrame(QAction* item, WindowParts& parts, Controller& c)
{
    wireSetting(parts, c, item, &SettingChanges::didChangeFrame, menuRule::frame);
}

void ImageMenuCommands::wireOutline(QAction* item, WindowParts& parts, Controller& c)
{
    wireSetting(parts, c, item, &SettingChanges::didChangeOutline, menuRule::outline);
}

void ImageMenuCommands::wireStrokes(QAction* item, WindowParts& parts, Controller& c)
{
    wireSetting(parts, c, item, &SettingChanges::didChangeStrokes, menuRule::strokes);
}

void ViewMenuCommands::wire(Ui::MainWindow& ui, WindowParts& parts, Controller& c)
{
    for (QAction* item : {ui.actionZoomIn, ui.actionZoomOut, ui.actionActualSize, ui.actionZoomToFit})
        wirePart(parts, c, item, zoom(parts), menuRule::image);
    wirePart(parts, c, ui.actionRotate, rotate(parts), menuRule::image);
    // The tool actions share one handler too, and the tag of the one triggered is the mode to
    // switch to.
    for (QAction* item : {ui.actionToolMove, ui.actionToolSelect, ui.actionToolCrop, ui.actionToolRotate,
                          ui.actionToolAnnotate, ui.actionToolMaskBrush})
        wirePart(
            parts, c, item, [&tools = parts.tools](QObject* sender) { tools.switchToolMode(tagOf(sender)); },
            menuRule::plain);
}

void HelpMenuCommands::wire(Ui::MainWindow& ui, WindowParts& parts, Controller& c)
{
    wirePart(
        parts, c, ui.actionWebsite, [&exports = parts.exports](QObject*) { exports.openWebsite(); }, menuRule::plain);
}

void ToolbarCommands::wire(Ui::MainWindow& ui, WindowParts& parts, Controller& c)
{
    wirePart(parts, c, ui.toolOpen, open(parts, c), toolbarRule::plain);
    wirePart(parts, c, ui.toolSave, save(parts), toolbarRule::drawing);
    // `senderView` finds the button at the moment of the click, to give the share menu a view to
    // belong to.
    wirePart(
        parts, c, ui.toolShare,
        [&exports = parts.exports](QObject* sender) { exports.popupShareMenu(senderView(sender)); },
        toolbarRule::drawing);
    for (QAction* item : {ui.toolZoomOut, ui.toolZoomIn, ui.toolZoomToFit})
        wirePart(parts, c, item, zoom(parts), toolbarRule::image);
    wirePart(parts, c, ui.toolRotate, rotate(parts), toolbarRule::image);
    wirePart(
        parts, c, ui.toolSelect,
        [&tools = parts.tools, &c](QObject*) {
            // Toggle first, then validate: the other way round, the actions would be validated
            // against the tool mode from before the click.
            tools.toggleSelectTool();
            c.validateActions();
        },
        toolbarRule::selectTool);
}

void ToolbarCommands::wireOwnItem(QAction* item, CommandTable& commands, Controller& c)
{
    // The empty handler leaves the work to the item's own; the entry is there for the rule.
    commands.add(item, &c, {}, toolbarRule::plain);
}

} // namespace strakel
