// Faults from outside: unwritable destinations, a full disk, a broken
// resource folder, and memory over many opens during cache steps.

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <opencv2/core/mat.hpp>

#include "controller/document/DocumentCore.h"
#include "platform/ImageWriter.h"
#include "platform/PixelMemory.h"
#include "support/FileSizeLimit.h"
#include "support/FixtureResources.h"
#include "support/StepAssert.h"

using namespace strakel;
using strakel::test::FixtureResources;

using strakel::test::FileSizeLimit;

using strakel::test::succeeded;
namespace {

// The same seed always gives the same pixels, so failures repeat. Random pixels hardly compress:
// 200 x 150 of them hold about 90,000 bytes of colour, which keeps the encoded file well over a
// 4096-byte limit.
QImage noise(int width, int height, unsigned seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    // This matrix is only a header over the image's own memory, so filling it fills the image. The
    // step has to be the image's bytes per line, or rows would drift wherever Qt pads them.
    cv::Mat pixels(height, width, CV_8UC4, image.bits(), static_cast<size_t>(image.bytesPerLine()));
    cv::theRNG().state = seed;
    // The upper bound is exclusive: 256 lets every byte value from 0 to 255 occur.
    cv::randu(pixels, cv::Scalar::all(0), cv::Scalar::all(256));
    return image;
}

QByteArray readAll(const QString& file)
{
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Counts the pixel buffers OpenCV allocates and frees: every raster and every
// engine texture and frame passes through here.
class CountingAllocator : public cv::MatAllocator {
public:
    // Only buffers made after this call are counted; earlier ones keep the allocator that made
    // them. The setting is global to the process, so the caller must put the default allocator
    // back.
    static CountingAllocator& install()
    {
        // Never destroyed: buffers it counted (the resource cache's) outlive the test.
        static CountingAllocator* counting = new CountingAllocator;
        cv::Mat::setDefaultAllocator(counting);
        return *counting;
    }
    long liveBuffers() const { return buffers_; }
    long long liveBytes() const { return bytes_; }

    // The standard allocator does the work; this override only keeps the count and redirects the
    // later release.
    cv::UMatData* allocate(int dims, const int* sizes, int type, void* data, size_t* step, cv::AccessFlag flags,
                           cv::UMatUsageFlags usage) const override
    {
        cv::UMatData* u = cv::Mat::getStdAllocator()->allocate(dims, sizes, type, data, step, flags, usage);
        if (u) {
            // OpenCV releases a buffer through the allocator recorded in it. Left as the standard
            // one, the release would bypass deallocate() below and the counts would never fall.
            u->currAllocator = this;
            // Memory the caller supplied was not allocated here. deallocate() makes the same test,
            // so both sides of the count agree.
            if (!(u->flags & cv::UMatData::USER_ALLOCATED)) {
                ++buffers_;
                bytes_ += static_cast<long long>(u->size);
            }
        }
        return u;
    }
    // This overload works on a record that was already counted, so the totals stay as they are.
    bool allocate(cv::UMatData* u, cv::AccessFlag flags, cv::UMatUsageFlags usage) const override
    {
        return cv::Mat::getStdAllocator()->allocate(u, flags, usage);
    }
    void deallocate(cv::UMatData* u) const override
    {
        // The flags and the size must be read before the standard allocator frees the record.
        if (u && !(u->flags & cv::UMatData::USER_ALLOCATED)) {
            --buffers_;
            bytes_ -= static_cast<long long>(u->size);
        }
        cv::Mat::getStdAllocator()->deallocate(u);
    }

private:
    // Mutable because OpenCV declares the allocator methods const, and atomic because the cache
    // step allocates on its own thread while the test opens a photo on another.
    mutable std::atomic<long> buffers_{0};
    mutable std::atomic<long long> bytes_{0};
};

} // namespace

// Whatever stops a save, the file already there stays byte for byte, no
// temporary file is left, and the reason reaches the caller.
TEST(SaveFaults, AnUnwritableDestinationOrAFullDiskKeepsTheFileAndSaysWhy)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath("drawing.png");
    ASSERT_TRUE(saveImageToPath(noise(8, 8, 1), existing, {}).ok());
    const QByteArray before = readAll(existing);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    const QImage drawing = noise(200, 150, 2); // noise: far beyond the size limit once encoded

    struct Case {
        const char* name;
        QString path;
        const char* reason;
    } cases[] = {
        {"a folder in the way", dir.filePath("folder"), "The file cannot be created"},
        {"a file where a folder should be", dir.filePath("drawing.png/new.png"), "The file cannot be created"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Status result = saveImageToPath(drawing, c.path, {});
        EXPECT_FALSE(result.ok());
        EXPECT_TRUE(result.message().contains(QLatin1String(c.reason))) << result.message().toStdString();
    }
    {
        // The block ends the limit before the file is read back and the folder listed.
        const FileSizeLimit full(4096);
        // Starts as None, so the value checked below can only have come from the save.
        WriteFault fault = WriteFault::None;
        const Status result = saveImageToPath(drawing, existing, {}, {}, &fault);
        EXPECT_FALSE(result.ok());
        EXPECT_TRUE(result.message().contains("File too large")) << result.message().toStdString();
        EXPECT_EQ(fault, WriteFault::Other) << "a size limit is this file's, not the disk's";
    }
    EXPECT_EQ(readAll(existing), before);
    // QDir::Files leaves out the subfolder made above, so the drawing is the only name expected.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"drawing.png"})
        << "a temporary file was left behind";
}

// Only a full disk or quota stops the files after this one too.
TEST(SaveFaults, AFullDiskIsToldApartFromOtherWriteErrors)
{
    // The last row pins down that an error number of 0 gives Other, not None.
    struct Case {
        int error;
        WriteFault fault;
    } cases[] = {
        {ENOSPC, WriteFault::NoSpace}, {EDQUOT, WriteFault::NoSpace}, {EFBIG, WriteFault::Other},
        {EACCES, WriteFault::Other},   {EROFS, WriteFault::Other},    {0, WriteFault::Other},
    };
    for (const Case& c : cases)
        EXPECT_EQ(writeFaultOf(c.error), c.fault) << std::strerror(c.error);
}

TEST(SaveFaults, StrakelRenderOnAFullDiskKeepsTheOldDrawingAndSaysWhy)
{
    FixtureResources resources;
    QTemporaryDir dir;
    const QString photo = dir.filePath("photo.png");
    ASSERT_TRUE(saveImageToPath(noise(300, 200, 3), photo, {}).ok());
    const QString existing = dir.filePath("drawing.tif");
    // Creates an empty file; the temporary QFile closes it at the end of the statement. A single
    // byte written by the failed save would then show in the comparison.
    ASSERT_TRUE(QFile(existing).open(QIODevice::WriteOnly));
    const QByteArray before = readAll(existing);

    QProcess process;
    {
        // Set only after the photo is written, since 300 x 200 pixels of noise would exceed the
        // limit too. It is in force when the child process starts, and it is the child's save that
        // must run into it.
        const FileSizeLimit full(4096);
        process.start(QStringLiteral(STRAKEL_RENDER), {photo, "-o", existing});
        ASSERT_TRUE(process.waitForFinished(120000));
    }
    // The exit code means something only after a normal exit, so this is checked first.
    ASSERT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_TRUE(err.contains(photo + ": The drawing was not saved to " + existing
                             + ". The file cannot be written: File too large."))
        << err.toStdString();
    EXPECT_EQ(readAll(existing), before);
    // The two files are the photo and the old drawing. The count also catches a deleted drawing,
    // which would read as empty just like the untouched one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "a temporary file was left behind";
}

// A broken installation names the file at fault, and the same document
// works again once the file is back.
TEST(ResourceFaults, AMissingOrBrokenTextureIsNamedAndTheDocumentRecovers)
{
    FixtureResources resources;
    const std::filesystem::path texture = resources.dir() / "3-0-2.jpg";
    std::string original;
    {
        std::ifstream in(texture, std::ios::binary);
        original.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const auto put = [&](const std::string& bytes) {
        // The temporary stream is flushed and closed at the end of this statement. Were it still
        // open, a later flush could overwrite the modification time set next.
        std::ofstream(texture, std::ios::binary | std::ios::trunc) << bytes;
        // A new modification time, so the resource cache sees the change.
        std::filesystem::last_write_time(texture,
                                         std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
    };

    // One document goes through both cases, so the second meets the buffers that the first one's
    // recovery built.
    DocumentCore core;
    ASSERT_TRUE(core.openImageData(noise(64, 48, 4)));
    struct Case {
        const char* name;
        std::function<void()> breakIt;
        const char* reason;
    } cases[] = {
        {"missing", [&] { std::filesystem::remove(texture); }, "“3-0-2.jpg” is missing."},
        {"not an image", [&] { put("not a texture"); }, "“3-0-2.jpg” cannot be decoded."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.breakIt();
        // False in the first case, where nothing has been built yet, and true in the second.
        const bool hadSet = core.hasBuffers();
        ::testing::internal::CaptureStderr();
        const Status built = core.createBuffersWithImage(core.photo(), core.sizeTenths());
        EXPECT_FALSE(built);
        ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(built.message().contains(QString::fromStdString(resources.dir().string())))
            << built.message().toStdString();
        EXPECT_TRUE(built.message().contains(QString::fromUtf8(c.reason))) << built.message().toStdString();
        // The failed rebuild keeps the working set there was, whole (none at first).
        EXPECT_EQ(core.hasBuffers(), hadSet);
        // With an earlier set the document must still draw after the failed rebuild; without one,
        // drawing must fail.
        EXPECT_EQ(static_cast<bool>(core.renderDrawings(core.sketchPara())), hadSet);

        // Besides testing the recovery, this leaves the texture and the buffers whole for the next
        // case.
        put(original);
        ASSERT_TRUE(succeeded(core.createBuffersWithImage(core.photo(), core.sizeTenths())));
        EXPECT_TRUE(core.renderDrawings(core.sketchPara()));
        EXPECT_TRUE(core.updateResultImageFromLevel(0));
    }
}

// A new photo opened while the cache step of the previous one runs, 50 times:
// afterwards exactly the rasters and the engine of one document are alive.
// (Leaks outside OpenCV's buffers are LeakSanitizer's to find.)
TEST(MemoryFaults, OpeningWhileACacheStepRunsReturnsToTheBaseline)
{
    FixtureResources resources;
    QTemporaryDir dir;
    const QString photos[2] = {dir.filePath("a.png"), dir.filePath("b.png")};
    for (int i = 0; i < 2; ++i)
        // Large enough for the engine's frames to take a large buffer.
        ASSERT_TRUE(saveImageToPath(noise(640, 480, 10 + i), photos[i], {}).ok());

    CountingAllocator& counting = CountingAllocator::install();
    DocumentCore core;
    const auto round = [&](int i) {
        const QImage source = core.photo();
        Status built;
        std::thread job([&] { built = core.createBuffersWithImage(source, core.sizeTenths()); });
        const Status opened = core.openImageURL(photos[i % 2]);
        job.join();
        EXPECT_TRUE(succeeded(opened));
        EXPECT_TRUE(succeeded(built));
    };
    ASSERT_TRUE(core.openImageURL(photos[1]));
    round(0);
    const long buffers = counting.liveBuffers();
    const long long bytes = counting.liveBytes();
    const std::size_t engineBytes = largeBufferBytesInUse(); // the engine's fitted resources
    EXPECT_GT(engineBytes, 0u);
    for (int i = 1; i < 50; ++i)
        round(i);
    EXPECT_EQ(counting.liveBuffers(), buffers);
    EXPECT_EQ(counting.liveBytes(), bytes);
    EXPECT_EQ(largeBufferBytesInUse(), engineBytes);
    EXPECT_NE(core.pencil(), nullptr);

    core.releaseWorkingSet();
    EXPECT_LE(counting.liveBuffers(), buffers - 6) << "the rasters are released";
    EXPECT_EQ(largeBufferBytesInUse(), 0u) << "the engine's block is released";
    cv::Mat::setDefaultAllocator(nullptr);
}
