#pragma once

// The rules of File ▸ Draw Many Photos… that need no window: whether the
// choices can start a batch, what the drawings are called when earlier ones
// are kept, how the progress and the time left read, and the closing
// summary. Plain functions, so that they can be tested with tables.

#include <cstddef>
#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "controller/batch/MemoryBudget.h"
#include "controller/batch/OutputPlanning.h"

namespace strakel {

// What the dialog offers: photos and folders, whether a folder's
// subfolders count too, where the drawings go and in which format.
struct BatchChoices {
    QStringList inputs;
    bool subfolders = false;
    QString outDir;
    QByteArray format = "png";
};

// Why the choices cannot start a batch, as a sentence; empty when they can.
// Only what is known without touching the disk: the output folder itself
// is checked (and made) when the batch starts.
QString batchChoicesProblem(const BatchChoices& choices);

// The photos the choices name, in order (photosOf, never from the output
// folder); a folder without photos stands for itself, refused with the
// reason in the dialog's words.
std::vector<render::Source> batchPhotos(const BatchChoices& choices);

// The extension a format's drawings get ("jpeg" → "jpg").
QString batchExtension(const QByteArray& format);

// The planned drawings whose file exists already: each would be replaced.
std::vector<size_t> existingOutputs(const std::vector<render::Planned>& plan);

// Keep Both: every planned drawing whose file exists gets the first free
// numbered name beside it (home-drawing.png → home-drawing-2.png), free on
// the disk and among the plan's other drawings.
void keepExistingOutputs(std::vector<render::Planned>& plan);

// "Photo 3 of 20": the photo being drawn, counting from 1, while `done` are done.
QString batchProgressText(size_t done, size_t total);
// The time left, from the pace so far: "About 40 seconds left", "About 3
// minutes left"; before the first photo is done, that it is being estimated.
QString batchTimeLeftText(size_t done, size_t total, double elapsedSeconds);

// What a batch in the window may take at once, by the estimates of the
// photos in progress (render::JobGate): the window shares the machine with
// the user's other programs, so a quarter of its physical memory, at most
// 2 GiB whatever the number of cores, and never more than strakel-render
// would take of what is `available` now (render::memoryBudget). With the
// physical memory unknown (0), one photo at a time.
inline constexpr int kBatchSharePercent = 25;
inline constexpr int64_t kBatchShareLimit = int64_t(2) << 30;
int64_t batchMemoryShare(int64_t physical, int64_t available);

// One photo's outcome.
struct BatchItem {
    enum class Result { Drawn, Failed, Skipped };
    QString input;
    QString output;
    Result result = Result::Skipped;
    QString reason; // why it failed or was skipped; a note when drawn
};

struct BatchReport {
    std::vector<BatchItem> items;
    QString outDir;
    double seconds = 0;
    bool cancelled = false;
    size_t count(BatchItem::Result result) const;
};

// The summary's headline: "18 photos drawn in 41 s; 1 failed; 1 skipped."
// (the counts that are not zero), with "Cancelled." before it when it was.
QString batchSummaryText(const BatchReport& report);
// One line per photo not drawn, failures first: "“name.jpg”: reason".
QStringList batchProblemLines(const BatchReport& report);

} // namespace strakel
