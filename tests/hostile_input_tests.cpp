// The table of hostile and unusual image files through both programs that
// open photos: the document core and strakel-render. No crash; every refusal
// says why and writes nothing; every photo opens and is drawn.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "controller/document/DocumentCore.h"
#include "controller/document/DrawingSettingsFile.h"
#include "platform/ImageDecoder.h"
#include "support/CraftedFiles.h"
#include "support/FixtureResources.h"
#include "support/StepAssert.h"

using namespace strakel;
using namespace strakel::test;

using strakel::test::succeeded;
namespace {

// Holds the table and writes its entries as real files into a temporary folder, so that the core
// and the command-line program are judged on the same bytes. An entry with a refusal must be
// turned down with that text in the message; one whose refusal is null must give a drawing of the
// size in its drawing field.
class HostileImages : public ::testing::Test {
protected:
    FixtureResources resources;
    QTemporaryDir dir;
    std::vector<HostileImage> table = hostileImages();

    // Writing, opening and the search for a refusal's line go through this one mapping, so a name
    // in the table has to work as a plain file name.
    QString file(const HostileImage& c) const { return dir.filePath(QString::fromStdString(c.name)); }
    void SetUp() override
    {
        // A failed ASSERT leaves SetUp, and gtest then skips the test's body, so neither test runs
        // on a half-written folder.
        for (const auto& c : table)
            ASSERT_TRUE(writeFile(file(c).toStdString(), c.bytes)) << c.name;
    }
};

} // namespace

// Runs the core's four steps in the test's own process, so a crash in a decoder would end the test
// program itself. What the libraries print is collected over the whole loop and judged line by
// line after it.
TEST_F(HostileImages, TheDocumentCoreDrawsEveryPhotoAndRefusesTheRestWithTheReason)
{
    // What a decoding library prints, past what the window quiets, would
    // reach its terminal: stderr goes to a file meanwhile.
    quietDecoderMessages();
    // Text still in the stream's buffer goes out before the descriptor is switched, or it would
    // land in the capture and count as a library's line.
    std::fflush(stderr);
    // A second descriptor for the real stderr, kept so that dup2 can put it back after the loop.
    const int terminal = ::dup(STDERR_FILENO);
    const QString printed = dir.filePath("stderr.txt");
    const int capture = ::open(QFile::encodeName(printed).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // The && chain calls dup2 only when both descriptors are good. From here descriptor 2 is the
    // file, also for libraries that write to it directly and not through the C stream.
    ASSERT_TRUE(terminal >= 0 && capture >= 0 && ::dup2(capture, STDERR_FILENO) >= 0);
    ::close(capture);
    for (const auto& c : table) {
        SCOPED_TRACE(c.name);
        // A new core per entry: after a refusal, a null photo and missing buffers then speak of
        // this file and not of one opened before it.
        DocumentCore core;
        Status drawn = core.openImageURL(file(c));
        // Each later step runs only if the one before it succeeded, so drawn ends as the first
        // failure with its message, or as the success of the last step.
        if (drawn)
            drawn = core.createBuffersWithImage(core.photo(), core.sizeTenths());
        if (drawn)
            drawn = core.renderDrawings(core.sketchPara());
        if (drawn)
            drawn = core.updateResultImageFromLevel(0);
        // A null refusal marks a photo that must be drawn. The refusal has to come from opening: a
        // failure in a later step would leave a photo in the core and fail the isNull check.
        if (c.refusal) {
            EXPECT_FALSE(drawn);
            EXPECT_TRUE(drawn.message().contains(QLatin1String(c.refusal))) << drawn.message().toStdString();
            EXPECT_TRUE(core.photo().isNull()) << "a refused file became the source";
            EXPECT_FALSE(core.hasBuffers());
        } else {
            // Fatal, unlike the checks beside it, since the size of a result image says nothing
            // when a step failed.
            ASSERT_TRUE(succeeded(drawn));
            EXPECT_EQ(core.resultImage().size(), c.drawing);
        }
    }
    // Captured text must reach the file while descriptor 2 still points there; flushed after the
    // dup2 below, it would go to the terminal and escape the check.
    std::fflush(stderr);
    ::dup2(terminal, STDERR_FILENO);
    ::close(terminal);
    QFile text(printed);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    // Qt's note of the broken colour profile is all.
    for (const QByteArray& line : text.readAll().split('\n'))
        EXPECT_TRUE(line.isEmpty() || line.startsWith("qt.gui.icc: ")) << "a library's line: " << line.toStdString();
}

// Gives the whole table to one run of the program, so a refused file must not keep the ones after
// it from being drawn. The number of refusals is then checked in three places: the summary, the
// error lines and the files in the output folder.
TEST_F(HostileImages, StrakelRenderDrawsEveryPhotoAndNamesEachRefusal)
{
    QStringList inputs;
    int refusals = 0;
    for (const auto& c : table) {
        inputs << file(c);
        // The comparison adds 1 for an entry that has a refusal text and 0 for one that must be
        // drawn.
        refusals += c.refusal != nullptr;
    }
    QProcess process;
    // The relative "out" is resolved here, so the drawings land in the temporary folder and go
    // away with it.
    process.setWorkingDirectory(dir.path());
    process.start(QStringLiteral(STRAKEL_RENDER), QStringList{"--jobs", "2", "--out-dir", "out"} + inputs);
    // Five minutes for the whole table, not for one file. A hang fails here, before the exit
    // status is read.
    ASSERT_TRUE(process.waitForFinished(300000));
    ASSERT_EQ(process.exitStatus(), QProcess::NormalExit) << "strakel-render crashed";
    // With refusals in the table the run ends with 1, even though the other photos were drawn.
    EXPECT_EQ(process.exitCode(), 1);
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    // One line per refusal and a summary; warnings (a broken profile) come on
    // lines of their own. The decoding libraries add none: Qt's own note of
    // the broken profile is all.
    QStringList lines;
    // Sorts the output by its prefix: the program's own lines are kept for counting, and a line
    // without the prefix must be Qt's note on a colour profile.
    for (const QString& line : err.split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1String("strakel-render: ")))
            lines << line;
        else
            EXPECT_TRUE(line.startsWith(QLatin1String("qt.gui.icc: "))) << "a library's line: " << line.toStdString();
    }
    // Warnings belong to photos that are still drawn, so they go before the count. What stays is
    // the refusals and the summary.
    lines.removeIf([](const QString& line) { return line.contains(": warning: "); });
    // takeLast needs a line to take, so an empty list has to stop the test here.
    ASSERT_FALSE(lines.isEmpty());
    // takeLast also removes the summary, which is why the size is compared after it. With 3
    // refusals the last line must end in " s; 3 failed" and exactly 3 lines must be left.
    EXPECT_TRUE(lines.takeLast().endsWith(QStringLiteral(" s; %1 failed").arg(refusals))) << "no summary last";
    EXPECT_EQ(lines.size(), refusals) << err.toStdString();

    for (const auto& c : table) {
        SCOPED_TRACE(c.name);
        // completeBaseName drops only the last suffix: "a.b.jpg" is looked for as
        // "a.b-drawing.png".
        const QString drawing = dir.filePath("out/" + QFileInfo(file(c)).completeBaseName() + "-drawing.png");
        if (c.refusal) {
            EXPECT_TRUE(err.contains(file(c) + ": ")) << err.toStdString();
            const qsizetype line = err.indexOf(file(c) + ": ");
            // Cuts out the one line that starts at this file's path and ends before the next line
            // break, so a reason given for another file cannot satisfy the check.
            EXPECT_TRUE(err.mid(line, err.indexOf('\n', line) - line).contains(QLatin1String(c.refusal)))
                << err.toStdString();
            EXPECT_FALSE(QFileInfo::exists(drawing));
        } else {
            // Read back through the decoder: a file that merely exists, or one cut short, does not
            // pass as a drawing.
            const DecodedImage out = decodeImageFile(drawing);
            ASSERT_TRUE(out.ok()) << out.status.message().toStdString();
            EXPECT_EQ(out.image.size(), c.drawing);
        }
    }
    // With 10 entries and 4 refusals there must be 6 files. Two photos that wrote to the same name
    // would make the count fall short as well.
    EXPECT_EQ(QDir(dir.filePath("out")).entryList(QDir::Files).size(), qsizetype(table.size()) - refusals)
        << "something besides the drawings was written";
}

namespace {

// A place in the test's folder that is not what a path usually is, made
// with the system's own calls (never the machine's /dev nodes: a failing
// write would destroy them).
bool makeNode(const QString& path, mode_t mode, dev_t device = 0)
{
    // The type bits in mode choose the kind of node, and 0600 lets the owner read and write it.
    // False also means that the system forbids such nodes, which the caller uses to leave out the
    // device cases.
    return ::mknod(QFile::encodeName(path).constData(), mode | 0600, device) == 0;
}

// Binding a Unix socket to a path creates the node. Closing the descriptor does not remove it, so
// the path stays a socket that nobody listens on.
bool makeSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Zeroed, so the name copied below is followed by a NUL. A name that fills sun_path to its
    // last byte leaves no room for it and is turned down.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (fd < 0 || size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// lstat does not follow a symbolic link, so a link is reported as a link and not as its target. A
// missing path gives 0, which equals none of the S_IF types compared here.
mode_t typeOf(const QByteArray& path)
{
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

// Opens a pipe for writing (waiting there for a reader, as a shell's
// `cmd > pipe` does), then writes `chunk` over and over until the reader
// goes or `deadline` passes.
void feedPipe(const QByteArray& path, QByteArray chunk, std::chrono::steady_clock::time_point deadline)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    // Needs SIGPIPE ignored: once the reader is gone, write then returns -1 and ends the loop,
    // where the signal would end the test program. The deadline is looked at between writes, not
    // during one that waits for room in the pipe.
    while (std::chrono::steady_clock::now() < deadline && ::write(fd, chunk.constData(), size_t(chunk.size())) > 0) {
    }
    ::close(fd);
}

// What a run left behind. The exit code stays -1 unless the program ended by itself, so a crash or
// a kill cannot be mistaken for a code it returned.
struct Outcome {
    bool finished = false;
    int exitCode = -1;
    QString err;
};

// strakel-render with at most 3 GB of address space, given 30 s.
Outcome render(const QString& folder, const QStringList& arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__) // their shadow memory is address space too
    // Runs in the child between fork and exec, so the limit binds strakel-render and leaves the
    // test's own process alone.
    process.setChildProcessModifier([] {
        // 3 << 30 is 3221225472 bytes, too much for a 32-bit int, hence the cast before the shift.
        // Soft and hard limit are the same.
        const rlimit memory{rlim_t(3) << 30, rlim_t(3) << 30};
        ::setrlimit(RLIMIT_AS, &memory);
    });
#endif
    process.start(QStringLiteral(STRAKEL_RENDER), QStringList{"--quiet"} + arguments);
    Outcome run;
    run.finished = process.waitForFinished(30000);
    if (!run.finished) {
        // After the kill a second wait lets QProcess collect the child, so the status and the
        // error text read below are final.
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

// Paths that are not what they seem, as inputs and outputs of both programs:
// each is refused with one clear line or drawn right, within bounded time
// and memory, and no path that was not a regular file is replaced.
TEST(HostilePaths, EachIsRefusedWithOneLineOrDrawnAndNothingButAFileIsReplaced)
{
    // The feeder thread goes on writing when strakel-render closes the list's pipe; with the
    // default action that signal would end the whole test program.
    std::signal(SIGPIPE, SIG_IGN);
    FixtureResources resources;
    QTemporaryDir dir;
    auto at = [&](const char* name) { return dir.filePath(QString::fromUtf8(name)); };
    // The same path as at() gives, as bytes for the system calls, which take no QString.
    auto bytes = [&](const char* name) { return QFile::encodeName(at(name)); };
    QImage ramp(64, 48, QImage::Format_RGB32);
    ramp.fill(qRgb(120, 120, 120));
    ASSERT_TRUE(ramp.save(at("photo.png")));
    const bool devices = makeNode(at("null"), S_IFCHR, makedev(1, 3)); // root, outside containers that forbid it
    if (devices) {
        // Once the first node was allowed the others must be too, so a failure here is an error
        // and no longer a reason to skip.
        ASSERT_TRUE(makeNode(at("zero.jpg"), S_IFCHR, makedev(1, 5)));
        ASSERT_TRUE(makeNode(at("disk"), S_IFBLK, makedev(240, 0))); // a major no driver has
    }
    // Two of these pipes carry the suffix of a photo or of a settings file, so the name alone does
    // not give them away.
    for (const char* fifo : {"out.fifo", "deaf.fifo", "in.jpg", "list.fifo", "settings.strakel-settings"})
        ASSERT_EQ(::mkfifo(bytes(fifo).constData(), 0600), 0) << fifo;
    ASSERT_TRUE(makeSocket(at("sock")));
    ASSERT_TRUE(makeSocket(at("sock.jpg")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    ASSERT_TRUE(QFile::copy(at("photo.png"), at("target.png")));
    // The target is relative and is resolved from the link's own folder, so it means the
    // target.png beside it.
    ASSERT_EQ(::symlink("target.png", bytes("link.png").constData()), 0);
    {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && ramp.save(&buffer, "jpeg"));
        // At most the first 2000 bytes of a real JPEG, so the file begins as a photo does.
        ASSERT_TRUE(writeFile(at("giant.jpg").toStdString(), jpeg.left(2000)));
        // Lengthens the file to 20 << 30 = 21474836480 bytes. The added part is a hole that takes
        // no disk space but counts in the size, which the refusal must give as 20.0 GB.
        ASSERT_EQ(::truncate(bytes("giant.jpg").constData(), off_t(20) << 30), 0);
    }
    ASSERT_TRUE(writeFile(at("cut.gif").toStdString(), gifRamp(120, 90).left(gifRamp(120, 90).size() / 2)));
    // Arguments pass through QString on their way to a process: the list
    // carries the name's bytes as they are.
    const QByteArray latin1 = QFile::encodeName(dir.path()) + "/lat1\xe9.png";
    // A hard link, so this name and photo.png share one inode. The case that would draw over the
    // photo relies on it: a file put in its place would have another inode.
    ASSERT_EQ(::link(bytes("photo.png").constData(), latin1.constData()), 0);
    ASSERT_TRUE(writeFile(at("latin1.txt").toStdString(), "lat1\xe9.png\n"));
    // Folders of such names, given and found in a folder.
    const QByteArray folderBytes = QFile::encodeName(dir.path()) + "/dir\xe9";
    const QByteArray subfolderBytes = QFile::encodeName(dir.path()) + "/top/sub\xe9";
    ASSERT_TRUE(QDir(dir.path()).mkdir("top"));
    // Made by the system call, which takes the bytes as they are. "top" has to exist before its
    // subfolder.
    for (const QByteArray& folder : {folderBytes, subfolderBytes})
        ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    for (const QByteArray& photo : {folderBytes + "/a.png", folderBytes + "/b\xe9.png", subfolderBytes + "/c.png"})
        ASSERT_EQ(::link(bytes("photo.png").constData(), photo.constData()), 0);
    ASSERT_TRUE(writeFile(at("folder.txt").toStdString(), "dir\xe9\n"));
    auto inodeOf = [](const QByteArray& path) {
        struct stat st {};
        return ::stat(path.constData(), &st) == 0 ? st.st_ino : 0;
    };
    // The carriage return must not become part of the name, and the second line, empty but for its
    // own CR LF, must not count as a photo that failed.
    ASSERT_TRUE(writeFile(at("crlf.txt").toStdString(), "photo.png\r\n\r\n"));
    // The length is given because the text holds a NUL: ten bytes for the name and its line break,
    // the bytes 0, 1 and 2, and the literal's closing NUL make 14. The 5000 bytes after them hold
    // no line break.
    ASSERT_TRUE(
        writeFile(at("binary.txt").toStdString(), QByteArray("photo.png\n\0\x01\x02", 14) + QByteArray(5000, '\x7f')));
    ASSERT_TRUE(writeFile(at("escape.strakel-settings").toStdString(), "format = 1.0\n\x1b[31mred\x07 = 1\n"));

    // Fixed before the first run, so it bounds the feeder over the whole table and not per case.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // One run of strakel-render in the temporary folder, which the relative paths in the arguments
    // refer to. The check holds for refusals too: there it shows that the node in the output's
    // place kept its type.
    struct Case {
        const char* name;
        QStringList arguments;
        const char* refusal;                               // part of the one line; null: drawn, exit 0
        std::function<bool()> check = [] { return true; }; // what must hold after
        bool needsDevices = false;
    } cases[] = {
        {"into a character device",
         {"-o", "null", "photo.png"},
         nullptr,
         [&] { return typeOf(bytes("null")) == S_IFCHR; },
         true},
        {"into a pipe nobody reads",
         {"-o", "deaf.fifo", "photo.png"},
         "no program is reading from the pipe",
         [&] { return typeOf(bytes("deaf.fifo")) == S_IFIFO; }},
        {"onto a folder",
         {"-o", "folder", "photo.png"},
         "where a folder is",
         [&] { return typeOf(bytes("folder")) == S_IFDIR; }},
        {"onto a socket",
         {"-o", "sock", "photo.png"},
         "a socket is in its place",
         [&] { return typeOf(bytes("sock")) == S_IFSOCK; }},
        {"onto a block device",
         {"-o", "disk", "photo.png"},
         "a device is in its place",
         [&] { return typeOf(bytes("disk")) == S_IFBLK; },
         true},
        {"through a symbolic link",
         {"-o", "link.png", "photo.png"},
         nullptr,
         [&] {
             // Both halves matter: the link itself must still be a link, and the file behind it
             // must be a readable image of the photo's 64 by 48.
             return typeOf(bytes("link.png")) == S_IFLNK
                    && decodeImageFile(at("target.png")).image.size() == QSize(64, 48);
         }},
        {"a pipe as the photo", {"-o", "a.png", "in.jpg"}, "is a pipe, not a file"},
        {"a socket as the photo", {"-o", "b.png", "sock.jpg"}, "is a socket, not a file"},
        {"an endless device as the photo",
         {"-o", "c.png", "zero.jpg"},
         "is a device, not a file",
         [] { return true; },
         true},
        {"a sparse 20 GB photo", {"-o", "d.png", "giant.jpg"}, "is too large: 20.0 GB"},
        {"a truncated GIF", {"-o", "e.png", "cut.gif"}, "is truncated"},
        {"a name that is not UTF-8",
         {"--out-dir", "drawings", "--from", "latin1.txt"},
         nullptr,
         [&] { return typeOf(QFile::encodeName(dir.filePath("drawings")) + "/lat1\xe9-drawing.png") == S_IFREG; }},
        {"a folder whose name is not UTF-8",
         {"--out-dir", "byfolder", "--from", "folder.txt"},
         nullptr,
         [&] {
             const QByteArray out = QFile::encodeName(dir.filePath("byfolder"));
             return typeOf(out + "/a-drawing.png") == S_IFREG && typeOf(out + "/b\xe9-drawing.png") == S_IFREG;
         }},
        {"a subfolder whose name is not UTF-8",
         {"--recursive", "--out-dir", "deep", "top"},
         nullptr,
         [&] { return QFile::exists(dir.filePath("deep/c-drawing.png")); }},
        {"a drawing over its photo, not UTF-8",
         {"--out-dir", ".", "--name-pattern", "{name}", "--from", "latin1.txt"},
         "would replace the photo itself",
         [&] { return inodeOf(latin1) == inodeOf(bytes("photo.png")); }},
        {"a list with CR LF",
         {"--out-dir", "listed", "--from", "crlf.txt"},
         nullptr,
         [&] { return QFile::exists(dir.filePath("listed/photo-drawing.png")); }},
        {"an endless list through a pipe", {"--out-dir", "never", "--from", "list.fifo"}, "longer than 4096 bytes"},
        {"a binary list", {"--out-dir", "never", "--from", "binary.txt"}, "holds a NUL byte"},
        {"a pipe as the settings",
         {"-o", "f.png", "--settings", "settings.strakel-settings", "photo.png"},
         "is a pipe"},
        {"control characters in a key",
         {"-o", "g.png", "--settings", "escape.strakel-settings", "photo.png"},
         nullptr,
         [] { return true; }},
    };

    // Waits in open until a case reads the list. The chunks hold no line break, so the first line
    // never ends: one chunk is exactly 4096 bytes, and the next takes the line past the limit
    // named in the refusal.
    std::jthread feeder([&] { feedPipe(bytes("list.fifo"), QByteArray(4096, 'a'), deadline); });
    QByteArray fromPipe;
    // Started before the program, since the pipe counts as read only while somebody has it open or
    // is waiting to open it.
    std::jthread reader([&] {
        const int fd = ::open(bytes("out.fifo").constData(), O_RDONLY | O_CLOEXEC);
        char buffer[65536];
        // Reads until the last writer has closed the pipe, when read returns 0. A failed open
        // skips the loop.
        for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            fromPipe.append(buffer, n);
        if (fd >= 0)
            ::close(fd);
    });
    const Outcome piped = render(dir.path(), {"-o", "out.fifo", "photo.png"});
    // Whatever happened, the reader's open is let go.
    if (const int fd = ::open(bytes("out.fifo").constData(), O_WRONLY | O_NONBLOCK); fd >= 0)
        ::close(fd);
    // fromPipe belongs to the reader thread until this join; looking at it earlier would be a data
    // race.
    reader.join();
    EXPECT_TRUE(piped.finished && piped.exitCode == 0) << piped.err.toStdString();
    EXPECT_EQ(typeOf(bytes("out.fifo")), mode_t(S_IFIFO)) << "the pipe was replaced";
    // The first four bytes of the PNG signature, expected although the output's name has no image
    // suffix.
    EXPECT_TRUE(fromPipe.startsWith("\x89PNG")) << "the drawing did not go down the pipe";

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsDevices && !devices)
            continue;
        const Outcome run = render(dir.path(), c.arguments);
        EXPECT_TRUE(run.finished) << "hangs";
        // -1 also stands for a run killed after its 30 s, so a hang fails both this check and the
        // one above.
        EXPECT_NE(run.exitCode, -1) << "crashed: " << run.err.toStdString();
        const QStringList lines = run.err.split('\n', Qt::SkipEmptyParts);
        if (c.refusal) {
            EXPECT_NE(run.exitCode, 0);
            EXPECT_TRUE(!lines.isEmpty() && lines.first().contains(QString::fromUtf8(c.refusal)))
                << run.err.toStdString();
            // A usage error adds the pointer to --help.
            EXPECT_LE(lines.size(), run.exitCode == 2 ? 2 : 1) << run.err.toStdString();
        } else {
            // Only the exit code is asked for here: a drawn photo may still come with warnings.
            EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        }
        EXPECT_FALSE(run.err.contains(QLatin1Char('\x1b'))) << "a control character reached the terminal";
        EXPECT_TRUE(c.check()) << "what was there is not there as it was";
    }
    // Whatever happened, the feeder's open is let go.
    if (const int fd = ::open(bytes("list.fifo").constData(), O_RDONLY | O_NONBLOCK); fd >= 0)
        ::close(fd);
    // With no reader left, the feeder's next write fails and its loop ends, so this join does not
    // have to wait for the deadline.
    feeder.join();

    // An output folder whose own name is not UTF-8 is made and written by
    // its bytes; a shell passes them, as QProcess's arguments cannot.
    {
        QProcess shell;
        shell.setWorkingDirectory(dir.path());
        // The argument after the script becomes $0, so exec replaces the shell with strakel-render
        // and the exit code is the program's own. Octal 351 is the byte 0xe9.
        shell.start("/bin/sh", {"-c", R"sh(exec "$0" --quiet --out-dir "$(printf 'made\351')" photo.png)sh",
                                QStringLiteral(STRAKEL_RENDER)});
        ASSERT_TRUE(shell.waitForFinished(30000));
        EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
        EXPECT_EQ(typeOf(QFile::encodeName(dir.path()) + "/made\xe9/photo-drawing.png"), mode_t(S_IFREG));
    }

    // The window reads photos and settings through the same calls.
    for (const char* name : {"in.jpg", "sock.jpg", "giant.jpg", "cut.gif", "folder"}) {
        SCOPED_TRACE(name);
        // Called in the test's own process with no time limit: a plain open of in.jpg, a pipe
        // without a writer, would wait here for good.
        const DecodedImage decoded = decodeImageFile(at(name));
        EXPECT_FALSE(decoded.ok());
        EXPECT_TRUE(decoded.status.message().startsWith(QStringLiteral("“%1” ").arg(QString::fromUtf8(name))))
            << decoded.status.message().toStdString();
    }
    EXPECT_TRUE(decodeImageFile(QFile::decodeName(latin1)).ok()) << "a name decoded with replacement characters";
    EXPECT_FALSE(readDrawingSettingsFile(at("settings.strakel-settings")).status.ok());
    // The same kind of cut as in cut.gif, but from memory: there is no path, so the caller hands
    // in the words that stand for the image.
    const DecodedImage pasted = decodeImageData(gifRamp(120, 90).left(300), QStringLiteral("The image"));
    EXPECT_TRUE(pasted.status.message().contains("truncated")) << pasted.status.message().toStdString();

    // The folder's own clean-up reads names as text: this goes by their bytes.
    std::filesystem::remove_all(std::filesystem::path(QFile::encodeName(dir.path()).toStdString()));
}
