// strakel-render: photographs in, pencil drawings out, without a window.

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include <QCoreApplication>
#include <QLocale>
#include <QDir>
#include <QFileInfo>
#include <QString>


#include "controller/document/DocumentCore.h"
#include "controller/document/DrawingSettingsFile.h"
#include "controller/print/PaperSize.h"
#include "controller/batch/BatchRules.h"
#include "controller/batch/PhotoDrawing.h"
#include "controller/print/PrintJob.h"
#include "controller/document/RememberedSettings.h"
#include "controller/batch/MemoryBudget.h"
#include "controller/batch/OutputPlanning.h"
#include "platform/DrawingRanges.h"
#include "platform/FileAccess.h"
#include "platform/ImageDecoder.h"
#include "platform/ImageWriter.h"
#include "platform/PixelMemory.h"

namespace {

using strakel::DocumentCore;

// Draws a list of photographs without a window: the command line becomes one job for each photo,
// and worker threads draw the jobs in parallel. main has parseArguments fill an Options, expands
// the inputs to photos, plans output names over the whole list, cuts out the shard and passes what
// can be drawn to a memory gate, whose workers call render. Options is complete before the first
// worker starts and is only read from then on; the workers' messages go through one Reporter,
// which locks. Bad usage travels as a UsageError to main and ends in exit status 2, while a
// photo's failure is reported on its own line, leaves the others running and ends in status 1.
constexpr const char* kName = "strakel-render";

// Gives the free functions here a tr() in the context StrakelRender. main installs no translator,
// so the English source texts come out unchanged.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(StrakelRender)
};

// Plain text for fputs, not a printf format, so the "75 %" stands undoubled. The ranges and
// defaults are repeated here by hand: a limit changed in parseArguments or in the settings' fields
// has to be changed here too.
const char* const kUsage = "Usage: strakel-render [options] INPUT... (-o OUTPUT | --out-dir DIR)\n"
                           "Turns photographs into graphite pencil drawings. An INPUT folder stands for\n"
                           "the image files directly inside it, in name order.\n"
                           "\n"
                           "  -o, --output FILE     write the drawing of the one INPUT to FILE\n"
                           "  --out-dir DIR         write each drawing to DIR, named after its photo\n"
                           "                        (home.jpg: home-drawing.png, as the window's Save\n"
                           "                        proposes); a name already taken gets a number\n"
                           "                        (home-drawing-2.png); a photo is never replaced\n"
                           "  --name-pattern P      name the drawings in DIR after P, where {name} is\n"
                           "                        the photo's name without its extension; default\n"
                           "                        {name}-drawing; --format adds the extension\n"
                           "  --recursive           take the photos in an INPUT folder's subfolders too\n"
                           "  --from FILE           also take the INPUTs listed in FILE, one path a\n"
                           "                        line as it is (relative to the current folder);\n"
                           "                        blank lines are skipped, CR LF line ends taken;\n"
                           "                        - reads standard input (FILE may be a pipe too)\n"
                           "  --shard I/N           draw only every N-th photo of all the INPUTs (in\n"
                           "                        their order, folders expanded), starting at photo I,\n"
                           "                        counted from 0 (0 <= I < N): N runs with I = 0 to\n"
                           "                        N-1 draw each photo once, under the same names as\n"
                           "                        one run would\n"
                           "  --settings FILE       take the drawing settings from FILE, as the window's\n"
                           "                        File > Save Drawing Settings writes it, with the\n"
                           "                        seed and random frame of the window's drawing, so\n"
                           "                        that its photo is drawn as the window drew it;\n"
                           "                        'app' takes the settings the window last used\n"
                           "                        (./app for a file of that name). The options below\n"
                           "                        override it, wherever they are given; --seed or\n"
                           "                        --frame also set aside the file's random frame\n"
                           "  --brightness F        lighter (up to 1.6) or darker (down to -0.6);\n"
                           "                        default 0\n"
                           "  --size N              drawing size: 10 = the photo's size, at most 1024\n"
                           "                        pixels wide or high; 1 to 30; default 10\n"
                           "  --print SIZE          draw at paper size: A5, A4, A3, Letter, or WxH with\n"
                           "                        a unit (20x30cm, 210x297mm, 8x10in); the drawing\n"
                           "                        fills the sheet, turned to the photo's orientation\n"
                           "                        unless WxH gives one; the hatching keeps a pencil's\n"
                           "                        width on paper; instead of --size\n"
                           "  --dpi N               resolution of --print, 72 to 1200; default 300; the\n"
                           "                        file states it\n"
                           "  --frame F             paper frame: fixed, random (default), none, or one\n"
                           "                        of the frames as the window names them: ragged\n"
                           "                        brush, torn edge, oval vignette, pencil border,\n"
                           "                        corner fades, cloud vignette, dry brush, eraser\n"
                           "                        smudges (any case; - or _ for spaces); or a number:\n"
                           "                        1 fixed, 2 random, 3 to 10 those eight, other none\n"
                           "  --color, --colour     take the photo's colours\n"
                           "  --transparent         make the white paper transparent\n"
                           "  --outline N           strength of the contour strokes, 0 (none) to\n"
                           "                        100; default 80\n"
                           "  --strokes S           follow-form (default): strokes along the photo's\n"
                           "                        form; straight: one direction everywhere\n"
                           "  --seed N              seed for the random hatching and frame choice, 0 to\n"
                           "                        4294967295: the same seed gives the same drawing;\n"
                           "                        without one, each drawing gets a new seed\n"
                           "  --format F            png, jpeg, tiff, webp or ora; default from the\n"
                           "                        OUTPUT name, else png; an OUTPUT name of another\n"
                           "                        image format is an error\n"
                           "  --layers              write the drawing as its layers, an OpenRaster file\n"
                           "                        (.ora, as --format ora; an OUTPUT named .ora is\n"
                           "                        one too) for editors that keep layers, such as\n"
                           "                        Krita: paper, hatching, outlines, colour, frame,\n"
                           "                        each composed over the ones below; not with --print\n"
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
                           "drawn, 2 on a usage error (a settings file that cannot be used is one).\n"
                           "Messages are in English with C-locale numbers, whatever the locale, so\n"
                           "scripts can read them.\n";

// Every option, for the hint after a misspelt one.
const QStringList kKnownOptions = {
    "--output",      "--out-dir",    "--name-pattern", "--recursive", "--from",    "--shard",
    "--settings",    "--brightness", "--size",         "--frame",     "--color",   "--colour",
    "--transparent", "--outline",    "--seed",         "--format",    "--quality", "--jobs",
    "--quiet",       "--help",       "--version",      "--print",     "--dpi",     "--strokes",
    "--layers",
};

// What parseArguments hands to the rest of the program. After it returns normally, exactly one of
// output and outDir is non-empty. The optionals keep "not given" apart from real values such as
// seed 0.
struct Options {
    std::vector<QString> inputs;
    QString output;
    QString outDir;
    QString namePattern = strakel::render::kDefaultNamePattern;
    // Kept beside the pattern because that has a default: --name-pattern together with -o is
    // refused even when it spells out the default.
    bool namePatternGiven = false;
    bool recursive = false;
    std::optional<strakel::render::Shard> shard;
    strakel::DrawingSettings drawing;
    // Set by the --size option alone. The drawing settings hold a size in any case, so their value
    // cannot tell whether it conflicts with --print.
    bool sizeGiven = false;
    std::optional<strakel::PaperSize> print;
    std::optional<int> dpi;
    std::optional<unsigned> seed;
    // With the random frame, the paper frame to show (a settings file's "random frame").
    std::optional<int> randomFrame;
    // The text as typed while the arguments are read, the canonical name once parseArguments has
    // returned.
    QByteArray format;
    bool layers = false;
    // -1 lies outside the 0 to 100 that --quality accepts and so means not given.
    int quality = -1;
    // 0 lies outside the 1 to 256 that --jobs accepts; main then takes one job per core.
    int jobs = 0;
    bool quiet = false;
};

// Not derived from std::exception, so only a handler that names this type, or a catch-all,
// receives it. main is where it is caught, and it reads the message as UTF-8.
struct UsageError {
    std::string message;
};

// Being noreturn, it lets callers use a value right after the check that guards it, without an
// else branch.
[[noreturn]] void usageError(const std::string& message) { throw UsageError{message}; }

// Takes the text only as a whole: "12x" stops at the x, so end does not point at the terminator.
// The empty text needs its own test, because strtoll gives 0 for it with end at the terminator.
// Both bounds are inclusive, and callers narrow the result, so the bounds must fit the type they
// cast to.
long long parseInteger(const std::string& option, const std::string& text, long long low, long long high)
{
    // strtoll sets errno on overflow but does not clear it on success; an ERANGE left by an
    // earlier call would refuse a good number.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno == ERANGE || value < low || value > high)
        usageError(option + " needs a whole number from " + std::to_string(low) + " to " + std::to_string(high)
                   + ", not \"" + text + "\"");
    return value;
}

// The one place where the default resolution comes in, so that the early check, the memory
// estimate, the decoding and the drawing all work with the same dpi.
int printDpi(const Options& options) { return options.dpi.value_or(strakel::kDefaultPrintDpi); }

// The print plan of a photo whose upright pixels are `photo`; an empty
// drawing when the photo has none.
strakel::PrintPlan printPlanOf(const Options& options, const QSize& photo)
{
    // options.print must be set, as it is dereferenced unchecked. The reason for a failed plan is
    // dropped here; renderPrint plans again after decoding and reports it then.
    strakel::PrintPlan plan;
    if (!strakel::planPrint(*options.print, photo, printDpi(options), plan))
        plan.drawingPixels = QSize();
    return plan;
}

// Reads the whole list before anything is drawn. A source that cannot be opened and a list with a
// problem both end the run as usage errors, so no part of a refused list is used.
std::vector<QString> readInputList(const QString& from)
{
    QFile file;
    // A QFile opened on an existing FILE handle does not close it by default, so stdin outlives
    // this function.
    const strakel::Status opened =
        from == QLatin1String("-")
            ? (file.open(stdin, QIODevice::ReadOnly) ? strakel::Status() : strakel::Status::failure(file.errorString()))
            : strakel::openFileOrPipe(from, file);
    if (!opened)
        usageError("--from " + strakel::displayText(from).toStdString()
                   + " cannot be read: " + opened.message().toStdString());
    strakel::render::InputList list = strakel::render::readInputList(file);
    if (!list.problem.isEmpty())
        usageError("--from " + strakel::displayText(from).toStdString() + " is refused: " + list.problem.toStdString());
    // A member of a local variable is not moved implicitly on return; without std::move the paths
    // would be copied.
    return std::move(list.paths);
}

// The paths given on the command line, and the name pattern, go through this one conversion from
// native bytes. Values that are not paths are decoded where they are parsed.
QString argument(const char* arg) { return strakel::pathFromNative(QByteArray(arg)); }

// A value of a drawing setting, by the settings file's own rule.
double settingOption(const std::string& option, const char* key, const std::string& text)
{
    // key must be the key of an existing field, because the search result is dereferenced without
    // a test. The callers pass the literals "brightness", "size" and "outline", so renaming one of
    // those fields means changing the caller as well. The keys are compared by content, not by
    // pointer.
    const auto fields = strakel::DrawingSettings::fields();
    const auto field = std::find_if(fields.begin(), fields.end(), [key](const strakel::DrawingSettings::Field& f) {
        return std::strcmp(f.key, key) == 0;
    });
    const std::optional<double> value = strakel::parseSettingValue(*field, QString::fromStdString(text));
    if (!value)
        usageError(option + " needs " + strakel::allowedValues(*field).toStdString() + ", not \"" + text + "\"");
    return *value;
}

// Yields the settings that the options are later laid over. The word app is matched exactly, which
// is why ./app still reaches a file of that name. From the window's store only the settings are
// taken; the other members keep their defaults.
strakel::ParsedSettings settingsFrom(const QString& source, bool quiet)
{
    if (source == QLatin1String("app")) {
        const strakel::AppSettings remembered;
        return {strakel::readDrawingSettings(remembered), {}};
    }
    const strakel::ParsedSettings parsed = strakel::readDrawingSettingsFile(source);
    if (!parsed.status)
        usageError("--settings: " + parsed.status.message().toStdString());
    // A successful status can still carry a message, which is a warning. It is printed directly
    // because no Reporter exists yet while arguments are parsed.
    if (!parsed.status.message().isEmpty() && !quiet)
        std::fprintf(stderr, "%s: %s: warning: %s\n", kName, strakel::displayText(source).toUtf8().constData(),
                     strakel::displayText(parsed.status.message()).toUtf8().constData());
    return parsed;
}

// Works in three steps: the loop collects the options, the checks after it refuse combinations
// that do not go together, and the settings file is read last with the collected overrides applied
// on top. For --help and --version it sets exitEarly and returns options that are only partly
// filled, which the caller must not use.
Options parseArguments(int argc, char** argv, bool& exitEarly)
{
    Options options;
    QString settingsSource;
    // The settings options in their order, applied over the settings file.
    std::vector<std::function<void(strakel::DrawingSettings&)>> overrides;
    // Remembered apart from the override because it also decides whether the settings file's
    // random frame is kept.
    bool frameGiven = false;
    bool optionsEnded = false;
    // i is advanced by value() as well, when an option takes the next argument as its value.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // After a bare "--" even names that begin with a dash are inputs. A lone "-" and an empty
        // argument are passed on as inputs too, instead of being looked up as options.
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            options.inputs.push_back(argument(argv[i]));
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // Only long options can carry their value after an equals sign. The split is at the first
        // one, so --name-pattern=a=b becomes the option --name-pattern with the value a=b.
        std::optional<std::string> inlineValue;
        if (arg.rfind("--", 0) == 0) {
            if (const auto eq = arg.find('='); eq != std::string::npos) {
                inlineValue = arg.substr(eq + 1);
                arg.resize(eq);
            }
        }
        // Call it once per option: without an inline value each call consumes one more argument.
        // The next argument is taken even when it starts with a dash, which is what lets
        // "--brightness -0.3" work.
        auto value = [&]() -> std::string {
            if (inlineValue)
                return *inlineValue;
            if (i + 1 >= argc)
                usageError(arg + " needs a value");
            return argv[++i];
        };
        // Returns true so that a switch can be checked and assigned in one expression; a form such
        // as --quiet=no is refused instead of being read as on.
        auto flag = [&] {
            if (inlineValue)
                usageError(arg + " takes no value");
            return true;
        };
        // Stores the change instead of making it, since the settings file, which may be named
        // later on the line, would overwrite it. The value is already parsed and captured by copy,
        // so a bad one is still reported while the arguments are being read.
        auto setting = [&](auto member, auto v) {
            overrides.push_back([member, v](strakel::DrawingSettings& s) { s.*member = v; });
        };

        // Takes effect as soon as it is reached: an error in an earlier argument is reported
        // instead, and later arguments are not looked at.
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
        // An option given twice keeps its last value, while each --from adds to the inputs.
        if (arg == "-o" || arg == "--output")
            options.output = argument(value().c_str());
        else if (arg == "--out-dir")
            options.outDir = argument(value().c_str());
        else if (arg == "--name-pattern") {
            options.namePattern = argument(value().c_str());
            options.namePatternGiven = true;
        } else if (arg == "--recursive")
            options.recursive = flag();
        else if (arg == "--from") {
            // The listed paths enter at the place of --from among the other inputs. That order
            // matters later, because numbered names and shards both follow it.
            for (QString& input : readInputList(argument(value().c_str())))
                options.inputs.push_back(std::move(input));
        } else if (arg == "--shard") {
            // Kept in a variable because the error message needs the text again and a second
            // value() would consume another argument.
            const std::string text = value();
            options.shard = strakel::render::parseShard(QString::fromStdString(text));
            if (!options.shard)
                usageError("--shard needs I/N, photo I of every N counted from 0 (0 <= I < N), not \"" + text + "\"");
        } else if (arg == "--settings")
            settingsSource = argument(value().c_str());
        else if (arg == "--brightness")
            setting(&strakel::DrawingSettings::brightness, settingOption(arg, "brightness", value()));
        else if (arg == "--size") {
            setting(&strakel::DrawingSettings::sizeTenths, static_cast<int>(settingOption(arg, "size", value())));
            options.sizeGiven = true;
        } else if (arg == "--print") {
            strakel::PaperSize paper;
            if (const strakel::Status parsed = strakel::parsePaperSize(QString::fromStdString(value()), paper); !parsed)
                usageError("--print: " + parsed.message().toStdString());
            options.print = paper;
        } else if (arg == "--dpi")
            options.dpi = static_cast<int>(parseInteger(arg, value(), strakel::kMinPrintDpi, strakel::kMaxPrintDpi));
        else if (arg == "--frame") {
            const std::string text = value();
            const std::optional<int> frame = strakel::frameTypeNamed(QString::fromLocal8Bit(text.c_str()));
            if (!frame)
                usageError("--frame needs fixed, random, none, a paper frame's name such as \"torn edge\" or a "
                           "number, not \""
                           + text + "\"");
            setting(&strakel::DrawingSettings::frameType, *frame);
            frameGiven = true;
        } else if (arg == "--color" || arg == "--colour")
            setting(&strakel::DrawingSettings::color, flag());
        else if (arg == "--transparent")
            setting(&strakel::DrawingSettings::transparent, flag());
        else if (arg == "--outline")
            setting(&strakel::DrawingSettings::outline, static_cast<int>(settingOption(arg, "outline", value())));
        else if (arg == "--strokes") {
            const std::string text = value();
            // Case, dashes, underscores and spaces are dropped before comparing, so "Follow-Form",
            // "follow_form" and "follow form" all become "followform".
            const QString name = QString::fromLocal8Bit(text.c_str()).toLower().remove('-').remove('_').remove(' ');
            if (name != QLatin1String("followform") && name != QLatin1String("straight"))
                usageError("--strokes needs follow-form or straight, not \"" + text + "\"");
            setting(&strakel::DrawingSettings::followForm, name == QLatin1String("followform"));
        } else if (arg == "--seed")
            options.seed = static_cast<unsigned>(parseInteger(arg, value(), 0, std::numeric_limits<unsigned>::max()));
        else if (arg == "--format")
            options.format = QByteArray::fromStdString(value());
        else if (arg == "--layers")
            options.layers = flag();
        else if (arg == "--quality")
            options.quality = static_cast<int>(parseInteger(arg, value(), 0, 100));
        else if (arg == "--jobs")
            options.jobs = static_cast<int>(parseInteger(arg, value(), 1, 256));
        else if (arg == "-q" || arg == "--quiet")
            options.quiet = flag();
        else if (const QString near =
                     strakel::render::nearestOption(QString::fromLocal8Bit(arg.c_str()), kKnownOptions);
                 !near.isEmpty())
            usageError("unknown option " + arg + "; did you mean " + near.toStdString() + "?");
        else
            usageError("unknown option " + arg);
    }

    // The paths read by --from are already among the inputs here, so a list alone is enough.
    if (options.inputs.empty())
        usageError("no input photo given");
    // The two tests are equal when neither destination is given and also when both are, so one
    // comparison refuses both cases.
    if (options.output.isEmpty() == options.outDir.isEmpty())
        usageError("give either -o OUTPUT or --out-dir DIR");
    // Counts the inputs as given, before folders are expanded. A single folder would pass although
    // it can hold many photos, hence the separate folder check that follows.
    if (!options.output.isEmpty() && options.inputs.size() > 1)
        usageError("-o names one output file, but " + std::to_string(options.inputs.size())
                   + " inputs were given; use --out-dir");
    if (!options.output.isEmpty() && strakel::isFolder(options.inputs.front()))
        usageError("-o names one output file, but " + strakel::displayText(options.inputs.front()).toStdString()
                   + " is a folder; use --out-dir");
    if (!options.output.isEmpty() && (options.namePatternGiven || options.shard))
        usageError(std::string(options.namePatternGiven ? "--name-pattern" : "--shard")
                   + " is for --out-dir; -o names the one drawing");
    if (options.dpi && !options.print)
        usageError("--dpi is the resolution of --print, which was not given");
    if (options.print && options.sizeGiven)
        usageError("--size and --print both set the drawing's size; give one");
    // Paper size and resolution can be judged without a photo, so a bad pair is refused once here
    // and not again for each input.
    if (options.print) {
        if (const strakel::Status checked = strakel::checkPrint(*options.print, printDpi(options)); !checked)
            usageError("--print: " + checked.message().toStdString());
    }
    if (options.layers) {
        if (!options.format.isEmpty() && strakel::outputFormatName(options.format) != "ora")
            usageError("--layers writes OpenRaster (.ora) files, not " + options.format.toStdString());
        // Asks which format the output name alone stands for. A name without an image extension
        // falls back to PNG, and the isImageExtension test keeps that fallback from counting as a
        // conflict: drawing.png is refused here, drawing.out is accepted and written as
        // OpenRaster. A name that already gives an error is left to the general format check
        // below.
        const strakel::render::FormatChoice named = strakel::render::outputFormat({}, options.output);
        if (!options.output.isEmpty() && named.error.isEmpty() && named.format != "ora"
            && strakel::isImageExtension(QFileInfo(options.output).suffix()))
            usageError("--layers writes an OpenRaster file, but the output name "
                       + strakel::displayText(options.output).toStdString() + " names "
                       + named.format.toUpper().toStdString() + "; name it .ora");
        options.format = "ora";
    }
    const strakel::render::FormatChoice format = strakel::render::outputFormat(options.format, options.output);
    if (!format.error.isEmpty())
        usageError(format.error.toStdString());
    // Replaces the typed spelling by the canonical one, which the comparison with "ora" below, the
    // file extension and the writers rely on.
    options.format = format.format;
    // A print is drawn in bands straight to paper size: there is no document whose layers could be told apart.
    if (options.print && options.format == "ora")
        usageError("--print draws one flat picture for paper; it cannot be written as layers (ora)");

    // Read after the loop, so that neither the place of --settings nor that of --quiet on the
    // command line matters.
    if (!settingsSource.isEmpty()) {
        const strakel::ParsedSettings file = settingsFrom(settingsSource, options.quiet);
        options.drawing = file.settings;
        // The file's drawing made again, unless the options ask for another:
        // a seed of their own draws its own frame too.
        if (!options.seed) {
            // With neither --seed nor --frame, the file's seed and random frame are both taken.
            // With --frame alone the seed is kept and the frame dropped; with --seed both are
            // dropped.
            options.seed = file.choices.seed;
            if (!frameGiven)
                options.randomFrame = file.choices.randomFrame;
        }
    }
    // Applied in command-line order over the file's settings or the defaults, so of --brightness
    // 0.2 --brightness 0.5 the 0.5 remains.
    for (const auto& apply : overrides)
        apply(options.drawing);
    return options;
}

// Serialises the lines on stderr; keeps one progress line at the bottom when
// stderr is a terminal, unless quiet.
class Reporter {
public:
    // Shows "0 of N" at once, before any photo is finished. Drawing without the lock is fine here,
    // as no other thread can know the object yet.
    Reporter(size_t total, bool quiet)
        : total_(total)
        , quiet_(quiet)
        , progress_(!quiet && isatty(STDERR_FILENO) == 1)
    {
        drawProgress();
    }

    // Printed even with --quiet, as warnings are. It does not count anything: callers keep the
    // number of failures, and finished() moves the progress on.
    void failed(const QString& input, const QString& reason) { print(input, reason); }
    void warned(const QString& input, const QString& text) { print(input, "warning: " + text); }
    void noted(const QString& input, const QString& text)
    {
        if (!quiet_)
            print(input, text);
    }
    // Meant to be called once for each job that is done with, whether drawn, failed or refused;
    // otherwise the progress line would not add up to the total.
    void finished()
    {
        std::lock_guard lock(mutex_);
        ++done_;
        drawProgress();
    }
    // The progress line gives way to the summary, when there is one.
    void close(const QString& summary)
    {
        // Clears the progress line without drawing it again, so that the summary, or the shell's
        // prompt, starts on an empty line.
        std::lock_guard lock(mutex_);
        clearProgress();
        if (!quiet_ && !summary.isEmpty())
            std::fprintf(stderr, "%s: %s\n", kName, strakel::displayText(summary).toUtf8().constData());
        std::fflush(stderr);
    }

private:
    // Takes the lock itself, so it must not be called while mutex_ is held: a std::mutex cannot be
    // locked twice by one thread. The progress line is removed, the message written in its place,
    // and the progress drawn anew below it.
    void print(const QString& input, const QString& text)
    {
        std::lock_guard lock(mutex_);
        clearProgress();
        // Names and reasons as text: a name's stray bytes or control
        // characters are not for the terminal to act on.
        std::fprintf(stderr, "%s: %s: %s\n", kName, strakel::displayText(input).toUtf8().constData(),
                     strakel::displayText(text).toUtf8().constData());
        drawProgress();
    }
    // Returns to the first column and erases to the end of the line; without the erasing, a short
    // message would leave the tail of the progress line behind it. Callers hold mutex_.
    void clearProgress()
    {
        if (progress_)
            std::fputs("\r\033[K", stderr);
    }
    // Writes no newline, so the next call overwrites the line from its start. No erasing is
    // needed, because the text only gets longer as done_ grows. Callers hold mutex_, except the
    // constructor.
    void drawProgress()
    {
        if (progress_)
            std::fprintf(stderr, "\r%s: %zu of %zu done", kName, done_, total_);
        std::fflush(stderr);
    }

    // Guards done_ and keeps the clear, write and redraw steps of one message together.
    std::mutex mutex_;
    // The jobs of this run after sharding, refused ones included.
    size_t total_;
    size_t done_ = 0;
    bool quiet_;
    bool progress_;
};

// Writes one drawing, saying on stderr why when it cannot.
bool saveDrawing(const QImage& drawing, const strakel::render::Planned& job, const strakel::SaveOptions& save,
                 const strakel::ImageProperties& properties, Reporter& reporter, strakel::WriteFault& fault)
{
    // The status has three outcomes: a failure, a success with a message, which becomes a warning,
    // and a plain success. On a failure, fault tells the caller what kind it was, so that the gate
    // can decide about the photos still waiting.
    const strakel::Status saved = strakel::saveImageToPath(drawing, job.output, save, properties, &fault);
    if (!saved) {
        // The writer's reason says what could not be done with the file.
        reporter.failed(job.input,
                        saved.withContext(Text::tr("The drawing was not saved to %1.").arg(job.output)).message());
        return false;
    }
    if (!saved.message().isEmpty())
        reporter.warned(job.input, saved.message());
    return true;
}

// A drawing at paper size: the photo decoded only as far as the print needs,
// drawn by the print renderer, saved stating the print's dpi.
bool renderPrint(const Options& options, const strakel::render::Planned& job, Reporter& reporter,
                 strakel::WriteFault& fault)
{
    // The decoder passes the photo's upright size to the callback and gets back the pixels the
    // print needs, so the paper decides how much is decoded. A photo that cannot be planned gives
    // an empty size here, and its reason comes from the second planning below.
    strakel::DecodedImage decoded = strakel::decodeImageFile(
        job.input, [&](const QSize& upright) { return printPlanOf(options, upright).drawingPixels; });
    // Reported before the status is looked at, so the warnings also appear for a photo that then
    // fails.
    for (const QString& warning : decoded.warnings)
        reporter.warned(job.input, warning);
    if (!decoded.ok()) {
        reporter.failed(job.input, decoded.status.message());
        return false;
    }
    strakel::PrintRequest request;
    request.settings = options.drawing;
    // Tests whether a seed was given, not its value, so --seed 0 is a seed like any other. Without
    // one, each photo draws a fresh seed.
    request.variantSeed = options.seed ? *options.seed : strakel::freshSeed();
    request.randomFrame = options.randomFrame;
    request.photo = std::move(decoded.image);
    strakel::PrintPlan plan;
    // Plans from the full size, not from the decoded image, which may have been reduced; the
    // result then matches the plan the decoder was given.
    strakel::Status step = strakel::planPrint(*options.print, decoded.fullSize, printDpi(options), plan);
    request.pixels = plan.drawingPixels;
    request.dpi = plan.dpi;
    QImage print;
    // step still holds the planning result, so a failed plan skips the drawing and is reported by
    // the same test below.
    if (step)
        step = strakel::drawPrint(request, print);
    if (!step) {
        reporter.failed(job.input, step.message());
        return false;
    }
    request.photo = QImage(); // its memory before the file's encoder takes some
    strakel::releaseRecycledBuffers(); // the photo's block too, not kept for a reuse that never comes

    strakel::SaveOptions save;
    save.format = options.format;
    save.quality = options.quality;
    save.dpi = plan.dpi;
    save.photo = decoded.properties.photoResolution();
    return saveDrawing(print, job, save, decoded.properties, reporter, fault);
}

// Called from several workers at once: it reads the shared options and its own job, and speaks
// only through the reporter. When it returns false, the reason has already been printed, so the
// caller only counts.
bool render(const Options& options, const strakel::render::Planned& job, Reporter& reporter, strakel::WriteFault& fault)
{
    // A photo that fails before any writing must not leave an old fault for the gate to read.
    fault = strakel::WriteFault::None;
    if (options.print)
        return renderPrint(options, job, reporter, fault);

    // drawPhotoFile gets its whole task in this structure and reports through the outcome, so the
    // messages are printed here. The seed is passed on as an optional, which leaves "not given"
    // visible to it.
    strakel::PhotoDrawingJob drawing;
    drawing.input = job.input;
    drawing.output = job.output;
    drawing.settings = options.drawing;
    drawing.seed = options.seed;
    drawing.randomFrame = options.randomFrame;
    drawing.format = options.format;
    drawing.quality = options.quality;
    const strakel::PhotoDrawingOutcome outcome = strakel::drawPhotoFile(drawing);
    // Copied before the early return, so that a write fault also reaches the gate when the photo
    // failed.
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

// The estimated peak memory of drawing the photo, from its header alone (0
// when the header cannot be read: the decoder will refuse the file).
int64_t peakEstimateOf(const QString& photo, const Options& options)
{
    // The format and the size setting are part of the estimate because they differ between runs;
    // prints take the path below, where the paper sets the size.
    if (!options.print)
        return strakel::peakEstimateOfFile(photo, options.drawing.sizeTenths, options.format);
    const strakel::ImageHeader header = strakel::readImageHeader(photo);
    const QSize size = header.size;
    if (!size.isValid())
        return 0;
    // A JPEG decodes only as far as the print needs.
    const QSize print = printPlanOf(options, size).drawingPixels;
    // Formats other than JPEG count at full size with a reduction of 1, which leaves the size as
    // it is. Adding reduction - 1 before dividing keeps the reduced size from being counted too
    // small: 4001 pixels at a reduction of 4 give 4004 / 4 = 1001, where 4001 / 4 would round to
    // 1000.
    const int reduction = header.format == "jpeg" ? strakel::jpegReduction(size, print) : 1;
    return strakel::render::printPeakEstimate((size + QSize(reduction - 1, reduction - 1)) / reduction, print);
}

} // namespace

// The order of the steps matters: usage errors and an unusable destination end the run before any
// photo is drawn, names are planned before the shard is cut, and refused jobs are settled before
// the workers start.
int main(int argc, char** argv)
{
    // Taken first, so the time in the summary includes expanding folders and reading headers, not
    // just drawing.
    const auto started = std::chrono::steady_clock::now();
    // Shared by the errors thrown while parsing and by the name pattern's check, which needs the
    // number of photos and so cannot be made in parseArguments.
    auto usageFailure = [](const std::string& message) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", kName,
                     strakel::displayText(QString::fromUtf8(message)).toUtf8().constData(), kName);
        return 2;
    };
    // Before the options: --settings app reads the window's settings store.
    QCoreApplication app(argc, argv);
    // Scripts read what it writes: no translator, and numbers as C writes them.
    QLocale::setDefault(QLocale::c());
    strakel::setLeanEngineAtEverySize(true); // each photo is drawn once
    Options options;
    try {
        bool exitEarly = false;
        options = parseArguments(argc, argv, exitEarly);
        if (exitEarly)
            return 0;
    } catch (const UsageError& error) {
        return usageFailure(error.message);
    }

    // The decoders' own complaints (libpng, libjpeg, libtiff) repeat what the
    // per-input lines below say more plainly.
    strakel::quietDecoderMessages();
    // The output folder is passed along so that a recursive search leaves it out; with -o it is
    // empty.
    const std::vector<strakel::render::Source> photos =
        strakel::render::photosOf(options.inputs, options.recursive, options.outDir);
    if (!options.outDir.isEmpty()) {
        if (const QString problem = strakel::render::namePatternProblem(options.namePattern, photos.size());
            !problem.isEmpty())
            return usageFailure(problem.toStdString());
    }
    // Where the drawings go, before any photo is read: a folder that cannot
    // take them would otherwise be found after the first drawing.
    if (const QString problem = strakel::render::outputFolderProblem(options.output, options.outDir);
        !problem.isEmpty()) {
        // Not a usage error: the command line is well formed, so the hint about --help is left out
        // and the status is 1.
        std::fprintf(stderr, "%s: %s\n", kName, strakel::displayText(problem).toUtf8().constData());
        return 1;
    }

    // Names are planned over all the photos, so that every shard gives a
    // photo the name one run would.
    std::vector<strakel::render::Planned> jobs = strakel::render::planOutputs(
        photos, options.output, options.outDir, strakel::batchExtension(options.format), options.namePattern);
    if (options.shard) {
        std::vector<strakel::render::Planned> part;
        // Takes every count-th job from index on: of 8 jobs, shard 1/3 gets jobs 1, 4 and 7. An
        // index past the end gives an empty part. As I < N, count is at least 1 and the loop ends.
        // The elements moved from go away when jobs is replaced.
        for (size_t i = options.shard->index; i < jobs.size(); i += options.shard->count)
            part.push_back(std::move(jobs[i]));
        jobs = std::move(part);
    }
    // Done after sharding, so that a run checks only the files it will write itself. A refusal
    // from the planning is kept, as it came first.
    for (auto& job : jobs) {
        if (job.refusal.isEmpty())
            job.refusal = strakel::render::outputFileProblem(job.output);
    }

    Reporter reporter(jobs.size(), options.quiet);
    size_t renamed = 0;
    size_t failed = 0;
    // Indices into jobs, kept in step with estimates: entry k of both belongs to the same photo.
    // The gate counts in these positions, so its numbers must go through drawable before they
    // reach jobs.
    std::vector<size_t> drawable;
    std::vector<int64_t> estimates;
    for (size_t i = 0; i < jobs.size(); ++i) {
        const auto& job = jobs[i];
        // A refused job is closed at once, with its line, its progress step and its failure, and
        // does not reach the gate.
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
        estimates.push_back(peakEstimateOf(job.input, options));
    }

    // As many at once as asked (else one per core), and no more than the
    // memory available takes by the estimates.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t maxJobs = options.jobs > 0 ? static_cast<size_t>(options.jobs) : cores;
    // No more threads than photos: with 3 drawable photos and 8 cores, 3 workers start.
    const size_t workers = std::min(drawable.size(), maxJobs);
    strakel::render::JobGate gate(std::move(estimates), strakel::render::memoryBudget(strakel::availableMemoryNow()),
                                  maxJobs);

    // Counted by several workers at once, hence atomic; the plain count of refused jobs is touched
    // by this thread alone, and the two are added once drawGated has returned.
    std::atomic<size_t> failedDrawing{0};
    strakel::render::drawGated(
        gate, workers,
        [&](size_t next) {
            // The fault goes back to the gate even when the photo failed, since a full disk is a
            // reason not to start further photos.
            strakel::WriteFault fault = strakel::WriteFault::None;
            if (!render(options, jobs[drawable[next]], reporter, fault))
                ++failedDrawing;
            return fault;
        },
        [&](size_t) { reporter.finished(); });
    failed += failedDrawing;

    // Positions in drawable, like all of the gate's numbers. These photos get a line each but are
    // not added to failed; the summary lists them apart.
    const std::vector<size_t> notStarted = gate.notStarted();
    for (size_t i : notStarted)
        reporter.failed(jobs[drawable[i]].input, Text::tr("Not drawn: there is no space left where the drawings go."));

    // A summary whenever more than one photo was meant, on a terminal or not.
    const bool folderGiven = std::any_of(options.inputs.begin(), options.inputs.end(),
                                         [](const QString& input) { return strakel::isFolder(input); });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The number drawn is what remains: of 10 jobs with 2 failed, refused ones included, and 3 not
    // started, 5 were drawn. A single photo gets no summary unless a folder was given, where the
    // count is news to the user.
    reporter.close(jobs.size() > 1 || folderGiven
                       ? strakel::render::summaryLine(jobs.size() - failed - notStarted.size(), failed, renamed,
                                                      seconds, options.outDir, notStarted.size())
                       : QString());
    // Photos left out for lack of space make the status 1 even when none failed, so a script can
    // tell that drawings are missing.
    return failed == 0 && notStarted.empty() ? 0 : 1;
}
