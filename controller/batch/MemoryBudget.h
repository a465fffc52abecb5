#pragma once

// How many photos a batch draws at once: the estimated peak of each drawing,
// the memory the machine has, and the gate that hands photos to the drawing
// threads within that budget.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QSize>

#include "platform/ImageWriter.h"

namespace strakel::render {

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

// Written as its layers, a drawing takes this much more at its peak, per
// pixel of the working size (each layer as a raster and as an image, and
// the file's bytes before they are written): 65 to 66 over the flat
// drawing's figures of a 12-megapixel photo in colour with a frame at sizes
// 10, 20 and 30, the most layers a drawing without pen strokes has.
inline constexpr int64_t kLayersPeakBytesPerWorkingPixel = 66;

// The estimated peak of drawing a photo of `photo` pixels at `working`
// size, flat or (`layers`) written as its layers.
int64_t peakEstimate(const QSize& photo, const QSize& working, bool layers = false);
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

// The one worker loop of a batch: `workers` threads (the calling one among
// them) take photos from `gate` until it hands out no more; each is drawn
// by `draw`, which says how its file's writing went, and `after` runs once
// the gate has it back. A drawing that found no space left stops the gate:
// every further one would be made in full only to fail the same way.
void drawGated(JobGate& gate, size_t workers, const std::function<WriteFault(size_t job)>& draw,
               const std::function<void(size_t job)>& after);

} // namespace strakel::render
