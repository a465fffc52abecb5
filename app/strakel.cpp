// strakel: the application window. `strakel [FILE...]` opens the first file.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <QStyleFactory>
#include <QThreadPool>

#include "Source/ResourceCache.h"
#include "controller/Controller.h"
#include "controller/ControllerWindow.h"
#include "controller/DesktopCommands.h"
#include "controller/DocumentCore.h"
#include "controller/RememberedSettings.h"
#include "platform/FileAccess.h"
#include "platform/ImageDecoder.h"
#include "platform/ResourceImage.h"
#include "platform/ResourceLookup.h"
#include "platform/TimingLog.h"
#include "promotion/PromoSettings.h"
#include "promotion/PromotionHooks.h"
#include "skin/SkinStyle.h"

int main(int argc, char* argv[])
{
    strakel::timing::markLaunch();
    // The promotion panel is a web view, which wants shared GL contexts. Its
    // plugin loads long after the application object exists, too late for
    // the web engine to ask for them itself.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // Fusion follows the palette and style sheet the skin sets; the
    // desktop's own style would draw its colours over the panels.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    strakel::applySkinLook(app);
    QCoreApplication::setOrganizationName(QStringLiteral("Strakel"));
    QCoreApplication::setApplicationName(QStringLiteral("Strakel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(STRAKEL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("app.strakel.Strakel"));
    QGuiApplication::setQuitOnLastWindowClosed(strakel::Controller::applicationShouldTerminateAfterLastWindowClosed());
    const auto icon = strakel::pathForResource("strakel", "svg");
    if (!icon.empty())
        QGuiApplication::setWindowIcon(QIcon(QString::fromStdString(icon.string())));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Turns photographs into graphite pencil drawings."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("photos to open; the first one is opened"),
                                 QStringLiteral("[FILE...]"));
    parser.process(app);
    // The first drawing needs the 41 resource files decoded: start on that
    // while the window is being built. The application waits for the global
    // pool when it ends; --help and --version exit() above without waiting,
    // so a decode started before them could abort the process. Qt reads the
    // files: OpenCV's codecs would load GDAL and a hundred libraries more.
    strakel::setResourceDecoder(&strakel::decodeResourceImage);
    QThreadPool::globalInstance()->start([] { strakel::preloadPencilResources(); });

    strakel::Controller controller;
    // The photo named on the command line decodes while the window is built;
    // the controller opens it as soon as it is there.
    // Only the pixels the drawing at the remembered size needs are decoded.
    const QStringList files = parser.positionalArguments();
    std::thread decoding;
    if (!files.isEmpty()) {
        const int sizeTenths = strakel::readDrawingSettings(controller.appSettings()).sizeTenths;
        // The arguments were decoded with replacement characters: the photo
        // keeps its name's bytes.
        decoding = std::thread([&controller, path = strakel::exactPath(files.first()), sizeTenths] {
            strakel::DecodedImage decoded =
                strakel::decodeImageFile(path, strakel::DocumentCore::workingPixels(sizeTenths));
            QMetaObject::invokeMethod(
                &controller,
                [&controller, path, decoded = std::move(decoded)]() mutable {
                    controller.openDecodedImage(path, std::move(decoded));
                },
                Qt::QueuedConnection);
        });
    }

    controller.exports().setWebsite(strakel::PromoSettings::helpPage());
    strakel::ControllerWindow window(&controller);
    // Last run's drawing settings and window, before the window shows.
    strakel::SessionMemory memory(&window, &controller);

    QAction* promo = strakel::promotion::createPromoAction(&window);
    promo->setProperty("action", QStringLiteral("openPromoPanel:"));
    window.addToolbarItem(promo);
    QObject::connect(&controller, &strakel::Controller::didFinishLaunching, &controller,
                     [&controller] { strakel::promotion::scheduleAutomaticShowing(&controller); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &controller, [&controller] {
        controller.applicationWillTerminate();
        strakel::promotion::releasePromotion();
    });

    window.show();
    strakel::timing::mark("window shown");
    controller.applicationDidFinishLaunching();
    const int status = app.exec();
    if (decoding.joinable())
        decoding.join(); // before the controller it posts to goes
    // A job still running is asked to stop (a rebuild does at its next step,
    // a render is short) and waited for, so the program ends with its
    // destructors; only one that does not end in time is left, and the
    // program ends without them rather than tear libraries down under it.
    if (!controller.session().finishJobs(std::chrono::seconds(3))) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
