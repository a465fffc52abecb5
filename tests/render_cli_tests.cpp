// strakel-render, run as a user would run it, and its naming rules.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <limits>
#include <mutex>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <unistd.h>

#include "controller/document/DrawingSettingsFile.h"
#include "controller/document/RememberedSettings.h"
#include "controller/batch/MemoryBudget.h"
#include "controller/batch/OutputPlanning.h"
#include "platform/DrawingRanges.h"
#include "platform/ImageDecoder.h"
#include "support/FixtureResources.h"
#include "support/OpenRasterReading.h"

using namespace strakel;
using strakel::test::FixtureResources;

namespace {

// Empty files are enough where only names and paths count.
void touch(const QDir& root, const QString& relative)
{
    // The parent folder is made first because opening a QFile for writing does not create folders.
    // With "photos/sub/x.png" this makes photos/sub and then the empty x.png in it. A folder that
    // already exists is no error for mkpath, so several files can share one.
    const QString path = root.filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // ASSERT_TRUE leaves only this function when it fails: the failure is recorded, but the
    // calling test goes on with the file absent. It also requires a void function, which is why
    // nothing is returned here.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

// What one run of a program left behind. A status of -1 marks a process that did not exit
// normally; since exit codes are not negative on Unix, a crash cannot pass for one of the expected
// 0, 1 or 2.
struct Outcome {
    int status = -1;
    QString out, err;
};

// Every test gets a fresh fixture, so its own empty folder. The command runs as a child process
// and inherits this process's environment, so a test that sets STRAKEL_RESOURCES or
// XDG_CONFIG_HOME here changes what the next run sees.
class RenderCommand : public ::testing::Test {
protected:
    // Kept as a member so that its folder lasts as long as the test;
    // MissingResourcesFailEachInputWithTheReason also asks it for the path to put back into
    // STRAKEL_RESOURCES.
    FixtureResources resources;
    QTemporaryDir dir;

    // Arguments reach the program as a list with no shell between, so spaces, braces and empty
    // strings arrive unchanged. The program can be replaced, which the full disk test uses to put
    // unshare in front of the command.
    Outcome run(QStringList arguments, const QString& program = QStringLiteral(STRAKEL_RENDER)) const
    {
        QProcess process;
        // Relative arguments such as "out" or "a.png" are resolved in the temporary folder, so
        // tests can give short names and look the results up with dir.filePath().
        process.setWorkingDirectory(dir.path());
        process.start(program, arguments);
        process.waitForFinished(120000);
        Outcome r;
        r.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        r.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        r.err = QString::fromLocal8Bit(process.readAllStandardError());
        return r;
    }
    // Writes a gradient: red grows with x, green with y, blue stays at 90. In a picture 300 wide,
    // the last column has red 299 * 255 / 300 = 254. The file format follows the suffix of the
    // name, and the folder must exist already, which is why tests call mkdir or mkpath before
    // names such as "b/same.jpg".
    QString photo(const QString& name, QSize size) const
    {
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, qRgb(x * 255 / size.width(), y * 255 / size.height(), 90));
        const QString file = dir.filePath(name);
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // If the write fails, the path is still returned and the run that uses it fails as well.
        EXPECT_TRUE(QImageWriter(file).write(image));
        return file;
    }
    QString sample(const char* name) const { return QStringLiteral(STRAKEL_SOURCE_DIR "/resources/samples/") + name; }
    // A file that cannot be opened gives an empty array, so two missing files would compare equal.
    // That is why callers that compare drawings check one of them for being empty before they
    // trust an equality.
    static QByteArray bytes(const QString& file)
    {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
};

std::string text(const Outcome& r) { return "status " + std::to_string(r.status) + ", stderr: " + r.err.toStdString(); }

// Empty parts are skipped so that the newline ending the last line does not count as a line more:
// "a\nb\n" gives 2. Blank lines between messages are not counted either.
int lineCount(const QString& s) { return static_cast<int>(s.split('\n', Qt::SkipEmptyParts).size()); }

// The closing line after several photos: "13 drawings in DIR, 1.8 s; 1 failed".
bool endsWithSummary(const QString& err, const QString& counts, const QString& rest = {})
{
    // Both texts are escaped because they hold folder names and punctuation that would otherwise
    // act as pattern characters. Only the end is anchored, so lines about single photos may come
    // before. With counts "1 drawing in out" and rest "; 3 failed", the text "strakel-render: 1
    // drawing in out, 0.4 s; 3 failed\n" matches; the seconds need exactly one decimal.
    return QRegularExpression("strakel-render: " + QRegularExpression::escape(counts) + ", \\d+\\.\\d s"
                              + QRegularExpression::escape(rest) + "\n$")
        .match(err)
        .hasMatch();
}

} // namespace

// Without --size a large photo is brought down and a small one keeps its size: 2000 x 1000 becomes
// 1024 x 512, with the 2:1 ratio kept, while the 512 x 512 sample stays as it is.
TEST_F(RenderCommand, DrawsEveryInputAtItsWorkingSize)
{
    const Outcome r = run({"--color", "--out-dir", "out", sample("astronaut.png"), photo("wide.jpg", {2000, 1000})});
    ASSERT_EQ(r.status, 0) << text(r);
    // A photo that is drawn without trouble gets no line of its own, so the summary is the only
    // output on standard error.
    EXPECT_EQ(lineCount(r.err), 1) << r.err.toStdString();
    EXPECT_TRUE(endsWithSummary(r.err, "2 drawings in out")) << r.err.toStdString();

    const DecodedImage astronaut = decodeImageFile(dir.filePath("out/astronaut-drawing.png"));
    ASSERT_TRUE(astronaut.ok()) << astronaut.status.message().toStdString();
    EXPECT_EQ(astronaut.image.size(), QSize(512, 512));
    // An alpha channel in the file is accepted as long as the corner pixel is opaque. The shift
    // brings the top byte of the pixel, its alpha, down to 0..255.
    EXPECT_FALSE(astronaut.image.hasAlphaChannel() && astronaut.image.pixel(0, 0) >> 24 != 255);
    const DecodedImage wide = decodeImageFile(dir.filePath("out/wide-drawing.png"));
    ASSERT_TRUE(wide.ok());
    EXPECT_EQ(wide.image.size(), QSize(1024, 512));
}

// Each row checks the written file by decoding it, so the type is taken from the content and not
// from the name: b.out must hold a TIFF although its suffix names no format.
TEST_F(RenderCommand, OutputFormatSizeAndBackgroundFollowTheOptions)
{
    const QString input = photo("in.png", {800, 600});
    // The options go in front of the input and -o. --size counts in tenths of the working size, so
    // 5 turns 800 x 600 into 400 x 300. The last row combines --transparent with the highest
    // brightness the option takes.
    struct Case {
        QStringList options;
        const char* output;
        QByteArray type;
        QSize size;
        bool transparent;
    } cases[] = {
        {{}, "a.jpg", "jpeg", {800, 600}, false},
        {{"--format", "tiff"}, "b.out", "tiff", {800, 600}, false},
        {{"--size", "5", "--brightness", "-0.6"}, "c.webp", "webp", {400, 300}, false},
        {{"--transparent", "--frame", "1", "--brightness", "1.6"}, "d.png", "png", {800, 600}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        const Outcome r = run(c.options + QStringList{input, "-o", c.output});
        ASSERT_EQ(r.status, 0) << text(r);
        const DecodedImage out = decodeImageFile(dir.filePath(c.output));
        ASSERT_TRUE(out.ok()) << out.status.message().toStdString();
        EXPECT_EQ(out.type, c.type);
        EXPECT_EQ(out.image.size(), c.size);
        // Sampling each seventh pixel in both directions keeps the loop short: 800 x 600 gives 115
        // x 86 = 9890 samples.
        int translucent = 0;
        for (int y = 0; y < out.image.height(); y += 7)
            for (int x = 0; x < out.image.width(); x += 7)
                translucent += qAlpha(out.image.pixel(x, y)) != 255;
        // Compares two truth values, so it checks both ways: an opaque drawing may not show one
        // translucent sample, and a transparent one must show at least one.
        EXPECT_EQ(translucent > 0, c.transparent);
    }
}

// The same seed gives the same files, however many run at once.
TEST_F(RenderCommand, TheSameSeedGivesTheSameDrawingsAtAnyParallelism)
{
    // The widths run 300, 340 and so on up to 500, so no two photos are alike and a drawing stored
    // under another photo's name would show up in the byte comparison.
    QStringList inputs;
    for (int i = 0; i < 6; ++i)
        inputs << photo(QStringLiteral("p%1.png").arg(i), {300 + 40 * i, 200});
    // One folder per job count, jobs1 and jobs3, so the second run cannot overwrite the files it
    // is to be compared with.
    for (const char* jobs : {"1", "3"}) {
        const Outcome r = run(
            QStringList{"--seed", "1234", "--color", "--jobs", jobs, "--out-dir", QStringLiteral("jobs%1").arg(jobs)}
            + inputs);
        ASSERT_EQ(r.status, 0) << text(r);
    }
    const Outcome other = run(QStringList{"--seed", "99", "--color", "--out-dir", "other"} + inputs);
    ASSERT_EQ(other.status, 0) << text(other);
    // Counts the photos whose drawing changes with the seed. One difference is enough, since a
    // single photo might happen to come out the same under two seeds.
    int differing = 0;
    for (int i = 0; i < 6; ++i) {
        const QString name = QStringLiteral("/p%1-drawing.png").arg(i);
        const QByteArray single = bytes(dir.path() + "/jobs1" + name);
        // bytes() gives an empty array for a missing file; without this check two runs that wrote
        // nothing would pass the equality below.
        ASSERT_FALSE(single.isEmpty());
        EXPECT_EQ(single, bytes(dir.path() + "/jobs3" + name)) << name.toStdString();
        differing += single != bytes(dir.path() + "/other" + name);
    }
    EXPECT_GT(differing, 0) << "the seed changes nothing";
}

// Every seed draws its own drawing, 0 too (the C library seeds 0 as 1), and
// without a seed every run draws a new one: a ramp through all eight tone
// levels shows each level's variant, and the random frame its choice.
TEST_F(RenderCommand, EverySeedDrawsItsOwnAndNoSeedANewDrawingEachRun)
{
    // 256 columns give every grey value from 0 to 255 one column, so no tone level is left out
    // whatever its bounds are.
    QImage ramp(256, 32, QImage::Format_RGB32);
    for (int y = 0; y < ramp.height(); ++y)
        for (int x = 0; x < ramp.width(); ++x)
            ramp.setPixel(x, y, qRgb(x, x, x));
    const QString input = dir.filePath("ramp.png");
    ASSERT_TRUE(QImageWriter(input).write(ramp));
    // The input stays the same and only the seed options change, so a difference between two
    // results can only come from the seed or its absence. The bytes are read back at once, and
    // each call uses its own output name.
    auto draw = [&](const QStringList& seed, const QString& output) {
        const Outcome r = run(seed + QStringList{input, "-o", output});
        EXPECT_EQ(r.status, 0) << text(r);
        return bytes(dir.filePath(output));
    };
    const QByteArray zero = draw({"--seed", "0"}, "zero.png");
    ASSERT_FALSE(zero.isEmpty());
    // Shows that equal seeds give equal files; only then do the inequalities that follow say
    // something about the seed and not about chance differences between runs.
    EXPECT_EQ(draw({"--seed", "0"}, "zero-again.png"), zero);
    const QByteArray one = draw({"--seed", "1"}, "one.png");
    EXPECT_NE(zero, one);
    const QByteArray unseeded = draw({}, "none.png");
    EXPECT_NE(unseeded, draw({}, "none-again.png"));
    // rand() without a call to srand() behaves as after srand(1). A run that does not seed at all
    // would therefore repeat the drawing of seed 1, and this comparison would catch it.
    EXPECT_NE(unseeded, one) << "the generator's first state";
}

// A settings file the window saved draws the window's drawing: its seed and
// random frame. --seed draws its own variants and frame, --frame its own frame.
TEST_F(RenderCommand, ASettingsFilesSeedAndRandomFrameGiveWayToTheOptions)
{
    const QString input = photo("in.png", {300, 200});
    const QString file = dir.filePath("window.strakel-settings");
    // The pair is the seed, 77, and the random frame the window had chosen, 4. The settings
    // themselves stay at their defaults, so runs without --settings can be compared with runs that
    // read this file.
    ASSERT_TRUE(writeDrawingSettingsFile(file, DrawingSettings{}, {77, 4}).ok());
    auto draw = [&](const QStringList& options, const QString& output) {
        const Outcome r = run(options + QStringList{input, "-o", output});
        EXPECT_EQ(r.status, 0) << text(r);
        return bytes(dir.filePath(output));
    };
    const QByteArray window = draw({"--settings", file}, "window.png");
    ASSERT_FALSE(window.isEmpty());
    // The same drawing asked for by name: seed 77 with frame "torn edge", which is the frame
    // stored as 4. If the order of the frames changed, the two would no longer agree.
    EXPECT_EQ(window, draw({"--seed", "77", "--frame", "torn edge"}, "named.png"));
    // The seed given is the very one in the file, so the only thing that can change is the frame:
    // --seed drops the stored frame and lets the seed choose again. The result must equal a run
    // that never saw the file.
    const QByteArray seeded = draw({"--settings", file, "--seed", "77"}, "seeded.png");
    EXPECT_EQ(seeded, draw({"--seed", "77"}, "seed.png"));
    // Rests on seed 77 choosing another frame than 4. If the choice of frames changes so that it
    // picks 4, the two drawings become equal and this line needs another seed.
    EXPECT_NE(seeded, window) << "seed 77 draws another frame than the file's";
    // --frame replaces only the frame. The seed of the file still counts, so the drawing equals
    // one made with --seed 77 named on the command line.
    EXPECT_EQ(draw({"--settings", file, "--frame", "fixed"}, "fixed.png"),
              draw({"--seed", "77", "--frame", "fixed"}, "seed-fixed.png"));
}

// One clear line per failed input; the others are still drawn.
TEST_F(RenderCommand, FailedInputsAreNamedAndTheRestIsDrawn)
{
    const QString good = photo("good.png", {64, 48});
    // Text under a .jpg name: the refusal has to come from the content, as the suffix promises a
    // photo.
    QFile letter(dir.filePath("letter.jpg"));
    letter.open(QIODevice::WriteOnly);
    letter.write("Dear reader, this is not a photograph.\n");
    letter.close();
    QFile empty(dir.filePath("empty.png"));
    empty.open(QIODevice::WriteOnly);
    empty.close();

    // The good photo stands between failing ones, so the test shows both that work goes on after a
    // failure and that later failures are still reported.
    const Outcome r = run(
        {"--out-dir", "out", dir.filePath("letter.jpg"), good, dir.filePath("missing.png"), dir.filePath("empty.png")});
    // Status 1 means that some input failed, even though another was drawn; 2 is kept for usage
    // errors. The four lines are one for each of the three failures and the summary.
    EXPECT_EQ(r.status, 1) << text(r);
    EXPECT_EQ(lineCount(r.err), 4) << r.err.toStdString();
    EXPECT_TRUE(endsWithSummary(r.err, "1 drawing in out", "; 3 failed")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(dir.filePath("letter.jpg") + ": “letter.jpg” is not an image file"))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(dir.filePath("missing.png") + ": “missing.png” cannot be read")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(dir.filePath("empty.png") + ": “empty.png” is empty.")) << r.err.toStdString();
    EXPECT_TRUE(decodeImageFile(dir.filePath("out/good-drawing.png")).ok());
    EXPECT_FALSE(QFile::exists(dir.filePath("out/letter-drawing.png")));
}

TEST_F(RenderCommand, NeverWritesOverItsInputAndNumbersClashingDrawings)
{
    // The bytes are kept from before the first run and compared after each run that writes into
    // this folder, so any write to the photo shows, even one that leaves a readable image.
    const QString input = photo("same.png", {40, 30});
    const QByteArray before = bytes(input);
    QDir(dir.path()).mkdir("b");
    // Has the same base name as the first photo but another folder and suffix. As drawings are PNG
    // by default, both photos lead to the same file name.
    const QString twin = photo("b/same.jpg", {40, 30});

    // Into the photos' own folder: the drawing's name is not the photo's.
    const Outcome beside = run({"--out-dir", dir.path(), input});
    EXPECT_EQ(beside.status, 0) << text(beside);
    EXPECT_EQ(bytes(input), before);
    EXPECT_TRUE(decodeImageFile(dir.filePath("same-drawing.png")).ok());

    // A pattern that gives the drawings their photos' names: both would be
    // same.png, the photo itself, and the photo of another input.
    for (const QStringList& order : {QStringList{input, twin}, QStringList{twin, input}}) {
        // With "{name}" both drawings would go to same.png in the temporary folder. For the first
        // photo that is the photo itself, for the twin it is another input, so both are refused
        // and nothing is drawn. Both orders are run because the refusal may not depend on which
        // photo is planned first.
        const Outcome r = run(QStringList{"--name-pattern", "{name}", "--out-dir", dir.path()} + order);
        EXPECT_EQ(r.status, 1) << text(r);
        EXPECT_EQ(bytes(input), before);
        EXPECT_TRUE(r.err.contains("would replace the photo itself")) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("would replace the photo " + input)) << r.err.toStdString();
    }
    QDir(dir.path()).mkdir("c");
    const QString other = photo("c/same.png", {40, 30});
    // Now no drawing meets a photo, only another drawing. The input order decides: the twin comes
    // first and keeps out/same-drawing.png, the other gets the number 2.
    const Outcome r = run({"--out-dir", "out", twin, other});
    // A renamed drawing is not a failure, so the status stays 0; the new name is reported on a
    // line of its own and counted in the summary.
    EXPECT_EQ(r.status, 0) << text(r);
    EXPECT_TRUE(r.err.startsWith("strakel-render: " + other
                                 + ": drawn as out/same-drawing-2.png: the plain name is taken by "
                                   "the drawing of "
                                 + twin + "\n"))
        << r.err.toStdString();
    EXPECT_TRUE(endsWithSummary(r.err, "2 drawings in out", "; 1 renamed")) << r.err.toStdString();
    EXPECT_TRUE(decodeImageFile(dir.filePath("out/same-drawing.png")).ok());
    EXPECT_TRUE(decodeImageFile(dir.filePath("out/same-drawing-2.png")).ok());

    // Another scheme; a fixed name for a single photo.
    EXPECT_EQ(run({"--name-pattern", "sketch of {name}", "--format", "jpeg", "--out-dir", "named", input}).status, 0);
    // A pattern without {name} gives every photo the same file name, so it is accepted here only
    // because there is a single input.
    EXPECT_EQ(run({"--name-pattern", "cover", "--out-dir", "named", twin}).status, 0);
    // entryList() sorts by name, so the order does not depend on which run came first. It also
    // shows the suffixes: --format jpeg writes .jpg, and the default writes .png.
    EXPECT_EQ(QDir(dir.filePath("named")).entryList(QDir::Files), QStringList({"cover.png", "sketch of same.jpg"}));
}

TEST_F(RenderCommand, AFolderIsDrawnPhotoByPhoto)
{
    QDir(dir.path()).mkpath("album/trip");
    photo("album/b.png", {48, 32});
    photo("album/a.jpg", {48, 32});
    photo("album/trip/a.png", {32, 48});
    // A file that is no image by its name is passed over in silence when a folder is searched: it
    // adds no failure, and the single line of the flat run is the summary. A file named on the
    // command line would be reported.
    QFile notes(dir.filePath("album/notes.txt"));
    notes.open(QIODevice::WriteOnly);
    notes.close();

    // The folder is given relative to the working directory, and the messages keep that form: the
    // deep run below reports "album/trip/a.png" and not the full path.
    const Outcome flat = run({"--out-dir", "flat", "album"});
    EXPECT_EQ(flat.status, 0) << text(flat);
    EXPECT_EQ(lineCount(flat.err), 1) << flat.err.toStdString();
    EXPECT_TRUE(endsWithSummary(flat.err, "2 drawings in flat")) << flat.err.toStdString();
    EXPECT_EQ(QDir(dir.filePath("flat")).entryList(QDir::Files), QStringList({"a-drawing.png", "b-drawing.png"}));

    // The subfolder's a.png comes after the folder's own a.jpg, so it is the one renamed.
    const Outcome deep = run({"--recursive", "--out-dir", "deep", "album"});
    EXPECT_EQ(deep.status, 0) << text(deep);
    EXPECT_TRUE(deep.err.contains("album/trip/a.png: drawn as deep/a-drawing-2.png")) << deep.err.toStdString();
    EXPECT_TRUE(endsWithSummary(deep.err, "3 drawings in deep", "; 1 renamed")) << deep.err.toStdString();
    // The size tells which photo was renamed: the one in the subfolder is 32 x 48, the folder's
    // own a.jpg is 48 x 32.
    const DecodedImage portrait = decodeImageFile(dir.filePath("deep/a-drawing-2.png"));
    ASSERT_TRUE(portrait.ok());
    EXPECT_EQ(portrait.image.size(), QSize(32, 48));

    // --quiet leaves out the note about the renamed drawing as well as the summary. The renaming
    // itself still takes place, so three files must be there.
    const Outcome quiet = run({"--quiet", "--recursive", "--out-dir", "quiet", "album"});
    EXPECT_EQ(quiet.status, 0) << text(quiet);
    EXPECT_TRUE(quiet.err.isEmpty()) << quiet.err.toStdString();
    EXPECT_EQ(QDir(dir.filePath("quiet")).entryList(QDir::Files).size(), 3);
}

TEST_F(RenderCommand, UsageErrorsExitWithTwoAndSayWhat)
{
    const QString input = photo("in.png", {20, 20});
    // Each row is one wrong command line with a part of the message it must give. Shard indexes
    // start at 0, so 3/3 is one too high. The newline after --sparkle shows that no suggestion
    // follows. For --outline the -1 has to be read as a value and not as an option. An A3 sheet at
    // 1200 dpi is about 14031 x 19843 pixels, which is why that row expects a message about
    // megapixels.
    struct Case {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{}, "no input photo"},
        {{input}, "either -o OUTPUT or --out-dir DIR"},
        {{input, "-o", "a.png", "--out-dir", "x"}, "either -o OUTPUT or --out-dir DIR"},
        {{input, input, "-o", "a.png"}, "2 inputs"},
        {{"--colr", input, "-o", "a.png"}, "unknown option --colr; did you mean --color?"},
        {{"--out-dri", "x", input}, "unknown option --out-dri; did you mean --out-dir?"},
        {{"--sparkle", input, "-o", "a.png"}, "unknown option --sparkle\n"},
        {{"--frame", "torn", input, "-o", "a.png"}, "--frame needs fixed, random, none, a paper frame's name"},
        {{"--shard", "3/3", input, "--out-dir", "x"}, "--shard needs I/N"},
        {{"--shard", "0/0", input, "--out-dir", "x"}, "--shard needs I/N"},
        {{"--shard", "0/2", input, "-o", "a.png"}, "--shard is for --out-dir"},
        {{"--name-pattern", "x/{name}", input, "--out-dir", "x"}, "names a file, not a folder"},
        {{"--name-pattern", "{name}.{ext}", input, "--out-dir", "x"}, "not {ext}"},
        {{"--name-pattern", "same", input, input, "--out-dir", "x"}, "has no {name}"},
        {{"--from", "missing.txt", "--out-dir", "x"}, "--from missing.txt cannot be read"},
        {{"--settings", "missing.strakel-settings", input, "-o", "a.png"},
         "settings. \xe2\x80\x9cmissing.strakel-settings\xe2\x80\x9d cannot be read: No such file"},
        {{"--size", "0", input, "-o", "a.png"}, "--size needs a whole number from 1 to 30"},
        {{"--size", "ten", input, "-o", "a.png"}, "not \"ten\""},
        {{"--strokes", "curly", input, "-o", "a.png"}, "--strokes needs follow-form or straight, not \"curly\""},
        {{"--quality", "101", input, "-o", "a.png"}, "--quality"},
        {{"--format", "bmp", input, "-o", "a.png"}, "--format must be png, jpeg, tiff, webp or ora"},
        {{"--brightness", "nan", input, "-o", "a.png"}, "--brightness needs a number"},
        {{"--brightness", "1.61", input, "-o", "a.png"}, "--brightness needs a number from -0.6 to 1.6, not \"1.61\""},
        {{"--brightness=-0.61", input, "-o", "a.png"}, "--brightness needs a number from -0.6 to 1.6"},
        {{"--format", "png", input, "-o", "a.jpg"},
         "--format png conflicts with the output name a.jpg, which names JPEG"},
        {{input, "-o", "a.gif"}, "cannot write GIF files such as a.gif"},
        {{dir.path(), "-o", "a.png"}, "is a folder; use --out-dir"},
        {{"--jobs", "0", input, "-o", "a.png"}, "--jobs"},
        {{"--outline", "101", input, "-o", "a.png"}, "--outline needs a whole number from 0 to 100"},
        {{"--outline", "-1", input, "-o", "a.png"}, "--outline needs a whole number from 0 to 100"},
        {{input, "-o"}, "-o needs a value"},
        {{"--color=yes", input, "-o", "a.png"}, "--color takes no value"},
        {{"--print", "A7", input, "-o", "a.png"}, "is not a paper size. Give a paper size as A5, A4, A3, Letter"},
        {{"--print", "20x30", input, "-o", "a.png"}, "has no unit"},
        {{"--print", "A4", "--dpi", "50", input, "-o", "a.png"}, "--dpi needs a whole number from 72 to 1200"},
        {{"--dpi", "300", input, "-o", "a.png"}, "--dpi is the resolution of --print"},
        {{"--print", "A4", "--size", "20", input, "-o", "a.png"}, "--size and --print"},
        {{"--print", "A3", "--dpi", "1200", input, "-o", "a.png"}, "megapixels"},
        {{"--print", "2x2m", input, "-o", "a.png"}, "not a paper size"},
        {{"--layers", input, "-o", "a.png"}, "--layers writes an OpenRaster file, but the output name a.png names PNG"},
        {{"--layers", "--format", "webp", input, "-o", "a"}, "--layers writes OpenRaster (.ora) files, not webp"},
        {{"--print", "A5", input, "-o", "a.ora"}, "--print draws one flat picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Outcome r = run(c.arguments);
        // Status 2 sets a wrong command line apart from a photo that failed, which gives 1. Every
        // such message also has to point to --help.
        EXPECT_EQ(r.status, 2) << text(r);
        // The messages are UTF-8: the row for the missing settings file spells its curly quotes as
        // bytes, which would come out as other characters if read as Latin-1.
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("--help")) << r.err.toStdString();
    }
    // The names used with -o in the rows above. If one of them exists, a run drew something before
    // it refused its arguments.
    for (const char* name : {"a.png", "a.jpg", "a.gif"})
        EXPECT_FALSE(QFile::exists(dir.filePath(name))) << name;

    // Help that was asked for is a success: it goes to standard output, with status 0.
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: strakel-render")) << help.out.toStdString();
    // The help states the ranges the options are checked against.
    EXPECT_TRUE(help.out.contains(QStringLiteral("; %1 to %2; default 10").arg(kMinSizeTenths).arg(kMaxSizeTenths)));
    // The expected text is built from the same constants as the limits, so changing a limit
    // without the help text, or the other way round, fails here.
    EXPECT_TRUE(help.out.contains(QStringLiteral("(up to %1)").arg(kMaxBrightness)));
    EXPECT_TRUE(help.out.contains(QStringLiteral("(down to %1)").arg(kMinBrightness)));
    const Outcome version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.startsWith("strakel-render ")) << version.out.toStdString();
}

// A print: the sheet's pixels at the dpi, the photo's aspect ratio and
// orientation, the dpi stated in the file, the same file for the same seed.
TEST_F(RenderCommand, PrintsAtPaperSizeAndStatesTheDpi)
{
    const QString landscape = photo("wide.png", {300, 200});
    const QString portrait = photo("tall.png", {200, 300});
    // The drawing is fitted into the sheet at the photo's ratio. 15 cm at 100 dpi is 15 / 2.54 *
    // 100 = 590.6, so 591 pixels, and 591 / 1.5 = 394. A5 is 210 mm high, at 72 dpi 595 pixels,
    // and two thirds of that is 397. A sheet of 400 x 600 for a 3:2 landscape photo is limited by
    // its width: 400 / 1.5 = 267.
    struct Case {
        QStringList arguments;
        QSize pixels;
    } cases[] = {
        {{"--print", "15x10cm", "--dpi", "100", landscape}, {591, 394}},
        {{"--print", "A5", "--dpi", "72", portrait}, {397, 595}},
        // A size that states its orientation keeps it: a portrait sheet for a landscape photo.
        {{"--print", "4x6in", "--dpi", "100", landscape}, {400, 267}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const QString out = dir.filePath(QStringLiteral("print.png"));
        const Outcome r = run(QStringList{"--seed", "3", "-o", out} + c.arguments);
        ASSERT_EQ(r.status, 0) << text(r);
        const QImage drawn(out);
        EXPECT_EQ(drawn.size(), c.pixels);
        // Takes the number after --dpi from the row itself, so every row must contain that option.
        const int dpi = c.arguments[c.arguments.indexOf("--dpi") + 1].toInt();
        // The image states dots per metre; times 0.0254 this is dots per inch. The tolerance is
        // needed because the file holds whole numbers: 72 dpi is 2834.6 per metre, stored as 2835.
        EXPECT_NEAR(drawn.dotsPerMeterX() * 0.0254, dpi, 0.5);
        // Read before the second run, because that run writes to the same path. It shows two
        // things at once: an existing drawing may be replaced, and the same seed gives the same
        // bytes, the stated dpi included.
        const QByteArray first = bytes(out);
        ASSERT_EQ(run(QStringList{"--seed", "3", "-o", out} + c.arguments).status, 0);
        EXPECT_EQ(bytes(out), first);
    }
}

// The settings of a file, or those the window remembered; options override
// them wherever they stand.
TEST_F(RenderCommand, SettingsComeFromAFileOrTheWindowAndOptionsOverrideThem)
{
    const QString input = photo("in.png", {800, 600});
    DrawingSettings saved;
    // Both values differ from what a plain run gives, so size and alpha channel of the result show
    // whether the file was read: 5 tenths of 800 x 600 is 400 x 300.
    saved.sizeTenths = 5;
    saved.transparent = true;
    const QString file = dir.filePath("half.strakel-settings");
    ASSERT_TRUE(writeDrawingSettingsFile(file, saved).ok());
    QFile unknown(dir.filePath("later.strakel-settings"));
    ASSERT_TRUE(unknown.open(QIODevice::WriteOnly));
    // A valid settings text with one more key at its end. Such a key may only lead to a warning;
    // the settings in front of it must still take effect.
    unknown.write(formatDrawingSettings(saved) + "sparkle = 1\n");
    unknown.close();

    // What the window remembered, in a settings store of the test's own.
    QTemporaryDir config;
    // Redirects the settings only within this process, and only for QSettings objects made from
    // now on, so it has to come before the store below.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    DrawingSettings remembered;
    remembered.sizeTenths = 3;
    {
        // The store lives in a block of its own and is synced, so its values are on disk before
        // the command, a separate process, looks for them.
        AppSettings store;
        writeDrawingSettings(store, remembered);
        store.sync();
    }
    // The child does not share the path set above for this process, but on Unix QSettings looks in
    // XDG_CONFIG_HOME. Pointing both to the same folder lets the command read what was written
    // here. The old value is kept to be set again after the last case.
    const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());

    // The sizes show which source won, as tenths of 800 x 600: the file's 5 gives 400 x 300, the
    // remembered 3 gives 240 x 180, and --size 2 gives 160 x 120 although it stands before
    // --settings. Overriding the size leaves the file's transparency in force. A warning of
    // nullptr means that none may appear.
    struct Case {
        QStringList options;
        QSize size;
        bool transparent;
        const char* warning;
    } cases[] = {
        {{"--settings", file}, {400, 300}, true, nullptr},
        {{"--size", "2", "--settings", file}, {160, 120}, true, nullptr},
        {{"--settings=" + file, "--size=20"}, {1600, 1200}, true, nullptr},
        {{"--settings", dir.filePath("later.strakel-settings")}, {400, 300}, true, "ignored: sparkle."},
        {{"--settings", "app"}, {240, 180}, false, nullptr},
        {{"--settings", "app", "--transparent"}, {240, 180}, true, nullptr},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        // A new name for each case, so a file left by an earlier one cannot be taken for the
        // result of this one.
        const QString output = QStringLiteral("out%1.png").arg(n++);
        const Outcome r = run(c.options + QStringList{input, "-o", output});
        ASSERT_EQ(r.status, 0) << text(r);
        EXPECT_EQ(r.err.contains("warning"), c.warning != nullptr) << r.err.toStdString();
        if (c.warning) {
            EXPECT_TRUE(r.err.contains(c.warning)) << r.err.toStdString();
        }
        const DecodedImage out = decodeImageFile(dir.filePath(output));
        ASSERT_TRUE(out.ok());
        EXPECT_EQ(out.image.size(), c.size);
        // Looks at a single pixel in the middle, for 400 x 300 the one at (200, 150). For an
        // opaque drawing its alpha must be 255.
        EXPECT_EQ(qAlpha(out.image.pixel(out.image.width() / 2, out.image.height() / 2)) != 255, c.transparent);
    }
    qputenv("XDG_CONFIG_HOME", previousConfig);
}

// A list read from a file or standard input, split into shards: together
// the shards draw every photo once, under the names one run gives them.
TEST_F(RenderCommand, ShardsOfAListDrawEachPhotoOnceUnderTheNamesOfOneRun)
{
    QStringList listed;
    // Two photos share the base name x, so one of their drawings has to be numbered. This makes
    // the names depend on the whole list and not just on the photo.
    for (const char* name : {"a/x.png", "b/x.png", "c.png", "d.png", "e.png"}) {
        QDir(dir.path()).mkpath(QFileInfo(dir.filePath(name)).path());
        photo(name, {60, 40});
        listed << name;
    }
    // Blank lines at the start and between the names must be skipped; if they counted as inputs,
    // the shards would come out differently.
    const QByteArray list = "\n" + listed.join("\n\n").toUtf8() + "\n";
    QFile listFile(dir.filePath("list.txt"));
    ASSERT_TRUE(listFile.open(QIODevice::WriteOnly));
    listFile.write(list);
    listFile.close();

    // The reference: all photos in one run, with the list read from a file. The shards get the
    // same list and seed through standard input.
    const Outcome whole = run({"--seed", "3", "--from", "list.txt", "--out-dir", "whole"});
    ASSERT_EQ(whole.status, 0) << text(whole);
    for (int i = 0; i < 3; ++i) {
        // Started by hand, as run() has no way to feed standard input.
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(STRAKEL_RENDER, {"--quiet", "--seed", "3", "--from", "-", "--shard",
                                       QStringLiteral("%1/3").arg(i), "--out-dir", "split"});
        process.write(list);
        // Closing the channel gives the command the end of its input. Without it, the command
        // would go on waiting for more names and the wait below would run into its limit.
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForFinished(120000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        // The shards write into one folder, so the count grows: 2 after the first, 4 after the
        // second, 5 after the third. A photo drawn twice or left out would break the series.
        EXPECT_EQ(QDir(dir.filePath("split")).entryList(QDir::Files).size(), i < 2 ? 2 * (i + 1) : 5);
    }
    const QStringList names = QDir(dir.filePath("whole")).entryList(QDir::Files);
    // "x-drawing-2.png" comes before "x-drawing.png" because "-" sorts before ".".
    EXPECT_EQ(names,
              QStringList({"c-drawing.png", "d-drawing.png", "e-drawing.png", "x-drawing-2.png", "x-drawing.png"}));
    // Names must be planned over the whole list before it is split. A shard that planned only its
    // own photos could give b/x.png the plain name, which belongs to a/x.png.
    EXPECT_EQ(QDir(dir.filePath("split")).entryList(QDir::Files), names);
    // Equal bytes also show that a photo's drawing depends on the seed and the photo, not on its
    // position within a shard.
    for (const QString& name : names)
        EXPECT_EQ(bytes(dir.filePath("split/" + name)), bytes(dir.filePath("whole/" + name))) << name.toStdString();
}

TEST_F(RenderCommand, OutlineStrengthReachesTheDrawing)
{
    // Seed and frame are held fixed, so the outline strength is the only thing that differs
    // between the drawings.
    auto draw = [&](const char* outline, const QString& output) {
        const Outcome r = run({"--seed", "5", "--frame", "0", "--size", "2", "--outline", outline, "-o", output,
                               sample("astronaut.png")});
        EXPECT_EQ(r.status, 0) << text(r);
        return bytes(dir.filePath(output));
    };
    const QByteArray none = draw("0", "none.png");
    EXPECT_FALSE(none.isEmpty());
    EXPECT_NE(draw("100", "full.png"), none);
    // Repeating strength 0 gives the same file, which proves that the difference above comes from
    // the strength and not from the run.
    EXPECT_EQ(draw("0", "again.png"), none);
}

TEST_F(RenderCommand, StrokesFollowTheFormByDefaultOrRunStraight)
{
    // The real textures: the fixture's are flat, the same at any angle.
    setenv("STRAKEL_RESOURCES", STRAKEL_SOURCE_DIR "/resources", 1);
    // The strokes option is added after the input, and only it changes between the calls. The
    // empty list of the first call shows what the command does by default.
    auto draw = [&](QStringList strokes, const QString& output) {
        const Outcome r = run(QStringList{"--seed", "5", "--frame", "0", "--size", "2", "-o", output,
                                          sample("astronaut.png")}
                              + strokes);
        EXPECT_EQ(r.status, 0) << text(r);
        return bytes(dir.filePath(output));
    };
    const QByteArray byDefault = draw({}, "default.png");
    EXPECT_FALSE(byDefault.isEmpty());
    EXPECT_EQ(draw({"--strokes", "follow-form"}, "form.png"), byDefault);
    // The name with capitals and a space is accepted as the same choice as follow-form.
    EXPECT_EQ(draw({"--strokes", "Follow Form"}, "form2.png"), byDefault);
    EXPECT_NE(draw({"--strokes", "straight"}, "straight.png"), byDefault);
}

TEST_F(RenderCommand, MissingResourcesFailEachInputWithTheReason)
{
    QTemporaryDir empty;
    // Only the environment of the next run is meant to change. The variable points to a folder
    // that exists but holds nothing, so loading fails because of its contents and not because of a
    // missing path.
    qputenv("STRAKEL_RESOURCES", empty.path().toLocal8Bit());
    const Outcome r = run({photo("in.png", {20, 20}), "-o", "a.png"});
    // Put back right after the run and before the checks, so that a failing check cannot leave the
    // empty folder set.
    qputenv("STRAKEL_RESOURCES", resources.dir().string().c_str());
    // Status 1 and not 2: the command line is right, and the reason is given on the line of the
    // photo that could not be drawn.
    EXPECT_EQ(r.status, 1) << text(r);
    EXPECT_TRUE(
        r.err.contains("in.png: The hatching textures and paper frames could not be loaded from " + empty.path()))
        << r.err.toStdString();
}

// Where the drawings go is checked first: a folder that cannot take them
// stops the run with the reason, before any photo is read (the input here
// is no photo at all, and the decoder would say so if it were read).
TEST_F(RenderCommand, AnOutputFolderThatCannotTakeTheDrawingsFailsBeforeAnyPhotoIsRead)
{
    // Serves as a tripwire: if it were read, the decoder's complaint about it would appear as a
    // line of its own.
    QFile letter(dir.filePath("letter.png"));
    ASSERT_TRUE(letter.open(QIODevice::WriteOnly));
    letter.write("not a photograph");
    letter.close();
    // An ordinary file in a place where the rows below need a folder, once as the output folder
    // itself and once as its parent.
    touch(QDir(dir.path()), "plain-file");
    // Root may write into a folder without write permission; not into /proc.
    QDir(dir.path()).mkdir("locked");
    QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner);
    const QString locked = geteuid() == 0 ? QStringLiteral("/proc") : dir.filePath("locked");

    // --out-dir makes the folder it needs, so its first row fails in making one below a file. -o
    // does not make folders, so there a missing parent is the reason. The last two rows show that
    // both options report a folder without write permission alike.
    struct Case {
        QStringList output;
        QString reason;
    } cases[] = {
        {{"--out-dir", "plain-file/drawings"}, "The folder plain-file/drawings cannot be made: Not a directory."},
        {{"--out-dir", "plain-file"}, "plain-file is not a folder."},
        {{"-o", "missing/drawing.png"}, "The folder " + dir.filePath("missing") + " does not exist."},
        {{"--out-dir", locked}, "The folder " + locked + " cannot be written to"},
        {{"-o", locked + "/drawing.png"}, "The folder " + locked + " cannot be written to"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output.join(' ').toStdString());
        const Outcome r = run(c.output + QStringList{letter.fileName()});
        EXPECT_EQ(r.status, 1) << text(r);
        // The reason has to open the output, and the check after it allows no second line, so
        // there can be neither a line for the photo nor a summary.
        EXPECT_TRUE(r.err.startsWith("strakel-render: " + c.reason)) << r.err.toStdString();
        EXPECT_EQ(lineCount(r.err), 1) << r.err.toStdString();
    }
    QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A full disk: the photo being drawn fails once with the system's reason,
// no further photo is started, and those not drawn are named. The disk is a
// filled memory file system of the test's own (a user namespace's mount).
TEST_F(RenderCommand, AFullDiskStartsNoFurtherPhotoAndNamesThoseNotDrawn)
{
    const QString full = dir.filePath("full");
    QDir().mkpath(full);
    // A script for sh, with the mount point as its first argument and the command after it. It
    // mounts 64 KB of memory, or ends with 99 if that fails, then lets dd write until no space is
    // left; dd's own error is expected and does not stop the script. The shift drops the mount
    // point, and exec replaces the shell, so the command's exit status is the one the caller gets.
    const QString mountAndFill =
        QStringLiteral("mount -t tmpfs -o size=64k tmpfs \"$1\" || exit 99; "
                       "dd if=/dev/zero of=\"$1/filler\" bs=4k 2>/dev/null; shift; exec \"$@\"");
    {
        // Tries the same mount with "true" as the command. If unshare is missing or the system
        // forbids the mount, the test is skipped and not failed. The mount lives in the namespace
        // of that process, so nothing of it is left for the real run.
        QProcess probe;
        probe.start("unshare", {"-rm", "sh", "-c", mountAndFill, "sh", full, "true"});
        if (!probe.waitForFinished(10000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
            GTEST_SKIP() << "no user namespace to mount a small file system in";
    }
    QStringList photos;
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"})
        photos << photo(name, {160, 120});

    // With --jobs 1 the outcome is fixed: a.png is the photo that meets the full disk, and the
    // other three have not been started yet. The second "sh" only fills the script's $0, so that
    // the folder becomes $1.
    const Outcome r =
        run(QStringList{"-rm", "sh", "-c", mountAndFill, "sh", full, STRAKEL_RENDER, "--jobs", "1", "--out-dir", full}
                + photos,
            "unshare");
    EXPECT_EQ(r.status, 1) << text(r);
    EXPECT_TRUE(r.err.contains(photos[0] + ": The drawing was not saved to " + full
                               + "/a-drawing.png. "
                                 "The file cannot be written: No space left on device.\n"))
        << r.err.toStdString();
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(r.err.contains(photos[i] + ": Not drawn: there is no space left where the drawings go.\n"))
            << r.err.toStdString();
    // The system's reason may appear once only; a second one would mean that another photo was
    // tried after the disk was known to be full.
    EXPECT_EQ(r.err.count("cannot be written"), 1) << r.err.toStdString();
    // The counts add up to the four photos: none drawn, one failed, three not drawn.
    EXPECT_TRUE(endsWithSummary(r.err, "0 drawings in " + full, "; 1 failed; 3 not drawn")) << r.err.toStdString();
}

// --layers writes each photo's drawing as its layers, which compose to the
// flat drawing the same seed gives; an .ora output name asks for layers as
// well; a folder in the way of the file stays, and the reason is given.
TEST_F(RenderCommand, LayersAreWrittenOnePerPhotoAndComposeToTheFlatDrawing)
{
    const QStringList photos{photo("a.png", {320, 240}), photo("b.jpg", {240, 320})};
    // Shared by the layered and the flat runs, since the two can only be compared if seed, frame
    // and colour agree.
    const QStringList look{"--colour", "--frame", "fixed", "--seed", "7"};
    Outcome r = run(look + QStringList{"--layers", "--out-dir", "layered"} + photos);
    ASSERT_EQ(r.status, 0) << text(r);
    EXPECT_EQ(QDir(dir.filePath("layered")).entryList(QDir::Files), (QStringList{"a-drawing.ora", "b-drawing.ora"}));
    r = run(look + QStringList{"--out-dir", "flat"} + photos);
    ASSERT_EQ(r.status, 0) << text(r);
    for (const QString name : {"a-drawing", "b-drawing"}) {
        SCOPED_TRACE(name.toStdString());
        QSize size;
        // Reads the layers out of the file and sets size to that of the whole picture, which must
        // match the flat drawing.
        const std::vector<RasterLayer> layers = test::stackOf(test::readZip(dir.filePath("layered/" + name + ".ora")), size);
        EXPECT_EQ(layers.size(), 5u) << "paper, hatching, outlines, colour, frame";
        const QImage flat(dir.filePath("flat/" + name + ".png"));
        ASSERT_FALSE(flat.isNull());
        EXPECT_EQ(size, flat.size());
        // With no layers there is nothing to compose. The count above has already recorded that
        // failure, so the comparison is just left out.
        if (!layers.empty()) {
            // Compared within a tolerance and not byte for byte, because the layers are put
            // together again here and not by the run that drew the flat picture.
            EXPECT_LE(test::largestDifference(test::composed(layers), flat), test::kLayersTolerance);
        }
    }

    // No --layers here: the suffix .ora alone asks for the five layers.
    r = run(look + QStringList{photos[0], "-o", "one.ora"});
    ASSERT_EQ(r.status, 0) << text(r);
    QSize size;
    EXPECT_EQ(test::stackOf(test::readZip(dir.filePath("one.ora")), size).size(), 5u);

    // A folder bearing the name of the drawing. The run must report it and leave it in place,
    // which the last line checks.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.ora"));
    r = run({"--layers", photos[0], "-o", "taken.ora"});
    EXPECT_EQ(r.status, 1) << text(r);
    EXPECT_TRUE(r.err.contains("Its drawing taken.ora would be written where a folder is.")) << r.err.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath("taken.ora")).isDir());
}

// ------------------------------------------------------------------ rules

// A file's name and its content agree: --format and the -o name never contradict each other.
TEST(OutputPlanning, OutputFormatAgreesWithTheOutputName)
{
    // A row names either a format or a part of an error. The first two columns are what --format
    // and -o hold; an empty output stands for --out-dir, where there is no file name to agree
    // with.
    struct Case {
        const char* requested;
        const char* output;
        const char* format; // empty: a usage error
        const char* error;  // part of the message
    } cases[] = {
        {"", "", "png", ""},       // --out-dir: the default
        {"jpg", "", "jpeg", ""},   // --out-dir: --format alone decides
        {"", "x.JPG", "jpeg", ""}, // from the name, any case
        {"", "x.tif", "tiff", ""},
        {"jpeg", "x.jpg", "jpeg", ""}, // two spellings of one format
        {"TIFF", "x.tiff", "tiff", ""},
        {"", "x.out", "png", ""}, // a name of no image format: --format, else PNG
        {"webp", "x.out", "webp", ""},
        {"tiff", "drawing", "tiff", ""},
        {"png", "x.jpg", "", "--format png conflicts with the output name x.jpg, which names JPEG"},
        {"jpeg", "dir/x.webp", "", "--format jpeg conflicts with the output name dir/x.webp, which names WEBP"},
        {"", "x.gif", "", "cannot write GIF files such as x.gif"},
        {"png", "x.bmp", "", "--format png conflicts with the output name x.bmp, which names BMP"},
        {"bmp", "x.png", "", "--format must be png, jpeg, tiff, webp or ora, not \"bmp\""},
        {"", "x.ORA", "ora", ""}, // layers: no photo format, but the name says it too
        {"ora", "drawing", "ora", ""},
        {"ora", "x.png", "", "--format ora conflicts with the output name x.png, which names PNG"},
        {"png", "x.ora", "", "--format png conflicts with the output name x.ora, which names ORA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.requested) + " " + c.output);
        const render::FormatChoice choice = render::outputFormat(c.requested, c.output);
        EXPECT_EQ(choice.format, QByteArray(c.format));
        EXPECT_TRUE(choice.error.contains(QLatin1String(c.error))) << choice.error.toStdString();
        // Format and error exclude each other: the error must be empty exactly when a format is
        // expected. The check above cannot show this, since a row without an error text passes it
        // whatever the message is.
        EXPECT_EQ(choice.error.isEmpty(), *c.format != '\0');
    }
}

TEST(OutputPlanning, AFolderStandsForItsImageFilesInNameOrder)
{
    // The files are empty, so what is picked can depend only on names: the search for photos does
    // not open them.
    QTemporaryDir tmp;
    const QDir root(tmp.path());
    for (const char* name :
         {"photos/b.png", "photos/A.jpg", "photos/notes.txt", "photos/.hidden.png", "photos/c.TIFF", "photos/sub/x.png",
          "photos/sub/deeper/y.webp", "photos/out/old-drawing.png", "photos/empty/readme", "lone.gif"})
        touch(root, name);
    // A link back into the tree. If the search followed it, the photos below sub would be listed a
    // second time under loop.
    ASSERT_TRUE(QFile::link(root.filePath("photos/sub"), root.filePath("photos/loop")));

    // Turns each result into one string, relative to the root, with the refusal added when there
    // is one, so whole lists can be compared at once, order included. photos/out is passed as the
    // output folder.
    auto photos = [&](const QStringList& names, bool recursive) {
        std::vector<QString> inputs;
        for (const QString& name : names)
            inputs.push_back(root.filePath(name));
        QStringList found;
        for (const render::Source& source : render::photosOf(inputs, recursive, root.filePath("photos/out")))
            found << root.relativeFilePath(source.path)
                         + (source.refusal.isEmpty() ? "" : " refused: " + source.refusal);
        return found;
    };
    // Case does not count for the order or the suffix: A.jpg stands before b.png, and c.TIFF is
    // taken. The hidden file and notes.txt are left out.
    EXPECT_EQ(photos({"photos"}, false), QStringList({"photos/A.jpg", "photos/b.png", "photos/c.TIFF"}));
    // Subfolders after the folder's own photos; never the output folder, never through a link.
    EXPECT_EQ(photos({"photos", "lone.gif", "missing.jpg"}, true),
              QStringList({"photos/A.jpg", "photos/b.png", "photos/c.TIFF", "photos/sub/x.png",
                           "photos/sub/deeper/y.webp", "lone.gif", "missing.jpg"}));
    // A folder without photos is kept as a refused entry and does not vanish from the list, so the
    // user hears about it. Without --recursive the message also mentions that option.
    EXPECT_EQ(photos({"photos/empty"}, false),
              QStringList({"photos/empty refused: The folder holds no image files (--recursive also takes those of "
                           "its subfolders)."}));
    EXPECT_EQ(photos({"photos/empty"}, true),
              QStringList({"photos/empty refused: The folder and its subfolders hold no image files."}));
}

// Drawings whose names clash get numbered names; none replaces a photo or another drawing.
TEST(OutputPlanning, ClashingDrawingNamesGetNumbersAndPhotosAreNeverReplaced)
{
    // Names are given in input order. In the third case home-2.png and home.png go to the first
    // two photos, so b/home.jpg finds its plain name taken, then home-2.png as well, and ends at
    // home-3.png. The photo after "<" is the one that holds the plain name, not the one that holds
    // the number before.
    struct Case {
        QStringList photos;
        const char* outDir;
        QStringList outputs; // "drawing" or "drawing < photo with the plain name"; "!" + part of a refusal
        QString pattern = QStringLiteral("{name}");
    } cases[] = {
        {{"a/home.jpg", "b/home.png", "c/home.tif", "d/tree.jpg"},
         "out",
         {"out/home.png", "out/home-2.png < a/home.jpg", "out/home-3.png < a/home.jpg", "out/tree.png"}},
        // A numbered name that is itself taken, by a photo or by an earlier drawing, is skipped.
        {{"a/home.jpg", "b/home.jpg", "out/home-2.png"},
         "out",
         {"out/home.png", "out/home-3.png < a/home.jpg", "!The drawing would replace the photo itself at"}},
        {{"a/home-2.jpg", "a/home.jpg", "b/home.jpg"},
         "out",
         {"out/home-2.png", "out/home.png", "out/home-3.png < a/home.jpg"}},
        // Drawing into the photos' own folder: a photo is never replaced, nor renamed around.
        {{"p/same.png", "q/same.jpg"},
         "p",
         {"!The drawing would replace the photo itself", "!would replace the photo"}},
        // By default, the name the window's Save proposes: beside its photo.
        {{"p/same.png", "q/same.jpg", "p/same-drawing.jpg"},
         "p",
         {"p/same-drawing.png", "p/same-drawing-2.png < p/same.png", "p/same-drawing-drawing.png"},
         render::kDefaultNamePattern},
        {{"a/x.jpg"}, "out", {"out/sketch of x.png"}, "sketch of {name}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.photos.join(' ').toStdString());
        QTemporaryDir tmp;
        const QDir root(tmp.path());
        std::vector<render::Source> sources;
        for (const QString& photo : c.photos) {
            // The photos are made as real, empty files, so planning meets them on disk as it would
            // in use.
            touch(root, photo);
            sources.push_back({root.filePath(photo), {}});
        }
        QStringList outputs;
        for (const render::Planned& p : render::planOutputs(sources, {}, root.filePath(c.outDir), "png", c.pattern)) {
            if (!p.refusal.isEmpty())
                outputs << "!" + p.refusal;
            else
                outputs << root.relativeFilePath(p.output)
                               + (p.clash.isEmpty() ? "" : " < " + root.relativeFilePath(p.clash));
        }
        // ASSERT, because the loop below reads both lists at the same index and would run past the
        // shorter one.
        ASSERT_EQ(outputs.size(), c.outputs.size()) << outputs.join(", ").toStdString();
        for (qsizetype i = 0; i < outputs.size(); ++i) {
            // A refusal holds the path of the temporary folder, which changes from run to run, so
            // only a part of it is compared. mid(1) drops the "!" that marks the row.
            if (c.outputs[i].startsWith('!'))
                EXPECT_TRUE(outputs[i].startsWith('!') && outputs[i].contains(c.outputs[i].mid(1)))
                    << outputs[i].toStdString();
            else
                EXPECT_EQ(outputs[i], c.outputs[i]);
        }
    }
}

// The options for naming and splitting the work, checked before any photo is read.
TEST(OutputPlanning, NamePatternsShardsAndMisspeltOptions)
{
    // The number of photos matters as much as the pattern: "cover" is usable for one photo but
    // would give two the same name. Placeholders are matched exactly, so {Name} is refused like
    // {ext}.
    struct PatternCase {
        const char* pattern;
        size_t photos;
        const char* problem; // empty: usable
    } patterns[] = {
        {"{name}-drawing", 5, ""},
        {"{name}", 5, ""},
        {"cover", 1, ""},
        {"cover", 2, "has no {name}"},
        {"", 1, "must not be empty"},
        {"out/{name}", 1, "not a folder"},
        {"{name}.{ext}", 1, "not {ext}"},
        {"{Name}", 1, "not {Name}"},
    };
    for (const auto& c : patterns)
        EXPECT_TRUE(render::namePatternProblem(c.pattern, c.photos).contains(c.problem)
                    && render::namePatternProblem(c.pattern, c.photos).isEmpty() == !*c.problem)
            << c.pattern << ": " << render::namePatternProblem(c.pattern, c.photos).toStdString();

    // A shard is index/count with the index from 0, so 2/3 is the last of three and 3/3 is out of
    // range. Signs, spaces and further parts are refused, although a lenient number parser would
    // accept some of them.
    struct ShardCase {
        const char* text;
        std::optional<std::pair<size_t, size_t>> shard;
    } shards[] = {
        {"0/1", {{0, 1}}},       {"2/3", {{2, 3}}},      {"999/1000", {{999, 1000}}}, {"3/3", std::nullopt},
        {"0/0", std::nullopt},   {"1", std::nullopt},    {"-1/3", std::nullopt},      {"+1/3", std::nullopt},
        {"1/3/4", std::nullopt}, {" 1/3", std::nullopt}, {"a/b", std::nullopt},       {"1/", std::nullopt},
    };
    for (const auto& c : shards) {
        const std::optional<render::Shard> got = render::parseShard(c.text);
        EXPECT_EQ(got.has_value(), c.shard.has_value()) << c.text;
        // The values are compared only when both sides have one; a mismatch in that has already
        // been recorded by the line before.
        if (got && c.shard) {
            EXPECT_EQ(std::pair(got->index, got->count), *c.shard) << c.text;
        }
    }

    const QStringList known = {"--color", "--colour", "--out-dir", "--output", "--seed", "--size", "--settings"};
    // The nearest name wins: --colours is one letter from --colour and two from --color. An empty
    // result means that nothing in the list is close enough to suggest, as for --brightness, which
    // this list does not hold.
    struct OptionCase {
        const char* typed;
        const char* nearest;
    } options[] = {
        {"--colr", "--color"},     {"--colours", "--colour"},
        {"--outdir", "--out-dir"}, {"--setings", "--settings"},
        {"--sed", "--seed"},       {"--zzz", ""},
        {"--brightness", ""},      {"-x", ""},
    };
    for (const auto& c : options)
        EXPECT_EQ(render::nearestOption(c.typed, known), QString(c.nearest)) << c.typed;

    // Lines that are empty or hold only spaces are dropped, and the carriage return of a Windows
    // line end is removed. The space before /b stays, since a file name may begin with one. The
    // bytes of the last name are read as UTF-8.
    const std::vector<QString> listed = render::inputList("a.jpg\n\n  \n /b c.png\r\nd\xc3\xa9.png\n").paths;
    EXPECT_EQ(listed, (std::vector<QString>{"a.jpg", " /b c.png", QString::fromUtf8("d\xc3\xa9.png")}));
}

// How many photos are drawn at once: never more than --jobs, and never more
// than the memory takes by their estimates, except one photo alone.
TEST(MemoryBudget, APhotoStartsOnlyWhenItsEstimateFitsBesideTheRunningOnes)
{
    // The budget includes its limit: 70 committed and 30 more are exactly 100 and may start, while
    // 80 and 30 make 110 and wait. An estimate of 500 can never fit, so it starts only when
    // nothing else is running; otherwise it would wait for ever.
    struct Case {
        int64_t estimate, committed;
        size_t running;
        int64_t budget;
        size_t maxJobs;
        bool starts;
    } cases[] = {
        {30, 0, 0, 100, 4, true},                             // the first one
        {30, 60, 2, 100, 4, true},                            // fits beside the others
        {30, 80, 2, 100, 4, false},                           // would go over the budget: waits
        {30, 70, 2, 100, 4, true},                            // exactly at the budget
        {10, 30, 4, 100, 4, false},                           // --jobs reached
        {500, 0, 0, 100, 4, true},                            // over the budget by itself: runs, alone
        {500, 10, 1, 100, 4, false}, {0, 0, 3, 100, 4, true}, // unknown size (the decoder will refuse it)
    };
    for (const Case& c : cases)
        EXPECT_EQ(render::mayStart(c.estimate, c.committed, c.running, c.budget, c.maxJobs), c.starts)
            << c.estimate << " beside " << c.running << " at " << c.committed << " of " << c.budget;

    // The line used is MemAvailable, not the total or the free memory, and its kB become bytes:
    // 2048 * 1024 = 2097152. A text without that line gives 0, which stands for unknown.
    EXPECT_EQ(render::availableMemory("MemTotal:  16000000 kB\nMemFree:  100 kB\nMemAvailable:    2048 kB\n"),
              2048 * 1024);
    EXPECT_EQ(render::availableMemory("MemTotal:  16000000 kB\n"), 0);
    const int64_t gigabyte = int64_t(1) << 30;
    // Divides before it multiplies, in whole numbers, so the remainder is lost: 8 GB is 8589934592
    // bytes, and a hundredth of it counts as 85899345. Another order could give a result that
    // differs by a few bytes.
    EXPECT_EQ(render::memoryBudget(8 * gigabyte),
              8 * gigabyte / 100 * render::kMemorySharePercent - render::kProgramBytes);
    // The program's own share is more than 1000 bytes, so the difference would be negative; it is
    // held at 0. With that budget a photo of known size starts only when nothing else is running.
    EXPECT_EQ(render::memoryBudget(1000), 0) << "too little for the program itself: one photo at a time";
    EXPECT_EQ(render::memoryBudget(0), std::numeric_limits<int64_t>::max()) << "unknown memory: --jobs alone decides";
    // For the same photo a larger drawing must be estimated higher, since the drawing takes memory
    // too and not just the decoded photo.
    EXPECT_GT(render::peakEstimate({4000, 3000}, {3072, 2304}), render::peakEstimate({4000, 3000}, {1024, 768}));
}

namespace {

// Draws nothing: each "photo" holds its estimate for a moment while the
// sum of those held is watched.
struct GateRun {
    // Job numbers in the order in which the threads recorded them, which can differ slightly from
    // the order in which the gate gave them out.
    std::vector<size_t> started;
    // The highest sum seen while at least two were held. One alone is left out, because a single
    // oversized photo is allowed to exceed the budget.
    int64_t mostHeld = 0;
    size_t mostAtOnce = 0;
    // Turns false when a photo over the budget starts beside another. The opposite case, a photo
    // joining an oversized one, shows up in mostHeld, whose sum is then over the budget.
    bool oversizedAlone = true;
};

// Runs the gate's protocol with several threads: next() hands out a job or ends the loop, and
// finished() gives its estimate back. onStart is called on the worker's thread after the job was
// counted and without the lock, so it may call the gate itself.
GateRun runGate(render::JobGate& gate, const std::vector<int64_t>& estimates, int64_t budget, size_t threads,
                const std::function<void(size_t)>& onStart = {})
{
    GateRun run;
    std::mutex mutex;
    int64_t held = 0;
    size_t atOnce = 0;
    auto work = [&] {
        while (const std::optional<size_t> job = gate.next()) {
            {
                // Held just for the counting. If the lock covered the pause as well, the threads
                // would take turns and never overlap.
                std::lock_guard lock(mutex);
                run.started.push_back(*job);
                held += estimates[*job];
                ++atOnce;
                run.mostHeld = std::max(run.mostHeld, atOnce > 1 ? held : 0);
                run.mostAtOnce = std::max(run.mostAtOnce, atOnce);
                if (estimates[*job] > budget && atOnce > 1)
                    run.oversizedAlone = false;
            }
            if (onStart)
                onStart(*job);
            // A short pause keeps jobs in progress long enough to overlap; without it, one might
            // end before the next starts, and the limits would not be tried.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            {
                // The estimate is taken off here before finished() tells the gate. In the other
                // order another thread could start and add its estimate while this one still
                // counted, and the sum would seem to exceed the budget though the gate kept to it.
                std::lock_guard lock(mutex);
                held -= estimates[*job];
                --atOnce;
            }
            gate.finished(*job);
        }
    };
    std::vector<std::thread> pool;
    for (size_t t = 0; t < threads; ++t)
        pool.emplace_back(work);
    // All threads must have ended before the result is returned, as they write to the local
    // variables of this function through references.
    for (auto& thread : pool)
        thread.join();
    return run;
}

} // namespace

TEST(MemoryBudget, TheGateKeepsTheEstimatesInProgressUnderTheBudget)
{
    // The budget and not the thread count is the limit here: 40 + 40 fits into 100, a third 40
    // would make 120. The 150 at index 3 is over the budget by itself and has to wait until the
    // gate is empty.
    const std::vector<int64_t> estimates = {40, 40, 40, 150, 20, 20, 20, 20, 60, 10, 10, 10};
    const int64_t budget = 100;
    render::JobGate gate(estimates, budget, 8);
    const GateRun run = runGate(gate, estimates, budget, 8);

    std::vector<size_t> all(estimates.size());
    std::iota(all.begin(), all.end(), size_t(0));
    // A sorted copy, because the order of recording depends on the threads. Compared with 0 to 11,
    // it shows both a missing photo and one given out twice.
    std::vector<size_t> started = run.started;
    std::sort(started.begin(), started.end());
    EXPECT_EQ(started, all) << "every photo is drawn once";
    EXPECT_LE(run.mostHeld, budget);
    EXPECT_LE(gate.peakCommitted(), 150) << "only the oversized one, alone, goes over";
    EXPECT_TRUE(run.oversizedAlone);
    EXPECT_TRUE(gate.notStarted().empty());
}

// A drawing that throws must not leave its memory held: the others would
// wait for it for ever. No photo starts after it, on either kind of thread.
TEST(MemoryBudget, AThrowingDrawingStopsTheLoopWithoutLeavingItsMemoryHeld)
{
    // Photo 0 and photo 1 are tried because either may fall to the calling thread or to the other
    // one, and the exception takes a different way in each case.
    for (size_t thrower : {size_t(0), size_t(1)}) {
        SCOPED_TRACE(thrower);
        // One photo at a time within the budget, on two threads.
        render::JobGate gate({100, 100, 100, 100}, 100, 2);
        // Atomic, since the drawing function runs on more than one thread.
        std::atomic<int> drawn{0};
        try {
            render::drawGated(
                gate, 2,
                [&](size_t job) {
                    if (job == thrower)
                        throw std::runtime_error("no drawing");
                    ++drawn;
                    return WriteFault::None;
                },
                [](size_t) {});
        } catch (const std::runtime_error&) {
            // on the calling thread the throw reaches the caller
        }
        const std::vector<size_t> left = gate.notStarted();
        // Drawn, thrown and left must add up to the four photos. With photo 1 throwing, photo 0
        // was drawn and 2 and 3 are left: 1 + 1 + 2.
        EXPECT_EQ(drawn + 1 + int(left.size()), 4);
        ASSERT_FALSE(left.empty());
        // Photos start in order, one at a time, so the first one left is the one right after the
        // thrower. Anything higher would mean that a photo started after the throw.
        EXPECT_EQ(left.front(), thrower + 1);
    }
}

// After a full disk the photos in progress end and no other starts.
TEST(MemoryBudget, AStoppedGateStartsNothingMoreAndNamesWhatWasLeft)
{
    // Forty estimates of 1 stay far below the budget of 100, so memory holds nothing back and only
    // stop() can end the loop early.
    const std::vector<int64_t> estimates(40, 1);
    for (size_t threads : {size_t(1), size_t(3)}) {
        SCOPED_TRACE(threads);
        render::JobGate gate(estimates, 100, threads);
        std::vector<size_t> leftAtStop;
        const GateRun run = runGate(gate, estimates, 100, threads, [&](size_t job) {
            if (job == 2) { // its drawing found the disk full
                // The gate is stopped first and asked afterwards. In the other order another
                // thread could start a photo in between, and the list would name a photo that was
                // drawn.
                gate.stop();
                leftAtStop = gate.notStarted();
            }
        });
        const std::vector<size_t> left = gate.notStarted();
        EXPECT_EQ(left, leftAtStop) << "a photo started after the stop";
        // Started and left together make up all photos. On one thread 0, 1 and 2 have started and
        // 37 are left: 3 + 37 = 40.
        EXPECT_EQ(run.started.size() + left.size(), estimates.size());
        ASSERT_FALSE(left.empty());
        EXPECT_EQ(left.back(), estimates.size() - 1);
        // Shows that the list has no gaps: if it begins at 3 and ends at 39, it must hold 40 - 3 =
        // 37 entries.
        EXPECT_EQ(left.size(), estimates.size() - left.front()) << "the ones left are the last ones, in order";
    }
}
