// A window around the masked viewer for painting the mask by hand.
//   strakel-mask-demo [IMAGE]   (the bundled sample photo when none is given)
// "Save mask" writes the mask as it is to mask-demo-mask.png.
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QMainWindow>
#include <QMetaEnum>
#include <QToolBar>

#include "mask/MaskedImageView.h"

using strakel::ImageViewer;
using strakel::MaskedImageView;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The sample's path starts from the program's own directory, not the working directory;
    // applicationDirPath() needs the application object made above.
    const QString path = argc > 1
                             ? QString::fromLocal8Bit(argv[1])
                             : QDir(QCoreApplication::applicationDirPath()).filePath("resources/samples/astronaut.png");
    QImageReader reader(path);
    // Turns the photo upright as its metadata asks, so the mask gets the size of the picture as
    // shown.
    reader.setAutoTransform(true);
    const QImage image = reader.read();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Mask demo"));
    auto* view = new MaskedImageView;
    view->setDoubleClickOpensImageEditPanel(false);
    // The window takes ownership of the view, which is why nothing deletes it here.
    window.setCentralWidget(view);
    view->setImage(image);

    // One checkable button per tool mode, named after the enum.
    auto* tools = window.addToolBar(QStringLiteral("Tools"));
    // An action group is exclusive by default: checking one tool unchecks the previous one.
    auto* group = new QActionGroup(&window);
    // The buttons come from the enum's meta-object, so a mode added to ToolMode gets its button
    // without a change here.
    const QMetaEnum modes = QMetaEnum::fromType<ImageViewer::ToolMode>();
    for (int i = 0; i < modes.keyCount(); ++i) {
        const auto mode = static_cast<ImageViewer::ToolMode>(modes.value(i));
        QAction* a =
            tools->addAction(QString::fromLatin1(modes.key(i)), view, [view, mode] { view->setCurrentToolMode(mode); });
        a->setCheckable(true);
        a->setChecked(mode == view->currentToolMode());
        group->addAction(a);
    }
    tools->addSeparator();
    QAction* erase = tools->addAction(QStringLiteral("Erase"));
    erase->setCheckable(true);
    QObject::connect(erase, &QAction::toggled, view, &MaskedImageView::setMaskErasing);
    tools->addAction(QStringLiteral("Clear mask"), view, &MaskedImageView::clearMask);
    // Setting the same image again gives a new layer and a blank mask, while the erase switch
    // keeps its state because the view holds it.
    tools->addAction(QStringLiteral("New image"), view, [view] { view->setImage(view->sourceImage()); });
    tools->addSeparator();
    tools->addAction(QStringLiteral("Zoom out"), view, &ImageViewer::zoomOut);
    tools->addAction(QStringLiteral("Zoom in"), view, &ImageViewer::zoomIn);
    tools->addAction(QStringLiteral("Fit"), view, &ImageViewer::zoomImageToFit);
    tools->addAction(QStringLiteral("Rotate right"), view, &ImageViewer::rotateImageRight);
    tools->addAction(QStringLiteral("Rotate left"), view, &ImageViewer::rotateImageLeft);
    tools->addAction(QStringLiteral("Save mask"), view, [view] {
        // PNG keeps the mask's alpha. The relative name puts the file in the working directory,
        // replacing an earlier one.
        if (view->maskEditor())
            view->maskEditor()->createMaskImage().save(QStringLiteral("mask-demo-mask.png"));
    });

    window.resize(1100, 750);
    window.show();
    view->setFocus();
    // Checked only after resize() and show(), when the viewport has its laid-out size to compare
    // with the image's.
    if (strakel::ViewportModel::needsFit(image.size(), view->viewport()->size()))
        view->zoomImageToFit();
    return app.exec();
}
