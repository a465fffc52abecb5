#pragma once

// The rules behind the Save and Share commands that need no window: the
// proposed file name and type, the file name's extension for a format, the
// share menu's placement, which share position a command names and when a
// share item is enabled. Plain functions, so that they can be tested with tables.

#include <functional>
#include <optional>

#include <QByteArray>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "platform/DrawingName.h"

namespace strakel {

// What the save dialog offers first. The name is never the photo's own, so
// that Enter and a hasty "replace" cannot put the drawing over the photo.
struct ProposedSave {
    QString fileName; // "<photo name>-drawing.<extension of the initial format>", "drawing.png" without a name
    QByteArray type;  // the source's type as the decoder named it; empty when none is known
    QString folder;   // the last save folder, else the photo's; empty when neither exists
};

// From the window's represented file name (a path, "Untitled" for an
// in-memory image, or empty before any source), the source's type and the
// folder of the last save (empty before the first).
ProposedSave proposeSave(const QString& representedFilename, const QByteArray& sourceType,
                         const QString& lastSaveFolder = {});

// Whether a format keeps the alpha channel, and the note the save dialog
// shows beside the format when a transparent drawing would lose it (empty
// when nothing is lost).
bool formatKeepsAlpha(const QByteArray& format);
QString transparencyNote(const QByteArray& format, bool transparentBackground);

// The formats the save dialog offers, in its order: the four image formats,
// then "ora", the drawing as its layers.
const QList<QByteArray>& saveFormats();

// The format the save dialog starts with for a source type: the type itself
// when it can be written ("jpg" -> "jpeg"), PNG otherwise (GIF, BMP, none),
// since PNG keeps every pixel and the alpha channel.
QByteArray initialSaveFormat(const QByteArray& sourceType);

// The extension a new file of `format` gets ("jpeg" -> "jpg").
QString preferredExtension(const QByteArray& format);

// `fileName` with the extension of `format`: kept when it already names the
// format ("photo.JPEG" for JPEG), replaced when it names another image
// format, added when it is some other extension ("my.photo" -> "my.photo.png").
// A name without any extension stays as it is: the dialog's default suffix
// completes it when the user accepts.
QString fileNameForFormat(const QString& fileName, const QByteArray& format);

// Where a save writes and in which format, so that the file's name and its
// content always agree: a typed extension that names a writable format wins
// (the chooser follows it); any other extension gets the chosen format's
// (`fileNameForFormat`). A name without extension keeps it and the chosen format.
struct SaveTarget {
    QString path;
    QByteArray format;
};
SaveTarget saveTargetFor(const QString& path, const QByteArray& chosenFormat);

// PNG compression level 0 (none) .. 9 (smallest) as the writer's quality.
int pngQualityForLevel(int level);

// Where the share menu's top-left corner goes, in the anchor's coordinates.
QPointF shareMenuLocation(const QRectF& anchorBounds);

// The number of share positions, and the position a share command names:
// the selected segment of a segmented control, otherwise the sender's tag.
// None when that is outside 0..5.
constexpr int kSharePositionCount = 6;
struct ShareSender {
    std::optional<int> selectedSegment; // set when the sender is a segmented control
    int tag = 0;
};
std::optional<int> sharePosition(const ShareSender& sender);

// Whether a share item with `tag` is enabled. A tag outside 0..5 names no
// service and is enabled (choosing it does nothing); inside, the item needs
// an image and a service at that position that can perform with no items.
// `canPerform` answers for a position; empty means no services at all.
bool shareItemEnabled(int tag, bool hasImage, const std::function<bool(int position)>& canPerform);

} // namespace strakel
