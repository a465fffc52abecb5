// strakel-render, run as a user would run it.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/ImageDecoder.h"
#include "support/FixtureResources.h"

using namespace strakel;
using strakel::test::FixtureResources;

namespace {

struct Outcome {
    int status = -1;
    QString out, err;
};

class RenderCommand : public ::testing::Test {
protected:
    FixtureResources resources;
    QTemporaryDir dir;

    Outcome run(QStringList arguments) const
    {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(QStringLiteral(STRAKEL_RENDER), arguments);
        process.waitForFinished(120000);
        Outcome r;
        r.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        r.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        r.err = QString::fromLocal8Bit(process.readAllStandardError());
        return r;
    }
    QString photo(const QString& name, QSize size) const
    {
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, qRgb(x * 255 / size.width(), y * 255 / size.height(), 90));
        const QString file = dir.filePath(name);
        EXPECT_TRUE(QImageWriter(file).write(image));
        return file;
    }
    QString sample(const char* name) const { return QStringLiteral(STRAKEL_SOURCE_DIR "/resources/samples/") + name; }
    static QByteArray bytes(const QString& file)
    {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
};

std::string text(const Outcome& r)
{
    return "status " + std::to_string(r.status) + ", stderr: " + r.err.toStdString();
}

int lineCount(const QString& s)
{
    return static_cast<int>(s.split('\n', Qt::SkipEmptyParts).size());
}

} // namespace

TEST_F(RenderCommand, DrawsEveryInputAtItsWorkingSize)
{
    const Outcome r = run({"--color", "--out-dir", "out", sample("astronaut.png"), photo("wide.jpg", {2000, 1000})});
    ASSERT_EQ(r.status, 0) << text(r);
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();

    const DecodedImage astronaut = decodeImageFile(dir.filePath("out/astronaut.png"));
    ASSERT_TRUE(astronaut.ok()) << astronaut.error.toStdString();
    EXPECT_EQ(astronaut.image.size(), QSize(512, 512));
    EXPECT_FALSE(astronaut.image.hasAlphaChannel() && astronaut.image.pixel(0, 0) >> 24 != 255);
    const DecodedImage wide = decodeImageFile(dir.filePath("out/wide.png"));
    ASSERT_TRUE(wide.ok());
    EXPECT_EQ(wide.image.size(), QSize(1024, 512));
}

TEST_F(RenderCommand, OutputFormatSizeAndBackgroundFollowTheOptions)
{
    const QString input = photo("in.png", {800, 600});
    struct Case {
        QStringList options;
        const char* output;
        QByteArray type;
        QSize size;
        bool transparent;
    } cases[] = {
        {{}, "a.jpg", "jpeg", {800, 600}, false},
        {{"--format", "tiff"}, "b.out", "tiff", {800, 600}, false},
        {{"--size", "5"}, "c.webp", "webp", {400, 300}, false},
        {{"--transparent", "--frame", "1"}, "d.png", "png", {800, 600}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        const Outcome r = run(c.options + QStringList{input, "-o", c.output});
        ASSERT_EQ(r.status, 0) << text(r);
        const DecodedImage out = decodeImageFile(dir.filePath(c.output));
        ASSERT_TRUE(out.ok()) << out.error.toStdString();
        EXPECT_EQ(out.type, c.type);
        EXPECT_EQ(out.image.size(), c.size);
        int translucent = 0;
        for (int y = 0; y < out.image.height(); y += 7)
            for (int x = 0; x < out.image.width(); x += 7)
                translucent += qAlpha(out.image.pixel(x, y)) != 255;
        EXPECT_EQ(translucent > 0, c.transparent);
    }
}

// The same seed gives the same files, however many run at once.
TEST_F(RenderCommand, TheSameSeedGivesTheSameDrawingsAtAnyParallelism)
{
    QStringList inputs;
    for (int i = 0; i < 6; ++i)
        inputs << photo(QStringLiteral("p%1.png").arg(i), {300 + 40 * i, 200});
    for (const char* jobs : {"1", "3"}) {
        const Outcome r = run(QStringList{"--seed", "1234", "--color", "--jobs", jobs, "--out-dir", QStringLiteral("jobs%1").arg(jobs)} + inputs);
        ASSERT_EQ(r.status, 0) << text(r);
    }
    const Outcome other = run(QStringList{"--seed", "99", "--color", "--out-dir", "other"} + inputs);
    ASSERT_EQ(other.status, 0) << text(other);
    int differing = 0;
    for (int i = 0; i < 6; ++i) {
        const QString name = QStringLiteral("/p%1.png").arg(i);
        const QByteArray single = bytes(dir.path() + "/jobs1" + name);
        ASSERT_FALSE(single.isEmpty());
        EXPECT_EQ(single, bytes(dir.path() + "/jobs3" + name)) << name.toStdString();
        differing += single != bytes(dir.path() + "/other" + name);
    }
    EXPECT_GT(differing, 0) << "the seed changes nothing";
}

// One clear line per failed input; the others are still drawn.
TEST_F(RenderCommand, FailedInputsAreNamedAndTheRestIsDrawn)
{
    const QString good = photo("good.png", {64, 48});
    QFile letter(dir.filePath("letter.jpg"));
    letter.open(QIODevice::WriteOnly);
    letter.write("Dear reader, this is not a photograph.\n");
    letter.close();
    QFile empty(dir.filePath("empty.png"));
    empty.open(QIODevice::WriteOnly);
    empty.close();

    const Outcome r = run({"--out-dir", "out", dir.filePath("letter.jpg"), good, dir.filePath("missing.png"), dir.filePath("empty.png")});
    EXPECT_EQ(r.status, 1) << text(r);
    EXPECT_EQ(lineCount(r.err), 3) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(dir.filePath("letter.jpg") + ": is not an image file")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(dir.filePath("missing.png") + ": cannot be read")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(dir.filePath("empty.png") + ": is empty")) << r.err.toStdString();
    EXPECT_TRUE(decodeImageFile(dir.filePath("out/good.png")).ok());
    EXPECT_FALSE(QFile::exists(dir.filePath("out/letter.png")));
}

TEST_F(RenderCommand, NeverWritesOverItsInputOrOneDrawingOverAnother)
{
    const QString input = photo("same.png", {40, 30});
    const QByteArray before = bytes(input);
    QDir(dir.path()).mkdir("b");
    const QString twin = photo("b/same.jpg", {40, 30});

    // Both drawings would be same.png: the photo itself, and the photo of another input.
    for (const QStringList& order : {QStringList{input, twin}, QStringList{twin, input}}) {
        const Outcome r = run(QStringList{"--out-dir", dir.path()} + order);
        EXPECT_EQ(r.status, 1) << text(r);
        EXPECT_EQ(bytes(input), before);
        EXPECT_TRUE(r.err.contains("would replace the photo itself")) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("would replace the photo " + input)) << r.err.toStdString();
    }
    QDir(dir.path()).mkdir("c");
    const QString other = photo("c/same.png", {40, 30});
    const Outcome r = run({"--out-dir", "out", twin, other});
    EXPECT_EQ(r.status, 1) << text(r);
    EXPECT_TRUE(r.err.contains("would replace the drawing of " + twin)) << r.err.toStdString();
}

TEST_F(RenderCommand, UsageErrorsExitWithTwoAndSayWhat)
{
    const QString input = photo("in.png", {20, 20});
    struct Case {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{}, "no input photo"},
        {{input}, "either -o OUTPUT or --out-dir DIR"},
        {{input, "-o", "a.png", "--out-dir", "x"}, "either -o OUTPUT or --out-dir DIR"},
        {{input, input, "-o", "a.png"}, "2 inputs"},
        {{"--colour", input, "-o", "a.png"}, "unknown option --colour"},
        {{"--size", "0", input, "-o", "a.png"}, "--size needs a whole number from 1 to 30"},
        {{"--size", "ten", input, "-o", "a.png"}, "not \"ten\""},
        {{"--quality", "101", input, "-o", "a.png"}, "--quality"},
        {{"--format", "bmp", input, "-o", "a.png"}, "--format must be png, jpeg, tiff or webp"},
        {{"--brightness", "nan", input, "-o", "a.png"}, "--brightness needs a number"},
        {{"--jobs", "0", input, "-o", "a.png"}, "--jobs"},
        {{"--outline", "101", input, "-o", "a.png"}, "--outline needs a whole number from 0 to 100"},
        {{"--outline", "-1", input, "-o", "a.png"}, "--outline needs a whole number from 0 to 100"},
        {{input, "-o"}, "-o needs a value"},
        {{"--color=yes", input, "-o", "a.png"}, "--color takes no value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Outcome r = run(c.arguments);
        EXPECT_EQ(r.status, 2) << text(r);
        EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("--help")) << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("a.png")));

    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: strakel-render")) << help.out.toStdString();
    const Outcome version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.startsWith("strakel-render ")) << version.out.toStdString();
}

TEST_F(RenderCommand, OutlineStrengthReachesTheDrawing)
{
    auto draw = [&](const char* outline, const QString& output) {
        const Outcome r = run({"--seed", "5", "--frame", "0", "--size", "2", "--outline", outline, "-o", output,
                               sample("astronaut.png")});
        EXPECT_EQ(r.status, 0) << text(r);
        return bytes(dir.filePath(output));
    };
    const QByteArray none = draw("0", "none.png");
    EXPECT_FALSE(none.isEmpty());
    EXPECT_NE(draw("100", "full.png"), none);
    EXPECT_EQ(draw("0", "again.png"), none);
}

TEST_F(RenderCommand, MissingResourcesFailEachInputWithTheReason)
{
    QTemporaryDir empty;
    qputenv("STRAKEL_RESOURCES", empty.path().toLocal8Bit());
    const Outcome r = run({photo("in.png", {20, 20}), "-o", "a.png"});
    qputenv("STRAKEL_RESOURCES", resources.dir().string().c_str());
    EXPECT_EQ(r.status, 1) << text(r);
    EXPECT_TRUE(r.err.contains("in.png: the hatching textures and paper frames could not be loaded from " + empty.path()))
        << r.err.toStdString();
}
