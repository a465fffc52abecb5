// The viewer's commands: the selection tool as one command with its
// segment, tool switching, zoom steps and the maximise frame.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QToolButton>

#include "controller/window/ViewerTools.h"
#include "support/TestApplication.h"

using namespace strakel;
using Tool = ImageViewer::ToolMode;

namespace {

// Widgets need a QApplication, so the initialiser of this constant makes one before any test body
// runs. release() gives up ownership, so the application outlives the lambda.
[[maybe_unused]] const bool qtReady = [] {
    strakel::test::makeTestApplication("viewer_tools_tests").release();
    return true;
}();

// The window is the parent of viewer and segment and deletes them. It is declared first, hence
// destroyed last, so the widgets outlive tools.
struct Views {
    QMainWindow window;
    MaskedImageView* viewer = new MaskedImageView(&window);
    QToolButton* segment = new QToolButton(&window);
    ViewerTools tools;
    int changes = 0;
    Views()
    {
        window.setCentralWidget(viewer);
        segment->setCheckable(true);
        window.resize(600, 400);
        window.show();
        QImage image(300, 200, QImage::Format_ARGB32);
        image.fill(Qt::white);
        viewer->setImage(image);
        tools.setViews(&window, viewer, segment);
        // Connected after setViews, so signals sent while the views are attached are not counted.
        QObject::connect(&tools, &ViewerTools::enableSelectChanged, [this] { ++changes; });
    }
};

} // namespace

TEST(ViewerTools, TheSelectionToolIsOneCommandHoweverItIsChosen)
{
    Views v;
    v.tools.toggleSelectTool();
    EXPECT_TRUE(v.tools.enableSelect());
    EXPECT_TRUE(v.segment->isChecked());
    EXPECT_EQ(v.viewer->currentToolMode(), Tool::Select);

    // Chosen on the viewer (its rail): the command and the segment follow.
    v.viewer->setCurrentToolMode(Tool::Crop);
    EXPECT_FALSE(v.tools.enableSelect());
    EXPECT_FALSE(v.segment->isChecked());
    v.tools.switchToolMode(static_cast<int>(Tool::Select));
    EXPECT_TRUE(v.tools.enableSelect());
    // On by the toggle, off by Crop, on again by the index: at least three signals. Extra ones are
    // allowed.
    EXPECT_GE(v.changes, 3);

    for (int outside : {-1, 6, 99}) {
        v.tools.switchToolMode(outside);
        EXPECT_EQ(v.viewer->currentToolMode(), Tool::Select) << outside;
    }
}

TEST(ViewerTools, ZoomStepsAndTheMaximiseFrame)
{
    Views v;
    v.tools.zoom(2); // actual size
    EXPECT_DOUBLE_EQ(v.viewer->zoomFactor(), 1.0);
    struct Step {
        int index;
        double factor;
    } steps[] = {{1, 1.414214}, {0, 0.7071068}, {7, 1.0}};
    // Each factor applies to the zoom the step before it left: 1.0 becomes 1.414214, then about
    // 1.0 again, and index 7 leaves that alone.
    for (const Step& step : steps) {
        const double before = v.viewer->zoomFactor();
        v.tools.zoom(step.index);
        EXPECT_NEAR(v.viewer->zoomFactor(), before * step.factor, 1e-6) << step.index;
    }
    QWidget other;
    // Only the window given to setViews gets a frame of its own; another widget gets its rectangle
    // back unchanged.
    EXPECT_EQ(v.tools.zoomedWindowFrame(&other, QRectF(1, 2, 3, 4)), QRectF(1, 2, 3, 4));
    EXPECT_NE(v.tools.zoomedWindowFrame(&v.window, QRectF(1, 2, 3, 4)), QRectF(1, 2, 3, 4));
}
