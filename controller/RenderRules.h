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
#include <QSize>
#include <QString>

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

// The drawing of each source: `output` when given (one source), otherwise
// `outDir`/<photo's name>-drawing.<extension>, as the window's Save names it.
// A drawing never replaces one of the photos (refused, with the reason) or
// an earlier one's drawing: that one gets the first free numbered name
// instead (home-drawing.png, home-drawing-2.png, home-drawing-3.png).
std::vector<Planned> planOutputs(const std::vector<Source>& sources, const QString& output, const QString& outDir,
                                 const QString& extension);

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
// sizes 10, 20 and 30 (within 1 %): per pixel of the working size, the
// engine's rasters, texture bank and the drawing's layers; per pixel of the
// photo, its decoded raster; and once, the program with its resources.
// Photos drawn side by side were measured to peak lower than their sum
// (4 at size 30: 2.7 GB, against 5.1 GB estimated): the estimate errs safe.
inline constexpr int64_t kPeakBytesPerWorkingPixel = 188;
inline constexpr int64_t kPeakBytesPerPhotoPixel = 4;
inline constexpr int64_t kProgramBytes = int64_t(125) << 20;
// The share of the memory available at the start that the program and the
// drawings in progress may take together, by the estimates: the rest is
// left to the system and the other programs.
inline constexpr int kMemorySharePercent = 75;

// The estimated peak of drawing a photo of `photo` pixels at `working` size.
int64_t peakEstimate(const QSize& photo, const QSize& working);
// MemAvailable from the text of /proc/meminfo, in bytes; 0 when absent.
int64_t availableMemory(const QByteArray& meminfo);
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
