#pragma once

#include <memory>

#include <QSize>
#include <QStringList>

#include "controller/window/Controller.h"
#include "controller/window/ControllerWindow.h"
#include "controller/window/WindowParts.h"
#include "support/FixtureResources.h"
#include "ui_MainWindow.h"

namespace strakel::test {

struct RealWindowOptions {
    QSize size{900, 700}; // invalid: the window's own
    // Small fixture textures (and the real progress animation) instead of the real resources.
    bool fixtureResources = true;
};

// The application's real parts, controller and window, shown. The question about
// unsaved work is answered with `answer`, not shown, and the photos it was
// asked for are kept in `asked`.
struct RealWindow {
    explicit RealWindow(RealWindowOptions options = {});

    std::unique_ptr<FixtureResources> resources; // before the window, which reads them
    bool progressImage = false;                  // the fixture has the progress animation
    WindowParts parts;
    Controller controller{parts};
    ControllerWindow window{parts, controller};
    Ui::MainWindow& ui = window.ui();
    MaskedImageView& viewer = *ui.imageView;
    QStringList asked;
    UnsavedWork::Choice answer = UnsavedWork::Choice::Discard;

    DrawingSession& session() { return parts.session; }
    EditHistory& history() { return session().history(); }
    // Every job done and the drawing of the photo open on screen.
    bool settle(int limitMs = 20000);
};

} // namespace strakel::test
