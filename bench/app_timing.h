#pragma once

#include <string>

namespace strakel::bench {

struct AppFigures {
    double launchToFirstDrawing = -1;   // median, from strakel's own timing log
    double spawnToFirstDrawing = -1;    // median, from starting the process
    double launchToFirstDrawing20 = -1; // the same for a 20-megapixel JPEG (6028 x 3391)
    double spawnToFirstDrawing20 = -1;
    double keyToDrawing = -1;      // median of Lighter/Darker -> drawing shown, 1024 px wide
    double firstKeyToDrawing = -1; // the first of those presses
    double worstKeyToDrawing = -1; // the slowest of them
    int responses = 0;
    double undoToDrawing = -1;      // median of Undo (of those presses) -> drawing shown
    double worstUndoToDrawing = -1; // the slowest undo
    double historyMb = -1;          // resident memory 50 undo steps added
    int historySteps = 0;
};

// Needs a QApplication (offscreen is enough); `binDirectory` holds `strakel`.
AppFigures measureApp(const std::string& binDirectory, int runs);

// A generated 20-megapixel JPEG (6028 x 3391) in the window: size 10 -> 30 ->
// 10, the time from each change to its drawing shown, and the resident
// memory after each, as the process holds it (the allocator not asked to
// trim). Back to 10 three ways, from 30 each time: Undo, one drag of the
// slider, and 20 Left-arrow presses on it (each to its drawing). Needs a
// QApplication.
struct SizeMemoryFigures {
    double toSize30Ms = -1;
    double backToSize10Ms = -1; // by Undo
    double size10Mb = -1;
    double size30Mb = -1;
    double backByUndoMb = -1;
    double backByDragMb = -1;
    double backByKeysMb = -1;
};
SizeMemoryFigures measureSizeMemory();

// File ▸ Draw Many Photos… against strakel-render on the same folder of
// generated photos, and the window's response while the batch runs.
struct BatchFigures {
    int photos = 0;
    double megapixels = 0;
    double windowMs = -1;         // Draw to summary, in the window's dialog
    double renderMs = -1;         // strakel-render in a process of its own, from its start
    double renderSameJobsMs = -1; // the same with --jobs as many as the window's batch draws at once
    int batchJobs = 0;
    int windowDrawn = 0;
    int renderStatus = -1;
    double keyToDrawing = -1; // median of Lighter/Darker -> drawing shown during the batch, 1024 px wide
    double worstKeyToDrawing = -1;
    int responses = 0;
};

// The window's resident memory around one Draw Many Photos… at size 30 of
// generated 12-megapixel JPEGs: before it, its peak (sampled every 20 ms)
// and once it has ended.
struct BatchMemoryFigures {
    int photos = 0;
    double megapixels = 0;
    int drawn = 0;
    double beforeMb = -1;
    double peakMb = -1;
    double afterMb = -1;
    double seconds = -1;
};
BatchMemoryFigures measureBatchMemory(int photos);

// Medians of `rounds` runs of each. Needs a QApplication; `binDirectory` holds `strakel-render`.
BatchFigures measureBatch(const std::string& binDirectory, int photos, int rounds, int keyPresses);

} // namespace strakel::bench
