// The drawing session through the window: the scheduler's jobs, what the
// display shows meanwhile and after, and failed jobs.

#include "support/DrivenWindow.h"

// ------------------------------------------------------------------ scheduler

TEST(Scheduler, AnOpenRunsTheCacheJobAtOnceThenOneRender)
{
    App app;
    Controller& c = app.controller;
    WindowParts& p = app.parts;
    // The hold must be in place before the open, because the open itself starts the cache job. Set
    // later, the job might already have ended and the state in between could not be checked.
    app.gate->hold(Kind::Cache, true);
    ASSERT_TRUE(p.intake.openImageData(solid(120, 90)));
    EXPECT_EQ(c.sizeLabel(), "120x90");
    EXPECT_EQ(app.window.windowFilePath(), "Untitled");
    EXPECT_TRUE(p.session.scheduler().locked());
    EXPECT_TRUE(p.session.scheduler().renderRequest()) << "the render waits for the cache job";
    // A request is taken back when its job starts, so the running cache job shows up as the lock
    // and no longer as a request.
    EXPECT_FALSE(p.session.scheduler().cacheRequest());
    EXPECT_FALSE(app.showsProgress()) << "not for a job that may end at once";
    const QWidget* dropZone = app.window.findChild<QWidget*>("guideView");
    ASSERT_NE(dropZone, nullptr);
    EXPECT_FALSE(dropZone->isVisibleTo(app.ui.resultArea)) << "the guide goes as soon as a photo comes";
    EXPECT_TRUE(waitUntil([&] { return app.showsProgress(); })) << "but for one that takes a while";
    ASSERT_TRUE(app.progressImage);
    ASSERT_NE(app.ui.progressImageView->movie(), nullptr);
    EXPECT_EQ(app.ui.progressImageView->movie()->state(), QMovie::Running);
    EXPECT_NE(app.window.findChild<QWidget*>("guideView"), nullptr);

    // Render is held before cache is let go. The tick that completes the cache job also launches
    // the render, which could otherwise finish before the checks below.
    app.gate->hold(Kind::Render, true);
    app.gate->hold(Kind::Cache, false);
    app.tick();
    // The guide goes at the first completion; the render starts in the same pass.
    const QWidget* guide = app.window.findChild<QWidget*>("guideView");
    // At this point the guide may be gone or merely hidden, and both are accepted. The end of the
    // test asks for more: no such widget left in the window.
    EXPECT_TRUE(!guide || !guide->isVisibleTo(app.ui.resultArea));
    EXPECT_EQ(app.jobs(Kind::Cache), 1);
    EXPECT_EQ(app.jobs(Kind::Render), 1);
    EXPECT_TRUE(p.session.scheduler().locked());
    EXPECT_TRUE(app.viewer.sourceImage().isNull()) << "the blank drawing never reaches the screen";
    EXPECT_TRUE(app.showsProgress()) << "the animation goes on from one job to the next";

    app.gate->hold(Kind::Render, false);
    app.tick();
    EXPECT_FALSE(app.showsProgress());
    EXPECT_NE(app.ui.progressImageView->movie()->state(), QMovie::Running);
    EXPECT_TRUE(app.ui.resultView->isVisibleTo(app.ui.resultArea));
    EXPECT_EQ(app.viewer.sourceImage().size(), QSize(120, 90));
    EXPECT_TRUE(app.ui.actionSave->isEnabled());
    EXPECT_TRUE(app.ui.toolSelect->isEnabled());
    // The idle state: no job running, no completion waiting to be handled and no render still
    // asked for.
    EXPECT_FALSE(p.session.scheduler().locked() || p.session.scheduler().renderSignal()
                 || p.session.scheduler().cacheSignal() || p.session.scheduler().renderRequest());
    // With nothing asked for, further passes must start nothing, so both counts stay at one.
    app.settle();
    EXPECT_EQ(app.jobs(Kind::Cache), 1);
    EXPECT_EQ(app.jobs(Kind::Render), 1);
    QApplication::processEvents();
    EXPECT_EQ(app.window.findChild<QWidget*>("guideView"), nullptr) << "the guide never comes back";
}

TEST(Scheduler, BrightnessChangesDuringARenderGiveExactlyOneMoreRender)
{
    App app;
    WindowParts& p = app.parts;
    ASSERT_TRUE(p.intake.openImageData(solid(64, 48)));
    app.gate->hold(Kind::Render, true);
    app.tick(); // cache shown, render launched and held
    // A launched job is not yet a job at the gate. Waiting for it here makes sure that the changes
    // below arrive while the render is running.
    ASSERT_TRUE(waitForJob([&] { return app.gate->waitingAt(Kind::Render); }));
    for (int i = 0; i < 3; ++i)
        p.settingChanges.didChangeBrightness(app.ui.actionLighter);
    EXPECT_EQ(app.jobs(Kind::Render), 1);
    app.gate->hold(Kind::Render, false);
    app.settle();
    // A request is a flag and not a queue: the open's render plus one for all three changes makes
    // two. Brightness does not touch what the cache job builds, so that count stays at one.
    EXPECT_EQ(app.jobs(Kind::Render), 2);
    EXPECT_EQ(app.jobs(Kind::Cache), 1);
}

// Photo A's drawing stays on screen while B's is made, but nothing may leave
// it under B's name and metadata: save, share and copy wait for B's drawing.
TEST(Saving, TheLastPhotosDrawingIsNeverSavedUnderTheNewOne)
{
    App app;
    Controller& c = app.controller;
    WindowParts& p = app.parts;
    QTemporaryDir dir;
    const QString photoB = dir.filePath("B.png");
    // B differs from A in size and in grey level, so the size alone tells whose drawing is in the
    // viewer or in a file.
    ASSERT_TRUE(QImageWriter(photoB, "png").write(solid(60, 40, QColor(30, 30, 30))));
    ASSERT_TRUE(p.intake.openImageData(solid(100, 80, QColor(230, 230, 230))));
    app.settle();
    ASSERT_TRUE(app.ui.actionSave->isEnabled());
    ASSERT_TRUE(app.ui.actionCopy->isEnabled());

    app.gate->hold(Kind::Cache, true);
    ASSERT_TRUE(p.intake.openFile(photoB));
    // B is now the open photo, but its cache job is stuck at the gate. This is the stretch in
    // which the photo and the drawing on screen belong to different images.
    ASSERT_TRUE(waitForJob([&] { return app.gate->waitingAt(Kind::Cache); }));
    EXPECT_EQ(app.viewer.sourceImage().size(), QSize(100, 80)) << "A's drawing stays on screen meanwhile";
    EXPECT_FALSE(c.drawingMatchesPhoto());
    for (QAction* item : {app.ui.actionSave, app.ui.actionCopy})
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    for (QAction* item : {app.ui.actionSave, app.ui.toolSave, app.ui.toolShare})
        EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();

    const QString target = dir.filePath("B-drawing.png");
    ImageSaveOptions png(ImageProperties(), "png");
    // Called directly, past the disabled menu item: the export has to refuse by itself, since a
    // save dialog opened earlier could still end here.
    const Status early = p.exports.saveDrawingAs(target, png);
    EXPECT_FALSE(early);
    EXPECT_FALSE(QFile::exists(target)) << "A's pixels written under B's name";
    EXPECT_TRUE(c.lastMessage().contains("not ready")) << c.lastMessage().toStdString();
    // The clipboard is emptied first, so an image found there afterwards could only come from the
    // copy. Triggering a disabled action does nothing in Qt, hence the direct call to copy() as
    // well.
    QGuiApplication::clipboard()->clear();
    app.ui.actionCopy->trigger();
    p.exports.copy();
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());

    app.gate->hold(Kind::Cache, false);
    app.settle();
    ASSERT_TRUE(c.drawingMatchesPhoto());
    EXPECT_TRUE(app.ui.actionSave->isEnabled());
    // The same target and options as in the refused save, so only the state of the drawing can
    // have made the difference.
    ASSERT_TRUE(p.exports.saveDrawingAs(target, png));
    const QImage saved(target);
    EXPECT_EQ(saved.size(), QSize(60, 40));
    // QImage's comparison also looks at the pixel format, and a PNG read back need not have the
    // viewer's format. Both sides are therefore converted to the same one.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_ARGB32), app.viewer.image().convertToFormat(QImage::Format_ARGB32));
}

TEST(Scheduler, ASecondOpenDuringARenderRebuildsForTheNewPhoto)
{
    App app;
    Controller& c = app.controller;
    WindowParts& p = app.parts;
    QTemporaryDir dir;
    const QString file = dir.filePath("harbour.png");
    ASSERT_TRUE(QImageWriter(file, "png").write(solid(100, 80)));
    ASSERT_TRUE(p.intake.openFile(file));
    EXPECT_EQ(app.window.windowFilePath(), file);
    app.gate->hold(Kind::Render, true);
    app.tick();
    ASSERT_TRUE(waitForJob([&] { return app.gate->waitingAt(Kind::Render); }));

    ASSERT_TRUE(p.intake.openImageData(solid(60, 40)));
    EXPECT_EQ(app.window.windowFilePath(), "Untitled"); // at once
    EXPECT_EQ(c.sizeLabel(), "60x40");
    // The second photo changes the title and the size label at once, but its cache job cannot
    // start while the first photo's render holds the lock.
    EXPECT_EQ(app.jobs(Kind::Cache), 1);

    // As in the first test, the next kind of job is held before the running one is let go, so the
    // new cache job is still running when it is checked.
    app.gate->hold(Kind::Cache, true);
    app.gate->hold(Kind::Render, false);
    app.tick(); // the old render's completion, then the new cache job in the same pass
    EXPECT_EQ(app.jobs(Kind::Cache), 2);
    EXPECT_TRUE(p.session.scheduler().locked());
    // The first render was held until now, so the 100x80 drawing reaches the viewer only with this
    // completion, although the photo has already been replaced.
    EXPECT_EQ(app.viewer.sourceImage().size(), QSize(100, 80)) << "the last drawing stays until the new one";
    EXPECT_TRUE(waitUntil([&] { return app.showsProgress(); }));

    app.gate->hold(Kind::Cache, false);
    app.settle();
    // One render for each photo. The result of the first is not reused for the second, whose cache
    // job must come before its own render.
    EXPECT_EQ(app.jobs(Kind::Render), 2);
    EXPECT_EQ(app.viewer.sourceImage().size(), QSize(60, 40));
}

TEST(Scheduler, ABrightnessChangeBeforeAnyOpenWaitsForTheFirstPhoto)
{
    App app;
    WindowParts& p = app.parts;
    p.settingChanges.didChangeBrightness(app.ui.actionLighter);
    p.settingChanges.didChangeSize(nullptr);
    app.settle();
    // The brightness request is kept although nothing can serve it yet. Without a photo no job
    // starts, however many passes run.
    EXPECT_TRUE(p.session.scheduler().renderRequest());
    EXPECT_FALSE(p.session.scheduler().cacheRequest()) << "a size change without a photo does nothing";
    EXPECT_EQ(app.jobs(Kind::Cache) + app.jobs(Kind::Render), 0);
    EXPECT_FALSE(app.showsProgress());

    ASSERT_TRUE(p.intake.openImageData(solid(50, 50)));
    app.settle();
    EXPECT_EQ(app.jobs(Kind::Cache), 1);
    // The request left from before the open and the open's own request are the same flag, so the
    // first photo is rendered once and not twice.
    EXPECT_EQ(app.jobs(Kind::Render), 1);
    EXPECT_EQ(app.viewer.sourceImage().size(), QSize(50, 50));
}

// A finished job shows at once, not at the next timer pass: here there is
// no timer at all.
TEST(Scheduler, AFinishedJobIsShownWithoutWaitingForTheTimer)
{
    App app;
    WindowParts& p = app.parts;
    // This precondition gives the test its meaning: with a timer present, a completion that was
    // not announced could still be picked up by a later pass.
    ASSERT_EQ(p.session.fallbackTimer(), nullptr);
    ASSERT_TRUE(p.intake.openImageData(solid(64, 48)));
    EXPECT_TRUE(waitUntil([&] { return !app.viewer.sourceImage().isNull(); }));
    EXPECT_EQ(app.jobs(Kind::Cache), 1);
    EXPECT_EQ(app.jobs(Kind::Render), 1);

    p.settingChanges.didChangeBrightness(app.ui.actionLighter);
    // The count goes up when a job starts, so two renders alone would not mean that the second is
    // done. The lock and the signal must be clear too.
    EXPECT_TRUE(waitUntil([&] {
        return app.jobs(Kind::Render) == 2 && !p.session.scheduler().locked() && !p.session.scheduler().renderSignal();
    }));
    EXPECT_FLOAT_EQ(p.session.document().sketchPara().adj_brightness, 0.147f);
}

// The last drawing stays on screen while a render runs; the animation comes
// over it only when the render takes a while, and the viewer is never empty
// in between.
TEST(Display, ABrightnessChangeKeepsTheLastDrawingUntilTheNewOne)
{
    App app;
    WindowParts& p = app.parts;
    ASSERT_TRUE(p.intake.openImageData(solid(64, 48)));
    app.settle();
    // QImage's cacheKey changes when the image is replaced or altered. An equal key therefore
    // means that the very same drawing is still there, which a comparison of sizes could not show.
    const qint64 first = app.viewer.sourceImage().cacheKey();
    ASSERT_FALSE(app.viewer.sourceImage().isNull());

    app.gate->hold(Kind::Render, true);
    p.settingChanges.didChangeBrightness(app.ui.actionLighter);
    ASSERT_TRUE(waitForJob([&] { return app.gate->waitingAt(Kind::Render); }));
    EXPECT_EQ(app.viewer.sourceImage().cacheKey(), first);
    EXPECT_TRUE(app.ui.resultView->isVisibleTo(app.ui.resultArea));
    EXPECT_FALSE(app.showsProgress());
    // Once set, the flag stays set through both waits. Each poll looks at the viewer before it
    // tests its own condition, so an empty viewer seen at any poll fails the test at the end.
    bool emptied = false;
    EXPECT_TRUE(waitUntil([&] {
        emptied = emptied || app.viewer.sourceImage().isNull();
        return app.showsProgress();
    }));
    app.gate->hold(Kind::Render, false);
    // The new key marks the arrival of the second drawing. The viewer must go from the first key
    // to this one without a null image in between.
    EXPECT_TRUE(waitUntil([&] {
        emptied = emptied || app.viewer.sourceImage().isNull();
        return app.viewer.sourceImage().cacheKey() != first;
    }));
    EXPECT_FALSE(emptied) << "no empty viewer between two drawings";
    EXPECT_FALSE(app.showsProgress());
}

// Dragging the brightness or the outline slider redraws as it goes; values
// that arrive while a render runs collapse into one render of the latest.
TEST(Scheduler, ASliderDragRedrawsAsItGoesAndOnlyTheLatestValueWaits)
{
    const struct {
        const char* name;
        // A pointer to member, not to a widget: every row gets a fresh App below, and the slider
        // is looked up in that App's own ui.
        QSlider* Ui::MainWindow::*slider;
        double (*setting)(const WindowParts&); // what the render draws with, in slider positions
    } sliders[] = {
        {"brightness", &Ui::MainWindow::brightnessSlider,
         [](const WindowParts& p) {
             // The document stores brightness in another unit than the slider. Converting it back
             // to a position lets both rows be checked against the same numbers, 2 and 8.
             return double(brightnessSliderPosition(p.session.document().sketchPara().adj_brightness));
         }},
        {"outlines", &Ui::MainWindow::outlineSlider,
         [](const WindowParts& p) { return double(p.session.document().outline()); }},
    };
    for (const auto& s : sliders) {
        SCOPED_TRACE(s.name);
        App app;
        WindowParts& p = app.parts;
        QSlider* slider = app.ui.*s.slider;
        ASSERT_TRUE(p.intake.openImageData(solid(64, 48)));
        app.settle();
        ASSERT_EQ(app.jobs(Kind::Render), 1);

        app.gate->hold(Kind::Render, true);
        // With the slider held down, setSliderPosition acts as a drag by the mouse does, so the
        // test covers changes made before the release.
        slider->setSliderDown(true);
        slider->setSliderPosition(2);
        EXPECT_NEAR(s.setting(p), 2, 1e-5) << "the drag itself changes the setting";
        // The render for position 2 has to be running before the next moves. Otherwise they could
        // be merged into it and the count would be one lower.
        ASSERT_TRUE(waitForJob([&] { return app.gate->waitingAt(Kind::Render); }));
        // Six more positions, 3 to 8, arrive during that render. In all there are three renders:
        // the open's, the one for 2 and the one for 8; 3 to 7 are never drawn.
        for (int position = 3; position <= 8; ++position)
            slider->setSliderPosition(position);
        EXPECT_EQ(app.jobs(Kind::Render), 2) << "one render runs; the others wait as one request";
        app.gate->hold(Kind::Render, false);
        EXPECT_TRUE(waitUntil([&] {
            return app.jobs(Kind::Render) == 3 && !p.session.scheduler().locked()
                   && !p.session.scheduler().renderSignal();
        }));
        // Letting go at the position already drawn is no change, so the release must not add a
        // fourth render.
        slider->setSliderDown(false);
        app.settle();
        EXPECT_EQ(app.jobs(Kind::Render), 3);
        EXPECT_EQ(app.jobs(Kind::Cache), 1);
        EXPECT_NEAR(s.setting(p), 8, 1e-5);
    }
}

// Frame, colour and background changes wait for the job and then show.
TEST(Scheduler, DisplayChangesDuringAJobShowAtItsCompletion)
{
    App app;
    WindowParts& p = app.parts;
    ASSERT_TRUE(p.intake.openImageData(solid(40, 30, Qt::white)));
    app.settle();
    app.gate->hold(Kind::Render, true);
    p.settingChanges.didChangeBrightness(app.ui.actionLighter);
    ASSERT_TRUE(waitForJob([&] { return app.gate->waitingAt(Kind::Render); }));
    // Taken while the render is held. The three calls below change the settings but must leave
    // this image in the viewer until the job is complete.
    const qint64 before = app.viewer.sourceImage().cacheKey();
    p.settingChanges.didChangeFrame(app.ui.actionFrameNone);
    p.settingChanges.didChangeBackground(app.ui.actionTransparent);
    p.settingChanges.enableColor(app.ui.actionColor);
    EXPECT_EQ(app.viewer.sourceImage().cacheKey(), before) << "the drawing stays as it was while the job runs";
    app.gate->hold(Kind::Render, false);
    app.tick();
    // The open and the brightness change account for both renders. Frame, background and colour
    // are applied to the finished rasters and need no job.
    EXPECT_EQ(p.session.scheduler().jobsStarted(Kind::Render), 2);

    // No frame, colour drawing, white made transparent (premultiplied, as
    // shown: the white paper is fully transparent).
    cv::Mat expected(p.session.document().colorSketchRaster().size(), CV_8UC4);
    whiteToTransparent(p.session.document().colorSketchRaster(), expected);
    cv::cvtColor(expected, expected, cv::COLOR_RGBA2mRGBA);
    const QImage shown = app.viewer.sourceImage();
    ASSERT_EQ(shown.size(), QSize(40, 30));
    // The infinity norm is the largest difference in any channel of any pixel, so zero means that
    // the images are identical.
    EXPECT_EQ(cv::norm(matFromImage(shown), expected, cv::NORM_INF), 0);
}

TEST(Display, ColourRedrawsTheFrameAndTheBackgroundKeepsIt)
{
    App app;
    WindowParts& p = app.parts;
    ASSERT_TRUE(p.intake.openImageData(solid(48, 32)));
    app.settle();
    // Copying a cv::Mat shares its pixels. The clone keeps this moment's frame for comparison even
    // if the document later draws into the same buffer.
    const auto framed = [&] { return p.session.document().framedRaster().clone(); };

    p.settingChanges.enableColor(app.ui.actionColor);
    cv::Mat colourFrame = framed();
    EXPECT_TRUE(p.settingChanges.color());
    p.settingChanges.didChangeBackground(app.ui.actionTransparent); // level 1: the same random frame
    // The frame is random, so one drawn anew would be expected to differ. No difference at all
    // shows that the background change kept the existing frame.
    EXPECT_EQ(cv::norm(framed(), colourFrame, cv::NORM_INF), 0);
    const QImage transparent = app.viewer.sourceImage();
    // Two opaque corners add up to 2 x 255 = 510, so a smaller sum means that at least one of them
    // lets something through. It does not demand both, as frame strokes may cover a corner.
    EXPECT_LT(qAlpha(transparent.pixel(0, 0)) + qAlpha(transparent.pixel(47, 31)), 510)
        << "white paper at the corners became transparent";
    // The same action a second time switches transparency off again, which makes the corner
    // opaque.
    p.settingChanges.didChangeBackground(app.ui.actionTransparent);
    EXPECT_EQ(qAlpha(app.viewer.sourceImage().pixel(0, 0)), 255);

    // Colour off: the grey drawing goes into a frame at once, without a render.
    p.settingChanges.setFrameType(0);
    p.settingChanges.enableColor(app.ui.actionColor);
    EXPECT_EQ(cv::norm(framed(), p.session.document().sketchRaster(), cv::NORM_INF), 0);
    EXPECT_EQ(p.session.scheduler().jobsStarted(Kind::Render), 1);
}

// A job that fails ends like any other and says why; the next request retries.
TEST(Failures, AFailedJobClearsTheLockShowsWhyAndLeavesNothingHalfBuilt)
{
    // One row per way to fail: the job it strikes, what that job throws, and words that must reach
    // the user. The textures row has no thrower; its job fails because the resource folder is
    // empty.
    struct Case {
        const char* name;
        Kind kind;
        std::function<void()> thrower;
        bool missingResources;
        const char* reason;
    } cases[] = {
        {"library error in the cache job", Kind::Cache, [] { CV_Error(cv::Error::StsNoMem, "mocked out of space"); },
         false, "mocked out of space"},
        {"allocation in the cache job", Kind::Cache, [] { throw std::bad_alloc(); }, false, "not enough memory"},
        {"library error in the render job", Kind::Render, [] { CV_Error(cv::Error::StsBadArg, "mocked bad size"); },
         false, "mocked bad size"},
        {"allocation in the render job", Kind::Render, [] { throw std::bad_alloc(); }, false, "not enough memory"},
        {"missing textures", Kind::Cache, {}, true, "could not be loaded"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        App app;
        Controller& c = app.controller;
        WindowParts& p = app.parts;
        // Optional, so that only the textures row makes a folder. It lives to the end of the pass,
        // beyond the point where the variable is set back.
        std::optional<QTemporaryDir> empty;
        if (k.missingResources) {
            empty.emplace();
            setenv("STRAKEL_RESOURCES", empty->path().toLocal8Bit().constData(), 1);
        }
        app.gate->failWith(k.kind, k.thrower);
        // The open succeeds even in these cases: the photo itself is fine, and the failure comes
        // only when the job runs.
        ASSERT_TRUE(p.intake.openImageData(solid(30, 20)));
        app.settle();

        // A lock or signal left behind would block every later job, including the retry below.
        EXPECT_FALSE(p.session.scheduler().locked() || p.session.scheduler().cacheSignal()
                     || p.session.scheduler().renderSignal());
        EXPECT_FALSE(app.showsProgress()) << "no endless progress animation";
        EXPECT_TRUE(app.ui.messageView->isVisibleTo(app.ui.resultArea));
        EXPECT_TRUE(app.ui.messageView->text().contains(k.reason)) << app.ui.messageView->text().toStdString();
        EXPECT_TRUE(c.lastMessage().contains(k.reason));
        // This holds for the render rows too, where the cache job had already succeeded: a failure
        // in either job drops the buffers, so nothing half-built is used later.
        EXPECT_FALSE(p.session.document().hasBuffers());
        EXPECT_EQ(p.session.document().pencil(), nullptr);
        EXPECT_TRUE(app.viewer.sourceImage().isNull());
        EXPECT_FALSE(app.ui.actionSave->isEnabled());

        // Once the cause is gone, the next change draws the photo.
        app.gate->failWith(k.kind, {});
        // The variable belongs to the whole process. It must point to the real textures again for
        // the retry here and for the tests that follow.
        if (k.missingResources)
            setenv("STRAKEL_RESOURCES", app.resources->dir().c_str(), 1);
        // Normally a brightness change asks for a render alone. With the buffers gone the cache
        // job's work has to be done again as well, from the photo that the document still holds.
        p.settingChanges.didChangeBrightness(app.ui.actionLighter);
        app.settle();
        EXPECT_EQ(app.viewer.sourceImage().size(), QSize(30, 20));
        EXPECT_FALSE(app.ui.messageView->isVisibleTo(app.ui.resultArea));
        EXPECT_TRUE(c.lastMessage().isEmpty());
    }
}

// After a failed render the rasters are gone; any change of a drawing
// setting, not only brightness and size, draws the photo again.
TEST(Failures, EveryChangeOfADrawingSettingTriesAgain)
{
    // Each row goes through the action or widget the user would touch, so the wiring from the
    // window to the settings is tested along with the retry.
    const struct {
        const char* name;
        std::function<void(App&)> change;
    } changes[] = {
        {"lighter", [](App& app) { app.ui.actionLighter->trigger(); }},
        {"brightness slider", [](App& app) { app.ui.brightnessSlider->setValue(3); }},
        {"size", [](App& app) { app.ui.sizeSlider->setValue(9); }},
        {"frame", [](App& app) { app.ui.actionFrameNone->trigger(); }},
        {"colour", [](App& app) { app.ui.colorCheck->toggle(); }},
        {"background", [](App& app) { app.ui.actionTransparent->trigger(); }},
        {"outlines", [](App& app) { app.ui.menuOutlines->actions().first()->trigger(); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        App app;
        // The render is the job that fails, so the cache job has done its work by then, and the
        // check on hasBuffers below shows that its rasters were dropped too.
        app.gate->failWith(Kind::Render, [] { throw std::bad_alloc(); });
        ASSERT_TRUE(app.parts.intake.openImageData(solid(30, 20)));
        app.settle();
        ASSERT_TRUE(app.ui.messageView->isVisibleTo(app.ui.resultArea));
        ASSERT_FALSE(app.parts.session.document().hasBuffers());

        app.gate->failWith(Kind::Render, {});
        // Frame, colour and background changes usually just recompose existing rasters without a
        // job. Here there are none, so these rows would leave the failure message on screen if
        // they did not ask for a new drawing.
        change.change(app);
        app.settle();
        EXPECT_FALSE(app.viewer.sourceImage().isNull());
        EXPECT_FALSE(app.ui.messageView->isVisibleTo(app.ui.resultArea));
    }
}
