// The window and its controller: validation, the window rules, the viewer's
// commands, photos coming in and the life cycle.

#include <unistd.h>

#include "support/DrivenWindow.h"

// ------------------------------------------------------------ plain rules

TEST(Validation, MenuItemsFollowTheTable)
{
    // Only tags 2 and 4 have a service, so the share rows can tell a tag that is refused (1) from
    // one that is available but lacks a current drawing (2).
    const auto share = [](int tag) { return tag == 2 || tag == 4; };
    struct Case {
        MenuRule rule; // the command's, as its actions are wired
        int tag;
        double brightness;
        bool hasImage;
        bool withServices;
        bool enabled;
        std::optional<bool> checked;
        bool drawingOfThisPhoto = true; // false: the last photo's drawing stays while the new one is made
    } cases[] = {
        // The steps go by what the drawing shows: 1.5 (a gain of 2.5) can
        // still get lighter, 1.6 (2.6, the range's end) and 0.8 (5) cannot.
        {menuRule::brightnessStep, 0, 1.5, false, false, true, {}},
        {menuRule::brightnessStep, 0, 1.5999999999999999, false, false, false, {}},
        {menuRule::brightnessStep, 0, 0.615, false, false, false, {}},
        {menuRule::brightnessStep, 0, 0.8, false, false, false, {}},
        {menuRule::brightnessStep, 1, 0.8, false, false, true, {}},
        {menuRule::brightnessStep, 1, -0.5, false, false, true, {}},
        {menuRule::brightnessStep, 1, -0.6000000000000001, false, false, false, {}},
        {menuRule::brightnessStep, 5, -0.6, false, false, false, {}},
        {menuRule::frame, 2, 0, false, false, true, true}, // frame type 2 below
        {menuRule::frame, 1, 0, false, false, true, false},
        {menuRule::frame, 0, 0, false, false, true, false},
        {menuRule::outline, 80, 0, false, false, true, true}, // the default strength
        {menuRule::outline, 40, 0, false, false, true, false},
        {menuRule::drawing, 0, 0, false, false, false, {}},
        {menuRule::drawing, 0, 0, true, false, true, {}},
        {menuRule::drawing, 0, 0, true, false, false, {}, false},
        {menuRule::drawing, 0, 0, true, false, true, {}},
        {menuRule::drawing, 0, 0, true, false, false, {}, false},
        {menuRule::share, 2, 0, true, true, false, {}, false},
        {menuRule::image, 3, 0, true, false, true, {}, false},
        {menuRule::image, 3, 0, false, false, false, {}},
        {menuRule::image, 0, 0, true, false, true, {}},
        {menuRule::share, 7, 0, false, false, true, {}},
        {menuRule::share, -1, 0, false, false, true, {}},
        {menuRule::share, 2, 0, true, false, false, {}},
        {menuRule::share, 2, 0, true, true, true, {}},
        {menuRule::share, 2, 0, false, true, false, {}},
        {menuRule::share, 1, 0, true, true, false, {}},
        {menuRule::plain, 0, 0, false, false, true, {}},
        {menuRule::plain, 3, 0, false, false, true, {}},
    };
    // Each row starts from a fresh CommandState. The frame and outline rows depend on that:
    // nothing here sets the frame type or the strength, so tags 2 and 80 being checked also pins
    // the defaults.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "case " << (&c - cases) << " tag " << c.tag << " brightness " << c.brightness);
        CommandState state;
        state.brightness = c.brightness;
        state.viewerHasImage = c.hasImage;
        // A row without an image cannot have a matching drawing, even though drawingOfThisPhoto
        // defaults to true. The image rule must stay enabled while the drawing is out of date; the
        // drawing and share rules must not.
        state.drawingMatchesPhoto = c.hasImage && c.drawingOfThisPhoto;
        // Without services the member keeps its default value, and share tag 2 must then be
        // disabled even with an image. Tags 7 and -1 are enabled with neither image nor services.
        if (c.withServices)
            state.shareServiceAvailable = share;
        const MenuItemState item = c.rule(c.tag, state);
        EXPECT_EQ(item.enabled, c.enabled);
        // An empty optional means the item carries no check mark at all, which is a different
        // answer from an unchecked false.
        EXPECT_EQ(item.checked, c.checked);
    }

    CommandState on;
    on.transparent = on.color = on.enableSelect = true;
    // The three toggles must answer with an engaged false when off, not an empty optional, or the
    // item would count as one without a check mark.
    for (MenuRule toggle : {menuRule::background, menuRule::colour, menuRule::selectTool}) {
        SCOPED_TRACE(::testing::Message() << reinterpret_cast<const void*>(toggle));
        EXPECT_EQ(toggle(0, on).checked, std::optional<bool>(true));
        EXPECT_EQ(toggle(0, CommandState()).checked, std::optional<bool>(false));
    }
}

TEST(Validation, ToolbarItemsFollowTheTable)
{
    // The select tool's picture follows enableSelect and is named even when the item is disabled.
    // An empty image name is what the other rules return. The rows with a trailing false have a
    // photo whose drawing is still that of the previous one.
    struct Case {
        ToolbarRule rule;
        bool hasImage, enableSelect;
        bool enabled;
        const char* image;
        bool drawingOfThisPhoto = true;
    } cases[] = {
        {toolbarRule::selectTool, false, false, false, "flat_select"},
        {toolbarRule::selectTool, true, false, true, "flat_select"},
        {toolbarRule::selectTool, true, true, true, "flat_select_on"},
        {toolbarRule::plain, false, false, true, ""},
        {toolbarRule::plain, false, false, true, ""},
        {toolbarRule::drawing, false, false, false, ""},
        {toolbarRule::image, true, false, true, ""},
        {toolbarRule::image, false, false, false, ""},
        {toolbarRule::drawing, true, false, true, ""},
        {toolbarRule::drawing, true, false, false, "", false},
        {toolbarRule::drawing, true, false, false, "", false},
        {toolbarRule::image, true, false, true, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "case " << (&c - cases));
        CommandState state;
        state.viewerHasImage = c.hasImage;
        state.drawingMatchesPhoto = c.hasImage && c.drawingOfThisPhoto;
        state.enableSelect = c.enableSelect;
        const ToolbarItemState item = c.rule(state);
        EXPECT_EQ(item.enabled, c.enabled);
        EXPECT_EQ(item.imageName.toStdString(), c.image);
    }
}

TEST(WindowZoom, FitsTheWindowToTheWholeViewerWithinItsLimits)
{
    // The window grows by the part of the viewer that the scroll area does not show, and its
    // origin stays. First row: 1200 - 800 adds 400 to 820, giving 1220, and 900 - 600 adds 300 to
    // 700, giving 1000. The third row has the same sizes but is cut to the maximum. In the last
    // one 820 - 700 leaves 120, which is raised to the minimum of 600.
    struct Case {
        QSizeF viewer, scroll;
        QRectF window;
        QSize minimum, maximum;
        QRectF expected;
    } cases[] = {
        {{1200, 900}, {800, 600}, {40, 30, 820, 700}, {0, 0}, {16777215, 16777215}, {40, 30, 1220, 1000}},
        // Fractions are truncated: 90.6 - 70.2 gives 20, not 20.4.
        {{90.6, 50}, {70.2, 50}, {0, 0, 300.9, 200}, {0, 0}, {16777215, 16777215}, {0, 0, 320, 200}},
        {{1200, 900}, {800, 600}, {0, 0, 820, 700}, {0, 0}, {1000, 800}, {0, 0, 1000, 800}},
        {{100, 100}, {800, 600}, {5, 5, 820, 700}, {600, 500}, {16777215, 16777215}, {5, 5, 600, 500}},
    };
    for (const Case& c : cases) {
        WindowZoomInput input;
        input.viewerFrame = c.viewer;
        input.scrollFrame = c.scroll;
        input.windowFrame = c.window;
        input.minimumSize = c.minimum;
        input.maximumSize = c.maximum;
        EXPECT_EQ(zoomedWindowFrame(input, QRectF(0, 0, 1, 1)), c.expected);
    }
    // For any window but the main one the proposed frame comes back untouched, whatever the other
    // inputs hold.
    WindowZoomInput other;
    other.isMainWindow = false;
    EXPECT_EQ(zoomedWindowFrame(other, QRectF(1, 2, 3, 4)), QRectF(1, 2, 3, 4));
}

// The first start on a small screen: the window with its frame fits the
// available area (seen: 1180 × 780 on a 1024 × 700 screen).
TEST(WindowZoom, TheFirstWindowFitsTheAvailableArea)
{
    // The window is centred when it fits: (1920 - 1180) / 2 is 370 and (1080 - 780) / 2 is 150.
    // Otherwise it takes the available area less the decoration, so in the third row 1024 - 10
    // gives 1014 and 668 - 40 gives 628, placed at the area's own corner.
    const struct {
        QSize designed, minimum, decoration;
        QRect available;
        QRect geometry;
        QSize minimumAfter;
    } cases[] = {
        {{1180, 780}, {720, 520}, {0, 0}, {0, 0, 1920, 1080}, {370, 150, 1180, 780}, {720, 520}},
        {{1180, 780}, {720, 520}, {0, 0}, {0, 0, 1024, 700}, {0, 0, 1024, 700}, {720, 520}},
        {{1180, 780}, {720, 520}, {10, 40}, {0, 32, 1024, 668}, {0, 32, 1014, 628}, {720, 520}},
        // A screen smaller than the minimum: the minimum gives way.
        {{1180, 780}, {720, 520}, {0, 30}, {100, 0, 640, 480}, {100, 0, 640, 450}, {640, 450}},
    };
    for (const auto& c : cases) {
        const InitialWindowGeometry placed = initialWindowGeometry(c.designed, c.minimum, c.decoration, c.available);
        EXPECT_EQ(placed.geometry, c.geometry);
        EXPECT_EQ(placed.minimumSize, c.minimumAfter);
        // The geometry leaves out the decoration, so it is added back before asking whether the
        // whole window lies on the screen. An exact fit counts as contained.
        EXPECT_TRUE(c.available.contains(QRect(placed.geometry.topLeft(), placed.geometry.size() + c.decoration)));
    }
}

TEST(Window, TextsForBrightnessZoomAndShortcuts)
{
    // The sign is decided after rounding: -0.004 rounds to zero and must show neither a minus nor
    // a plus. The minus is the typographic U+2212, not the ASCII hyphen, so a comparison with
    // "-0.60" would fail.
    const std::pair<double, const char*> brightness[] = {
        {0.0, "0.00"}, {0.147, "+0.15"}, {1.5999999999999999, "+1.60"}, {-0.6000000000000001, "\u22120.60"},
        {-0.004, "0.00"},
    };
    for (const auto& [brightness, text] : brightness)
        EXPECT_EQ(brightnessText(brightness), QString::fromUtf8(text)) << brightness;
    EXPECT_EQ(zoomLabelText(0.7071068, false), "71 %");
    EXPECT_EQ(zoomLabelText(0.25, true), QString::fromUtf8("25 % \u00b7 fit"));
    EXPECT_EQ(withShortcut("Crop tool", QKeySequence("C")), "Crop tool (C)");
    EXPECT_EQ(withShortcut("Crop tool", QKeySequence()), "Crop tool");

    // The size: its factor, and what the drawing measures on paper at the dpi its file states.
    EXPECT_EQ(sizeFactorText(10), QString::fromUtf8("1.0×"));
    EXPECT_EQ(sizeFactorText(25), QString::fromUtf8("2.5×"));
    // Paper size is pixels / dpi, times 2.54 for centimetres: 1024 / 300 * 2.54 is 8.67, shown as
    // 8.7, and 3300 / 300 is 11.0 inches. In the last row the low dpi makes the same 1024 pixels
    // 51.0 cm wide.
    struct Print {
        QSize pixels;
        int dpi;
        bool inches;
        const char* text;
    } prints[] = {
        {{1024, 683}, 300, false, "8.7 × 5.8 cm at 300 dpi"},
        {{3508, 2480}, 300, false, "29.7 × 21.0 cm at 300 dpi"}, // A4
        {{3300, 2550}, 300, true, "11.0 × 8.5 in at 300 dpi"},   // Letter
        {{1024, 170}, 51, false, "51.0 × 8.5 cm at 51 dpi"},     // a 6028-px photo at 300 dpi
    };
    for (const Print& p : prints)
        EXPECT_EQ(printSizeText(p.pixels, p.dpi, p.inches), QString::fromUtf8(p.text));
    EXPECT_EQ(drawingSizeText({1024, 683}, 300, false),
              QString::fromUtf8("1024 × 683 px\n8.7 × 5.8 cm at 300 dpi\nPaper sizes: File ▸ Export for Print"));
}

// Numbers as the user's locale writes them (the words come from the translator).
TEST(Window, TextsWriteNumbersAsTheLocaleDoes)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale french(QLocale::French, QLocale::France);
    const QLocale dutch(QLocale::Dutch, QLocale::Netherlands);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    // The locales are passed in explicitly, so the result does not hang on the settings of the
    // machine that runs the test. Only the decimal separator differs between them: the minus stays
    // U+2212 for French too.
    const struct {
        QString text;
        const char* expected;
    } cases[] = {
        {brightnessText(0.2, german), "+0,20"},
        {brightnessText(-0.6, french), "\u22120,60"},
        {brightnessText(0.0, dutch), "0,00"},
        {brightnessText(0.2, us), "+0.20"},
        {sizeFactorText(25, german), "2,5×"},
        {percentText(80, french), "80 %"},
        {printSizeText({1024, 683}, 300, false, german), "8,7 × 5,8 cm at 300 dpi"},
        {printSizeText({3300, 2550}, 300, true, us), "11.0 × 8.5 in at 300 dpi"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text.toStdString(), c.expected);
}

// ------------------------------------------------------------- viewer commands

TEST(Viewer, ToolModesZoomStepsAndTheSelectionTool)
{
    App app;
    WindowParts& p = app.parts;
    // The commands below need a photo, and settle lets its drawing arrive first, so that no job
    // finishing later changes the tool or zoom between the checks.
    ASSERT_TRUE(p.intake.openImageData(solid(200, 150)));
    app.settle();

    // The selection tool is one command: chosen by its tool index, it is
    // what enableSelect and the select segment show.
    p.tools.switchToolMode(1);
    EXPECT_EQ(app.viewer.currentToolMode(), Tool::Select);
    EXPECT_TRUE(p.tools.enableSelect());
    EXPECT_TRUE(app.ui.selectSeg->isChecked());
    p.tools.switchToolMode(5);
    EXPECT_EQ(app.viewer.currentToolMode(), Tool::MaskBrush);
    EXPECT_FALSE(p.tools.enableSelect());
    EXPECT_TRUE(app.ui.actionToolMaskBrush->isChecked()) << "the menu and the rail show the tool";
    EXPECT_FALSE(app.ui.selectSeg->isChecked());
    // An index without a tool is ignored: the mask brush chosen before stays, and nothing falls
    // back to a default tool.
    p.tools.switchToolMode(9);
    EXPECT_EQ(app.viewer.currentToolMode(), Tool::MaskBrush);

    // The same command through its action instead of the index. Mode, flag, segment and menu
    // action must all agree afterwards, whichever way it was called.
    app.ui.toolSelect->trigger();
    EXPECT_TRUE(p.tools.enableSelect());
    EXPECT_TRUE(app.ui.selectSeg->isChecked());
    EXPECT_EQ(app.viewer.currentToolMode(), Tool::Select);
    EXPECT_TRUE(app.ui.actionToolSelect->isChecked());
    // A job start goes back to the move tool.
    p.settingChanges.didChangeBrightness(app.ui.actionLighter);
    EXPECT_FALSE(p.tools.enableSelect());
    EXPECT_FALSE(app.ui.selectSeg->isChecked());
    EXPECT_EQ(app.viewer.currentToolMode(), Tool::Move);
    app.settle();

    // Index 2 sets 100 %, which gives the steps a known start. Index 0 then multiplies by
    // 0.7071068 and index 1 by 1.414214.
    p.tools.zoom(2);
    EXPECT_DOUBLE_EQ(app.viewer.zoomFactor(), 1.0);
    p.tools.zoom(0);
    EXPECT_NEAR(app.viewer.zoomFactor(), 0.7071068, 1e-9);
    p.tools.zoom(1);
    // The two factors are rounded, so out and in again gives slightly more than 1. The tolerance
    // of 1e-9 is tighter than that difference, which is why the product is expected and not 1.0.
    EXPECT_NEAR(app.viewer.zoomFactor(), 0.7071068 * 1.414214, 1e-9);
    // An index that is no zoom step leaves the factor as it was.
    p.tools.zoom(4);
    EXPECT_NEAR(app.viewer.zoomFactor(), 0.7071068 * 1.414214, 1e-9);
    // The turn shows in the viewer at once, with no settle: 200 by 150 becomes 150 by 200. Copy
    // reads the turned image, so the sizes below are the swapped ones.
    p.edits.rotateRight();
    EXPECT_EQ(app.viewer.image().size(), QSize(150, 200));
    app.ui.actionCopy->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(150, 200)) << "Copy takes what the viewer shows";
    app.viewer.setSelection(QRect(10, 20, 30, 40));
    app.ui.actionCopy->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(30, 40)) << "a selection is what the user meant";
    // An empty rectangle clears the selection, and Copy goes back to the whole image.
    app.viewer.setSelection(QRect());
    app.ui.actionCopy->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(150, 200));
}

TEST(Display, AResultLargerThanTheViewIsFittedAndASmallOneKeepsTheZoom)
{
    App app;
    WindowParts& p = app.parts;
    ASSERT_TRUE(p.intake.openImageData(solid(2000, 1500)));
    app.settle();
    // The longer side comes down to 1024. The height is 767, although the plain ratio would give
    // 768, so this value pins the rounding of the scaling as well.
    EXPECT_EQ(app.viewer.sourceImage().size(), QSize(1024, 767));
    EXPECT_LT(app.viewer.zoomFactor(), 1.0);

    ASSERT_TRUE(p.intake.openImageData(solid(50, 40)));
    app.viewer.setZoomFactor(2.0);
    p.settingChanges.didChangeFrame(app.ui.actionFrameFixed);
    EXPECT_DOUBLE_EQ(app.viewer.zoomFactor(), 2.0);
}

// The fit rule compares the drawing with what the viewer itself can show,
// not with the result view around it, which also holds the foot bar.
TEST(Display, ADrawingLargerThanTheViewerIsFittedEvenWhenTheResultViewIsLarger)
{
    App app;
    WindowParts& p = app.parts;
    ASSERT_TRUE(p.intake.openImageData(solid(40, 30)));
    app.settle();
    const QSize viewer = app.viewer.contentsRect().size();
    const QSize resultView = app.ui.resultView->size();
    // The test needs a gap between the two heights. The drawing's height is put halfway, so a gap
    // of 5 or more still leaves it at least 2 pixels taller than the viewer after the integer
    // division.
    ASSERT_GT(resultView.height(), viewer.height() + 4);
    // Ten pixels narrower than the viewer, so only the height can force the fit. With a viewer 500
    // high and a result view 540 high the drawing is 520: too tall for the first, yet small enough
    // for the second.
    const QSize drawing(viewer.width() - 10, (viewer.height() + resultView.height()) / 2);
    // A photo with a side above 1024 would be scaled down, and the drawing would no longer have
    // the size chosen here.
    ASSERT_LE(std::max(drawing.width(), drawing.height()), 1024);

    // Starting from exactly 100 % means that a factor below 1 can only come from fitting the new
    // drawing.
    app.viewer.setZoomFactor(1.0);
    ASSERT_TRUE(p.intake.openImageData(solid(drawing.width(), drawing.height())));
    app.settle();
    ASSERT_EQ(app.viewer.sourceImage().size(), drawing);
    EXPECT_LT(app.viewer.zoomFactor(), 1.0) << "fitted, not shown at 100 % with scroll bars";
}

// A zoom the user chose stays while the drawing's settings change (it used
// to jump back to fit with every new drawing); a window made smaller keeps a
// new photo's drawing whole, and larger again brings it back to 100 %, never
// beyond; the next photo starts whole again.
TEST(Display, TheUsersZoomSurvivesSettingsAndANewPhotoStaysWholeInAShrinkingWindow)
{
    App app;
    WindowParts& p = app.parts;
    ASSERT_TRUE(p.intake.openImageData(solid(2000, 1500)));
    app.settle();
    ASSERT_LT(app.viewer.zoomFactor(), 1.0);
    // Zooming by hand leaves fit mode, and that is what later drawings must respect. Both setting
    // changes below are settled one by one, so each brings its own new drawing before the zoom is
    // compared.
    app.ui.actionZoomIn->trigger();
    const double chosen = app.viewer.zoomFactor();
    ASSERT_FALSE(app.viewer.viewportModel().fitMode());
    p.settingChanges.didChangeBrightness(app.ui.actionLighter);
    app.settle();
    p.settingChanges.didChangeFrame(app.ui.actionFrameFixed);
    app.settle();
    EXPECT_DOUBLE_EQ(app.viewer.zoomFactor(), chosen);

    // A photo that fits the viewer at 100 % now, but not in a narrower window.
    const QSize fits(app.viewer.contentsRect().width() - 20, app.viewer.contentsRect().height() / 2);
    // This photo is 20 pixels narrower than the viewer and half as high, so it shows at 100 % now
    // and only its width can become too large when the window shrinks.
    ASSERT_TRUE(p.intake.openImageData(solid(fits.width(), fits.height())));
    app.settle();
    ASSERT_EQ(app.viewer.sourceImage().size(), fits);
    EXPECT_DOUBLE_EQ(app.viewer.zoomFactor(), 1.0) << "the previous photo's zoom does not carry over";
    const QLabel* zoomLabel = app.window.findChild<QLabel*>(QStringLiteral("zoomLabel"));
    ASSERT_TRUE(zoomLabel);
    EXPECT_EQ(zoomLabel->text(), "100 %");
    app.window.resize(520, 560);
    app.settle();
    // Checks the setup: if the layout kept the viewport wide enough, the fit expected below would
    // prove nothing.
    ASSERT_LT(app.viewer.viewport()->width(), fits.width());
    EXPECT_LT(app.viewer.zoomFactor(), 1.0);
    EXPECT_NEAR(app.viewer.zoomFactor(), app.viewer.viewportModel().fitZoom(), 1e-9);
    EXPECT_TRUE(zoomLabel->text().endsWith("fit")) << zoomLabel->text().toStdString();
    // Growing back must stop at exactly 1.0. The fit only ever shrinks a drawing, and does not
    // blow a small one up to fill the window.
    app.window.resize(1000, 760);
    app.settle();
    EXPECT_DOUBLE_EQ(app.viewer.zoomFactor(), 1.0);
}

// ---------------------------------------------------------------- intake

TEST(Intake, DropsPasteAndRefusedFiles)
{
    App app;
    Controller& c = app.controller;
    WindowParts& p = app.parts;
    QTemporaryDir dir;
    const QString photo = dir.filePath("beach.jpg");
    ASSERT_TRUE(QImageWriter(photo, "jpeg").write(solid(64, 40)));
    // Named like an image, yet it has to be refused, so the suffix alone cannot be what decides.
    const QString notes = wordsFile(dir, "notes.png");

    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(photo)});
    EXPECT_TRUE(p.intake.acceptsDrag(&file));
    EXPECT_TRUE(p.intake.openDropped(&file));
    EXPECT_EQ(app.window.windowFilePath(), photo);
    EXPECT_EQ(p.session.document().imageUTType(), "jpeg");
    app.settle();

    QMimeData bad;
    bad.setUrls({QUrl::fromLocalFile(notes)});
    EXPECT_FALSE(p.intake.openDropped(&bad));
    // A refused file leaves a message that names it, while the path and drawing of the photo
    // already open stay as they were.
    EXPECT_TRUE(c.lastMessage().contains("notes.png")) << c.lastMessage().toStdString();
    EXPECT_EQ(app.window.windowFilePath(), photo);
    EXPECT_EQ(app.viewer.sourceImage().size(), QSize(64, 40)) << "the result stays";

    // A URL that is not a local file is refused, and so is a drop that holds only text.
    QMimeData remote;
    remote.setUrls({QUrl("https://example.org/a.jpg")});
    EXPECT_FALSE(p.intake.openDropped(&remote));
    QMimeData nothing;
    nothing.setText("words");
    EXPECT_FALSE(p.intake.openDropped(&nothing));

    // Pixels without a file: the path turns into "Untitled" and the properties read from the last
    // file are dropped, since they describe another photo.
    QMimeData data;
    data.setImageData(solid(33, 22));
    EXPECT_TRUE(p.intake.openDropped(&data));
    EXPECT_EQ(app.window.windowFilePath(), "Untitled");
    EXPECT_TRUE(p.session.document().imageProperties().isEmpty());
    EXPECT_EQ(p.session.document().imageUTType(), "jpeg") << "the last file's type stays";

    QApplication::clipboard()->setImage(solid(21, 12));
    p.intake.paste();
    // The size label follows the photo as soon as it is taken in, before any drawing exists: there
    // is no settle in between.
    EXPECT_EQ(c.sizeLabel(), "21x12");
    QApplication::clipboard()->setText("no picture");
    // A clipboard without a picture only sets a message. The photo pasted before it stays current,
    // and the settle below still brings its drawing.
    p.intake.paste();
    EXPECT_FALSE(c.lastMessage().isEmpty());
    app.settle();
    EXPECT_EQ(app.viewer.sourceImage().size(), QSize(21, 12));
}

// The title shows the photo's name as people read it: bytes that are not
// UTF-8 and control characters as U+FFFD, the file still opened by its bytes.
TEST(Intake, TheTitleShowsAnyNameWithReplacementCharacters)
{
    App app;
    QTemporaryDir dir;
    // Names are given as raw bytes. The lone 0xE9 is not valid UTF-8 and becomes one U+FFFD (EF BF
    // BD); 0x07 and 0x1B are control characters and become one each, while the "[0m" after them is
    // ordinary text and stays.
    const struct Case {
        QByteArray name;
        QString title;
    } cases[] = {
        {"beach.png", "beach.png"},
        {"d\xc3\xa9j\xc3\xa0.png", QString::fromUtf8("d\xc3\xa9j\xc3\xa0.png")},
        {"lat1\xe9.png", QString::fromUtf8("lat1\xef\xbf\xbd.png")},
        {"bell\x07\x1b[0m.png", QString::fromUtf8("bell\xef\xbf\xbd\xef\xbf\xbd[0m.png")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toHex().toStdString());
        const QString plain = dir.filePath("plain.png");
        // The image is written under a plain name and then renamed with the system call, because a
        // QString path cannot be relied on to carry bytes that are not UTF-8.
        ASSERT_TRUE(QImageWriter(plain, "png").write(solid(20, 10)));
        const QByteArray bytes = QFile::encodeName(dir.path()) + '/' + c.name;
        ASSERT_EQ(::rename(QFile::encodeName(plain).constData(), bytes.constData()), 0);
        ASSERT_TRUE(app.parts.intake.openFile(pathFromNative(bytes)));
        EXPECT_EQ(app.window.windowTitle().toStdString(), c.title.toStdString());
        // The replacement characters are for display only: the path kept by the window must
        // convert back to exactly the bytes on disk.
        EXPECT_EQ(nativePath(app.window.windowFilePath()), bytes);
        // By its bytes: QTemporaryDir removes by decoded names and would leave a non-UTF-8 one behind.
        ::unlink(bytes.constData());
    }
    ASSERT_TRUE(app.parts.intake.openImageData(solid(20, 10)));
    EXPECT_EQ(app.window.windowTitle().toStdString(), "Untitled");
}

TEST(Intake, ClickingTheGuideAsksForAPhoto)
{
    App app;
    QWidget* guide = app.window.findChild<QWidget*>("guideView");
    ASSERT_NE(guide, nullptr);
    // A release on its own is enough to trigger the guide. No button is listed as held, because at
    // a release the left one is already up. sendEvent delivers synchronously, so the dialog can be
    // looked up straight after it.
    QMouseEvent click(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(guide, &click);
    auto* dialog = app.window.findChild<QFileDialog*>();
    ASSERT_NE(dialog, nullptr);
    dialog->reject();
}

TEST(Intake, TheOpenDialogIsWindowModalAndOpensTheChosenFile)
{
    App app;
    QTemporaryDir dir;
    const QString photo = dir.filePath("dunes.tif");
    ASSERT_TRUE(QImageWriter(photo, "tiff").write(solid(30, 30)));
    // The call returns with the dialog still open, which is what lets the test find it as a child
    // of the window. A dialog that ran its own event loop here would block the test.
    app.parts.intake.showOpenDialog(&app.window);
    auto* dialog = app.window.findChild<QFileDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    const QString filter = dialog->nameFilters().join(' ');
    // Each pattern must be followed by a space or a closing bracket. Otherwise "*.tif" would be
    // found inside "*.tiff" and a missing entry would go unnoticed.
    for (const char* pattern : {"*.tiff", "*.tif", "*.TIFF", "*.TIF", "*.jpg", "*.jpeg", "*.JPG", "*.JPEG", "*.gif",
                                "*.GIF", "*.png", "*.PNG", "*.webp", "*.bmp"})
        EXPECT_TRUE(filter.contains(QLatin1String(pattern) + ' ') || filter.contains(QLatin1String(pattern) + ')'))
            << pattern;
    // Emitting the signal takes the place of the user's choice, so no file has to be picked on
    // screen.
    emit dialog->fileSelected(photo);
    EXPECT_EQ(app.window.windowFilePath(), photo);
    EXPECT_EQ(app.controller.sizeLabel(), "30x30");
    dialog->reject();
}

// ------------------------------------------------------------------ life cycle

TEST(LifeCycle, LaunchStartsTheTimerAndTerminationStopsIt)
{
    App app;
    int launched = 0;
    // Connected before the launch call, since the signal is sent during it. The count also catches
    // a second emission.
    QObject::connect(&app.controller, &Controller::didFinishLaunching, [&] { ++launched; });
    app.controller.applicationDidFinishLaunching();
    EXPECT_TRUE(app.window.acceptDrops());
    ASSERT_NE(app.parts.session.fallbackTimer(), nullptr);
    EXPECT_TRUE(app.parts.session.fallbackTimer()->isActive());
    // The timer has to repeat: it keeps driving the scheduler for as long as the application runs,
    // and a single shot would carry only one step.
    EXPECT_EQ(app.parts.session.fallbackTimer()->interval(), 500);
    EXPECT_FALSE(app.parts.session.fallbackTimer()->isSingleShot());
    EXPECT_EQ(launched, 1);
    EXPECT_TRUE(Controller::applicationShouldTerminateAfterLastWindowClosed());

    // The timer alone carries a photo to its drawing.
    ASSERT_TRUE(app.parts.intake.openImageData(solid(20, 20)));
    // Only events are processed here, with no settle or scheduler pass by hand, so the drawing can
    // arrive only through what the launch set up. The bound of 400000 rounds with at least 100 µs
    // of sleep gives it 40 seconds or more, after which the size check fails instead of the test
    // hanging.
    for (int i = 0; i < 400000 && app.viewer.sourceImage().isNull(); ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    EXPECT_EQ(app.viewer.sourceImage().size(), QSize(20, 20));

    // Termination must clear the pointer too, not merely stop the timer.
    app.controller.applicationWillTerminate();
    EXPECT_EQ(app.parts.session.fallbackTimer(), nullptr);
}

TEST(LifeCycle, ClosingTheWindowQuits)
{
    App app;
    QTimer stuck; // only ends a run that would otherwise never return
    stuck.setSingleShot(true);
    // Exit code 2 tells this way out from a normal quit, so a run that had to be ended after 60
    // seconds fails the check for 0.
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    stuck.start(60000);
    // Closing is put off until the event loop runs. A quit asked for before exec has no effect,
    // and exec would then wait for the guard timer.
    QTimer::singleShot(0, &app.window, [&] { app.window.close(); });
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST(LifeCycle, TheWindowZoomAnswerUsesTheViewerAndTheWindow)
{
    App app;
    ASSERT_TRUE(app.parts.intake.openImageData(solid(600, 500)));
    app.settle();
    // Double size makes the canvas larger than at 100 %, so the answer has to account for the zoom
    // and not just the photo's own size.
    app.viewer.setZoomFactor(2.0);
    const QSizeF content = app.viewer.viewportModel().canvasSize();
    const QSize shown = app.viewer.viewport()->size();
    const QRect frame = app.window.frameGeometry();
    const QRectF answer = app.parts.tools.zoomedWindowFrame(&app.window, QRectF(0, 0, 10, 10));
    EXPECT_EQ(answer.topLeft(), QPointF(frame.topLeft()));
    // The same rule as zoomedWindowFrame in the plain tests: the frame's width plus the canvas
    // width that the viewport does not show, and no less than the window's minimum width.
    EXPECT_EQ(answer.width(),
              std::max(app.window.minimumWidth(), int(content.width() - shown.width()) + frame.width()));
    // A widget that is not the application's window gets the proposed frame back unchanged.
    QWidget other;
    EXPECT_EQ(app.parts.tools.zoomedWindowFrame(&other, QRectF(1, 2, 3, 4)), QRectF(1, 2, 3, 4));
}

// Hundreds of random commands while jobs run: the protocol never wedges, and
// at rest the viewer shows a drawing of the current photo at its size.
TEST(Stress, RandomCommandsInterleavedWithJobs)
{
    App app;
    Controller& c = app.controller;
    WindowParts& p = app.parts;
    // The fixed seed repeats the same commands in every run. The timing of the jobs still varies,
    // so a failure may need several runs to show again.
    std::mt19937 random(20261215);
    // One wide, one tall and one with a side above 1024, so the photos differ in proportion and
    // one of them is also scaled down.
    const QImage photos[] = {solid(90, 60), solid(45, 70, Qt::darkGreen), solid(1200, 700, Qt::gray)};
    QTemporaryDir dir;
    const QString text = wordsFile(dir, "words.jpg");
    for (int step = 0; step < 600; ++step) {
        // The values run from 0 to 13, so just one of them, 13, reaches the default branch. Only
        // there does the loop itself run a scheduler pass and process events; the other commands
        // pile up on top of jobs still under way.
        switch (random() % 14) {
        case 0: p.intake.openImageData(photos[random() % 3]); break;
        case 1: p.intake.openFile(text); break;
        case 2: p.settingChanges.didChangeBrightness(random() % 2 ? app.ui.actionLighter : app.ui.actionDarker); break;
        // The tenths go from 1 to 15, a factor of 0.1 to 1.5. The value is set before the change
        // is announced, so the new job sees it.
        case 3: p.settingChanges.setSizeTenths(int(random() % 15) + 1), p.settingChanges.didChangeSize(nullptr); break;
        case 4:
            p.settingChanges.didChangeFrame(random() % 3 == 0 ? app.ui.actionFrameNone : app.ui.actionFrameRandom);
            break;
        case 5: p.settingChanges.enableColor(app.ui.actionColor); break;
        case 6: p.settingChanges.didChangeBackground(app.ui.actionTransparent); break;
        case 7: p.tools.zoom(int(random() % 5)); break;
        case 8: p.tools.switchToolMode(int(random() % 7)); break;
        case 9: p.tools.toggleSelectTool(), c.validateActions(); break;
        case 10: p.edits.rotateRight(); break;
        case 11: c.validateActions(); break;
        // A pause of up to 3 ms lets running jobs get further before the next command, which
        // varies where the commands meet them.
        case 12: std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000)); break;
        default:
            p.session.runSchedulerPass();
            QApplication::processEvents();
            break;
        }
    }
    app.settle();
    // At rest no lock, signal or request may be left over. One that stayed set would mean that a
    // job was never finished or never collected.
    EXPECT_FALSE(p.session.scheduler().locked() || p.session.scheduler().cacheSignal()
                 || p.session.scheduler().renderSignal() || p.session.scheduler().cacheRequest());
    if (!p.session.document().photo().isNull()) {
        // Turned as the rotations left it.
        EXPECT_EQ(app.viewer.sourceImage().size(), editGeometry(p.session.edits(), app.rasterSize()).outputSize);
        EXPECT_FALSE(app.showsProgress());
    }
}
