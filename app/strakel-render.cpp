// strakel-render: photographs in, pencil drawings out, without a window.

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QString>

#include "Source/ResourceCache.h"
#include "controller/DocumentCore.h"
#include "controller/PhotoDrawing.h"
#include "controller/RenderRules.h"
#include "platform/DrawingRanges.h"
#include "platform/ImageWriter.h"

namespace {

using strakel::DocumentCore;

constexpr const char* kName = "strakel-render";

struct Text {
    Q_DECLARE_TR_FUNCTIONS(StrakelRender)
};

const char* const kUsage = "Usage: strakel-render [options] INPUT... (-o OUTPUT | --out-dir DIR)\n"
                           "Turns photographs into graphite pencil drawings. An INPUT folder stands for\n"
                           "the image files directly inside it, in name order.\n"
                           "\n"
                           "  -o, --output FILE     write the drawing of the one INPUT to FILE\n"
                           "  --out-dir DIR         write each drawing to DIR, named after its photo\n"
                           "                        (home.jpg: home-drawing.png); a name already taken\n"
                           "                        gets a number (home-drawing-2.png)\n"
                           "  --recursive           take the photos in an INPUT folder's subfolders too\n"
                           "  --brightness F        lighter (up to 1.6) or darker (down to -0.6);\n"
                           "                        default 0\n"
                           "  --size N              drawing size: 10 = the photo's size, at most 1024\n"
                           "                        pixels wide or high; 1 to 30; default 10\n"
                           "  --frame N             paper frame: 1 fixed, 2 random (default), 3 to 10\n"
                           "                        one of the eight paper frames, other none\n"
                           "  --color               take the photo's colours\n"
                           "  --transparent         make the white paper transparent\n"
                           "  --outline N           strength of the contour strokes, 0 (none) to\n"
                           "                        100; default 80\n"
                           "  --seed N              seed for the random hatching and frame choice, so\n"
                           "                        the same seed gives the same drawing\n"
                           "  --format F            png, jpeg, tiff or webp; default from the OUTPUT\n"
                           "                        name, else png; an OUTPUT name of another image\n"
                           "                        format is an error\n"
                           "  --quality Q           0 to 100, for jpeg and webp (100: lossless webp)\n"
                           "  --jobs N              files drawn in parallel; default: number of cores;\n"
                           "                        fewer when their estimated memory would exceed 75 %\n"
                           "                        of the memory available at the start (a photo that\n"
                           "                        needs more is drawn alone)\n"
                           "  -q, --quiet           no progress line and no summary line\n"
                           "  -h, --help            show this help and exit\n"
                           "  --version             show the version and exit\n"
                           "\n"
                           "After several photos a summary line says how many were drawn, where, in\n"
                           "what time, and how many failed or were given a numbered name.\n"
                           "Where the drawings go is checked before any photo is read. When the disk\n"
                           "fills up, no further photo is started and those not drawn are named.\n"
                           "Exit status: 0 when every input was drawn, 1 when any failed or was not\n"
                           "drawn, 2 on a usage error.\n";

struct Options {
    std::vector<QString> inputs;
    QString output;
    QString outDir;
    bool recursive = false;
    double brightness = 0.0;
    int size = DocumentCore::kDefaultSizeTenths;
    int frame = DocumentCore::kDefaultFrameType;
    bool color = false;
    bool transparent = false;
    int outline = DocumentCore::kDefaultOutline;
    std::optional<unsigned> seed;
    QByteArray format;
    int quality = -1;
    int jobs = 0;
    bool quiet = false;
};

struct UsageError {
    std::string message;
};

[[noreturn]] void usageError(const std::string& message) { throw UsageError{message}; }

long long parseInteger(const std::string& option, const std::string& text, long long low, long long high)
{
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno == ERANGE || value < low || value > high)
        usageError(option + " needs a whole number from " + std::to_string(low) + " to " + std::to_string(high)
                   + ", not \"" + text + "\"");
    return value;
}

double parseNumber(const std::string& option, const std::string& text, double low, double high)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(value) || value < low || value > high)
        usageError(option + " needs a number from " + QString::number(low).toStdString() + " to "
                   + QString::number(high).toStdString() + ", not \"" + text + "\"");
    return value;
}

Options parseArguments(int argc, char** argv, bool& exitEarly)
{
    Options options;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            options.inputs.push_back(QFile::decodeName(argv[i]));
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::optional<std::string> inlineValue;
        if (arg.rfind("--", 0) == 0) {
            if (const auto eq = arg.find('='); eq != std::string::npos) {
                inlineValue = arg.substr(eq + 1);
                arg.resize(eq);
            }
        }
        auto value = [&]() -> std::string {
            if (inlineValue)
                return *inlineValue;
            if (i + 1 >= argc)
                usageError(arg + " needs a value");
            return argv[++i];
        };
        auto flag = [&] {
            if (inlineValue)
                usageError(arg + " takes no value");
            return true;
        };

        if (arg == "-h" || arg == "--help") {
            std::fputs(kUsage, stdout);
            exitEarly = true;
            return options;
        }
        if (arg == "--version") {
            std::printf("%s %s\n", kName, STRAKEL_VERSION);
            exitEarly = true;
            return options;
        }
        if (arg == "-o" || arg == "--output")
            options.output = QFile::decodeName(value().c_str());
        else if (arg == "--out-dir")
            options.outDir = QFile::decodeName(value().c_str());
        else if (arg == "--recursive")
            options.recursive = flag();
        else if (arg == "--brightness")
            options.brightness = parseNumber(arg, value(), strakel::kMinBrightness, strakel::kMaxBrightness);
        else if (arg == "--size")
            options.size =
                static_cast<int>(parseInteger(arg, value(), strakel::kMinSizeTenths, strakel::kMaxSizeTenths));
        else if (arg == "--frame")
            options.frame = static_cast<int>(
                parseInteger(arg, value(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        else if (arg == "--color")
            options.color = flag();
        else if (arg == "--transparent")
            options.transparent = flag();
        else if (arg == "--outline")
            options.outline = static_cast<int>(parseInteger(arg, value(), strakel::kMinOutline, strakel::kMaxOutline));
        else if (arg == "--seed")
            options.seed = static_cast<unsigned>(parseInteger(arg, value(), 0, std::numeric_limits<unsigned>::max()));
        else if (arg == "--format")
            options.format = QByteArray::fromStdString(value());
        else if (arg == "--quality")
            options.quality = static_cast<int>(parseInteger(arg, value(), 0, 100));
        else if (arg == "--jobs")
            options.jobs = static_cast<int>(parseInteger(arg, value(), 1, 256));
        else if (arg == "-q" || arg == "--quiet")
            options.quiet = flag();
        else
            usageError("unknown option " + arg);
    }

    if (options.inputs.empty())
        usageError("no input photo given");
    if (options.output.isEmpty() == options.outDir.isEmpty())
        usageError("give either -o OUTPUT or --out-dir DIR");
    if (!options.output.isEmpty() && options.inputs.size() > 1)
        usageError("-o names one output file, but " + std::to_string(options.inputs.size())
                   + " inputs were given; use --out-dir");
    if (!options.output.isEmpty() && QFileInfo(options.inputs.front()).isDir())
        usageError("-o names one output file, but " + QFile::encodeName(options.inputs.front()).toStdString()
                   + " is a folder; use --out-dir");
    const strakel::render::FormatChoice format = strakel::render::outputFormat(options.format, options.output);
    if (!format.error.isEmpty())
        usageError(format.error.toLocal8Bit().toStdString());
    options.format = format.format;
    return options;
}

QString extensionFor(const QByteArray& format)
{
    return format == "jpeg" ? QStringLiteral("jpg") : QString::fromLatin1(format);
}

// Serialises the lines on stderr; keeps one progress line at the bottom when
// stderr is a terminal, unless quiet.
class Reporter {
public:
    Reporter(size_t total, bool quiet)
        : total_(total)
        , quiet_(quiet)
        , progress_(!quiet && isatty(STDERR_FILENO) == 1)
    {
        drawProgress();
    }

    void failed(const QString& input, const QString& reason) { print(input, reason); }
    void warned(const QString& input, const QString& text) { print(input, "warning: " + text); }
    void noted(const QString& input, const QString& text)
    {
        if (!quiet_)
            print(input, text);
    }
    void finished()
    {
        std::lock_guard lock(mutex_);
        ++done_;
        drawProgress();
    }
    // The progress line gives way to the summary, when there is one.
    void close(const QString& summary)
    {
        std::lock_guard lock(mutex_);
        clearProgress();
        if (!quiet_ && !summary.isEmpty())
            std::fprintf(stderr, "%s: %s\n", kName, summary.toLocal8Bit().constData());
        std::fflush(stderr);
    }

private:
    void print(const QString& input, const QString& text)
    {
        std::lock_guard lock(mutex_);
        clearProgress();
        std::fprintf(stderr, "%s: %s: %s\n", kName, QFile::encodeName(input).constData(),
                     text.toLocal8Bit().constData());
        drawProgress();
    }
    void clearProgress()
    {
        if (progress_)
            std::fputs("\r\033[K", stderr);
    }
    void drawProgress()
    {
        if (progress_)
            std::fprintf(stderr, "\r%s: %zu of %zu done", kName, done_, total_);
        std::fflush(stderr);
    }

    std::mutex mutex_;
    size_t total_;
    size_t done_ = 0;
    bool quiet_;
    bool progress_;
};

bool render(const Options& options, const strakel::render::Planned& job, Reporter& reporter, strakel::WriteFault& fault)
{
    strakel::PhotoDrawingJob drawing;
    drawing.input = job.input;
    drawing.output = job.output;
    drawing.settings.brightness = options.brightness;
    drawing.settings.sizeTenths = options.size;
    drawing.settings.frameType = options.frame;
    drawing.settings.color = options.color;
    drawing.settings.transparent = options.transparent;
    drawing.settings.outline = options.outline;
    drawing.seed = options.seed;
    drawing.format = options.format;
    drawing.quality = options.quality;
    const strakel::PhotoDrawingOutcome outcome = strakel::drawPhotoFile(drawing);
    fault = outcome.fault;
    for (const QString& warning : outcome.openWarnings)
        reporter.warned(job.input, warning);
    if (!outcome.status) {
        reporter.failed(job.input, outcome.status.message());
        return false;
    }
    if (!outcome.status.message().isEmpty())
        reporter.warned(job.input, outcome.status.message());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const auto started = std::chrono::steady_clock::now();
    Options options;
    try {
        bool exitEarly = false;
        options = parseArguments(argc, argv, exitEarly);
        if (exitEarly)
            return 0;
    } catch (const UsageError& error) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", kName, error.message.c_str(), kName);
        return 2;
    }

    QCoreApplication app(argc, argv);
    // The decoders' own complaints (libpng, libjpeg) repeat what the
    // per-input lines below say more plainly.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*.info=false\nqt.gui.imageio*.warning=false"));
    // Where the drawings go, before any photo is read: a folder that cannot
    // take them would otherwise be found after the first drawing.
    if (const QString problem = strakel::render::outputFolderProblem(options.output, options.outDir);
        !problem.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", kName, problem.toLocal8Bit().constData());
        return 1;
    }

    std::vector<strakel::render::Planned> jobs =
        strakel::render::planOutputs(strakel::render::photosOf(options.inputs, options.recursive, options.outDir),
                                     options.output, options.outDir, extensionFor(options.format));
    for (auto& job : jobs) {
        if (job.refusal.isEmpty())
            job.refusal = strakel::render::outputFileProblem(job.output);
    }

    Reporter reporter(jobs.size(), options.quiet);
    size_t renamed = 0;
    size_t failed = 0;
    std::vector<size_t> drawable;
    std::vector<int64_t> estimates;
    for (size_t i = 0; i < jobs.size(); ++i) {
        const auto& job = jobs[i];
        if (!job.refusal.isEmpty()) {
            reporter.failed(job.input, job.refusal);
            reporter.finished();
            ++failed;
            continue;
        }
        if (!job.clash.isEmpty()) {
            ++renamed;
            reporter.noted(
                job.input,
                QStringLiteral("drawn as %1: the plain name is taken by the drawing of %2").arg(job.output, job.clash));
        }
        drawable.push_back(i);
        estimates.push_back(strakel::peakEstimateOfFile(job.input, options.size));
    }

    // As many at once as asked (else one per core), and no more than the
    // memory available takes by the estimates.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t maxJobs = options.jobs > 0 ? static_cast<size_t>(options.jobs) : cores;
    const size_t workers = std::min(drawable.size(), maxJobs);
    strakel::render::JobGate gate(std::move(estimates), strakel::render::memoryBudget(strakel::availableMemoryNow()),
                                  maxJobs);

    // The hatching textures decode on the other cores while the first photo
    // decodes here; the first engine then only fits them to its size.
    std::thread preload(strakel::preloadPencilResources);

    std::atomic<size_t> failedDrawing{0};
    auto work = [&] {
        while (const std::optional<size_t> next = gate.next()) {
            strakel::WriteFault fault = strakel::WriteFault::None;
            if (!render(options, jobs[drawable[*next]], reporter, fault))
                ++failedDrawing;
            if (fault == strakel::WriteFault::NoSpace) {
                // Every further drawing would be made in full only to fail the same way.
                gate.stop();
            }
            gate.finished(*next);
            reporter.finished();
        }
    };
    std::vector<std::thread> threads;
    for (size_t t = 1; t < workers; ++t)
        threads.emplace_back(work);
    work();
    for (auto& thread : threads)
        thread.join();
    preload.join();
    failed += failedDrawing;

    const std::vector<size_t> notStarted = gate.notStarted();
    for (size_t i : notStarted)
        reporter.failed(jobs[drawable[i]].input, Text::tr("Not drawn: there is no space left where the drawings go."));

    // A summary whenever more than one photo was meant, on a terminal or not.
    const bool folderGiven = std::any_of(options.inputs.begin(), options.inputs.end(),
                                         [](const QString& input) { return QFileInfo(input).isDir(); });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    reporter.close(jobs.size() > 1 || folderGiven
                       ? strakel::render::summaryLine(jobs.size() - failed - notStarted.size(), failed, renamed,
                                                      seconds, options.outDir, notStarted.size())
                       : QString());
    return failed == 0 && notStarted.empty() ? 0 : 1;
}
