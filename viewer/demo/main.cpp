// A window around the image viewer for trying its tools by hand.
//   strakel-viewer-demo [IMAGE]   (the bundled sample photo when none is given)
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>

#include <functional>

#include "viewer/FixedIKImageView.h"
#include "viewer/OverlayLayer.h"

using strakel::ImageViewer;

namespace {

// Marks the image's top-left quarter and its outline, so that one can see
// the overlay follow the image through zoom, scrolling, rotation and crop.
class QuarterMark : public strakel::OverlayLayerDelegate {
public:
    // Runs from OverlayLayer::display(), clipped to the bounds. For a 400×200 image the fill
    // starts at (0, 100), 200 wide and 100 high, which shows as the top left.
    void drawLayer(strakel::OverlayLayer* layer, QPainter& painter) override
    {
        const QRectF b = layer->bounds();
        // Layer coordinates point up: the top-left quarter has the larger y.
        painter.fillRect(QRectF(0, b.height() / 2, b.width() / 2, b.height() / 2), QColor(0, 255, 0, 70));
        // A pen of width 0 is cosmetic: one device pixel wide at any zoom.
        painter.setPen(QPen(QColor(0, 160, 0), 0));
        // Half a pixel inwards, so the clip to the bounds does not cut the line.
        painter.drawRect(b.adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

QString defaultImage()
{
    // Resolved from the program's folder, so the working directory does not matter.
    return QDir(QCoreApplication::applicationDirPath()).filePath("resources/samples/astronaut.png");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : defaultImage();
    QImageReader reader(path);
    // Set before read(), so that the orientation stored in the file is applied to the pixels.
    reader.setAutoTransform(true);
    // A file that cannot be read gives a null image, which leaves the viewer empty.
    const QImage image = reader.read();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Viewer demo - %1").arg(QFileInfo(path).fileName()));
    auto* viewer = new strakel::FixedIKImageView;
    window.setCentralWidget(viewer);

    strakel::OverlayLayer layer;
    QuarterMark mark;
    layer.setDelegate(&mark);
    viewer->setImage(image);
    // Gives the layer the image's extent as bounds; until then they are empty and it would draw
    // nothing.
    viewer->setOverlay(&layer);
    viewer->setDoubleClickOpensImageEditPanel(false);

    auto* tools = window.addToolBar(QStringLiteral("Tools"));
    auto* group = new QActionGroup(&window);
    const std::pair<const char*, ImageViewer::ToolMode> modes[] = {
        {"Move", ImageViewer::ToolMode::Move},         {"Select", ImageViewer::ToolMode::Select},
        {"Crop", ImageViewer::ToolMode::Crop},         {"Rotate", ImageViewer::ToolMode::Rotate},
        {"Annotate", ImageViewer::ToolMode::Annotate},
    };
    for (const auto& [name, mode] : modes) {
        // m copies the mode, since the action runs long after this turn of the loop.
        QAction* a =
            tools->addAction(QString::fromLatin1(name), viewer, [viewer, m = mode] { viewer->setCurrentToolMode(m); });
        a->setCheckable(true);
        // Matches the tool ImageViewer starts with; setChecked() does not emit triggered(), so no
        // mode is set here.
        a->setChecked(mode == ImageViewer::ToolMode::Move);
        group->addAction(a);
    }
    tools->addSeparator();
    tools->addAction(QStringLiteral("Zoom out"), viewer, &ImageViewer::zoomOut);
    tools->addAction(QStringLiteral("Zoom in"), viewer, &ImageViewer::zoomIn);
    tools->addAction(QStringLiteral("Fit"), viewer, &ImageViewer::zoomImageToFit);
    tools->addAction(QStringLiteral("100 %"), viewer, &ImageViewer::zoomImageToActualSize);
    tools->addAction(QStringLiteral("Rotate right"), viewer, &ImageViewer::rotateImageRight);
    tools->addAction(QStringLiteral("Save shown"), viewer,
                     [viewer] { viewer->image().save(QStringLiteral("viewer-demo-shown.png")); });

    auto* status = new QLabel;
    window.statusBar()->addWidget(status);
    // Captures the two pointers by value, so the copy kept in tracker.onMove stands on its own.
    auto report = [viewer, status](QPointF overlayPoint) {
        const QSize out = viewer->image().size();
        status->setText(QStringLiteral("zoom %1 %  rotation %2°  shown %3×%4  overlay (%5, %6)  selection %7,%8 %9×%10")
                            .arg(viewer->zoomFactor() * 100.0, 0, 'f', 1)
                            .arg(viewer->rotationAngle(), 0, 'f', 1)
                            .arg(out.width())
                            .arg(out.height())
                            .arg(overlayPoint.x(), 0, 'f', 1)
                            .arg(overlayPoint.y(), 0, 'f', 1)
                            .arg(viewer->selection().x())
                            .arg(viewer->selection().y())
                            .arg(viewer->selection().width())
                            .arg(viewer->selection().height()));
    };
    // Without tracking, move events arrive only while a button is held.
    viewer->viewport()->setMouseTracking(true);
    struct Tracker : QObject {
        std::function<void(QPointF)> onMove;
        ImageViewer* viewer = nullptr;
        bool eventFilter(QObject*, QEvent* e) override
        {
            // scenePosition() of a widget's mouse event is relative to the window, which is what
            // the conversion expects. Returning false below passes the event on to the viewer.
            if (e->type() == QEvent::MouseMove)
                onMove(viewer->convertWindowPointToOverlay(static_cast<QMouseEvent*>(e)->scenePosition()));
            return false;
        }
    } tracker;
    tracker.onMove = report;
    tracker.viewer = viewer;
    viewer->viewport()->installEventFilter(&tracker);
    // {} is the point (0, 0), so the overlay reading falls back to zero until the mouse moves
    // again.
    QObject::connect(viewer, &ImageViewer::zoomChanged, status, [&] { report({}); });
    QObject::connect(viewer, &ImageViewer::imageChanged, status, [&] { report({}); });
    QObject::connect(viewer, &ImageViewer::selectionChanged, status, [&] { report({}); });

    window.resize(900, 700);
    window.show();
    viewer->setFocus();
    // Asked after show(), when the layout has given the viewport its size; an image no larger than
    // that skips the fit.
    if (strakel::ViewportModel::needsFit(image.size(), viewer->viewport()->size()))
        viewer->zoomImageToFit();
    // Fills the status line without waiting for a mouse move.
    report({});
    return app.exec();
}
