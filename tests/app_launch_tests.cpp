// The application as users start it: the real strakel executable with a photo,
// in a clean environment that does not switch the web engine's sandbox off.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <map>

#include <unistd.h>

#include "support/LocalHttpServer.h"
#include "support/TestApplication.h"

using strakel::test::LocalHttpServer;
using strakel::test::waitUntil;

namespace {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override { app_ = strakel::test::makeTestApplication("app_launch_tests"); }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};
[[maybe_unused]] const auto* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// The program names of every process below `root` (children, grandchildren...).
QStringList descendantPrograms(qint64 root)
{
    std::map<qint64, qint64> parentOf;
    std::map<qint64, QString> programOf;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold spaces, so read after its ')'.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1)
            parentOf[pid] = fields[1].toLongLong();
        programOf[pid] = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid))).fileName();
    }
    QStringList programs;
    for (const auto& [pid, parent] : parentOf) {
        for (qint64 p = parent; p > 1 && parentOf.count(p); p = parentOf[p]) {
            if (p == root) {
                programs << programOf[pid];
                break;
            }
        }
    }
    return programs;
}

int webEngineProcessesBelow(qint64 root)
{
    return int(descendantPrograms(root).filter(QStringLiteral("QtWebEngineProcess")).size());
}

// The file names of the shared libraries mapped into a process.
QStringList loadedLibraries(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString file = QFileInfo(QString::fromLocal8Bit(line.mid(line.indexOf('/')))).fileName();
        if (line.contains('/') && file.contains(QLatin1String(".so")) && !names.contains(file))
            names << file;
    }
    return names;
}

// A sanitizer build's settings (scripts/sanitize.sh) reach the program too.
void passSanitizerSettings(QProcessEnvironment& env)
{
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS"}) {
        if (qEnvironmentVariableIsSet(name))
            env.insert(QLatin1String(name), qEnvironmentVariable(name));
    }
}

class Launch : public ::testing::Test {
protected:
    ~Launch() override
    {
        if (app.state() != QProcess::NotRunning) {
            app.terminate();
            if (!app.waitForFinished(10000))
                app.kill();
            app.waitForFinished(5000);
        }
    }

    // Only what a desktop session would give the program, plus `extra` (a
    // null value takes the variable away).
    QProcessEnvironment cleanEnvironment(const std::map<QString, QString>& extra = {})
    {
        QDir(home.path()).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment env; // empty: nothing inherited from the test run
        env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH", QStringLiteral("/usr/bin:/bin")));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("STRAKEL_TIMING"), QStringLiteral("1"));
        passSanitizerSettings(env);
        for (const auto& [name, value] : extra) {
            if (value.isNull())
                env.remove(name);
            else
                env.insert(name, value);
        }
        return env;
    }

    // Starts strakel (or `program`) on the sample photo (or `photos`); stderr collects in `log`.
    void start(const std::map<QString, QString>& extra = {}, const QString& program = QStringLiteral(STRAKEL_APP),
               const QStringList& photos = {QStringLiteral(STRAKEL_SOURCE_DIR "/resources/samples/astronaut.png")})
    {
        ASSERT_TRUE(home.isValid());
        const QProcessEnvironment env = cleanEnvironment(extra);
        ASSERT_FALSE(env.contains(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX")));
        app.setProcessEnvironment(env);
        QObject::connect(&app, &QProcess::readyReadStandardError, &app, [this] { log += app.readAllStandardError(); });
        clock.start();
        app.start(program, photos);
        ASSERT_TRUE(app.waitForStarted(10000));
    }

    bool running() const { return app.state() == QProcess::Running; }

    // Waits for the first drawing on screen; false when the program ended first.
    bool waitForDrawing()
    {
        waitUntil([&] { return log.contains("first drawing shown") || !running(); }, 90000);
        return running() && log.contains("first drawing shown");
    }

    // Lets the program run until `ms` after its launch; false when it ended.
    bool keepsRunningUntil(qint64 ms)
    {
        waitUntil([&] { return !running(); }, int(qMax<qint64>(0, ms - clock.elapsed())));
        return running();
    }

    std::string report() const
    {
        return "exit status " + std::to_string(app.exitCode()) + ", log:\n" + log.toStdString();
    }

    QTemporaryDir home;
    QProcess app;
    QByteArray log;
    QElapsedTimer clock;
};

TEST_F(Launch, WithoutAShownPanelNoWebEngineStarts)
{
    // No promotion server is configured: the automatic request one second
    // after launch finds nothing to show.
    start();
    ASSERT_TRUE(waitForDrawing()) << report();
    EXPECT_TRUE(keepsRunningUntil(5000)) << report();
    EXPECT_EQ(webEngineProcessesBelow(app.processId()), 0)
        << descendantPrograms(app.processId()).join(' ').toStdString();
    EXPECT_FALSE(log.contains("sandbox")) << report();
    // Nor are its libraries loaded, nor OpenCV's image codecs (the resource
    // files are read with Qt) and GDAL behind them: start-up time.
    const QStringList libraries = loadedLibraries(app.processId());
    ASSERT_FALSE(libraries.isEmpty());
    for (const char* absent : {"libQt6WebEngine", "libopencv_imgcodecs", "libgdal", "libstrakel_promo_web"})
        EXPECT_TRUE(libraries.filter(QLatin1String(absent)).isEmpty()) << absent;
}

TEST_F(Launch, AShownPanelRunsTheWebEngineWhoeverStartsTheProgram)
{
    // A server whose configuration shows an ad by itself.
    LocalHttpServer server;
    const QByteArray b = server.base().toUtf8();
    server.setXml(QStringLiteral("/products/strakel2/config.txt"),
                  "<root><popad enable=\"1\">" + b + "/ads.xml</popad></root>");
    server.setXml(QStringLiteral("/ads.xml"), "<adlist><ad width=\"300\" height=\"250\">" + b + "/ad</ad></adlist>");
    server.setHtml(QStringLiteral("/ad"), "<html><head><title>ad</title></head><body>ad</body></html>");

    // Under AddressSanitizer the engine's own size mismatch when a page goes
    // is let pass, as in the promotion tests (support/WebEngineAsan.cpp).
    start({{QStringLiteral("STRAKEL_PROMO_SERVER"), server.base()},
           {QStringLiteral("ASAN_OPTIONS"),
            qEnvironmentVariable("ASAN_OPTIONS") + QStringLiteral(" new_delete_type_mismatch=0")}});
    ASSERT_TRUE(waitForDrawing()) << report();
    ASSERT_TRUE(waitUntil([&] { return server.hits(QStringLiteral("/ad")) > 0 || !running(); }, 60000)) << report();
    EXPECT_TRUE(keepsRunningUntil(clock.elapsed() + 3000)) << report();
    EXPECT_GT(webEngineProcessesBelow(app.processId()), 0);
    EXPECT_FALSE(loadedLibraries(app.processId()).filter(QStringLiteral("libstrakel_promo_web")).isEmpty());
    // As root the program itself switched the sandbox off, and said so once.
    EXPECT_EQ(log.count("starts without its sandbox"), ::getuid() == 0 ? 1 : 0) << report();
}

TEST_F(Launch, WithoutThePanelsLibraryTheProgramRunsAndSaysSoOnce)
{
    // The program alone, with its resources beside it as in the build tree
    // but no plugin folder, and a server that asks for the panel at once.
    QTemporaryDir copy;
    ASSERT_TRUE(QDir(copy.path()).mkpath(QStringLiteral("bin")));
    const QString program = copy.filePath(QStringLiteral("bin/strakel"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(STRAKEL_APP), program));
    ASSERT_TRUE(
        QFile::link(QStringLiteral(STRAKEL_SOURCE_DIR "/resources"), copy.filePath(QStringLiteral("bin/resources"))));
    LocalHttpServer server;
    const QByteArray b = server.base().toUtf8();
    server.setXml(QStringLiteral("/products/strakel2/config.txt"),
                  "<root><popad enable=\"1\">" + b + "/ads.xml</popad></root>");
    server.setXml(QStringLiteral("/ads.xml"), "<adlist><ad width=\"300\" height=\"250\">" + b + "/ad</ad></adlist>");

    start({{QStringLiteral("STRAKEL_PROMO_SERVER"), server.base()}}, program);
    ASSERT_TRUE(waitForDrawing()) << report();
    ASSERT_TRUE(waitUntil([&] { return log.contains("no panel can be shown") || !running(); }, 30000)) << report();
    EXPECT_TRUE(keepsRunningUntil(clock.elapsed() + 1000)) << report();
    EXPECT_EQ(log.count("*** Promotion panel:"), 1) << report();
    EXPECT_EQ(webEngineProcessesBelow(app.processId()), 0);
}

TEST_F(Launch, RunsNativelyUnderAWaylandCompositor)
{
    // As in a Wayland session: no X display, no platform chosen, only the
    // compositor's socket named. Qt then picks its Wayland plugin, and
    // without one the program would abort instead of drawing.
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (weston.isEmpty())
        GTEST_SKIP() << "weston is not installed (apt-get install weston): the Wayland run is not checked";
    ASSERT_TRUE(home.isValid());
    const QProcessEnvironment session = cleanEnvironment();
    QProcess compositor;
    compositor.setProcessEnvironment(session);
    compositor.setProcessChannelMode(QProcess::MergedChannels);
    compositor.start(weston,
                     {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--socket=wayland-strakel"),
                      QStringLiteral("--idle-time=0"), QStringLiteral("--width=1280"), QStringLiteral("--height=800")});
    ASSERT_TRUE(compositor.waitForStarted(10000));
    const QString socket = home.filePath(QStringLiteral("runtime/wayland-strakel"));
    const bool listening =
        waitUntil([&] { return QFileInfo::exists(socket) || compositor.state() == QProcess::NotRunning; }, 20000);
    ASSERT_TRUE(listening && QFileInfo::exists(socket)) << compositor.readAll().toStdString();

    // Under LeakSanitizer the Wayland client's and Mesa's own allocations,
    // held to the end, are told apart from ours by whole stacks (lsan.supp).
    start({{QStringLiteral("QT_QPA_PLATFORM"), QString()},
           {QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-strakel")},
           {QStringLiteral("LSAN_OPTIONS"),
            qEnvironmentVariable("LSAN_OPTIONS") + QStringLiteral(" fast_unwind_on_malloc=0")}});
    ASSERT_TRUE(waitForDrawing()) << report();
    const QStringList libraries = loadedLibraries(app.processId());
    EXPECT_FALSE(libraries.filter(QStringLiteral("libqwayland")).isEmpty()) << libraries.join(' ').toStdString();
    EXPECT_TRUE(libraries.filter(QStringLiteral("libqxcb")).isEmpty());
    EXPECT_TRUE(libraries.filter(QStringLiteral("libqoffscreen")).isEmpty());
    EXPECT_TRUE(keepsRunningUntil(clock.elapsed() + 1000)) << report();
    EXPECT_FALSE(log.contains("Could not load the Qt platform plugin")) << report();

    // A logout's SIGTERM still ends it cleanly.
    app.terminate();
    ASSERT_TRUE(app.waitForFinished(20000));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << report();
    EXPECT_EQ(app.exitCode(), 0) << report();
    compositor.terminate();
    if (!compositor.waitForFinished(10000))
        compositor.kill();
}

} // namespace

// As a file manager starts it with a choice of photos: the first is drawn,
// all are offered to Draw Many Photos, and a logout during the question
// still ends the program cleanly.
TEST_F(Launch, SeveralPhotosDrawTheFirstAndOfferAll)
{
    start({}, QStringLiteral(STRAKEL_APP),
          {QStringLiteral(STRAKEL_SOURCE_DIR "/resources/samples/astronaut.png"),
           QStringLiteral(STRAKEL_SOURCE_DIR "/resources/samples/coffee.png")});
    ASSERT_TRUE(waitForDrawing()) << report();
    ASSERT_TRUE(waitUntil([&] { return log.contains("several photos offered") || !running(); }, 30000)) << report();
    EXPECT_TRUE(running()) << report();
    app.terminate();
    ASSERT_TRUE(app.waitForFinished(20000));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << report();
    EXPECT_EQ(app.exitCode(), 0) << report();
}

// The help speaks the user's language, the parser's own lines and ours.
TEST_F(Launch, HelpIsInTheUsersLanguage)
{
    ASSERT_TRUE(home.isValid());
    const struct {
        const char* language;
        const char* ours;
        const char* parsers;
    } cases[] = {
        {"de_DE.UTF-8", "Verwandelt Fotos in Graphit-Bleistiftzeichnungen.", "Optionen:"},
        {"fr_FR.UTF-8", "Transforme des photos en dessins au crayon graphite.", "Options :"},
        {"C.UTF-8", "Turns photographs into graphite pencil drawings.", "Usage:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        QProcessEnvironment environment = cleanEnvironment();
        environment.insert(QStringLiteral("LANG"), QString::fromLatin1(c.language));
        environment.remove(QStringLiteral("LANGUAGE"));
        environment.remove(QStringLiteral("LC_ALL"));
        environment.remove(QStringLiteral("LC_MESSAGES"));
        QProcess run;
        run.setProcessEnvironment(environment);
        run.start(QStringLiteral(STRAKEL_APP), {QStringLiteral("--help")});
        ASSERT_TRUE(run.waitForFinished(60000));
        const QString out = QString::fromUtf8(run.readAllStandardOutput());
        EXPECT_EQ(run.exitCode(), 0);
        EXPECT_TRUE(out.contains(QString::fromUtf8(c.ours))) << out.toStdString();
        EXPECT_TRUE(out.contains(QString::fromUtf8(c.parsers))) << out.toStdString();
    }
}

TEST_F(Launch, HelpAndVersionExitCleanlyEveryTimeWithOrWithoutADisplay)
{
    // Both leave from the command-line parser while start-up work could
    // already be running; the fault was a race, so try it several times.
    // Without any window system (as over ssh: only PATH and HOME), they
    // answer all the same.
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment bare;
    bare.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH", QStringLiteral("/usr/bin:/bin")));
    bare.insert(QStringLiteral("HOME"), home.path());
    passSanitizerSettings(bare);
    const QProcessEnvironment environments[] = {cleanEnvironment(), bare};
    for (int i = 0; i < 8; ++i) {
        for (const QString& option : {QStringLiteral("--help"), QStringLiteral("--version")}) {
            const QProcessEnvironment& environment = environments[i % 2];
            SCOPED_TRACE(environment.contains(QStringLiteral("QT_QPA_PLATFORM")) ? "offscreen" : "no window system");
            QProcess run;
            run.setProcessEnvironment(environment);
            run.start(QStringLiteral(STRAKEL_APP), {option});
            ASSERT_TRUE(run.waitForFinished(60000));
            const QByteArray out = run.readAllStandardOutput();
            EXPECT_EQ(run.exitStatus(), QProcess::NormalExit)
                << option.toStdString() << ": " << run.readAllStandardError().toStdString();
            EXPECT_EQ(run.exitCode(), 0) << option.toStdString();
            EXPECT_TRUE(out.contains(option == QStringLiteral("--help") ? "Usage:" : "Strakel " STRAKEL_VERSION_TEXT))
                << out.toStdString();
        }
    }
}
