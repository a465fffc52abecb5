#pragma once

// Drawing settings as a small text file the window saves and loads and
// strakel-render --settings reads: one "key = value" line per row of
// DrawingSettings::fields() (a flag as 0 or 1, the frame by name), after a
// "format = 2.0" line, then what made the window's drawing (DrawingChoices);
// "#" starts a comment line. Plain functions, tested with tables.

#include <optional>

#include <optional>

#include <QByteArray>
#include <QString>

#include "controller/document/DrawingSettings.h"
#include "platform/Status.h"

namespace strakel {

// The format this version writes. A file of a newer major version is
// refused (its values may mean something else); a newer minor version only
// adds keys, which are ignored with a note.
// Format 2 names the frame ("frame = torn edge"), which format 1 gave as a
// number; this version reads both.
inline constexpr int kSettingsFormatMajor = 2;
inline constexpr int kSettingsFormatMinor = 0;
// Far more than any settings file needs: a larger file is not one.
inline constexpr qint64 kMaxSettingsFileBytes = 64 * 1024;
inline constexpr const char* kSettingsFileExtension = "strakel-settings";

// A value of `field` as the file and strakel-render's options give it: a
// number ("10", "10.0", "1e1") within the field's range, whole where the
// field is; the frame also by name ("torn edge"); none for anything else.
std::optional<double> parseSettingValue(const DrawingSettings::Field& field, const QString& text);
// What parseSettingValue takes, as a phrase: "a whole number from 1 to 30".
QString allowedValues(const DrawingSettings::Field& field);

// What made one drawing besides its settings, so that strakel-render can
// make it again: the photo's texture-variant seed ("seed") and, with the
// random frame, the paper frame (3..10) it drew ("random frame"). The
// window writes them and does not read them: its photo keeps its own.
struct DrawingChoices {
    std::optional<unsigned> seed;
    std::optional<int> randomFrame;
    bool operator==(const DrawingChoices&) const = default;
};

QByteArray formatDrawingSettings(const DrawingSettings& settings, const DrawingChoices& choices = {});

struct ParsedSettings {
    // The settings of the file; a key it leaves out keeps its default.
    DrawingSettings settings;
    // A failure when the file is refused as a whole (nothing of it is to be
    // used); a success with a note when keys this version does not know
    // were ignored.
    Status status;
    // What made the drawing the file was saved with, as far as it says.
    DrawingChoices choices = {};
};
ParsedSettings parseDrawingSettings(const QByteArray& text);

// The same for a file, refused with a message naming it (missing, not a
// regular file, too large, or what parseDrawingSettings says).
ParsedSettings readDrawingSettingsFile(const QString& path);
// Writes the file whole or not at all: a failed write keeps the file there.
Status writeDrawingSettingsFile(const QString& path, const DrawingSettings& settings,
                                const DrawingChoices& choices = {});

} // namespace strakel
