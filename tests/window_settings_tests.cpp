// The drawing settings through the window: the controls, the menus and
// their checks, what is remembered between runs, settings files and the
// desktop commands.

#include "support/DrivenWindow.h"

#include <QTest>

#include "controller/window/OpenedPhotos.h"
#include "controller/window/ToolbarLook.h"
#include "controller/window/batch/BatchDialog.h"

// --------------------------------------------------------- settings and menus

TEST(Settings, TheFrameMenuNamesEveryPaperFrameAndTheChoiceIsWhatIsSaved)
{
    // The window is driven through its real actions and controls, and the results are read from
    // the image the viewer holds and from a file written to disk. A menu item's place in this list
    // is its frame type number, so frames[5] must give frameType() 5.
    App app;
    WindowParts& p = app.parts;
    QList<QAction*> frames;
    for (QAction* action : app.ui.menuImage->actions()) {
        if (action->objectName().startsWith("actionFrame"))
            frames << action;
    }
    // Stops the test here if the count is off, because the lines below index the list up to
    // frames[10].
    ASSERT_EQ(frames.size(), 11);
    EXPECT_EQ(app.ui.frameCombo->count(), 11);
    EXPECT_EQ(frames[3]->text(), "Ragged Brush");
    EXPECT_EQ(frames[10]->text(), "Eraser Smudges");
    ASSERT_NE(frames[0]->actionGroup(), nullptr);
    EXPECT_TRUE(frames[0]->actionGroup()->isExclusive()) << "radio items";

    ASSERT_TRUE(p.intake.openImageData(solid(64, 48)));
    app.settle();
    // Nothing is settled between this trigger and the reading of the image, so the new frame has
    // to be in the viewer's picture by the time the trigger returns.
    frames[5]->trigger();
    EXPECT_EQ(p.settingChanges.frameType(), 5);
    EXPECT_EQ(app.ui.frameCombo->currentIndex(), 5);
    // Checks all the items, not just the chosen one: exactly one may carry the mark, so the item
    // checked before must have lost it.
    for (int i = 0; i < frames.size(); ++i)
        EXPECT_EQ(frames[i]->isChecked(), i == 5) << i;
    const QImage chosen = app.viewer.image().convertToFormat(QImage::Format_ARGB32);
    p.settingChanges.enableColor(app.ui.actionColor);
    // The second call puts the colour back to what it was, which is what allows a comparison with
    // the pixels taken before the two calls.
    p.settingChanges.enableColor(app.ui.actionColor); // two refreshes: a chosen frame, unlike a random one, stays
    EXPECT_EQ(app.viewer.image().convertToFormat(QImage::Format_ARGB32), chosen);
    app.ui.frameCombo->setCurrentIndex(6);
    // Qt sends activated only when the user picks an entry, not when code sets the index, so the
    // test sends it itself after moving the combo box.
    emit app.ui.frameCombo->activated(6);
    EXPECT_EQ(p.settingChanges.frameType(), 6);
    EXPECT_NE(app.viewer.image().convertToFormat(QImage::Format_ARGB32), chosen) << "another frame, other pixels";

    // Going back from frame 6 to frame 5 must bring back exactly the first pixels. The file is
    // then compared with the same image, which works because PNG loses nothing.
    frames[5]->trigger();
    QTemporaryDir dir;
    ImageSaveOptions png(ImageProperties(), "png");
    ASSERT_TRUE(p.exports.saveDrawingAs(dir.filePath("framed.png"), png));
    EXPECT_EQ(QImage(dir.filePath("framed.png")).convertToFormat(QImage::Format_ARGB32), chosen);
}

// Checks the tools from four sides (shortcut, tooltip, rail button, status bar hint), then the
// lists made from them. The first loop needs no photo; the hints are tried with one open.
TEST(Window, ToolsShortcutsAndHelp)
{
    App app;
    // Every tool of the View menu is on the rail, with its key in the tooltip.
    const QList<QAction*> tools = {app.ui.actionToolMove,   app.ui.actionToolSelect,   app.ui.actionToolCrop,
                                   app.ui.actionToolRotate, app.ui.actionToolAnnotate, app.ui.actionToolMaskBrush};
    // A set drops duplicates, so two tools with the same key would leave it smaller than the list
    // of tools.
    QSet<QString> keys;
    for (QAction* tool : tools) {
        SCOPED_TRACE(tool->text().toStdString());
        // The count is of key strokes in the sequence: a tool without a shortcut gives 0, and a
        // chord of two strokes gives 2.
        ASSERT_EQ(tool->shortcut().count(), 1);
        keys.insert(tool->shortcut().toString());
        EXPECT_TRUE(tool->toolTip().endsWith("(" + tool->shortcut().toString() + ")")) << tool->toolTip().toStdString();
        bool onRail = false;
        // A rail button belongs to a tool when the tool is its default action. One match among the
        // buttons is enough, and the result must be put back to false for each tool.
        for (auto* button : app.ui.toolRail->findChildren<QToolButton*>())
            onRail = onRail || button->defaultAction() == tool;
        EXPECT_TRUE(onRail);
        EXPECT_TRUE(tool->isCheckable());
    }
    EXPECT_EQ(keys.size(), tools.size()) << "one key each";
    int selectItems = 0;
    // Each match adds 1 as a bool. The Select tool is itself in this menu, so a second command
    // with that word in its name would make the sum 2.
    for (QAction* item : app.ui.menuView->actions())
        selectItems += item->text().contains("Select", Qt::CaseInsensitive);
    EXPECT_EQ(selectItems, 1) << "one Select command";

    // The tools say what they do (the crop how to finish it, the mask that
    // it never leaves the window), and only while they are in hand.
    ASSERT_TRUE(app.parts.intake.openImageData(solid(64, 48)));
    app.settle();
    auto* hint = app.window.statusBar()->findChild<QLabel*>("toolHint");
    ASSERT_NE(hint, nullptr);
    const std::pair<QAction*, const char*> hints[] = {{app.ui.actionToolCrop, "double-click"},
                                                      {app.ui.actionToolMaskBrush, "never saved"},
                                                      {app.ui.actionToolAnnotate, "saved with it"},
                                                      {app.ui.actionToolRotate, "Shift"}};
    for (const auto& [tool, words] : hints) {
        tool->trigger();
        EXPECT_TRUE(tool->isChecked());
        // isHidden tells whether the label itself was hidden. Unlike isVisible, it does not depend
        // on whether the windows around it are shown.
        EXPECT_FALSE(hint->isHidden()) << words;
        EXPECT_TRUE(hint->text().contains(words)) << hint->text().toStdString();
    }
    // The Move tool has no hint, so choosing it must take away the text the last tool in the loop
    // left.
    app.ui.actionToolMove->trigger();
    EXPECT_TRUE(hint->isHidden());

    // The zoom in the status bar, Ctrl+= as Ctrl++.
    auto* zoom = app.window.statusBar()->findChild<QLabel*>("zoomLabel");
    ASSERT_NE(zoom, nullptr);
    app.ui.actionActualSize->trigger();
    EXPECT_EQ(zoom->text(), "100 %");
    EXPECT_TRUE(app.ui.actionZoomIn->shortcuts().contains(QKeySequence("Ctrl+=")));

    // The shortcut list is made from the menus.
    const QList<ShortcutRow> rows = shortcutRows(app.window.menuBar());
    // A command that is not in the list gives an empty string, so a renamed or missing menu item
    // fails the comparison below instead of ending the loop badly.
    auto row = [&](const QString& command) {
        for (const ShortcutRow& r : rows)
            if (r.command == command)
                return r.shortcut;
        return QString();
    };
    EXPECT_EQ(row(QString::fromUtf8("View \u25b8 Crop Tool")), "C");
    EXPECT_TRUE(row(QString::fromUtf8("View \u25b8 Zoom In")).contains("Ctrl+=")) << row("View").toStdString();
    EXPECT_EQ(row(QString::fromUtf8("File \u25b8 Save…")), "Ctrl+S");
    app.ui.actionShortcuts->trigger();
    auto* table = app.window.findChild<QTableWidget*>("shortcutsTable");
    ASSERT_NE(table, nullptr);
    // The table is compared with the rows made directly from the menu bar, so a row dropped or
    // doubled on the way into the dialog shows as a different count.
    EXPECT_EQ(table->rowCount(), rows.size());

    app.ui.actionAbout->trigger();
    auto* about = app.window.findChild<QLabel*>("aboutText");
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->text().contains(QCoreApplication::applicationVersion()));
    EXPECT_TRUE(about->text().contains(QString::fromUtf8("Copyright \u00a9 2026 The Strakel developers")));
    // Only the lines that start with a dash count as credits, and they lose the dash. Of this text
    // the heading, the blank line and the closing line fall away, and two entries remain in their
    // order.
    EXPECT_EQ(sampleCredits("# Samples\n\n- a.png - by A, CC0.\n- b.png - public domain.\nText.\n"),
              QStringList({"a.png - by A, CC0.", "b.png - public domain."}));
}

// Icons from the theme beside every text (the selection item takes its
// own pictures), and the bar under the picture shows nothing the toolbar
// has, unless the layout's button asks to.
TEST(Window, ToolbarsShowIconsBesideTextAndTheFootRepeatsNothing)
{
    App app;
    EXPECT_EQ(app.ui.mainToolBar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    // This list is used twice: to check the toolbar's own items, and below to decide which buttons
    // under the picture would be repeats.
    const QList<QAction*> top = app.ui.mainToolBar->actions();
    for (const QAction* action : top) {
        if (action->isSeparator())
            continue;
        SCOPED_TRACE(action->objectName().toStdString());
        EXPECT_FALSE(action->text().isEmpty());
        if (action != app.ui.toolSelect) {
            EXPECT_FALSE(action->icon().isNull()) << "the theme's icon or the style's";
        }
    }
    int shown = 0;
    for (QToolButton* button : {app.ui.footZoomOut, app.ui.footZoomIn, app.ui.footFit, app.ui.footActualSize,
                                app.ui.footRotate}) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        // The rule in both directions: a button under the picture is shown exactly when its action
        // is not on the toolbar. Hiding all five would fail as surely as showing a repeat.
        EXPECT_EQ(!button->isHidden(), !top.contains(button->defaultAction()));
        shown += !button->isHidden();
    }
    EXPECT_GE(shown, 4) << "the zoom steps stay under the picture";

    // Rotate is on the toolbar, so it is hidden below unless asked for. Zoom In is not on that
    // toolbar, so it shows without being asked for.
    struct Case {
        const char* item;
        QStringList toolbar;
        bool asked, shows;
    } cases[] = {
        {"toolRotate", {"toolOpen", "toolRotate"}, false, false},
        {"toolRotate", {"toolOpen", "toolRotate"}, true, true},
        {"toolZoomIn", {"toolOpen", "toolRotate"}, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(footShowsItem(QString::fromLatin1(c.item), c.toolbar, c.asked), c.shows) << c.item << c.asked;

    // A name no theme has falls back to what it is given, never to nothing.
    const QIcon fallback = app.window.style()->standardIcon(QStyle::SP_DialogOpenButton);
    // Copies of an icon share their cache key, so equal keys mean that the very fallback came back
    // and not another icon that looks like it.
    EXPECT_EQ(themeIcon(QStringLiteral("strakel-no-such-icon"), fallback).cacheKey(), fallback.cacheKey());
}

// Before a photo: the title names the program and the size label holds no
// placeholder word; Quit works from any window of the program.
TEST(Window, TitleBeforeAPhotoAndQuitFromAnotherWindow)
{
    App app;
    EXPECT_FALSE(app.window.windowTitle().isEmpty());
    EXPECT_EQ(app.window.windowTitle(), QGuiApplication::applicationDisplayName());

    // Having no parent, this widget is a top-level window of its own. It is declared after the
    // app, so it is destroyed before it.
    QWidget other; // as the promotion panel is: a window of its own
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    other.activateWindow();
    other.setFocus();
    // The window system activates a window in its own time. Sending the key before that would not
    // test a shortcut pressed while another window is in front.
    ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &other; }));
    QTest::keyClick(&other, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(waitUntil([&] { return !app.window.isVisible(); })) << "Ctrl+Q closed the main window";
}

// The steps are even in ratio, not in difference. Upwards 1 - b runs 0.853, 0.727, 0.62, 0.529,
// 0.451, 0.385, each about 0.853 times the one before; downwards 1 + b runs 0.858, 0.737 and so on
// to 0.4, each about 0.858 times the one before.
TEST(Settings, BrightnessStepsGoEvenlyThroughWhatTheDrawingShowsAndDisableAtTheEnds)
{
    App app;
    QAction* lighter = app.ui.actionLighter;
    QAction* darker = app.ui.actionDarker;
    const double up[] = {0.147, 0.273, 0.38, 0.471, 0.549, 0.615};
    for (double expected : up) {
        // The item must still be enabled before each of the six steps, and be off after the last
        // one, so it can go off neither early nor late.
        ASSERT_TRUE(lighter->isEnabled()) << "before " << expected;
        app.parts.settingChanges.didChangeBrightness(lighter);
        // An exact comparison of doubles: the stored brightness has to be the same number as the
        // three-decimal literal, with no remainder of the step's arithmetic.
        EXPECT_EQ(app.parts.settingChanges.brightness(), expected);
        // The document holds a float, so the expected value is narrowed in the same way first;
        // 0.147 as a double and as a float are different numbers.
        EXPECT_EQ(app.parts.session.document().sketchPara().adj_brightness, static_cast<float>(expected));
    }
    EXPECT_FALSE(lighter->isEnabled());

    // The downward figures count from zero, so the run starts there and not from 0.615, where the
    // upward run ended.
    app.parts.settingChanges.setBrightness(0.0);
    app.controller.validateActions();
    for (double expected : {-0.142, -0.263, -0.368, -0.457, -0.534, -0.6}) {
        app.parts.settingChanges.didChangeBrightness(darker);
        EXPECT_EQ(app.parts.settingChanges.brightness(), expected);
    }
    EXPECT_FALSE(darker->isEnabled());
    // Each end turns off its own direction only; at the bottom the way up has to be open again.
    EXPECT_TRUE(lighter->isEnabled());
    // Before any photo the render waits.
    EXPECT_TRUE(app.parts.session.scheduler().renderRequest());
    EXPECT_EQ(app.jobs(Kind::Render), 0);
    EXPECT_EQ(app.ui.brightnessSlider->value(), app.ui.brightnessSlider->minimum())
        << "the slider shows the menu's end";
}

// The slider and the menu steps share one range: from any slider position
// the steps stop at the slider's ends, before a photo as after.
TEST(Settings, TheSliderAndTheMenuStepsShareOneBrightnessRange)
{
    App app;
    QSlider* slider = app.ui.brightnessSlider;
    // The ends are taken from the slider's own mapping and not written as numbers, so the test
    // still holds the menu to the slider if the range is changed.
    const double top = brightnessAtSliderPosition(slider->maximum());
    const double bottom = brightnessAtSliderPosition(slider->minimum());
    // Tries each whole slider position, including those that lie between two menu steps. A step
    // from such a place must stop at the end and not go past it.
    for (int start = slider->minimum(); start <= slider->maximum(); ++start) {
        SCOPED_TRACE(start);
        slider->setValue(start);
        // Six steps lead from zero to either end, so about twelve cross the whole range. Twenty
        // leave a reserve, and the surplus triggers fall on a disabled item.
        for (int i = 0; i < 20; ++i)
            app.ui.actionLighter->trigger(); // as Ctrl+L does; a disabled item does nothing
        EXPECT_EQ(app.parts.settingChanges.brightness(), top) << "the steps reach the slider's end";
        // The slider is put back first, so that the way down starts from the same position as the
        // way up did.
        slider->setValue(start);
        for (int i = 0; i < 20; ++i)
            app.ui.actionDarker->trigger();
        EXPECT_EQ(app.parts.settingChanges.brightness(), bottom);
    }
}

// Goes both ways in turn: the settings are changed and the controls read, then the controls are
// changed and the settings read. Each value differs from the one before it, so a connection that
// does nothing would show.
TEST(Settings, ControlsAndPropertiesMoveEachOther)
{
    App app;
    Controller& c = app.controller;
    WindowParts& p = app.parts;
    // Defaults and the window's first state.
    EXPECT_EQ(p.settingChanges.frameType(), 2);
    EXPECT_EQ(p.settingChanges.sizeTenths(), 10);
    EXPECT_EQ(c.sizeLabel(), "Resolution");
    EXPECT_FALSE(p.settingChanges.transparent() || p.settingChanges.color() || p.tools.enableSelect());
    EXPECT_EQ(app.ui.frameCombo->currentIndex(), 2);
    EXPECT_EQ(app.ui.sizeSlider->value(), 10);
    EXPECT_EQ(app.ui.resolutionLabel->text(), "No photo open") << "no placeholder word before a photo";

    // Property to control.
    p.settingChanges.setFrameType(1);
    p.settingChanges.setColor(true);
    p.settingChanges.setTransparent(true);
    p.settingChanges.setSizeTenths(7);
    p.settingChanges.setBrightness(0.4);
    p.settingChanges.setFollowForm(false);
    EXPECT_FALSE(app.ui.followFormCheck->isChecked());
    EXPECT_EQ(app.ui.frameCombo->currentIndex(), 1);
    EXPECT_TRUE(app.ui.colorCheck->isChecked());
    EXPECT_TRUE(app.ui.transparentCheck->isChecked());
    EXPECT_EQ(app.ui.sizeSlider->value(), 7);
    // The gain is 1 / (1 - 0.4) = 1.67. The slider has whole positions only, so it shows the
    // nearest one it has, which need not stand for exactly 0.4.
    EXPECT_EQ(app.ui.brightnessSlider->value(), 6) << "a gain of 1.67, nearest 1.60";

    // Control to property.
    app.ui.colorCheck->setChecked(false);
    app.ui.transparentCheck->setChecked(false);
    app.ui.sizeSlider->setValue(12);
    app.ui.brightnessSlider->setValue(-3);
    app.ui.followFormCheck->setChecked(true);
    EXPECT_TRUE(p.settingChanges.followForm());
    EXPECT_FALSE(p.settingChanges.color());
    EXPECT_FALSE(p.settingChanges.transparent());
    EXPECT_EQ(p.settingChanges.sizeTenths(), 12);
    // Three positions down give -0.205 while three up give 0.212 in a later test: the two halves
    // of the range end at -0.6 and 0.615, so they are not mirror images.
    EXPECT_DOUBLE_EQ(p.settingChanges.brightness(), -0.205);

    // A size without a source does nothing else; a size without pixels is refused.
    EXPECT_FALSE(p.session.scheduler().cacheRequest());
    ASSERT_TRUE(p.intake.openImageData(solid(8, 8)));
    app.settle();
    // One tenth of 8 pixels is 0.8, which is less than a whole pixel. The size is refused, the
    // setting stays at 12, the slider shows 12 and a message gives the reason.
    p.settingChanges.setSizeTenths(1);
    EXPECT_EQ(p.settingChanges.sizeTenths(), 12);
    EXPECT_EQ(app.ui.sizeSlider->value(), 12);
    EXPECT_TRUE(c.lastMessage().contains("no pixels")) << c.lastMessage().toStdString();
}

// The setting commands need the session alone: no controller, no window.
// A refusal comes out as its message and leaves the settings; the change
// the timing log measures from is taken once.
TEST(Settings, TheSettingCommandsWorkOnTheSessionAndSayWhyAChangeIsRefused)
{
    // Made without an App, so nothing here can lean on a window. The two signals below are all
    // that the commands use to speak to the outside in this test.
    WindowParts parts;
    SettingChanges& changes = parts.settingChanges;
    QStringList messages;
    int validations = 0;
    QObject::connect(&changes, &SettingChanges::message, [&](const QString& text) { messages << text; });
    QObject::connect(&changes, &SettingChanges::validationNeeded, [&] { ++validations; });

    DrawingSettings tooStrong = changes.settings();
    // One above the allowed maximum, the smallest step out of range. The whole value is refused:
    // one message, the defaults still in place and no request to validate the menus.
    tooStrong.outline = DrawingSettings::kOutlineRange.maximum + 1;
    EXPECT_FALSE(changes.applySettings(tooStrong));
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(changes.settings(), DrawingSettings{});
    EXPECT_EQ(validations, 0);
    EXPECT_FALSE(changes.takeChangeRequest()) << "a refusal draws nothing, so it times nothing";

    changes.setBrightness(0.3);
    EXPECT_DOUBLE_EQ(parts.session.settings().brightness, 0.3);
    // An accepted change asks for validation once and says nothing, so the message count stays at
    // the 1 left by the refusal.
    EXPECT_EQ(validations, 1);
    EXPECT_EQ(messages.size(), 1);
    // Taking the request also clears it: the first call gives true and the second false. A drawing
    // that no setting caused therefore finds nothing to measure from.
    EXPECT_TRUE(changes.takeChangeRequest());
    EXPECT_FALSE(changes.takeChangeRequest()) << "taken by the drawing that answered it";
}

// A size stepped down by one tenth makes a drawing only a little smaller,
// yet the steps add up: each gives back what the larger drawing needed
// (here the larger engine's block, kept for reuse), once it is shown.
TEST(Settings, ASmallerDrawingGivesTheLargerOnesMemoryBack)
{
    // Declared before the App so that the test's own store is in place when the window's parts are
    // made, and goes away after them.
    OwnSettings own;
    App app;
    WindowParts& p = app.parts;
    p.settingChanges.setSizeTenths(10);
    ASSERT_TRUE(p.intake.openImageData(solid(1000, 700)));
    app.settle();
    p.settingChanges.setSizeTenths(9);
    app.settle();
    // 1000 pixels at nine tenths are 900. This makes sure that the smaller drawing is the one
    // shown before its memory is looked at.
    ASSERT_EQ(app.viewer.sourceImage().width(), 900);
    ASSERT_GT(recycledBufferBytes(), 0u) << "the size-10 engine's block is kept at first";
    // The block is not given back in the same moment the drawing appears, so the test polls until
    // the count reaches zero or the time limit runs out.
    EXPECT_TRUE(waitUntil([] { return recycledBufferBytes() == 0; }, 5000));
}

// An action of the layout left out of the table would be a dead item.
TEST(Window, EveryCommandActionOfTheLayoutIsWired)
{
    App app;
    // The names are written out by hand on purpose: a list gathered from the window would also
    // lose an item that vanished from the layout, and the test would still pass.
    const char* layout[] = {
        "actionOpen", "actionSave", "actionExportForPrint", "actionPrint", "actionShare0", "actionShare1",
        "actionShare2", "actionShare3", "actionShare4", "actionShare5", "actionCopy", "actionLighter",
        "actionDarker", "actionFrameNone", "actionFrameFixed", "actionFrameRandom", "actionColor",
        "actionTransparent", "actionZoomIn", "actionZoomOut", "actionActualSize", "actionZoomToFit",
        "actionRotate", "actionToolMove", "actionToolSelect", "actionToolCrop", "actionToolRotate",
        "actionToolAnnotate", "actionToolMaskBrush", "actionWebsite", "toolOpen", "toolSave", "toolShare",
        "toolZoomOut", "toolZoomIn", "toolZoomToFit", "toolRotate", "toolSelect",
    };
    for (const char* name : layout) {
        QAction* action = app.window.findChild<QAction*>(QLatin1String(name));
        // Looked up by object name. A null result means the layout has no such action, which is
        // reported by name before the pointer is used.
        ASSERT_NE(action, nullptr) << name;
        EXPECT_TRUE(app.parts.commands.contains(action)) << name;
    }
    // And the items made in code: the paper frames, the outline strengths, the stroke kinds.
    int made = 0;
    for (QMenu* menu : {app.ui.menuImage, app.ui.menuOutlines, app.ui.menuStrokes}) {
        for (QAction* action : menu->actions()) {
            const QString name = action->objectName();
            if (!name.startsWith("actionFrame") && !name.startsWith("actionOutline")
                && !name.startsWith("actionStrokes"))
                continue; // Keep This Frame and the like are wired by their own parts
            ++made;
            EXPECT_TRUE(app.parts.commands.contains(action)) << action->objectName().toStdString();
        }
    }
    // Without this total the loops could pass by matching nothing, for example after a change of
    // the name prefixes. Eleven frames, four outline strengths and two stroke kinds make 17.
    EXPECT_EQ(made, 11 + 4 + 2);
}

// One move of a control is one change of the settings, which does its work
// at once: one signal out, one job.
TEST(Settings, OneControlChangeIsOneSettingsChangeAndOneJob)
{
    App app;
    Controller& c = app.controller;
    WindowParts& p = app.parts;
    ASSERT_TRUE(p.intake.openImageData(solid(9, 9))); // at size 1 it would have no pixels
    app.settle();
    // Counts the signals and keeps the last value sent, so one change that arrives as two signals
    // is noticed even if the final settings are right.
    int changes = 0;
    DrawingSettings seen;
    QObject::connect(&p.session, &DrawingSession::settingsChanged, &c,
                     [&](const DrawingSettings& s) { ++changes, seen = s; });
    // Opening the photo has already run jobs, so the counts are taken here and the checks below
    // look at what is added to them.
    const int renders = app.jobs(Kind::Render), rebuilds = app.jobs(Kind::Cache);

    app.ui.brightnessSlider->setValue(3);
    EXPECT_EQ(changes, 1);
    EXPECT_DOUBLE_EQ(seen.brightness, 0.212);
    app.settle();
    EXPECT_EQ(app.jobs(Kind::Render), renders + 1);
    EXPECT_EQ(app.jobs(Kind::Cache), rebuilds) << "brightness needs no rebuild";

    // A whole value at once (as Reset does): one signal, the most work any part needs.
    DrawingSettings next = p.settingChanges.settings();
    next.sizeTenths = 8;
    next.brightness = 0;
    next.color = true;
    EXPECT_TRUE(p.settingChanges.applySettings(next));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(seen, next);
    app.settle();
    EXPECT_EQ(app.jobs(Kind::Cache), rebuilds + 1);
    // One render for the slider's move and one for the whole value, which makes two since the
    // counts were taken.
    EXPECT_EQ(app.jobs(Kind::Render), renders + 2);

    // Refused whole: the size has no pixels, so the brightness stays too.
    DrawingSettings bad = p.settingChanges.settings();
    // One tenth of 9 pixels is 0.9, so the size cannot be used. The brightness of 1.0 is added to
    // show that no part of a refused value gets through.
    bad.sizeTenths = 1;
    bad.brightness = 1.0;
    EXPECT_FALSE(p.settingChanges.applySettings(bad));
    EXPECT_EQ(p.settingChanges.settings(), next);
    // A refusal also sends settingsChanged, although the settings are still those of `next`. A
    // control that the user has already moved needs that signal to return to the old value.
    EXPECT_EQ(changes, 3) << "the controls are put back";
    EXPECT_EQ(app.ui.sizeSlider->value(), 8);
}

// The default frame type is 2, the random one, so its item starts checked. After that the checks
// are read straight after each command, with no further call to validateActions.
TEST(Settings, MenuChecksFollowTheSettings)
{
    App app;
    app.controller.validateActions();
    EXPECT_TRUE(app.ui.actionFrameRandom->isChecked());
    EXPECT_FALSE(app.ui.actionFrameFixed->isChecked());
    EXPECT_FALSE(app.ui.actionFrameNone->isChecked());
    app.parts.settingChanges.didChangeFrame(app.ui.actionFrameNone);
    EXPECT_EQ(app.parts.settingChanges.frameType(), 0);
    EXPECT_TRUE(app.ui.actionFrameNone->isChecked());
    EXPECT_FALSE(app.ui.actionFrameRandom->isChecked());
    app.parts.settingChanges.enableColor(app.ui.actionColor);
    app.parts.settingChanges.didChangeBackground(app.ui.actionTransparent);
    EXPECT_TRUE(app.parts.settingChanges.color() && app.parts.settingChanges.transparent());
    EXPECT_TRUE(app.ui.actionColor->isChecked() && app.ui.actionTransparent->isChecked());

    // Before the first result: image commands off, Open and the promotion item on.
    auto* promo = new QAction(&app.window);
    app.window.addToolbarItem(promo);
    for (QAction* off :
         {app.ui.actionSave, app.ui.actionZoomIn, app.ui.actionRotate, app.ui.toolSelect, app.ui.toolSave})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    EXPECT_TRUE(app.ui.actionOpen->isEnabled());
    EXPECT_TRUE(app.ui.toolOpen->isEnabled());
    EXPECT_TRUE(promo->isEnabled());
    EXPECT_FALSE(app.ui.actionShare2->isEnabled()) << "no sharing service is offered";
}

// The panel's slider and Image ▸ Outlines set one strength and show it both
// ways; a change only renders (the layer comes with the cache job), and the
// strokes reach the drawing shown and saved.
TEST(Settings, TheOutlineSliderAndMenuShareOneStrengthAndOnlyRender)
{
    App app;
    Controller& c = app.controller;
    WindowParts& p = app.parts;
    QSlider* slider = app.ui.outlineSlider;
    QList<QAction*> items;
    for (QAction* action : app.ui.menuOutlines->actions()) {
        if (action->objectName().startsWith("actionOutline"))
            items << action;
    }
    // Stops here if an item is missing, because the items are used by index below: 0 for none and
    // 2 for the default strength.
    ASSERT_EQ(items.size(), 4);
    ASSERT_NE(items[0]->actionGroup(), nullptr);
    EXPECT_TRUE(items[0]->actionGroup()->isExclusive()) << "radio items";
    // Gives the strengths of all the checked items. The list is empty when none is checked, and it
    // would have more than one entry if the items stopped excluding each other.
    const auto checked = [&] {
        QList<int> tags;
        for (QAction* item : items) {
            if (item->isChecked())
                tags << item->property("tag").toInt();
        }
        return tags;
    };
    c.validateActions();
    EXPECT_EQ(p.settingChanges.outline(), DocumentCore::kDefaultOutline);
    EXPECT_EQ(slider->value(), DocumentCore::kDefaultOutline);
    EXPECT_EQ(app.ui.outlineValue->text(), "80 %");
    EXPECT_EQ(checked(), QList<int>{DocumentCore::kDefaultOutline});

    // The same hatching for every render, and no frame: what differs is the strokes.
    p.session.setJobGate([](Kind) {
        std::lock_guard lock(randomGeneratorMutex());
        srandom(7);
    });
    // The default frame is the random one, whose pixels could differ between two renders, so it is
    // switched off before the photo is opened.
    p.settingChanges.didChangeFrame(app.ui.actionFrameNone);
    ASSERT_TRUE(p.intake.openImageData(edged(64, 48)));
    app.settle();
    const int caches = app.jobs(Kind::Cache);
    const int renders = app.jobs(Kind::Render);
    const auto shown = [&] { return matFromImage(app.viewer.image()); };

    items[0]->trigger(); // None
    app.settle();
    EXPECT_EQ(p.settingChanges.outline(), 0);
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(app.ui.outlineValue->text(), "0 %");
    EXPECT_EQ(checked(), QList<int>{0});
    // Kept as the drawing without strokes, to be compared with the one at full strength.
    const cv::Mat none = shown();

    slider->setValue(100);
    app.settle();
    EXPECT_EQ(p.settingChanges.outline(), 100);
    EXPECT_EQ(app.ui.outlineValue->text(), "100 %");
    EXPECT_EQ(checked(), QList<int>{100});
    const cv::Mat strong = shown();
    ASSERT_EQ(strong.size(), none.size());
    EXPECT_GT(cv::norm(strong, none, cv::NORM_INF), 0) << "the strokes reach the drawing";
    // The comparison gives 255 for each channel value that is no lighter than before. The four
    // channels are laid out as one, since countNonZero takes a single channel, and all must count:
    // for 64 x 48 pixels that is 3072 x 4 = 12288.
    const cv::Mat darker = strong <= none;
    EXPECT_EQ(cv::countNonZero(darker.reshape(1)), static_cast<int>(strong.total() * 4)) << "they only darken";
    // Two changes of strength, to 0 and to 100, give two renders.
    EXPECT_EQ(app.jobs(Kind::Render), renders + 2);
    EXPECT_EQ(app.jobs(Kind::Cache), caches) << "the layer is not made again";

    QTemporaryDir dir;
    ASSERT_TRUE(p.exports.saveDrawingAs(dir.filePath("strong.png"), ImageSaveOptions(ImageProperties(), "png")));
    EXPECT_EQ(cv::norm(matFromImage(QImage(dir.filePath("strong.png"))), strong, cv::NORM_INF), 0);

    slider->setValue(55);
    EXPECT_EQ(app.ui.outlineValue->text(), "55 %");
    // No menu item stands for 55, so none is checked; the menu does not mark the nearest one.
    EXPECT_TRUE(checked().isEmpty()) << "between the menu's strengths";
    items[2]->trigger(); // Medium
    EXPECT_EQ(slider->value(), DocumentCore::kDefaultOutline);
    EXPECT_EQ(checked(), QList<int>{DocumentCore::kDefaultOutline});
}

// ------------------------------------------------ remembered and desktop commands

namespace {

// A settings store of the test's own, away from the other tests'.
void sendKey(QWidget* to, QEvent::Type type, int key)
{
    // The event lives on the stack, which is right for sendEvent: it delivers the event before it
    // returns and does not take ownership. Press and release are sent apart, so a test can look at
    // the window while a key is held.
    QKeyEvent event(type, key, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

} // namespace

// Writes a store as an earlier run would have left it, lets the window take the settings from it,
// resets them with a photo open, and at last starts a second window on the same store.
TEST(Remembered, SettingsComeBackAfterTheDefaultsAndResetPutsThemBack)
{
    OwnSettings own;
    {
        // The store is an object in a block of its own, so it is gone before the App opens the
        // same settings. Values are written as strings, and one is no number at all.
        AppSettings stored;
        stored.store().setValue("Drawing/brightness", "0.4");
        stored.store().setValue("Drawing/size", "huge"); // damaged: its default
        stored.store().setValue("Drawing/frame", "1");
        stored.store().setValue("Drawing/transparent", "1");
        stored.store().setValue("Drawing/outline", "40");
    }
    App app;
    WindowParts& p = app.parts;
    // The remembered settings are put in as this object is made; the checks below follow with no
    // other call.
    SessionMemory memory(&app.window, p.appSettings, p.session, p.settingChanges);
    // The exact 0.4 is kept although the slider can only show its nearest position, 6. Setting the
    // slider to match must not write its rounded value back.
    EXPECT_DOUBLE_EQ(p.settingChanges.brightness(), 0.4);
    EXPECT_FLOAT_EQ(p.session.document().sketchPara().adj_brightness, 0.4f);
    EXPECT_EQ(p.settingChanges.sizeTenths(), DrawingSettings::kDefaultSizeTenths);
    EXPECT_EQ(p.settingChanges.frameType(), 1);
    EXPECT_TRUE(p.settingChanges.transparent());
    EXPECT_EQ(app.ui.brightnessSlider->value(), 6) << "the controls show them";
    EXPECT_TRUE(app.ui.transparentCheck->isChecked());
    EXPECT_EQ(p.settingChanges.outline(), 40);
    EXPECT_EQ(app.ui.outlineSlider->value(), 40);

    // No colour was stored, so it starts at the default, off, and one click turns it on. A freshly
    // made AppSettings then has to find it in the store as 1.
    app.ui.colorCheck->click();
    memory.save();
    EXPECT_EQ(AppSettings().store().value("Drawing/color").toDouble(), 1.0);

    // Reset with a photo: one rebuild for the size, the display for the rest.
    QTemporaryDir dir;
    const QString photo = dir.filePath("photo.png");
    ASSERT_TRUE(QImageWriter(photo).write(solid(64, 40)));
    // Set before the photo is opened, so that the reset has to change the size as well and cannot
    // do without a rebuild.
    p.settingChanges.setSizeTenths(5);
    ASSERT_TRUE(p.intake.openFile(photo));
    app.settle();
    const int caches = app.jobs(Kind::Cache);
    app.window.desktopCommands()->settingsCommands().resetAction()->trigger();
    app.settle();
    const DrawingSettings defaults;
    EXPECT_EQ(p.settingChanges.brightness(), defaults.brightness);
    EXPECT_EQ(p.settingChanges.sizeTenths(), defaults.sizeTenths);
    EXPECT_EQ(p.settingChanges.frameType(), defaults.frameType);
    EXPECT_EQ(p.settingChanges.color(), defaults.color);
    EXPECT_EQ(p.settingChanges.transparent(), defaults.transparent);
    EXPECT_EQ(p.settingChanges.outline(), defaults.outline);
    EXPECT_EQ(app.ui.outlineSlider->value(), defaults.outline);
    // One rebuild for the whole reset, although size, brightness, frame, colour, background and
    // outline all change at once.
    EXPECT_EQ(app.jobs(Kind::Cache), caches + 1);
    EXPECT_EQ(app.viewer.sourceImage().size(), app.rasterSize());

    // The window's place comes back too, and the last outline strength.
    app.window.resize(900, 700);
    // A strength that is neither the default nor the 40 stored at the start, so finding 30 in the
    // next window proves that this save was read.
    app.ui.outlineSlider->setValue(30);
    app.settle();
    memory.save();
    // The second window is made while the test's store is still in place, and its own memory
    // object reads what the first one saved.
    App next;
    SessionMemory again(&next.window, next.parts.appSettings, next.parts.session, next.parts.settingChanges);
    EXPECT_EQ(next.window.size(), QSize(900, 700));
    EXPECT_EQ(next.parts.settingChanges.sizeTenths(), defaults.sizeTenths);
    EXPECT_EQ(next.parts.settingChanges.outline(), 30);
    EXPECT_EQ(next.ui.outlineSlider->value(), 30);
}

namespace {

// Triggers `action` and chooses `path` in the file dialog it opens.
void chooseInDialog(App& app, QAction* action, const QString& path)
{
    // The dialog does not block: the trigger returns with it open, which is what lets the test go
    // on and play the user.
    action->trigger();
    // Dialogs from earlier calls may still be children of the window, so the search takes a
    // visible one. The pointer stays null if there is none, and the assertion then ends this
    // helper but not the test that called it.
    QFileDialog* dialog = nullptr;
    for (QFileDialog* d : app.window.findChildren<QFileDialog*>())
        dialog = d->isVisible() ? d : dialog;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    // Sends the signal the user's choice would send, so the path reaches the command without any
    // clicking. Closing the dialog comes afterwards, and keeps it from being found as visible in
    // the next call.
    emit dialog->fileSelected(path);
    dialog->reject();
}

} // namespace

// The drawing the window saves is the one strakel-render draws from the
// settings file the window saved with it, byte for byte: the photo's
// hatching variants and the random frame shown go into the file. A ramp
// through every tone level shows each level's variant.
TEST(Remembered, StrakelRenderDrawsTheWindowsDrawingFromItsSettingsFile)
{
    OwnSettings own;
    App app;
    WindowParts& p = app.parts;
    QTemporaryDir dir;
    QImage ramp(256, 40, QImage::Format_RGB32);
    // Red rises with x and blue falls with it, while green shifts by three per row and wraps
    // round. At x = 250, y = 4 the green is 262 % 256 = 6.
    for (int y = 0; y < ramp.height(); ++y)
        for (int x = 0; x < ramp.width(); ++x)
            ramp.setPixel(x, y, qRgb(x, (x + 3 * y) % 256, 255 - x));
    const QString photo = dir.filePath("ramp.png");
    ASSERT_TRUE(QImageWriter(photo).write(ramp));
    ASSERT_TRUE(p.intake.openFile(photo));
    app.settle();

    // Builds the brightness through the same stepping function for both directions, 0 for up and 1
    // for down. Three steps up give the 0.38 expected in the file.
    auto menuSteps = [](int up, int down) {
        double brightness = 0;
        for (int i = 0; i < up; ++i)
            brightness = steppedBrightness(brightness, 0);
        for (int i = 0; i < down; ++i)
            brightness = steppedBrightness(brightness, 1);
        return brightness;
    };
    struct Case {
        int frameType;
        double brightness;
        bool color;
        // The line break at the end belongs to the check: it makes "brightness = 0" match a plain
        // zero and not the start of 0.38 or of a tiny remainder.
        const char* line; // in the settings file
    } cases[] = {
        {1, 0, false, "frame = fixed\n"},
        {2, menuSteps(3, 0), true, "brightness = 0.38\n"},
        {2, 0.2 + 0.2 + 0.2 - 0.2 - 0.2 - 0.2, false, "brightness = 0\n"}, // 5.551115123125783e-17 in the window
        {7, menuSteps(0, 2), false, "frame = corner fades\n"},
    };
    int n = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        // Starts from the current settings, so size and outline stay the same for all the cases.
        DrawingSettings settings = p.settingChanges.settings();
        settings.frameType = k.frameType;
        settings.brightness = k.brightness;
        settings.color = k.color;
        ASSERT_TRUE(p.settingChanges.applySettings(settings));
        app.settle();
        const QString file = dir.filePath(QStringLiteral("look%1.strakel-settings").arg(n));
        const QString saved = dir.filePath(QStringLiteral("window%1.png").arg(n));
        // The number goes up only here, after the other two names were made, so the three files of
        // a case share it.
        const QString drawn = dir.filePath(QStringLiteral("cli%1.png").arg(n++));
        chooseInDialog(app, app.window.desktopCommands()->settingsCommands().saveSettingsAction(), file);
        ASSERT_TRUE(p.exports.saveDrawingAs(saved, ImageSaveOptions(ImageProperties(), "png")));

        QFile text(file);
        ASSERT_TRUE(text.open(QIODevice::ReadOnly));
        const QByteArray lines = text.readAll();
        EXPECT_TRUE(lines.contains(k.line)) << lines.toStdString();
        EXPECT_TRUE(lines.contains("\nseed = ")) << lines.toStdString();
        // Compares two truths, so the line must be there for the random frame and must be absent
        // for a fixed or named one.
        EXPECT_EQ(lines.contains("\nrandom frame = "), k.frameType == 2) << lines.toStdString();

        QProcess cli;
        // The tool gets the photo and the settings file and nothing else, so whatever the drawing
        // depends on has to be in one of them.
        cli.start(STRAKEL_RENDER, {"--settings", file, "-o", drawn, photo});
        ASSERT_TRUE(cli.waitForFinished(60000));
        ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        // Both files are brought to one pixel format, because images read from disk may come in
        // different formats and QImage counts those as unequal.
        const QImage window = QImage(saved).convertToFormat(QImage::Format_RGBA8888);
        // Two files that could not be read would both give null images and compare as equal, so
        // the window's own is checked first.
        ASSERT_FALSE(window.isNull());
        EXPECT_EQ(QImage(drawn).convertToFormat(QImage::Format_RGBA8888), window);
    }
}

// File ▸ Save and Load Drawing Settings: the file holds the settings, loading
// is one step of the history, and a file that cannot be used changes nothing.
TEST(Remembered, DrawingSettingsFilesAreSavedAndLoadedAsOneStep)
{
    OwnSettings own;
    App app;
    Controller& c = app.controller;
    WindowParts& p = app.parts;
    QTemporaryDir dir;
    auto chooseFile = [&](QAction* action, const QString& path) { chooseInDialog(app, action, path); };
    // Three fields away from their defaults, so that loading and undoing can each be seen to move
    // them together.
    DrawingSettings tuned;
    tuned.outline = 40;
    tuned.frameType = 5;
    tuned.color = true;
    ASSERT_TRUE(p.settingChanges.applySettings(tuned));
    const QString file = dir.filePath("mine.strakel-settings");
    chooseFile(app.window.desktopCommands()->settingsCommands().saveSettingsAction(), file);
    EXPECT_EQ(readDrawingSettingsFile(file).settings, tuned);
    EXPECT_TRUE(c.lastNotice().contains("“mine.strakel-settings”")) << c.lastNotice().toStdString();
    EXPECT_EQ(p.appSettings.lastSettingsFolder(), dir.path());

    // Puts the defaults back, so the load has something to change and its undo has a known state
    // to return to.
    ASSERT_TRUE(p.settingChanges.applySettings(DrawingSettings{}));
    QAction* load = app.window.desktopCommands()->settingsCommands().loadSettingsAction();
    chooseFile(load, file);
    EXPECT_EQ(p.settingChanges.settings(), tuned);
    EXPECT_EQ(app.ui.outlineSlider->value(), 40) << "the controls show them";
    // The ampersand marks a keyboard mnemonic and is no part of the wording, so it is taken out
    // before comparing.
    EXPECT_EQ(p.edits.undoAction()->text().remove('&'), "Undo Load Drawing Settings");
    // A single undo must return all three fields; a load recorded field by field would leave some
    // of them behind.
    p.edits.undoAction()->trigger();
    EXPECT_EQ(p.settingChanges.settings(), DrawingSettings{});

    // The file is closed as the lambda ends, so its text is on disk before the load is triggered
    // with the returned name.
    auto write = [&](const char* name, const QByteArray& text) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return f.fileName();
    };
    // The outline of 20 is valid by itself and stands before the bad size. It must still not be
    // applied, so the file has to be checked whole before anything is set.
    chooseFile(load, write("bad.strakel-settings", "format = 1.0\noutline = 20\nsize = 99\n"));
    EXPECT_EQ(p.settingChanges.settings(), DrawingSettings{}) << "nothing of a damaged file is applied";
    EXPECT_TRUE(c.lastMessage().contains("“size” must be a whole number from 1 to 30"))
        << c.lastMessage().toStdString();
    // A later format with an unknown key is still usable: the outline is applied, and the unknown
    // name is told as a notice and not as a refusal.
    chooseFile(load, write("later.strakel-settings", "format = 1.3\noutline = 20\nsparkle = 1\n"));
    EXPECT_EQ(p.settingChanges.settings().outline, 20);
    EXPECT_TRUE(c.lastNotice().contains("ignored: sparkle")) << c.lastNotice().toStdString();
}

// Follows the list through its life: two photos opened, one deleted on disk, the older one opened
// again, then all cleared.
TEST(Remembered, OpenRecentListsPhotosOpenedFromFiles)
{
    OwnSettings own;
    App app;
    RecentPhotos& recent = app.window.desktopCommands()->recentPhotos();
    QTemporaryDir dir;
    const QString first = dir.filePath("first.png"), second = dir.filePath("second.png");
    ASSERT_TRUE(QImageWriter(first).write(solid(30, 20)));
    ASSERT_TRUE(QImageWriter(second).write(solid(30, 20)));
    ASSERT_TRUE(app.parts.intake.openFile(first));
    ASSERT_TRUE(app.parts.intake.openFile(second));
    ASSERT_TRUE(app.parts.intake.openImageData(solid(10, 10))); // image data: not a recent file
    app.settle();
    EXPECT_EQ(AppSettings().lastOpenFolder(), QFileInfo(first).absolutePath());

    // Rebuilds the menu before reading it, so that each call sees the files as they are now. A
    // separator becomes a dash and a disabled item gets a mark, which lets one list comparison
    // check order, text and state.
    auto titles = [&] {
        recent.rebuildMenu();
        QStringList seen;
        for (QAction* item : recent.menu()->actions())
            seen << (item->isSeparator() ? QStringLiteral("-") : item->text() + (item->isEnabled() ? "" : " (off)"));
        return seen;
    };
    // The photo opened last stands first, and the numbers follow the position and not the photo.
    EXPECT_EQ(titles(), (QStringList{"&1 second.png", "&2 first.png", "-", "Clear Menu"}));
    // A file that has gone keeps its place in the list but cannot be chosen.
    QFile::remove(second);
    EXPECT_EQ(titles(), (QStringList{"&1 second.png (off)", "&2 first.png", "-", "Clear Menu"}));

    // Index 1 is first.png in the menu just rebuilt. Opening it again moves it to the top.
    recent.menu()->actions()[1]->trigger(); // first.png again
    app.settle();
    EXPECT_EQ(app.parts.session.document().representedFilename(), first);
    EXPECT_EQ(titles().first(), "&1 first.png");

    recent.clearAction()->trigger();
    EXPECT_EQ(titles(), (QStringList{"-", "Clear Menu (off)"}));
}

// Compares what is painted on the screen before, during and after the photo is shown, and checks
// that neither the view nor the job counts move.
TEST(Compare, ShowsThePhotoInTheDrawingsPlaceWithoutAJob)
{
    App app;
    PhotoComparison& comparison = app.window.desktopCommands()->comparison();
    QAction* toggle = comparison.action();
    EXPECT_FALSE(toggle->isEnabled()) << "nothing to compare before a drawing";
    EXPECT_TRUE(app.ui.mainToolBar->actions().contains(toggle));

    const QColor red(220, 20, 20);
    ASSERT_TRUE(app.parts.intake.openImageData(solid(120, 80, red)));
    app.settle();
    ASSERT_TRUE(toggle->isEnabled());
    // Zoom and rotation are moved away from their starting values, because a view that was reset
    // by the toggle could otherwise not be told from one that was kept.
    app.viewer.setZoomFactor(3.0);
    app.viewer.rotateImageRight();
    app.viewer.viewportModel(); // settle geometry
    const double zoom = app.viewer.zoomFactor();
    const double rotation = app.viewer.rotationAngle();
    const QPointF scroll = app.viewer.viewportModel().scroll();
    const int caches = app.jobs(Kind::Cache), renders = app.jobs(Kind::Render);
    // Grabs the painted widget instead of asking for the viewer's image, which stays the drawing
    // even while the photo is shown.
    auto centre = [&] {
        const QImage shot = app.viewer.viewport()->grab().toImage();
        return shot.pixelColor(shot.width() / 2, shot.height() / 2);
    };
    const QColor drawing = centre();
    // Adds up how far red and green are from the photo's colour. White gives 35 + 235 = 270, well
    // above the limit of 30.
    const auto far = [&](QColor a) { return std::abs(a.red() - red.red()) + std::abs(a.green() - red.green()) > 30; };
    // If drawing and photo had the same colour at the centre, the checks after the toggle would
    // pass without proving anything.
    ASSERT_TRUE(far(drawing)) << "the drawing must not look like the photo here: " << drawing.name().toStdString();

    toggle->trigger();
    EXPECT_TRUE(app.viewer.showsComparison());
    QColor shown = centre();
    // A few levels of tolerance are left for the painting, far less than the gap that was asked of
    // the drawing.
    EXPECT_NEAR(shown.red(), red.red(), 3);
    EXPECT_NEAR(shown.green(), red.green(), 3);
    EXPECT_EQ(app.viewer.zoomFactor(), zoom);
    EXPECT_EQ(app.viewer.rotationAngle(), rotation);
    EXPECT_EQ(app.viewer.viewportModel().scroll(), scroll);
    // The photo is 120 x 80 and was turned by a right angle, so the drawing is 80 x 120.
    EXPECT_EQ(app.viewer.image().size(), QSize(80, 120)) << "saving still takes the drawing";
    toggle->trigger();
    EXPECT_EQ(centre(), drawing);

    // Held with the backslash, wherever the focus is in the window.
    sendKey(app.ui.brightnessSlider, QEvent::KeyPress, Qt::Key_Backslash);
    EXPECT_TRUE(app.viewer.showsComparison());
    sendKey(app.ui.brightnessSlider, QEvent::KeyRelease, Qt::Key_Backslash);
    EXPECT_FALSE(app.viewer.showsComparison());
    app.settle();
    EXPECT_EQ(app.jobs(Kind::Cache), caches);
    EXPECT_EQ(app.jobs(Kind::Render), renders);
}

// Changing to full screen and back is up to the window system, so each change is waited for before
// anything is measured or another key is sent.
TEST(FullScreen, FitsAFittedDrawingKeepsTheUsersZoomAndEscAlwaysLeaves)
{
    App app;
    QAction* full = app.window.desktopCommands()->fullScreen().action();
    EXPECT_TRUE(full->shortcuts().contains(QKeySequence(Qt::Key_F11)));
    ASSERT_TRUE(app.parts.intake.openImageData(solid(60, 40)));
    app.settle();

    // A drawing shown whole (as a new photo's is) fills the screen.
    full->trigger();
    ASSERT_TRUE(waitUntil([&] { return app.window.isFullScreen(); }));
    // The zoom follows once the viewer has its new size, so it is waited for separately. A 60 x 40
    // drawing that still stood at 100 % would not pass 1.5.
    ASSERT_TRUE(waitUntil([&] { return app.viewer.zoomFactor() > 1.5; }));
    EXPECT_NEAR(app.viewer.zoomFactor(), app.viewer.viewportModel().fitZoom(), 1e-9);
    EXPECT_TRUE(app.ui.mainToolBar->isVisible());
    EXPECT_TRUE(full->text().contains("Leave"));

    // Esc at the viewer: a selection is cancelled first, then full screen is left.
    app.viewer.setSelection(QRect(2, 2, 10, 10));
    // The first press is used up by the selection, so the window must still be full screen after
    // it; the second press is the one that leaves.
    sendKey(&app.viewer, QEvent::KeyPress, Qt::Key_Escape);
    EXPECT_TRUE(app.viewer.selection().isEmpty());
    EXPECT_TRUE(app.window.isFullScreen());
    sendKey(&app.viewer, QEvent::KeyPress, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !app.window.isFullScreen(); }));
    EXPECT_TRUE(full->text().contains("Enter"));
    EXPECT_TRUE(waitUntil([&] { return app.viewer.zoomFactor() == 1.0; }))
        << "back in the window the small drawing is at 100 %, not enlarged: " << app.viewer.zoomFactor();

    // A zoom the user chose stays through full screen and back.
    app.viewer.setZoomFactor(2.0);
    full->trigger();
    ASSERT_TRUE(waitUntil([&] { return app.window.isFullScreen(); }));
    EXPECT_DOUBLE_EQ(app.viewer.zoomFactor(), 2.0);
    sendKey(&app.viewer, QEvent::KeyPress, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !app.window.isFullScreen(); }));
    EXPECT_DOUBLE_EQ(app.viewer.zoomFactor(), 2.0);

    // Esc leaves wherever the keyboard is, every time.
    QWidget* focused[] = {&app.viewer, app.ui.brightnessSlider, app.ui.frameCombo, app.ui.colorCheck, &app.window};
    for (int round = 0; round < 20; ++round) {
        full->trigger();
        ASSERT_TRUE(waitUntil([&] { return app.window.isFullScreen(); })) << round;
        sendKey(focused[round % 5], QEvent::KeyPress, Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return !app.window.isFullScreen(); })) << round;
    }
}

// Photos named at start: the window opens the first, and when there are
// more (or restored work holds the window) all are offered to Draw Many
// Photos, each once.
TEST(ManyPhotos, EveryPhotoNamedAtStartIsShownOrOffered)
{
    // Arguments are taken relative to /home/u, so a.jpg, ./a.jpg and /home/u/a.jpg are one photo,
    // listed as first written. One photo left over offers nothing, unless the window is taken:
    // then it goes to the offer instead.
    struct Case {
        QStringList arguments;
        bool windowTaken;
        const char* window;
        QStringList many;
    } cases[] = {
        {{}, false, "", {}},
        {{"a.jpg"}, false, "a.jpg", {}},
        {{"a.jpg", "b.png"}, false, "a.jpg", {"a.jpg", "b.png"}},
        {{"a.jpg", "./a.jpg", "/home/u/a.jpg", "b.png"}, false, "a.jpg", {"a.jpg", "b.png"}},
        {{"a.jpg", "a.jpg"}, false, "a.jpg", {}},
        {{"a.jpg"}, true, "", {"a.jpg"}},
        {{"", "b.png"}, false, "b.png", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString() + (c.windowTaken ? " (restored)" : ""));
        const OpenedPhotos opened = sortOpenedPhotos(c.arguments, QStringLiteral("/home/u"), c.windowTaken);
        EXPECT_EQ(opened.window, QString::fromLatin1(c.window));
        EXPECT_EQ(opened.many, c.many);
    }
    EXPECT_TRUE(drawManyDetails(3, QStringLiteral("a.jpg")).contains("“a.jpg”"));
    EXPECT_EQ(drawManyQuestion(3), "Draw all 3 photos?");
    EXPECT_EQ(drawManyQuestion(2), "Draw both photos?");

    App app;
    DrawManyPhotos& drawMany = app.window.desktopCommands()->drawMany();
    QTemporaryDir photos;
    const QStringList named{photos.filePath("a.png"), photos.filePath("b.png"), photos.filePath("c.png")};
    int asked = 0;
    // Stands in for the question box, so no dialog has to be answered. It checks what the user
    // would be asked and returns false, as Not Now does.
    drawMany.setManyPhotosPrompt([&](QWidget*, int count, const QString& shown) {
        ++asked;
        EXPECT_EQ(count, 3);
        EXPECT_EQ(shown, "a.png");
        return false;
    });
    drawMany.offerToDrawMany(named, QStringLiteral("a.png"));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(!drawMany.batchDialog()->isVisible()) << "Not Now opens nothing";

    // The same offer again with yes as the answer, to show that the dialog opens because of the
    // answer and not because of the offer.
    drawMany.setManyPhotosPrompt([&](QWidget*, int, const QString&) { return true; });
    drawMany.offerToDrawMany(named, QStringLiteral("a.png"));
    BatchDialog* dialog = drawMany.batchDialog();
    EXPECT_TRUE(waitUntil([&] { return dialog->isVisible(); }));
    EXPECT_EQ(dialog->choices().inputs, named) << "the dialog starts with every photo chosen";
    dialog->hide();
}

// The questions asked at start and before work is lost have a title and
// are application-modal: a window-modal box gets no title bar and cannot be
// moved on some desktops.
TEST(Window, QuestionsHaveATitleAndCanBeMoved)
{
    App app;
    // The default is NonModal, so an entry that was never filled in fails the check at the end
    // instead of passing unseen.
    struct Seen {
        QString title;
        Qt::WindowModality modality = Qt::NonModal;
    };
    // The question blocks its caller, so the timer has to be set before the question is asked. It
    // fires inside the box's own event loop, notes title and modality, and rejects the box so that
    // the call can return.
    auto look = [](Seen& seen) {
        QTimer::singleShot(0, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = {box->windowTitle(), box->windowModality()};
            box->reject();
        });
    };
    // Both must outlive the timers, which write to them by reference.
    Seen unsaved, many;
    look(unsaved);
    // Closing the box without an answer has to count as Cancel, the choice that loses no work; for
    // the offer to draw many photos it counts as no.
    EXPECT_EQ(UnsavedWork::askWithMessageBox(&app.window, QStringLiteral("a.png")), UnsavedWork::Choice::Cancel);
    look(many);
    EXPECT_FALSE(DrawManyPhotos::askToDrawMany(&app.window, 3, QStringLiteral("a.png")));
    for (const Seen& seen : {unsaved, many}) {
        EXPECT_FALSE(seen.title.isEmpty());
        EXPECT_EQ(seen.modality, Qt::ApplicationModal);
    }
}
