// The table of hostile and unusual image files through both programs that
// open photos: the document core and strakel-render. No crash; every refusal
// says why and writes nothing; every photo opens and is drawn.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "controller/DocumentCore.h"
#include "platform/ImageDecoder.h"
#include "support/CraftedFiles.h"
#include "support/FixtureResources.h"
#include "support/StepAssert.h"

using namespace strakel;
using namespace strakel::test;

using strakel::test::succeeded;
namespace {

// GoogleTest builds a new fixture for each test, so each has its own folder with the whole table
// written into it. An entry whose refusal is null must be drawn at the size it gives; otherwise
// refusal is text the error must contain.
class HostileImages : public ::testing::Test {
protected:
    FixtureResources resources;
    QTemporaryDir dir;
    std::vector<HostileImage> table = hostileImages();

    QString file(const HostileImage& c) const { return dir.filePath(QString::fromStdString(c.name)); }
    void SetUp() override
    {
        // A fatal failure in SetUp() skips the test body, so no test runs on a half-written table.
        for (const auto& c : table)
            ASSERT_TRUE(writeFile(file(c).toStdString(), c.bytes)) << c.name;
    }
};

} // namespace

TEST_F(HostileImages, TheDocumentCoreDrawsEveryPhotoAndRefusesTheRestWithTheReason)
{
    for (const auto& c : table) {
        SCOPED_TRACE(c.name);
        // A fresh document for each file: the checks for no photo and no buffers after a refusal
        // would fail on leftovers from an earlier entry.
        DocumentCore core;
        // The steps run in order and stop at the first failure, so the status checked below
        // carries that step's message.
        Status drawn = core.openImageURL(file(c));
        if (drawn)
            drawn = core.createBuffersWithImage(core.photo(), core.sizeTenths());
        if (drawn)
            drawn = core.renderDrawings(core.sketchPara());
        if (drawn)
            drawn = core.updateResultImageFromLevel(0);
        if (c.refusal) {
            EXPECT_FALSE(drawn);
            EXPECT_TRUE(drawn.message().contains(QLatin1String(c.refusal))) << drawn.message().toStdString();
            EXPECT_TRUE(core.photo().isNull()) << "a refused file became the source";
            EXPECT_FALSE(core.hasBuffers());
        } else {
            ASSERT_TRUE(succeeded(drawn));
            EXPECT_EQ(core.resultImage().size(), c.drawing);
        }
    }
}

TEST_F(HostileImages, StrakelRenderDrawsEveryPhotoAndNamesEachRefusal)
{
    QStringList inputs;
    int refusals = 0;
    for (const auto& c : table) {
        inputs << file(c);
        refusals += c.refusal != nullptr;
    }
    QProcess process;
    // The relative output folder "out" then lands inside the temporary folder, where the drawings
    // are looked for.
    process.setWorkingDirectory(dir.path());
    process.start(QStringLiteral(STRAKEL_RENDER), QStringList{"--jobs", "2", "--out-dir", "out"} + inputs);
    ASSERT_TRUE(process.waitForFinished(300000));
    ASSERT_EQ(process.exitStatus(), QProcess::NormalExit) << "strakel-render crashed";
    // The table mixes good and refused files, and a single refusal is enough for exit code 1.
    EXPECT_EQ(process.exitCode(), 1);
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    // One line per refusal and a summary; warnings (a broken profile) come on
    // lines of their own, and the decoding libraries add theirs, in pieces:
    // with two jobs, a library's message can end after one of ours began.
    QStringList lines;
    for (const QString& raw : err.split('\n', Qt::SkipEmptyParts)) {
        // Keeps the text from the program's name onwards, dropping a library's words before it and
        // lines without the name.
        if (const qsizetype at = raw.indexOf(QLatin1String("strakel-render: ")); at >= 0)
            lines << raw.mid(at);
    }
    lines.removeIf([](const QString& line) { return line.contains(": warning: "); });
    ASSERT_FALSE(lines.isEmpty());
    // Taking the summary off leaves one line per refusal: with 3 refusals it ends in " s; 3
    // failed" and 3 lines remain.
    EXPECT_TRUE(lines.takeLast().endsWith(QStringLiteral(" s; %1 failed").arg(refusals))) << "no summary last";
    EXPECT_EQ(lines.size(), refusals) << err.toStdString();

    for (const auto& c : table) {
        SCOPED_TRACE(c.name);
        // Only the last suffix is dropped, so "a.b.jpg" gives "a.b-drawing.png". Entries to be
        // drawn need distinct base names, or two would share one output.
        const QString drawing = dir.filePath("out/" + QFileInfo(file(c)).completeBaseName() + "-drawing.png");
        if (c.refusal) {
            EXPECT_TRUE(err.contains(file(c) + ": ")) << err.toStdString();
            // Cuts out the one line that names this file, so another file's reason cannot satisfy
            // the check.
            const qsizetype line = err.indexOf(file(c) + ": ");
            EXPECT_TRUE(err.mid(line, err.indexOf('\n', line) - line).contains(QLatin1String(c.refusal)))
                << err.toStdString();
            EXPECT_FALSE(QFileInfo::exists(drawing));
        } else {
            const DecodedImage out = decodeImageFile(drawing);
            ASSERT_TRUE(out.ok()) << out.status.message().toStdString();
            EXPECT_EQ(out.image.size(), c.drawing);
        }
    }
    // One drawing per accepted entry: 12 entries with 5 refusals must leave exactly 7 files.
    EXPECT_EQ(QDir(dir.filePath("out")).entryList(QDir::Files).size(), qsizetype(table.size()) - refusals)
        << "something besides the drawings was written";
}
