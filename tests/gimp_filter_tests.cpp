// The image editor's filter in the real editor, headless: the drawing it puts
// in a layer is strakel-render's drawing of the same photo and choices, and
// its layers compose there to that drawing. The editor runs with a home,
// configuration and plug-in folder of the test's own.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include "controller/document/DrawingSettingsFile.h"

namespace {

class GimpFilter : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString plugIns = dir.filePath("gimp/plug-ins/strakel-pencil");
        ASSERT_TRUE(QDir().mkpath(plugIns));
        for (const char* sub : {"config", "cache", "gimp/gradients", "gimp/palettes", "gimp/brushes"})
            QDir().mkpath(dir.filePath(sub));
        // The editor runs each plug-in from a folder of its name; the link
        // leaves the program beside the build's resources.
        ASSERT_TRUE(QFile::link(QStringLiteral(STRAKEL_GIMP_PLUGIN), plugIns + "/strakel-pencil"));
        QImage image(320, 240, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(255 * x / 320, 255 * y / 240, ((x / 20 + y / 20) % 2) * 120 + 60));
        QPainter(&image).fillRect(QRect(100, 60, 120, 90), QColor(30, 40, 200));
        ASSERT_TRUE(image.save(photo, "PNG"));
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", dir.path());
        env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        env.insert("XDG_CACHE_HOME", dir.filePath("cache"));
        env.insert("GIMP2_DIRECTORY", dir.filePath("gimp"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }

    // Runs one Script-Fu expression in the headless editor; its standard error.
    QString gimp(const QString& script)
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.setWorkingDirectory(dir.path());
        process.start(QStringLiteral(STRAKEL_GIMP_PROGRAM), {"-i", "-d", "-f", "-b", script, "-b", "(gimp-quit 0)"});
        EXPECT_TRUE(process.waitForFinished(180000));
        const QString err = QString::fromLocal8Bit(process.readAllStandardError() + process.readAllStandardOutput());
        return err;
    }

    // The filter on the photo, then the result (its layer, or with the
    // photo hidden all that is visible) saved as PNG.
    QString filter(const QString& arguments, const QString& output, bool merged = false)
    {
        const QString save = merged ? "(gimp-item-set-visible drawable FALSE) (file-png-save RUN-NONINTERACTIVE image "
                                      "(car (gimp-image-merge-visible-layers image CLIP-TO-IMAGE))"
                                    : "(file-png-save RUN-NONINTERACTIVE image layer";
        return gimp("(let* ((image (car (gimp-file-load RUN-NONINTERACTIVE \"photo.png\" \"photo.png\")))"
                    " (drawable (car (gimp-image-get-active-layer image)))"
                    " (layer (car (plug-in-strakel-pencil RUN-NONINTERACTIVE image drawable "
                    + arguments + "))))" + save + " \"" + output + "\" \"" + output + "\" 0 9 0 0 0 0 0))");
    }

    QImage render(const QStringList& options, const QString& output)
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.setWorkingDirectory(dir.path());
        process.start(QStringLiteral(STRAKEL_RENDER), QStringList{photo, "-o", dir.filePath(output), "-q"} + options);
        EXPECT_TRUE(process.waitForFinished(120000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return loaded(output);
    }

    QImage loaded(const QString& name) const
    {
        return QImage(dir.filePath(name)).convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    }

    QTemporaryDir dir;
    const QString photo = dir.filePath("photo.png");
};

int largestDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 256;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* p = a.constScanLine(y);
        const uchar* q = b.constScanLine(y);
        for (int x = 0; x < 4 * a.width(); ++x)
            worst = std::max(worst, std::abs(p[x] - q[x]));
    }
    return worst;
}

} // namespace

// The same photo, settings and seed give the same pixels (the files differ:
// the editor writes its own PNG, with alpha, and its own metadata).
TEST_F(GimpFilter, TheFilterDrawsStrakelRendersDrawingByteForByte)
{
    QFile settings(dir.filePath("light.strakel-settings"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("format = 2.0\nbrightness = 0.4\noutline = 40\nframe = torn edge\nstrokes = 0\nseed = 99\n");
    settings.close();
    struct Case {
        const char* name;
        const char* arguments; // brightness outline follow-form colour frame transparent size seed layers file
        QStringList options;
    } cases[] = {
        {"colour, random frame", "0.0 80 1 1 2 0 10 42 0 \"\"", {"--seed", "42", "--colour", "--frame", "random"}},
        {"transparent, straight, fixed frame, no outlines",
         "-0.4 0 0 0 1 1 10 7 0 \"\"",
         {"--seed", "7", "--brightness", "-0.4", "--outline", "0", "--strokes", "straight", "--frame", "fixed",
          "--transparent"}},
        {"a settings file with its seed",
         "0.0 80 1 0 0 0 10 0 0 \"light.strakel-settings\"",
         {"--settings", dir.filePath("light.strakel-settings")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString log = filter(c.arguments, "filtered.png");
        EXPECT_TRUE(log.contains("batch command executed successfully")) << log.toStdString();
        const QImage drawn = render(c.options, "rendered.png");
        ASSERT_FALSE(drawn.isNull());
        // Pixels, not QImage equality: the editor's file states its own colour space.
        EXPECT_EQ(largestDifference(loaded("filtered.png"), drawn), 0) << log.toStdString();
    }
}

// The group of layers, composed by the editor itself, is the drawing
// within the layers' rounding (three levels of premultiplied colour).
TEST_F(GimpFilter, TheLayersComposeInTheEditorToTheDrawing)
{
    struct Case {
        const char* name;
        const char* arguments;
        QStringList options;
    } cases[] = {
        {"colour, fixed frame", "0.0 80 1 1 1 0 10 42 1 \"\"", {"--seed", "42", "--colour", "--frame", "fixed"}},
        {"colour, paper frame, transparent",
         "0.0 80 1 1 5 1 10 42 1 \"\"",
         {"--seed", "42", "--colour", "--frame", "5", "--transparent"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString log = filter(c.arguments, "layers.png", true);
        EXPECT_TRUE(log.contains("batch command executed successfully")) << log.toStdString();
        EXPECT_LE(largestDifference(loaded("layers.png"), render(c.options, "rendered.png")), 3);
    }
}

TEST_F(GimpFilter, AValueOutsideItsRangeIsRefusedWithTheReason)
{
    const QString log = filter("0.0 150 1 1 1 0 10 42 0 \"\"", "never.png");
    EXPECT_TRUE(log.contains("The outline must be 0 to 100, not 150.")) << log.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("never.png")));
}
