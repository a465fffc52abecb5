// strakel: the application window. `strakel [FILE...]` opens the first file
// and offers to draw them all when there are more.

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <atomic>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QSocketNotifier>
#include <QStyleFactory>
#include <QThreadPool>
#include <QTimer>

#include "Source/ResourceCache.h"
#include "controller/document/DocumentCore.h"
#include "controller/document/RememberedSettings.h"
#include "controller/session/WorkRecovery.h"
#include "controller/window/Controller.h"
#include "controller/window/ControllerWindow.h"
#include "controller/window/DesktopCommands.h"
#include "controller/window/DrawManyPhotos.h"
#include "controller/window/OpenedPhotos.h"
#include "controller/window/SessionMemory.h"
#include "controller/window/WindowParts.h"
#include "platform/BackgroundJob.h"
#include "platform/FileAccess.h"
#include "platform/ImageDecoder.h"
#include "platform/PixelMemory.h"
#include "platform/ResourceImage.h"
#include "platform/ResourceLookup.h"
#include "platform/TimingLog.h"
#include "platform/Translations.h"
#include "promotion/PromoSettings.h"
#include "promotion/PromotionHooks.h"
#include "skin/SkinStyle.h"

namespace {

// SIGTERM and SIGHUP (a logout, systemctl, kill) only say so down a pipe:
// the event loop writes the recovery record and ends the program.
int quitSignalPipe[2] = {-1, -1};

extern "C" void onQuitSignal(int signal)
{
    const int saved = errno;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(quitSignalPipe[1], &byte, 1);
    errno = saved;
}

void catchQuitSignals()
{
    if (::pipe2(quitSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

void drainQuitSignals()
{
    char signal = 0;
    while (::read(quitSignalPipe[0], &signal, 1) > 0) {
    }
}

enum class RestoreAnswer { Restore, Discard, Quit };

// A quit signal while the question is open ends the program with the record
// as it is: the question comes back at the next start.
RestoreAnswer askToRestore(const strakel::RecoveryRecord& record, QSocketNotifier& quitSignals)
{
    QMessageBox box(
        QMessageBox::Question, QStringLiteral("Strakel"),
        QCoreApplication::translate("Recovery", "Restore your work on “%1”?").arg(strakel::displayName(record.photo)));
    box.setInformativeText(QCoreApplication::translate(
        "Recovery", "Strakel ended before the drawing was saved. Its settings and hand edits can be brought back."));
    QPushButton* restore = box.addButton(QCoreApplication::translate("Recovery", "Restore"), QMessageBox::AcceptRole);
    box.addButton(QCoreApplication::translate("Recovery", "Discard"), QMessageBox::DestructiveRole);
    box.setDefaultButton(restore);
    bool quit = false;
    const QMetaObject::Connection ending = QObject::connect(&quitSignals, &QSocketNotifier::activated, &box, [&] {
        drainQuitSignals();
        quit = true;
        box.reject();
    });
    box.exec();
    QObject::disconnect(ending);
    if (quit)
        return RestoreAnswer::Quit;
    return box.clickedButton() == restore ? RestoreAnswer::Restore : RestoreAnswer::Discard;
}

// The program's options and arguments, with their help in the language of
// the translators installed by then; returns --restore.
QCommandLineOption describeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "Turns photographs into graphite pencil drawings."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption restore(
        QStringLiteral("restore"),
        QCoreApplication::translate("CommandLine",
                                    "restore the work a run that was ended or killed left, without asking"));
    parser.addOption(restore);
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("CommandLine",
                                    "photos to open: the first in the window; with more, Draw Many Photos is "
                                    "offered for all"),
        QStringLiteral("[FILE...]"));
    return restore;
}

} // namespace

int main(int argc, char* argv[])
{
    strakel::timing::markLaunch();
    strakel::returnLargeFreedBuffersAtOnce();
    // The promotion panel is a web view, which wants shared GL contexts. Its
    // plugin loads long after the application object exists, too late for
    // the web engine to ask for them itself.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setOrganizationName(QStringLiteral("Strakel"));
    QCoreApplication::setApplicationName(QStringLiteral("Strakel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(STRAKEL_VERSION));

    {
        // --help and --version need no window system (as over ssh without a
        // display, where the window's application would abort): they are
        // answered before it is made. Anything else waits for it, the window
        // system's own options included (and --help-all, which lists them).
        QCommandLineParser early;
        describeOptions(early);
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        if (early.parse(arguments) && (early.isSet(QStringLiteral("help")) || early.isSet(QStringLiteral("version")))) {
            QCoreApplication answering(argc, argv);
            const strakel::UiTranslation translation;
            QCommandLineParser parser;
            describeOptions(parser);
            parser.process(answering); // prints and exits
        }
    }

    QApplication app(argc, argv);
    // Before anything with a text is made: every window and dialog asks the
    // translators as it is built.
    const strakel::UiTranslation translation;
    strakel::quietDecoderMessages(); // the window says why a photo is refused
    // Fusion follows the palette and style sheet the skin sets; the
    // desktop's own style would draw its colours over the panels.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    strakel::applySkinLook(app);
    QGuiApplication::setDesktopFileName(QStringLiteral("app.strakel.strakel"));
    QGuiApplication::setQuitOnLastWindowClosed(strakel::Controller::applicationShouldTerminateAfterLastWindowClosed());
    const auto icon = strakel::pathForResource("strakel", "svg");
    if (!icon.empty())
        QGuiApplication::setWindowIcon(QIcon(QString::fromStdString(icon.string())));

    QCommandLineParser parser;
    const QCommandLineOption restoreOption = describeOptions(parser);
    parser.process(app);
    // The first drawing needs the 41 resource files decoded: start on that
    // while the window is being built. The application waits for the global
    // pool when it ends; a usage error exits() above without waiting, so a
    // decode started before it could abort the process. Qt reads the
    // files: OpenCV's codecs would load GDAL and a hundred libraries more.
    strakel::setResourceDecoder(&strakel::decodeResourceImage);
    QThreadPool::globalInstance()->start([] { strakel::preloadPencilResources(); });

    // The window's parts, then the controller that wires them to the window.
    strakel::WindowParts parts;
    strakel::Controller controller(parts);
    catchQuitSignals();
    // Work a killed run left is offered first; restored, it takes the place
    // of a photo named on the command line.
    strakel::WorkRecovery recovery(parts.session, strakel::AppSettings::recoveryFolder());
    // Listened to from here on, the question included: a signal that came
    // before waits in the pipe.
    QSocketNotifier quitSignals(quitSignalPipe[0], QSocketNotifier::Read);
    std::optional<strakel::RecoveryRecord> recovered = recovery.pending();
    if (recovered && !parser.isSet(restoreOption)) {
        const RestoreAnswer answer = askToRestore(*recovered, quitSignals);
        if (answer == RestoreAnswer::Quit)
            return 0;
        if (answer == RestoreAnswer::Discard) {
            recovery.discard();
            recovered.reset();
        }
    }
    // The photo named on the command line decodes while the window is built;
    // the intake opens it as soon as it is there.
    // Only the pixels the drawing at the remembered size needs are decoded.
    const strakel::OpenedPhotos opened =
        strakel::sortOpenedPhotos(parser.positionalArguments(), QDir::currentPath(), recovered.has_value());
    // Declared before the window and destroyed after it, it joins the decode
    // before the controller it posts to goes.
    strakel::BackgroundJob<strakel::DecodedImage> decoding;
    if (recovered) {
        decoding.start(
            [record = *recovered](strakel::DecodedImage& decoded, const std::atomic<bool>&) {
                decoded = strakel::decodeImageFile(record.photo, strakel::workingPixels(record.settings.sizeTenths));
                return strakel::Status();
            },
            [&controller, &intake = parts.intake, &recovery, &decoding, record = *recovered] {
                QMetaObject::invokeMethod(
                    &controller,
                    [&intake, &recovery, &decoding, record] {
                        strakel::DecodedImage decoded;
                        decoding.take(decoded);
                        intake.openRecovered(record, std::move(decoded));
                        recovery.start();
                        recovery.updateNow();
                    },
                    Qt::QueuedConnection);
            });
    } else {
        recovery.start();
    }
    if (!opened.window.isEmpty()) {
        const int sizeTenths = strakel::readDrawingSettings(parts.appSettings).sizeTenths;
        // The arguments were decoded with replacement characters: the photo
        // keeps its name's bytes.
        const QString path = strakel::exactPath(opened.window);
        decoding.start(
            [path, sizeTenths](strakel::DecodedImage& decoded, const std::atomic<bool>&) {
                decoded = strakel::decodeImageFile(path, strakel::workingPixels(sizeTenths));
                return strakel::Status();
            },
            [&controller, &intake = parts.intake, &decoding, path] {
                QMetaObject::invokeMethod(
                    &controller,
                    [&intake, &decoding, path] {
                        strakel::DecodedImage decoded;
                        decoding.take(decoded);
                        intake.openDecoded(path, std::move(decoded));
                    },
                    Qt::QueuedConnection);
            });
    }

    // A quit signal or the session manager's request to save keeps the work
    // for the next start; any other end has saved it or let it go.
    bool keepRecord = false;
    QObject::connect(&quitSignals, &QSocketNotifier::activated, &recovery, [&] {
        drainQuitSignals();
        recovery.updateNow();
        keepRecord = true;
        QCoreApplication::exit(0);
    });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &recovery, [&](QSessionManager&) {
        recovery.updateNow();
        keepRecord = true;
    });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &recovery, [&] {
        if (!keepRecord)
            recovery.discard();
    });

    parts.exports.setWebsite(strakel::PromoSettings::helpPage());
    strakel::ControllerWindow window(parts, controller);
    // Last run's drawing settings and window, before the window shows.
    strakel::SessionMemory memory(&window, parts.appSettings, parts.session, parts.settingChanges);

    QAction* promo = strakel::promotion::createPromoAction(&window);
    promo->setObjectName(QStringLiteral("toolPromo"));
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
    if (!opened.many.isEmpty()) {
        // Once the window is up: the question belongs to it.
        QTimer::singleShot(0, &window, [&window, &opened] {
            strakel::timing::mark("several photos offered");
            window.desktopCommands()->drawMany().offerToDrawMany(
                opened.many, opened.window.isEmpty() ? QString() : strakel::displayName(opened.window));
        });
    }
    const int status = app.exec();
    decoding.wait(); // before the session's jobs are waited for, and in case the program ends without destructors
    // A job still running is asked to stop (a rebuild does at its next step,
    // a render is short) and waited for, so the program ends with its
    // destructors; only one that does not end in time is left, and the
    // program ends without them rather than tear libraries down under it.
    if (!parts.session.finishJobs(std::chrono::seconds(3))) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
