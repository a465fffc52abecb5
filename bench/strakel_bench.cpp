// Strakel's benchmark suite: medians of wall-clock times for every step of the
// pipeline, the peers measured in the same run (OpenCV's pencilSketch, what a
// user would otherwise reach for, and a tight cvtColor-plus-gather loop, the
// practical limit), and the ratios the project holds itself to.
//
//   strakel-bench [--quick] [--app | --print | --batch | --memory]
//
// --app measures only the application's start-up and response (under
// QT_QPA_PLATFORM=offscreen unless another platform is set); --print only
// drawings at paper size; --batch only File ▸ Draw Many Photos… against
// strakel-render (20 generated photos of 12 MP, medians of 3 runs in turn;
// 6 photos once with --quick); --memory only the window's memory after a
// large drawing and around a batch at size 30 (which --app also runs).
//
// Uses the resource folder the application uses. Open-to-file and peak memory
// run strakel-render (next to this executable) on a generated 12-megapixel JPEG.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#include "Source/DirectionField.h"
#include "Source/FormHatching.h"
#include "Source/HatchingTone.h"
#include "Source/Outline.h"
#include "Source/ResourceCache.h"
#include "Source/Strakel.h"
#include "app_timing.h"
#include "controller/batch/BatchRules.h"
#include "controller/document/DocumentCore.h"
#include "controller/print/PaperSize.h"
#include "controller/batch/PhotoDrawing.h"
#include "controller/print/PrintJob.h"
#include "controller/batch/MemoryBudget.h"
#include "controller/batch/OutputPlanning.h"
#include "platform/ImageDecoder.h"
#include "platform/PixelMemory.h"
#include "platform/ResourceLookup.h"

// Measures the drawing pipeline from single engine steps up to whole processes and the real
// window, then prints medians and checks them against fixed targets. The options pick one section;
// without them, main runs open-to-file and decoding first, then the engine steps and document jobs
// in this process, and last the print, window and batch sections. Each section collects its
// figures before printing them as rows and target lines. The run counts are globals that main
// settles before anything is timed. A missed target is only printed: the exit status of the full
// run reflects failed strakel-render runs for open-to-file and the album.
extern char** environ;

namespace fs = std::filesystem;
using namespace strakel;
using Clock = std::chrono::steady_clock;

namespace {

int runs = 15;
int albumPhotos = 20;
int batchRounds = 3;
int batchMemoryPhotos = 24;

// Uses a steady clock, so a change of the system time during a step cannot distort its figure.
double timeMs(const std::function<void()>& step)
{
    const auto start = Clock::now();
    step();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> times)
{
    // Sorts its own copy, so the caller's list keeps its order. The list must hold at least one
    // value; for an even count the upper of the two middle values is taken, so {1, 2, 3, 4} gives
    // 3.
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double medianMs(int count, const std::function<void()>& step)
{
    // No warm-up run is thrown away: the first run counts like the others, and the median keeps
    // one slow start from showing. The step must leave things so that it can run again.
    std::vector<double> times;
    for (int i = 0; i < count; ++i)
        times.push_back(timeMs(step));
    return median(std::move(times));
}

// Medians of two steps timed in turn, so that both meet the same machine
// load: their ratio holds still where separate medians drift apart.
std::pair<double, double> pairedMedianMs(int count, const std::function<void()>& first,
                                         const std::function<void()>& second)
{
    std::vector<double> a, b;
    for (int i = 0; i < count; ++i) {
        a.push_back(timeMs(first));
        b.push_back(timeMs(second));
    }
    // Each median comes from its own list, so the two values may stem from different rounds.
    return {median(std::move(a)), median(std::move(b))};
}

void row(const char* name, double a, double b = -1)
{
    // A negative second value means there is no second column. A first value of -1, a figure never
    // obtained, is printed as it is.
    if (b < 0)
        std::printf("  %-46s %10.2f\n", name, a);
    else
        std::printf("  %-46s %10.2f %12.2f\n", name, a, b);
}

void ratio(const char* name, double value, const char* unit, const char* comparison, double target)
{
    // NaN gets a line of its own, so that the table says "none" where a number would make no
    // sense.
    if (std::isnan(value)) { // a step that never finished
        std::printf("  %-46s %12s target %s %g%s  MISSED\n", name, "none", comparison, target, unit);
        return;
    }
    // Any comparison other than "<=" is taken as "at least", and a value equal to the target meets
    // it both ways. The test uses the full value, not the two decimals shown: 1.304 against 1.3
    // prints as 1.30 and is missed.
    const bool atMost = std::strcmp(comparison, "<=") == 0;
    const bool ok = atMost ? value <= target : value >= target;
    std::printf("  %-46s %9.2f%-3s target %s %g%s  %s\n", name, value, unit, comparison, target, unit,
                ok ? "met" : "MISSED");
}

// A photo-like working source: the bundled sample stretched to the size.
cv::Mat workingSource(cv::Size size)
{
    cv::Mat bgr = cv::imread(pathForResource("samples/astronaut", "png").string(), cv::IMREAD_COLOR);
    // When the sample cannot be read, random pixels take its place; stretching them still gives
    // smooth areas with many tones.
    if (bgr.empty()) {
        bgr.create(64, 64, CV_8UC3);
        cv::randu(bgr, 0, 256);
    }
    cv::resize(bgr, bgr, size, 0, 0, cv::INTER_CUBIC);
    cv::Mat rgba;
    cv::cvtColor(bgr, rgba, cv::COLOR_BGR2RGBA);
    return rgba;
}

QImage toImage(const cv::Mat& rgba)
{
    // This QImage only borrows the matrix's pixels, so the copy is needed to outlive a temporary
    // argument. The row step is passed along because rows may be padded. Alpha is 255 throughout
    // for the pictures made by workingSource, where premultiplied and plain colour are the same.
    return QImage(rgba.data, rgba.cols, rgba.rows, static_cast<qsizetype>(rgba.step),
                  QImage::Format_RGBA8888_Premultiplied)
        .copy();
}

// The tight loop: convert to grey, then one table lookup and one gather per pixel.
void gatherRows(const PencilEngine& engine, const cv::Mat& grey, int firstRow, cv::Mat& out)
{
    const cv::Mat* tex[8];
    for (int level = 0; level < 8; ++level)
        tex[level] = &engine.texture[level][level % 4];
    for (int i = 0; i < grey.rows; ++i) {
        // `grey` may hold just a band of the picture: its row 0 belongs to row `firstRow` of the
        // output and of the textures.
        const int r = firstRow + i;
        const uint8_t* g = grey.ptr<uint8_t>(i);
        uint8_t* o = out.ptr<uint8_t>(r);
        const uint8_t* rows[8];
        // The eight row pointers are fetched once per row, which leaves one table lookup and one
        // three-byte read for each pixel. The textures must cover the output's rows and columns.
        for (int level = 0; level < 8; ++level)
            rows[level] = tex[level]->ptr<uint8_t>(r);
        for (int c = 0; c < grey.cols; ++c, o += 4) {
            const uint8_t* p = rows[engine.toneLevel[g[c]]] + 3 * c;
            // Channels are written in reverse order, with an opaque alpha added.
            o[0] = p[2];
            o[1] = p[1];
            o[2] = p[0];
            o[3] = 255;
        }
    }
}

void tightLoop(const PencilEngine& engine, const cv::Mat& source, cv::Mat& grey, cv::Mat& out)
{
    // cvtColor keeps a destination that already has the right size, so with the caller's `grey`
    // only the first of the repeated runs allocates.
    cv::cvtColor(source, grey, cv::COLOR_BGR2GRAY);
    gatherRows(engine, grey, 0, out);
}

// The same on two threads, each converting and gathering its half of the rows.
void tightLoopTwoThreads(const PencilEngine& engine, const cv::Mat& source, cv::Mat& out)
{
    cv::parallel_for_(
        cv::Range(0, source.rows),
        [&](const cv::Range& rows) {
            // Each band has a grey buffer of its own and writes only its own output rows, so no
            // locking is needed. For 768 rows split in two, the second band starts at row 384 and
            // passes that on as the first row.
            cv::Mat grey;
            cv::cvtColor(source.rowRange(rows.start, rows.end), grey, cv::COLOR_BGR2GRAY);
            gatherRows(engine, grey, rows.start, out);
        },
        2);
}

// What engine creation would cost without parallel decoding or the cache.
void sequentialDecodeAndResize(cv::Size size)
{
    // 41 files: 32 textures (8 levels of 4 variants), then 9 frames. Index 6 is texture 1-0-2,
    // index 34 is frame 2.
    for (int i = 0; i < 41; ++i) {
        const bool texture = i < 32;
        const auto path = texture ? pathForResource(std::to_string(i / 4) + "-0-" + std::to_string(i % 4), "jpg")
                                  : pathForResource("frame " + std::to_string(i - 32), "png");
        const cv::Mat decoded = cv::imread(path.string(), texture ? cv::IMREAD_COLOR : cv::IMREAD_GRAYSCALE);
        cv::Mat fitted;
        // The fitted picture is dropped at once; only the time spent matters.
        cv::resize(decoded, fitted, size, 0, 0, cv::INTER_AREA);
    }
}

// The status stays -1 when the process could not be started or was ended by a signal, so callers
// can treat anything but 0 as a failure.
struct ProcessFigures {
    double wallMs = 0;
    double peakMb = 0;
    double cpuMs = 0; // user and system time of all its threads
    int status = -1;
};

// Starts a program and waits for it, measuring it alone.
ProcessFigures spawnAndWait(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ProcessFigures figures;
    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return figures;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    figures.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    figures.peakMb = usage.ru_maxrss / 1024.0;
    figures.cpuMs =
        (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    figures.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return figures;
}

// Linux counts the peak of the memory a process had before its exec in its
// own peak, and a spawned child starts in its parent's memory: spawned from
// the bench, every child would report at least the bench's own peak (700 MB
// late in a run for a print that takes 344). So the programs are started by
// a small process forked before the bench grows, over a pair of pipes.
class Launcher {
public:
    static Launcher& instance()
    {
        static Launcher launcher;
        return launcher;
    }

    ProcessFigures run(const std::vector<std::string>& args)
    {
        if (pid_ <= 0)
            return spawnAndWait(args);
        std::string request;
        for (const auto& a : args)
            request.append(a).push_back('\0');
        const uint64_t length = request.size();
        ProcessFigures figures;
        if (!writeAll(toLauncher_, &length, sizeof length) || !writeAll(toLauncher_, request.data(), length)
            || !readAll(fromLauncher_, &figures, sizeof figures))
            return ProcessFigures{};
        return figures;
    }

    // Forks the launcher; call first thing in main, while the bench is small.
    void start()
    {
        int requests[2], replies[2];
        if (pipe(requests) != 0 || pipe(replies) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            close(requests[1]);
            close(replies[0]);
            serve(requests[0], replies[1]);
            _exit(0);
        }
        close(requests[0]);
        close(replies[1]);
        toLauncher_ = requests[1];
        fromLauncher_ = replies[0];
    }

private:
    static bool writeAll(int fd, const void* data, size_t size)
    {
        const char* p = static_cast<const char*>(data);
        while (size > 0) {
            const ssize_t n = write(fd, p, size);
            if (n <= 0)
                return false;
            p += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    }

    static bool readAll(int fd, void* data, size_t size)
    {
        char* p = static_cast<char*>(data);
        while (size > 0) {
            const ssize_t n = read(fd, p, size);
            if (n <= 0)
                return false;
            p += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    }

    static void serve(int requests, int replies)
    {
        uint64_t length = 0;
        while (readAll(requests, &length, sizeof length)) {
            std::string request(length, '\0');
            if (!readAll(requests, request.data(), length))
                return;
            std::vector<std::string> args;
            for (size_t from = 0; from < request.size();) {
                const size_t end = request.find('\0', from);
                args.push_back(request.substr(from, end - from));
                from = end + 1;
            }
            const ProcessFigures figures = spawnAndWait(args);
            if (!writeAll(replies, &figures, sizeof figures))
                return;
        }
    }

    pid_t pid_ = -1;
    int toLauncher_ = -1, fromLauncher_ = -1;
};

ProcessFigures runProcess(const std::vector<std::string>& args) { return Launcher::instance().run(args); }

fs::path executableDirectory()
{
    std::error_code ec;
    // The link leads to the running executable, so its neighbours are found from any working
    // directory. With the error code passed, a failed read gives an empty path instead of an
    // exception.
    return fs::read_symlink("/proc/self/exe", ec).parent_path();
}

// Open-to-file of a 12-megapixel JPEG through the command line, and its peak
// memory. Runs before this process has allocated anything big: a spawned
// child's peak includes what it shared with its parent before exec.
struct CliFigures {
    double wallMs = 0;
    double peakMb = 0;
    // Counts over eight runs: three at size 30 and five with --color. The album run is kept apart
    // in `batchStatus`.
    int failures = 0;
    // A folder of large photos at size 30 with --jobs 8, and the memory
    // share it must stay under (as strakel-render computes it at its start).
    double batchPeakMb = 0;
    double batchShareMb = 0;
    int batchStatus = 0;
    // A 20-megapixel JPEG at size 30 (3072 pixels on the longer side).
    double size30WallMs = 0;
    double size30PeakMb = 0;
};

// Decoding a 20-megapixel JPEG whole, and only for the drawing at the
// default size (reduced while it decodes).
struct DecodeFigures {
    double whole = 0;
    double forDrawing = 0;
    QSize reduced;
};

DecodeFigures measureDecode()
{
    const fs::path file = fs::temp_directory_path() / ("strakel-bench-20mp-" + std::to_string(getpid()) + ".jpg");
    {
        cv::Mat big = cv::imread(pathForResource("samples/astronaut", "png").string(), cv::IMREAD_COLOR);
        cv::resize(big, big, {6028, 3391}, 0, 0, cv::INTER_CUBIC);
        cv::imwrite(file.string(), big, {cv::IMWRITE_JPEG_QUALITY, 92});
    }
    const QString path = QString::fromStdString(file.string());
    const PixelsNeeded needed = workingPixels(DocumentCore::kDefaultSizeTenths);
    DecodeFigures figures;
    figures.reduced = decodeImageFile(path, needed).image.size(); // loads the decoders once
    figures.whole = medianMs(5, [&] { decodeImageFile(path); });
    figures.forDrawing = medianMs(5, [&] { decodeImageFile(path, needed); });
    fs::remove(file);
    return figures;
}

CliFigures measureOpenToFile()
{
    const fs::path work = fs::temp_directory_path() / ("strakel-bench-" + std::to_string(getpid()));
    fs::create_directories(work);
    {
        cv::Mat big = cv::imread(pathForResource("samples/astronaut", "png").string(), cv::IMREAD_COLOR);
        cv::resize(big, big, {4000, 3000}, 0, 0, cv::INTER_CUBIC);
        cv::imwrite((work / "photo-12mp.jpg").string(), big, {cv::IMWRITE_JPEG_QUALITY, 92});
    }
    const std::string render = (executableDirectory() / "strakel-render").string();
    CliFigures figures;
    // The median wall time of `count` runs and their highest peak.
    auto measureRuns = [&](int count, const std::vector<std::string>& args, double& wallMs, double& peakMb) {
        std::vector<double> walls;
        for (int i = 0; i < count; ++i) {
            // A failed run adds one to the failure count, and its wall time still goes into the
            // list, so a failure message casts doubt on the figures printed with it.
            const ProcessFigures f = runProcess(args);
            figures.failures += f.status != 0;
            walls.push_back(f.wallMs);
            peakMb = std::max(peakMb, f.peakMb);
        }
        std::sort(walls.begin(), walls.end());
        wallMs = walls[walls.size() / 2];
    };
    {
        // The largest drawing of a large photo: size 30 of 20 megapixels.
        cv::Mat big = cv::imread(pathForResource("samples/astronaut", "png").string(), cv::IMREAD_COLOR);
        cv::resize(big, big, {6028, 3391}, 0, 0, cv::INTER_CUBIC);
        cv::imwrite((work / "photo-20mp.jpg").string(), big, {cv::IMWRITE_JPEG_QUALITY, 92});
    }
    // The fixed seed makes the runs draw the same picture, so they differ only in what else the
    // machine does. Each run overwrites the file of the one before.
    measureRuns(3,
                {render, "--size", "30", "--seed", "1", "-o", (work / "drawing-30.png").string(),
                 (work / "photo-20mp.jpg").string()},
                figures.size30WallMs, figures.size30PeakMb);
    measureRuns(
        5,
        {render, "--color", "--seed", "1", "-o", (work / "drawing.png").string(), (work / "photo-12mp.jpg").string()},
        figures.wallMs, figures.peakMb);

    // Six at once would take about 8 GB by themselves: strakel-render lets
    // only as many run as its share of the memory available takes.
    const fs::path album = work / "album";
    fs::create_directories(album);
    // Copies of one photo, so that each job needs the same time and memory.
    for (int i = 0; i < 6; ++i)
        fs::copy_file(work / "photo-12mp.jpg", album / ("photo-" + std::to_string(i) + ".jpg"));
    // Read right before the album run, so that the memory available is close to what
    // strakel-render finds at its own start.
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    meminfo.open(QIODevice::ReadOnly);
    // Bytes to megabytes, times the share in percent: with 8192 MB available, a share of 50 would
    // give 4096 MB. Dividing by 100.0 first keeps the sum in floating point.
    figures.batchShareMb = strakel::render::availableMemory(meminfo.readAll()) / 100.0
                           * strakel::render::kMemorySharePercent / (1024.0 * 1024.0);
    // Eight jobs for six photos: the job count never holds a photo back, which leaves the memory
    // share as the limit being tested.
    const ProcessFigures batch = runProcess(
        {render, "--quiet", "--size", "30", "--jobs", "8", "--out-dir", (work / "drawings").string(), album.string()});
    figures.batchStatus = batch.status;
    figures.batchPeakMb = batch.peakMb;
    // Takes the photos, the album and the drawings away together, so this must follow the last run
    // that uses them.
    fs::remove_all(work);
    return figures;
}

// An A3 drawing at 300 dpi of a 20-megapixel JPEG through strakel-render
// --print, from the process's start to the file, and its peak memory; PNG
// (the default) and JPEG files, since encoding 17 megapixels is a good part.
struct PrintFigures {
    double pngMs = 0, jpegMs = 0, pngPeakMb = 0, jpegPeakMb = 0, pngCpuMs = 0, jpegCpuMs = 0;
    double photoMs = 0, renderMs = 0; // the same drawing in this process: decode, then drawPrint
    // Out of six runs, three for each file format.
    int failures = 0;
};

PrintFigures measurePrint()
{
    const fs::path work = fs::temp_directory_path() / ("strakel-bench-print-" + std::to_string(getpid()));
    fs::create_directories(work);
    const fs::path photo = work / "photo-20mp.jpg";
    {
        cv::Mat big = cv::imread(pathForResource("samples/astronaut", "png").string(), cv::IMREAD_COLOR);
        // 5472 x 3648 is 19.96 megapixels.
        cv::resize(big, big, {5472, 3648}, 0, 0, cv::INTER_CUBIC);
        cv::imwrite(photo.string(), big, {cv::IMWRITE_JPEG_QUALITY, 92});
    }
    const std::string render = (executableDirectory() / "strakel-render").string();
    PrintFigures figures;
    // Runs the same print three times with another file name; the extension is the only difference
    // between the PNG and the JPEG runs. Times become medians, while the peak is the highest of
    // the three.
    auto measure = [&](const char* extension, double& wall, double& peak, double& cpu) {
        std::vector<double> walls, cpus;
        for (int i = 0; i < 3; ++i) {
            const ProcessFigures f =
                runProcess({render, "--print", "A3", "--seed", "1", "-o",
                            (work / (std::string("print.") + extension)).string(), photo.string()});
            figures.failures += f.status != 0;
            walls.push_back(f.wallMs);
            cpus.push_back(f.cpuMs);
            peak = std::max(peak, f.peakMb);
        }
        wall = median(walls);
        cpu = median(cpus);
    };
    measure("png", figures.pngMs, figures.pngPeakMb, figures.pngCpuMs);
    measure("jpg", figures.jpegMs, figures.jpegPeakMb, figures.jpegCpuMs);

    // The timed decode also stores its result in the request, so the photo is in place for the
    // plan and the drawing that follow; these steps cannot change places.
    PrintRequest request;
    figures.photoMs =
        medianMs(3, [&] { request.photo = decodeImageFile(QString::fromStdString(photo.string())).image; });
    PrintPlan plan;
    // Works out the pixel size of the drawing from the paper, the decoded photo's size and 300
    // dpi.
    planPrint(namedPaperSize(QStringLiteral("A3")), request.photo.size(), 300, plan);
    request.pixels = plan.drawingPixels;
    // The same seed as the command-line runs above get.
    request.variantSeed = 1;
    QImage print;
    figures.renderMs = medianMs(3, [&] { drawPrint(request, print); });
    fs::remove_all(work);
    return figures;
}

void printFigures()
{
    // The measuring is complete before the first row is printed.
    const PrintFigures f = measurePrint();
    std::printf("\n");
    if (f.failures)
        std::printf("  strakel-render --print failed %d of 6 runs\n", f.failures);
    row("A3 300 dpi of 20 MP JPEG -> PNG (strakel-render)", f.pngMs);
    row("  its processor time, all threads", f.pngCpuMs);
    std::printf("  %-46s %10.1f MB\n", "  its peak memory", f.pngPeakMb);
    row("A3 300 dpi of 20 MP JPEG -> JPEG (strakel-render)", f.jpegMs);
    row("  its processor time, all threads", f.jpegCpuMs);
    std::printf("  %-46s %10.1f MB\n", "  its peak memory", f.jpegPeakMb);
    row("  in process: decode the 20 MP JPEG", f.photoMs);
    row("  in process: draw the A3 print (drawPrint)", f.renderMs);
    std::printf("\nratios\n");
    // The print targets are plain limits in milliseconds and megabytes, though they share the
    // heading and layout of the ratios.
    ratio("A3 print, process start -> PNG file", f.pngMs, "ms", "<=", 4000);
    ratio("A3 print, process start -> JPEG file", f.jpegMs, "ms", "<=", 4000);
    ratio("A3 print, peak memory (PNG)", f.pngPeakMb, "MB", "<=", 700);
}

} // namespace

// Draw Many Photos in the window against strakel-render, both at their
// defaults, on photos generated here (one JPEG, copied). Needs the QApplication.
void batchRows()
{
    const bench::BatchFigures b = bench::measureBatch(executableDirectory().string(), albumPhotos, batchRounds, runs);
    std::printf("\n  %-46s %10s\n",
                QStringLiteral("%1 photos of %2 MP, generated").arg(b.photos).arg(b.megapixels).toUtf8().constData(),
                "ms");
    if (b.renderStatus != 0 || b.windowDrawn != b.photos)
        std::printf("  strakel-render status %d, the window drew %d of %d\n", b.renderStatus, b.windowDrawn, b.photos);
    row("strakel-render --out-dir (process start -> end)", b.renderMs);
    row(QStringLiteral("strakel-render --jobs %1, as the window's batch").arg(b.batchJobs).toUtf8().constData(),
        b.renderSameJobsMs);
    row("window: Draw Many Photos, Draw -> summary", b.windowMs);
    row("Lighter/Darker -> drawing shown, during it", b.keyToDrawing);
    row("  the slowest press", b.worstKeyToDrawing);
    std::printf("\nratios\n");
    ratio("window batch / strakel-render", b.windowMs / b.renderMs, "x", "<=", 1.10);
    ratio("window batch / strakel-render, as many at once", b.windowMs / b.renderSameJobsMs, "x", "<=", 1.10);
    ratio("key -> drawing shown during a batch, slowest", b.worstKeyToDrawing, "ms", "<=", 100);
}

// What the window holds after a large drawing, however the user came back
// from it, and around a batch at the largest size. Needs the QApplication.
void memoryRows()
{
    const bench::SizeMemoryFigures f = bench::measureSizeMemory();
    std::printf("\n  %-46s %10s\n", "window memory (resident)", "MB");
    row("size 10 -> 30, 20 MP JPEG -> drawing shown", f.toSize30Ms);
    row("size 30 -> 10 by Undo -> drawing shown", f.backToSize10Ms);
    std::printf("  %-46s %10.1f MB\n", "20 MP JPEG at size 10", f.size10Mb);
    std::printf("  %-46s %10.1f MB\n", "  at size 30", f.size30Mb);
    std::printf("  %-46s %10.1f MB\n", "  back at size 10 by Undo", f.backByUndoMb);
    std::printf("  %-46s %10.1f MB\n", "  back at size 10 by one drag", f.backByDragMb);
    std::printf("  %-46s %10.1f MB\n", "  back at size 10 by 20 Left-arrow presses", f.backByKeysMb);
    const bench::BatchMemoryFigures b = bench::measureBatchMemory(batchMemoryPhotos);
    const double shareMb = static_cast<double>(batchMemoryShare(physicalMemoryNow(), availableMemoryNow())) / (1 << 20);
    std::printf("  %-46s %10.1f MB\n",
                QStringLiteral("Draw Many Photos, %1 x %2 MP at size 30: before")
                    .arg(b.photos)
                    .arg(b.megapixels)
                    .toUtf8()
                    .constData(),
                b.beforeMb);
    std::printf("  %-46s %10.1f MB (share %.0f MB, %d drawn in %.1f s)\n", "  its peak", b.peakMb, shareMb, b.drawn,
                b.seconds);
    std::printf("  %-46s %10.1f MB\n", "  after it", b.afterMb);
    std::printf("\nratios\n");
    ratio("size 10 -> 30 -> drawing shown", f.toSize30Ms < 0 ? NAN : f.toSize30Ms, "ms", "<=", 1500);
    for (const auto& [what, mb] : {std::pair{"back at 10 by Undo, over size 10", f.backByUndoMb},
                                   std::pair{"back at 10 by a drag, over size 10", f.backByDragMb},
                                   std::pair{"back at 10 by 20 keys, over size 10", f.backByKeysMb}})
        ratio(what, mb < 0 || f.size10Mb < 0 ? NAN : mb - f.size10Mb, "MB", "<=", 50);
    ratio("batch at size 30: peak over before / share", b.peakMb < 0 ? NAN : (b.peakMb - b.beforeMb) / shareMb, "x",
          "<=", 1.0);
    ratio("batch at size 30: after over before", b.afterMb < 0 ? NAN : b.afterMb - b.beforeMb, "MB", "<=", 50);
}

// Start-up and response of the application, with their targets; then, in
// the whole bench, the batch against strakel-render.
void appFigures(int argc, char** argv, bool withBatch)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    returnLargeFreedBuffersAtOnce(); // as strakel's main does: the window is measured as it runs
    QApplication app(argc, argv);
    const bench::AppFigures f = bench::measureApp(executableDirectory().string(), 2 * runs + 1);
    std::printf("\n  %-46s %10s\n", "application (offscreen)", "ms");
    row("launch -> first drawing, 6 MP JPEG (its log)", f.launchToFirstDrawing);
    row("process start -> first drawing, 6 MP JPEG", f.spawnToFirstDrawing);
    row("launch -> first drawing, 20 MP JPEG (its log)", f.launchToFirstDrawing20);
    row("process start -> first drawing, 20 MP JPEG", f.spawnToFirstDrawing20);
    row("Lighter/Darker -> drawing shown, 1024 wide", f.keyToDrawing);
    row("  the first press", f.firstKeyToDrawing);
    row("  the slowest press", f.worstKeyToDrawing);
    row("Undo of those presses -> drawing shown", f.undoToDrawing);
    row("  the slowest undo", f.worstUndoToDrawing);
    std::printf("  %-46s %10.1f MB (%d steps kept)\n", "50 undo steps, settings and strokes, 1024 px", f.historyMb,
                f.historySteps);
    std::printf("\nratios\n");
    ratio("launch -> first drawing, 6 MP", f.launchToFirstDrawing, "ms", "<=", 1000);
    ratio("process start -> first drawing, 20 MP", f.spawnToFirstDrawing20, "ms", "<=", 700);
    ratio("key -> drawing shown, median", f.keyToDrawing, "ms", "<=", 30);
    ratio("key -> drawing shown, slowest", f.worstKeyToDrawing, "ms", "<=", 50);
    ratio("undo -> drawing shown, median", f.undoToDrawing, "ms", "<=", 30);
    ratio("memory of 50 undo steps", f.historyMb, "MB", "<=", 20);
    memoryRows();
    if (withBatch)
        batchRows();
}

int main(int argc, char** argv)
{
    Launcher::instance().start();
    bool appOnly = false;
    bool printOnly = false;
    bool batchOnly = false;
    bool memoryOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) {
            runs = 5;
            albumPhotos = 6;
            batchRounds = 1;
            batchMemoryPhotos = 8;
        } else if (std::strcmp(argv[i], "--app") == 0)
            appOnly = true;
        else if (std::strcmp(argv[i], "--print") == 0)
            printOnly = true;
        else if (std::strcmp(argv[i], "--batch") == 0)
            batchOnly = true;
        else if (std::strcmp(argv[i], "--memory") == 0)
            memoryOnly = true;
    }
    if (pathForResource("0-0-0", "jpg").empty()) {
        std::fprintf(stderr, "strakel-bench: no resource folder with textures (set STRAKEL_RESOURCES)\n");
        return 1;
    }
    if (appOnly) {
        appFigures(argc, argv, false);
        return 0;
    }
    if (printOnly) {
        printFigures();
        return 0;
    }
    if (batchOnly || memoryOnly) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        returnLargeFreedBuffersAtOnce(); // as strakel's main does
        QApplication app(argc, argv);
        if (batchOnly)
            batchRows();
        else
            memoryRows();
        return 0;
    }

    const CliFigures cli = measureOpenToFile();
    const DecodeFigures decode = measureDecode();
    const cv::Size small(1024, 768), large(2048, 1536);
    std::printf("Strakel benchmark: medians of %d runs, wall clock in ms, %d hardware threads\n\n", runs,
                static_cast<int>(std::thread::hardware_concurrency()));

    // Engine steps at both working sizes.
    struct Steps {
        double tight = 0, tight2 = 0, grey = 0, colour = 0, renderJob = 0, outlinedJob = 0, compose = 0, pencil = 0,
               outline = 0, grain = 0, form = 0, field = 0;
    };
    auto measureSteps = [](cv::Size size, bool peer) {
        Steps s;
        const cv::Mat source = workingSource(size);
        cv::Mat photo, grey, sketch(size, CV_8UC4), colour(size, CV_8UC4), framed(size, CV_8UC4), result(size, CV_8UC4);
        cv::cvtColor(source, photo, cv::COLOR_RGBA2RGB);
        PencilEnginePtr engine(createPencilEngine(source));
        setSketchPara(engine.get(), SketchPara{});
        tovraStrakel(engine.get(), source, sketch);
        s.tight = medianMs(runs, [&] { tightLoop(*engine, source, grey, sketch); });
        s.tight2 = medianMs(runs, [&] { tightLoopTwoThreads(*engine, source, sketch); });
        s.grey = medianMs(runs, [&] { tovraStrakel(engine.get(), source, sketch); });
        s.colour = medianMs(runs, [&] { colorStrakel(photo, sketch, colour); });
        cv::Mat outline(size, CV_8UC1);
        if (peer) {
            // The peer in turn with the layer: the ratio is the target.
            cv::Mat bgr, peerGrey, peerColour;
            cv::cvtColor(source, bgr, cv::COLOR_RGBA2BGR);
            std::tie(s.outline, s.pencil) = pairedMedianMs(
                5, [&] { computeOutline(photo, outline); }, [&] { cv::pencilSketch(bgr, peerGrey, peerColour); });
        } else {
            s.outline = medianMs(3, [&] { computeOutline(photo, outline); });
        }
        cv::Mat grained(source.size(), CV_8UC4);
        s.grain = medianMs(runs, [&] { hatchingTone(source, grained); });
        std::tie(s.renderJob, s.outlinedJob) = pairedMedianMs(
            3 * runs,
            [&] {
                tovraStrakel(engine.get(), source, sketch);
                colorStrakel(photo, sketch, colour);
            },
            [&] {
                tovraStrakel(engine.get(), source, sketch, outline, DocumentCore::kDefaultOutline);
                colorStrakel(photo, sketch, colour);
            });
        {
            // The default drawing: strokes along the direction field.
            cv::Mat wanted(size, CV_8UC4), field(size, CV_8UC1);
            drawingTone(source, wanted);
            s.field = medianMs(5, [&] { directionField(photo, field); });
            const int variant[8] = {0, 1, 2, 3, 0, 1, 2, 3};
            cv::Mat textures[8];
            const cv::Mat* tex[8];
            if (formHatchingTextures(variant, textures)) {
                for (int level = 0; level < 8; ++level)
                    tex[level] = &textures[level];
                FormHatchingPara para;
                para.outline = DocumentCore::kDefaultOutline;
                para.texelsPerPixel = screenTexelsPerPixel(size);
                s.form = medianMs(runs, [&] { drawFormHatching(tex, wanted, field, outline, para, sketch); });
            }
        }
        s.compose = medianMs(runs, [&] {
            applyFrame(engine.get(), colour, framed, 1);
            whiteToTransparent(framed, result);
        });
        return s;
    };
    const Steps a = measureSteps(small, true);
    const Steps b = measureSteps(large, false);
    std::printf("  %-46s %10s %12s\n", "step", "1024x768", "2048x1536");
    row("tight cvtColor+gather loop (limit)", a.tight, b.tight);
    row("the same on two threads", a.tight2, b.tight2);
    row("grey render (tovraStrakel)", a.grey, b.grey);
    row("form-following render with outlines", a.form, b.form);
    row("direction field", a.field, b.field);
    row("colour sketch (colorStrakel)", a.colour, b.colour);
    row("render job (grey + colour)", a.renderJob, b.renderJob);
    row("render job with outlines", a.outlinedJob, b.outlinedJob);
    row("outline layer (computeOutline)", a.outline, b.outline);
    row("hatching tone (hatchingTone)", a.grain, b.grain);
    row("frame + transparent background", a.compose, b.compose);
    row("OpenCV pencilSketch (peer)", a.pencil);

    // Engine creation: cold (nothing decoded), warm (files decoded before), and
    // the sequential decode-and-resize it is measured against.
    const cv::Mat sizeOnly(small, CV_8UC4);
    const double sequential = medianMs(3, [&] { sequentialDecodeAndResize(small); });
    const double cold = medianMs(3, [&] {
        clearDecodedResourceFiles();
        releaseRecycledBuffers(); // no memory kept from the previous run either
        PencilEnginePtr engine(createPencilEngine(sizeOnly));
    });
    const double warm = medianMs(5, [&] { PencilEnginePtr engine(createPencilEngine(sizeOnly)); });
    std::printf("\n");
    row("sequential decode + resize of 41 files", sequential);
    row("engine creation, cold", cold);
    row("engine creation, files decoded before", warm);

    // The document's jobs: the cache job (rasters and engine) and the render job.
    DocumentCore core;
    const QImage photo = toImage(workingSource(small));
    core.openImageData(photo);
    // One set of texture variants for the photo, as the window's session gives it.
    core.setVariantSeed(1);
    core.createBuffersWithImage(photo, 10);
    const double cacheSmall = medianMs(5, [&] { core.createBuffersWithImage(photo, 10); });
    const double renderSmall = medianMs(runs, [&] { core.renderDrawings(core.sketchPara()); });
    // A size change: the rebuild for 1024x768 right after one for another size.
    std::vector<double> changes;
    for (int i = 0; i < 5; ++i) {
        core.createBuffersWithImage(photo, 9);
        changes.push_back(medianMs(1, [&] { core.createBuffersWithImage(photo, 10); }));
    }
    std::sort(changes.begin(), changes.end());
    const double sizeChange = changes[changes.size() / 2];
    core.createBuffersWithImage(photo, 20);
    const double cacheLarge = medianMs(3, [&] { core.createBuffersWithImage(photo, 20); });
    const double renderLarge = medianMs(5, [&] { core.renderDrawings(core.sketchPara()); });
    std::printf("\n  %-46s %10s %12s\n", "document job", "1024x768", "2048x1536");
    row("cache job (rasters, outlines, engine; decoded)", cacheSmall, cacheLarge);
    row("render job", renderSmall, renderLarge);
    row("size change 9 -> 10 tenths (files decoded)", sizeChange);

    std::printf("\n");
    if (cli.failures)
        std::printf("  strakel-render failed %d of 8 runs\n", cli.failures);
    row("open-to-file, 12 MP JPEG (strakel-render)", cli.wallMs);
    std::printf("  %-46s %10.1f MB\n", "peak memory, 12 MP JPEG", cli.peakMb);
    row("open-to-file, 20 MP JPEG, size 30", cli.size30WallMs);
    std::printf("  %-46s %10.1f MB\n", "peak memory, 20 MP JPEG, size 30", cli.size30PeakMb);
    if (cli.batchStatus != 0)
        std::printf("  strakel-render failed on the album (status %d)\n", cli.batchStatus);
    std::printf("  %-46s %10.1f MB of %.0f MB\n", "peak memory, 6 x 12 MP, size 30, --jobs 8", cli.batchPeakMb,
                cli.batchShareMb);
    row("decode 20 MP JPEG, whole", decode.whole);
    std::printf("  %-46s %10.1f (%d x %d)\n", "decode 20 MP JPEG, for the drawing at size 10", decode.forDrawing,
                decode.reduced.width(), decode.reduced.height());

    std::printf("\nratios\n");
    ratio("grey render / tight loop", a.grey / a.tight, "x", "<=", 1.3);
    ratio("grey render / two-thread tight loop", a.grey / a.tight2, "x", "<=", 1.3);
    ratio("pencilSketch / render job", a.pencil / a.renderJob, "x", ">=", 35);
    ratio("render job with / without outlines", a.outlinedJob / a.renderJob, "x", "<=", 1.25);
    ratio("outline layer / pencilSketch", a.outline / a.pencil, "x", "<=", 0.25);
    ratio("engine creation cold / sequential", cold / sequential, "x", "<=", 0.6);
    ratio("size change, files decoded before", sizeChange, "ms", "<=", 150);
    ratio("render job, grey + colour", a.renderJob, "ms", "<=", 5);
    ratio("open-to-file, 12 MP", cli.wallMs, "ms", "<=", 800);
    ratio("decode 20 MP for the drawing / whole", decode.forDrawing / decode.whole, "x", "<=", 0.5);
    ratio("peak memory, 12 MP", cli.peakMb, "MB", "<=", 400);
    ratio("open-to-file, 20 MP, size 30", cli.size30WallMs, "ms", "<=", 1500);
    ratio("peak memory, 20 MP, size 30", cli.size30PeakMb, "MB", "<=", 600);
    ratio("outline layer 2048x1536 / 1024x768", b.outline / a.outline, "x", "<=", 4.5);
    ratio("album peak / memory share", cli.batchPeakMb / cli.batchShareMb, "x", "<=", 1.0);
    printFigures();
    appFigures(argc, argv, true);
    return cli.failures || cli.batchStatus ? 1 : 0;
}
