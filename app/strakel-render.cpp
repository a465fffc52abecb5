// strakel-render: photographs in, pencil drawings out, without a window.

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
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
#include "platform/ImageWriter.h"

namespace {

using strakel::DocumentCore;

constexpr const char* kName = "strakel-render";
// The engine keeps 41 texture and frame images at the working size, so a
// drawing costs about 130 bytes per pixel: size 30 (3072 pixels on the longer
// side) takes about 1 GB.
constexpr int kMaxSize = 30;

const char* const kUsage =
    "Usage: strakel-render [options] INPUT... (-o OUTPUT | --out-dir DIR)\n"
    "Turns photographs into graphite pencil drawings.\n"
    "\n"
    "  -o, --output FILE     write the drawing of the one INPUT to FILE\n"
    "  --out-dir DIR         write each drawing to DIR, named after its input\n"
    "  --brightness F        lighter (> 0) or darker (< 0) drawing; default 0\n"
    "  --size N              size in tenths of the photo capped at 1024 pixels,\n"
    "                        1 to 30; default 10\n"
    "  --frame N             paper frame: 1 fixed, 2 random (default), other none\n"
    "  --color               take the photo's colours\n"
    "  --transparent         make the white paper transparent\n"
    "  --seed N              seed for the random hatching and frame choice, so\n"
    "                        the same seed gives the same drawing\n"
    "  --format F            png, jpeg, tiff or webp; default from the OUTPUT\n"
    "                        name, else png\n"
    "  --quality Q           0 to 100, for jpeg and webp (100: lossless webp)\n"
    "  --jobs N              files drawn in parallel; default: number of cores\n"
    "  -h, --help            show this help and exit\n"
    "  --version             show the version and exit\n"
    "\n"
    "Exit status: 0 when every input was drawn, 1 when any failed, 2 on a\n"
    "usage error.\n";

struct Options {
    std::vector<QString> inputs;
    QString output;
    QString outDir;
    double brightness = 0.0;
    int size = DocumentCore::kDefaultSizePos;
    int frame = DocumentCore::kDefaultFrameType;
    bool color = false;
    bool transparent = false;
    std::optional<unsigned> seed;
    QByteArray format;
    int quality = -1;
    int jobs = 0;
};

struct UsageError {
    std::string message;
};

[[noreturn]] void usageError(const std::string& message)
{
    throw UsageError{message};
}

long long parseInteger(const std::string& option, const std::string& text, long long low, long long high)
{
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno == ERANGE || value < low || value > high)
        usageError(option + " needs a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                   ", not \"" + text + "\"");
    return value;
}

double parseNumber(const std::string& option, const std::string& text)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(value))
        usageError(option + " needs a number, not \"" + text + "\"");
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
        else if (arg == "--brightness")
            options.brightness = parseNumber(arg, value());
        else if (arg == "--size")
            options.size = static_cast<int>(parseInteger(arg, value(), 1, kMaxSize));
        else if (arg == "--frame")
            options.frame = static_cast<int>(parseInteger(arg, value(), std::numeric_limits<int>::min(),
                                                          std::numeric_limits<int>::max()));
        else if (arg == "--color")
            options.color = flag();
        else if (arg == "--transparent")
            options.transparent = flag();
        else if (arg == "--seed")
            options.seed = static_cast<unsigned>(parseInteger(arg, value(), 0, std::numeric_limits<unsigned>::max()));
        else if (arg == "--format") {
            const std::string name = value();
            options.format = strakel::outputFormatName(QByteArray::fromStdString(name));
            if (options.format.isEmpty())
                usageError("--format must be png, jpeg, tiff or webp, not \"" + name + "\"");
        } else if (arg == "--quality")
            options.quality = static_cast<int>(parseInteger(arg, value(), 0, 100));
        else if (arg == "--jobs")
            options.jobs = static_cast<int>(parseInteger(arg, value(), 1, 256));
        else
            usageError("unknown option " + arg);
    }

    if (options.inputs.empty())
        usageError("no input photo given");
    if (options.output.isEmpty() == options.outDir.isEmpty())
        usageError("give either -o OUTPUT or --out-dir DIR");
    if (!options.output.isEmpty() && options.inputs.size() > 1)
        usageError("-o names one output file, but " + std::to_string(options.inputs.size()) +
                   " inputs were given; use --out-dir");
    if (options.format.isEmpty()) {
        if (!options.output.isEmpty())
            options.format = strakel::outputFormatName(QFileInfo(options.output).suffix().toLatin1());
        if (options.format.isEmpty())
            options.format = "png";
    }
    return options;
}

QString extensionFor(const QByteArray& format)
{
    return format == "jpeg" ? QStringLiteral("jpg") : QString::fromLatin1(format);
}

// Serialises the lines on stderr; keeps one progress line at the bottom when
// stderr is a terminal.
class Reporter {
public:
    explicit Reporter(size_t total) : total_(total), terminal_(isatty(STDERR_FILENO) == 1)
    {
        drawProgress();
    }

    void failed(const QString& input, const QString& reason)
    {
        std::lock_guard lock(mutex_);
        clearProgress();
        std::fprintf(stderr, "%s: %s: %s\n", kName, QFile::encodeName(input).constData(), reason.toLocal8Bit().constData());
        drawProgress();
    }
    void warned(const QString& input, const QString& text) { failed(input, "warning: " + text); }
    void finished()
    {
        std::lock_guard lock(mutex_);
        ++done_;
        drawProgress();
    }
    void close()
    {
        std::lock_guard lock(mutex_);
        if (terminal_)
            std::fputs("\n", stderr);
        std::fflush(stderr);
    }

private:
    void clearProgress()
    {
        if (terminal_)
            std::fputs("\r\033[K", stderr);
    }
    void drawProgress()
    {
        if (terminal_)
            std::fprintf(stderr, "\r%s: %zu of %zu done", kName, done_, total_);
        std::fflush(stderr);
    }

    std::mutex mutex_;
    size_t total_;
    size_t done_ = 0;
    bool terminal_;
};

struct Job {
    QString input;
    QString output;
    QString refusal; // set when the job must not run
};

bool render(const Options& options, const Job& job, Reporter& reporter)
{
    if (!job.refusal.isEmpty()) {
        reporter.failed(job.input, job.refusal);
        return false;
    }
    DocumentCore core;
    core.setSigmar(options.brightness);
    core.setFrameType(options.frame);
    core.setColor(options.color);
    core.setTransparent(options.transparent);
    strakel::StepResult step = core.setSizePos(options.size);
    if (step)
        step = core.openImageURL(job.input);
    for (const QString& warning : core.openWarnings())
        reporter.warned(job.input, warning);
    if (step)
        step = core.createBuffersWithImage(core.sourceImage(), core.sizePos());
    if (step) {
        // Reseed, draw and frame as one step, so that another file's engine
        // creation (which reseeds from the clock) or drawing cannot take
        // draws from this one's sequence.
        std::lock_guard lock(DocumentCore::randomGeneratorMutex());
        if (options.seed)
            srandom(*options.seed);
        step = core.renderDrawings(core.sketchPara());
        if (step)
            step = core.updateResultImageFromLevel(0);
    }
    if (!step) {
        reporter.failed(job.input, step.reason());
        return false;
    }

    strakel::SaveOptions save;
    save.format = options.format;
    save.quality = options.quality;
    const strakel::SaveResult saved =
        strakel::saveImageToPath(core.resultImage(), job.output, save, core.imageProperties());
    if (!saved) {
        reporter.failed(job.input, QStringLiteral("cannot write %1: %2").arg(job.output, saved.error));
        return false;
    }
    if (!saved.warning.isEmpty())
        reporter.warned(job.input, saved.warning);
    return true;
}

std::vector<Job> planJobs(const Options& options)
{
    // No drawing may replace any of the photos, or another input's drawing.
    std::map<QString, QString> photos; // canonical path -> input as given
    for (const QString& input : options.inputs) {
        if (const QString canonical = QFileInfo(input).canonicalFilePath(); !canonical.isEmpty())
            photos.emplace(canonical, input);
    }
    std::vector<Job> jobs;
    std::map<QString, QString> claimed; // output file -> input that writes it
    for (const QString& input : options.inputs) {
        Job job{input, options.output, {}};
        if (!options.outDir.isEmpty())
            job.output = QDir(options.outDir).filePath(QFileInfo(input).completeBaseName() + '.' +
                                                       extensionFor(options.format));
        const QFileInfo target(job.output);
        const QString canonical = target.canonicalFilePath();
        if (auto photo = photos.find(canonical); !canonical.isEmpty() && photo != photos.end())
            job.refusal = photo->second == input
                ? QStringLiteral("the drawing would replace the photo itself at %1").arg(job.output)
                : QStringLiteral("its drawing %1 would replace the photo %2").arg(job.output, photo->second);
        else if (auto it = claimed.find(target.absoluteFilePath()); it != claimed.end())
            job.refusal = QStringLiteral("its drawing %1 would replace the drawing of %2").arg(job.output, it->second);
        else
            claimed.emplace(target.absoluteFilePath(), input);
        jobs.push_back(job);
    }
    return jobs;
}

} // namespace

int main(int argc, char** argv)
{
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
    if (!options.outDir.isEmpty() && !QDir().mkpath(options.outDir)) {
        std::fprintf(stderr, "%s: cannot create the folder %s\n", kName, QFile::encodeName(options.outDir).constData());
        return 1;
    }

    const std::vector<Job> jobs = planJobs(options);
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t workers = std::min<size_t>(jobs.size(), options.jobs > 0 ? options.jobs : cores);

    // The hatching textures decode on the other cores while the first photo
    // decodes here; the first engine then only fits them to its size.
    std::thread preload(strakel::preloadPencilResources);

    Reporter reporter(jobs.size());
    std::atomic<size_t> next{0};
    std::atomic<bool> allOk{true};
    auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            if (!render(options, jobs[i], reporter))
                allOk = false;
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
    reporter.close();
    return allOk ? 0 : 1;
}
