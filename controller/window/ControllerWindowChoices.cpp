#include "controller/window/ControllerWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>
#include <QToolButton>

#include "controller/window/ControllerRules.h"
#include "controller/window/MenuCommands.h"
#include "ui_MainWindow.h"

// The window's choices made in code rather than in the layout: the frame,
// outline and stroke radio items, and the tool rail with its status hint.

namespace strakel {

// The frame menu and the panel's list offer the same choices, from one table.
void ControllerWindow::buildFrameChoices(WindowParts& parts)
{
    Ui::MainWindow& ui = *ui_;
    frameGroup_ = new QActionGroup(this);
    frameGroup_->setExclusive(true);
    for (QAction* fixed : {ui.actionFrameNone, ui.actionFrameFixed, ui.actionFrameRandom})
        frameGroup_->addAction(fixed);
    QAction* before = nullptr; // the item after "Random Frame"
    const QList<QAction*> items = ui.menuImage->actions();
    const qsizetype random = items.indexOf(ui.actionFrameRandom);
    if (random >= 0 && random + 1 < items.size())
        before = items[random + 1];
    ui.frameCombo->clear();
    for (const FrameChoice& choice : frameChoices()) {
        ui.frameCombo->addItem(tr(choice.title));
        if (choice.frameType < kFirstPaperFrameType)
            continue; // in the layout already
        auto* item = new QAction(tr(choice.title), this);
        item->setObjectName(QStringLiteral("actionFrame%1").arg(choice.frameType));
        item->setCheckable(true);
        item->setProperty("tag", choice.frameType);
        ImageMenuCommands::wireFrame(item, parts, controller_);
        ui.menuImage->insertAction(before, item);
        frameGroup_->addAction(item);
    }
}

// Image ▸ Outlines offers a few strengths as radio items; the panel's
// slider takes any percent, and between the items none is checked.
void ControllerWindow::buildOutlineChoices(WindowParts& parts)
{
    outlineGroup_ = new QActionGroup(this);
    outlineGroup_->setExclusive(true);
    for (const OutlineChoice& choice : outlineChoices()) {
        auto* item = new QAction(tr(choice.title), this);
        item->setObjectName(QStringLiteral("actionOutline%1").arg(choice.percent));
        item->setCheckable(true);
        item->setProperty("tag", choice.percent);
        ImageMenuCommands::wireOutline(item, parts, controller_);
        ui_->menuOutlines->addAction(item);
        outlineGroup_->addAction(item);
    }
}

// Image ▸ Strokes: straight hatching, or strokes that follow the form (tag 1).
void ControllerWindow::buildStrokeChoices(WindowParts& parts)
{
    strokeGroup_ = new QActionGroup(this);
    strokeGroup_->setExclusive(true);
    const std::pair<const char*, const char*> choices[] = {{"actionStrokesStraight", QT_TR_NOOP("Straight")},
                                                           {"actionStrokesFollowForm", QT_TR_NOOP("Follow Form")}};
    int tag = 0;
    for (const auto& [name, title] : choices) {
        auto* item = new QAction(tr(title), this);
        item->setObjectName(QLatin1String(name));
        item->setCheckable(true);
        item->setProperty("tag", tag++);
        ImageMenuCommands::wireStrokes(item, parts, controller_);
        ui_->menuStrokes->addAction(item);
        strokeGroup_->addAction(item);
    }
}

// The rail under TOOLS holds every tool of the View menu; the menu items
// are radio items, and both show the viewer's current tool.
void ControllerWindow::buildToolRail()
{
    Ui::MainWindow& ui = *ui_;
    toolGroup_ = new QActionGroup(this);
    toolGroup_->setExclusive(true);
    const std::pair<QToolButton*, QAction*> rail[] = {
        {ui.railMove, ui.actionToolMove},         {ui.selectSeg, ui.actionToolSelect},
        {ui.railCrop, ui.actionToolCrop},         {ui.railRotate, ui.actionToolRotate},
        {ui.railAnnotate, ui.actionToolAnnotate}, {ui.railMaskBrush, ui.actionToolMaskBrush},
    };
    for (const auto& [button, action] : rail) {
        toolGroup_->addAction(action);
        action->setToolTip(withShortcut(action->toolTip(), action->shortcut()));
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // A widget of the status bar rather than a message: hovering a menu
    // clears messages, and the hint must stay while its tool is on.
    toolHint_ = new QLabel;
    toolHint_->setObjectName(QStringLiteral("toolHint"));
    statusBar()->addWidget(toolHint_);
    toolHint_->hide();
    connect(ui.imageView, &ImageViewer::rotationDragged, this, [this](double degrees, bool finished) {
        if (finished)
            showToolMode();
        else
            toolHint_->setText(tr("Turning the drawing by %1°; release to keep it.").arg(QLocale().toString(degrees, 'f', 1)));
    });
}

// What the tool in hand does, in the status bar, while it is in hand.
QString ControllerWindow::toolHint(ImageViewer::ToolMode mode)
{
    switch (mode) {
    case ImageViewer::ToolMode::Crop:
        return tr("Crop: drag a rectangle over the drawing, then press Enter or double-click inside it.");
    case ImageViewer::ToolMode::Rotate:
        return tr("Rotate: drag around the centre to turn the drawing; Shift snaps to 15°.");
    case ImageViewer::ToolMode::Annotate:
        return tr("Pen: draw on the drawing. The lines stay through every redraw and are saved with it; "
                  "colour and width are in View ▸ Pen.");
    case ImageViewer::ToolMode::MaskBrush:
        return tr("Mask brush: paint a green highlight to mark parts of the drawing while you look at it. "
                  "It is shown here only: never saved, copied or shared.");
    case ImageViewer::ToolMode::Move:
    case ImageViewer::ToolMode::Select: break;
    }
    return {};
}

void ControllerWindow::showToolMode()
{
    const auto mode = ui_->imageView->currentToolMode();
    for (QAction* action : toolGroup_->actions()) {
        if (action->property("tag").toInt() == static_cast<int>(mode))
            action->setChecked(true);
    }
    const QString hint = toolHint(mode);
    toolHint_->setText(hint);
    toolHint_->setVisible(!hint.isEmpty());
}

} // namespace strakel
