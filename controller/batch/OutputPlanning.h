#pragma once

// The rules of drawing many photos that need no drawing, shared by
// strakel-render and the window's batch: the format a drawing is written in,
// the photos an input names, what each drawing is called, how many are drawn
// and the closing summary (how many at once is MemoryBudget.h's). Plain functions, so that they can be
// tested with tables.

#include <cstdint>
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
// of the four writable image formats or "ora" (the drawing's layers, which
// .ora names too). Any other name takes --format, else PNG.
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

} // namespace strakel::render
