#pragma once

// The rules of drawing many photos that need no drawing, shared by
// strakel-render and the window's batch: the format a drawing is written in,
// the photos an input names, what each drawing is called, how many are drawn
// at once, and the closing summary. Plain functions, so that they can be
// tested with tables.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QIODevice>
#include <QSize>
#include <QString>
#include <QStringList>

#include "platform/DrawingName.h"

namespace strakel::render {

// The format of the -o file. A file's name and content agree: when the
// output name's extension names an image format, --format (`requested`, any
// spelling, empty when not given) must name the same one, and it must be one
// of the four writable formats. Any other name takes --format, else PNG.
struct FormatChoice {
    QByteArray format; // canonical ("jpeg"); empty when `error` is set
    QString error;     // names both the option and the output name
};
FormatChoice outputFormat(const QByteArray& requested, const QString& outputName);

// One photo to draw, or an input that names none (with the reason).
struct Source {
    QString path;
    QString refusal;
};

// The photos the inputs name, in their order: a file (or anything not a
// folder) stands for itself; a folder for the image files directly inside
// it, sorted by name, and with `recursive` then for those of its subfolders,
// in name order, except the folder `skip` (the output folder: drawings of
// drawings are never wanted). Symbolic links to folders are not followed.
std::vector<Source> photosOf(const std::vector<QString>& inputs, bool recursive, const QString& skip);

struct Planned {
    QString input;   // the photo (or the input that names none)
    QString output;  // the drawing's file
    QString refusal; // set when the input is not drawn, and why
    QString clash;   // set when `output` got a numbered name: the input whose drawing has the plain one
};

// What a drawing is called by default: the photo's name and the suffix the
// window's Save proposes (home.jpg -> home-drawing.png).
inline const QString kDefaultNamePattern = QStringLiteral("{name}") + QLatin1String(kDrawingNameSuffix);

// Why --name-pattern cannot name the drawings of `photos` photos; empty when
// it can. It names a file, not a folder (no "/"), has no placeholder but
// {name}, and gives each photo its own name ({name}) unless there is one.
QString namePatternProblem(const QString& pattern, size_t photos);

// The drawing of each source: `output` when given (one source), otherwise
// `outDir`/<pattern with {name} the photo's name>.<extension>. A drawing
// never replaces one of the photos (refused, with the reason) or an earlier
// one's drawing: that one gets the first free numbered name instead
// (home-drawing.png, home-drawing-2.png, home-drawing-3.png).
std::vector<Planned> planOutputs(const std::vector<Source>& sources, const QString& output, const QString& outDir,
                                 const QString& extension, const QString& namePattern = kDefaultNamePattern);

// The paths of a --from list: one a line, as they are (no quoting, no
// trimming; a line may end in CR LF), lines of nothing but blanks skipped,
// names kept by their bytes. A list is refused as a whole (`problem`, a
// sentence, and no paths) when a line is longer than any path can be, it
// holds a NUL byte (it is no list of paths) or it goes on past
// kMaxListBytes: an endless stream (a device, a pipe) is read no further.
inline constexpr qsizetype kMaxListLineBytes = 4096;
inline constexpr qint64 kMaxListBytes = qint64(64) << 20;
struct InputList {
    std::vector<QString> paths;
    QString problem;
};
InputList readInputList(QIODevice& device);
InputList inputList(const QByteArray& text);

// Which of the photos one of several runs draws: those at positions
// `index`, `index` + `count`, ... (0-based) of the whole ordered list.
struct Shard {
    size_t index = 0;
    size_t count = 1;
};
// "I/N" with 0 <= I < N; none for anything else.
std::optional<Shard> parseShard(const QString& text);

// The known option nearest to an unknown one, when it is near enough to be
// a slip of the keyboard (at most a third of its letters differ); empty
// otherwise.
QString nearestOption(const QString& unknown, const QStringList& known);

// Why no drawing can be written where the options put them, found before
// any photo is decoded; empty when they can. `outDir` is made when missing;
// -o's folder must exist. A folder counts as writable when
// a file can be created in it, which is also true for root and false on a
// read-only mount.
QString outputFolderProblem(const QString& output, const QString& outDir);

// Why one planned drawing cannot be written to its file (a folder or a
// read-only file in the way); empty when it can.
QString outputFileProblem(const QString& output);

// "13 drawings in DIR, 1.8 s; 1 failed; 2 renamed; 3 not drawn" (the counts
// that are not zero; `outDir` left out when empty).
QString summaryLine(size_t drawn, size_t failed, size_t renamed, double seconds, const QString& outDir,
                    size_t notDrawn = 0);

// What drawing one photo takes at its peak, fitted to /usr/bin/time -v
// figures of strakel-render alone on photos of 2, 12 and 24 megapixels at
// sizes 10, 20 and 30 (from 2 % under to 17 % over each): per pixel of the
// working size, the drawing's layers and the eight textures and one frame
// it fits; per pixel of the photo, its decoded raster; and once, the
// program with its resources.
// Photos drawn side by side were measured to peak lower than their sum:
// the estimate errs safe.
inline constexpr int64_t kPeakBytesPerWorkingPixel = 58;
inline constexpr int64_t kPeakBytesPerPhotoPixel = 2;
inline constexpr int64_t kProgramBytes = int64_t(140) << 20;
// The share of the memory available at the start that the program and the
// drawings in progress may take together, by the estimates: the rest is
// left to the system and the other programs.
inline constexpr int kMemorySharePercent = 75;

// The estimated peak of drawing a photo of `photo` pixels at `working` size.
int64_t peakEstimate(const QSize& photo, const QSize& working);
// The same for a drawing at paper size (strakel-render --print), fitted to
// /usr/bin/time -v figures of A5, A3 and A4 at 600 dpi from photos of 5 and
// 20 megapixels (each within 15 %, above): per photo pixel as decoded, per
// pixel of the drawing (the output, its file's encoding and the bands), and
// once the outline layer at its capped size and the eight scaled textures.
inline constexpr int64_t kPrintBytesPerPhotoPixel = 4;
inline constexpr int64_t kPrintBytesPerDrawingPixel = 12;
inline constexpr int64_t kPrintJobBytes = int64_t(160) << 20;
int64_t printPeakEstimate(const QSize& photo, const QSize& drawing);
// MemAvailable from the text of /proc/meminfo, in bytes; 0 when absent.
int64_t availableMemory(const QByteArray& meminfo);
// MemTotal, the machine's physical memory, the same way.
int64_t physicalMemory(const QByteArray& meminfo);
// The budget for the drawings in progress: kMemorySharePercent of
// `available` less kProgramBytes, or no limit when `available` is unknown (0).
int64_t memoryBudget(int64_t available);

// Whether a photo estimated at `estimate` bytes may start while `running`
// photos estimated at `committed` bytes in all are being drawn: fewer than
// `maxJobs` at once and all within `budget`. A photo that alone is over the
// budget still starts, alone.
bool mayStart(int64_t estimate, int64_t committed, size_t running, int64_t budget, size_t maxJobs);

// Hands the photos to the drawing threads in their order, each when mayStart
// allows. Stopping (a full disk) starts no more: the threads let the running
// ones end. Thread-safe.
class JobGate {
public:
    JobGate(std::vector<int64_t> estimates, int64_t budget, size_t maxJobs);

    // The next photo to draw, once it may start; none when all are handed
    // out or the gate was stopped.
    std::optional<size_t> next();
    void finished(size_t job);
    void stop();

    // The photos never handed out.
    std::vector<size_t> notStarted() const;
    // The most bytes the photos in progress were estimated at, at any moment.
    int64_t peakCommitted() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<int64_t> estimates_;
    int64_t budget_;
    size_t maxJobs_;
    size_t next_ = 0;
    size_t running_ = 0;
    int64_t committed_ = 0;
    int64_t peak_ = 0;
    bool stopped_ = false;
};

} // namespace strakel::render
