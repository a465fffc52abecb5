#pragma once

// strakel-render's rules that need no drawing: the format a drawing is
// written in, the photos an input names, what each drawing is called, and the
// closing summary. Plain functions, so that they can be tested with tables.

#include <vector>

#include <QByteArray>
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
// `outDir`/<photo's name>.<extension>. A drawing never replaces one of the
// photos (refused, with the reason) or an earlier one's drawing: that one
// gets the first free numbered name instead (home.png, home-2.png, home-3.png).
std::vector<Planned> planOutputs(const std::vector<Source>& sources, const QString& output, const QString& outDir,
                                 const QString& extension);

// "13 drawings in DIR, 1.8 s; 1 failed; 2 renamed" (the counts that are not
// zero; `outDir` left out when empty).
QString summaryLine(size_t drawn, size_t failed, size_t renamed, double seconds, const QString& outDir);

} // namespace strakel::render
