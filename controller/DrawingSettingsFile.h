#pragma once

// Drawing settings as a small text file the window saves and loads and
// strakel-render --settings reads: one "key = value" line per row of
// DrawingSettings::fields() (a flag as 0 or 1), after a "format = 1.0"
// line; "#" starts a comment line. Plain functions, tested with tables.

#include <optional>

#include <QByteArray>
#include <QString>

#include "controller/DrawingSettings.h"
#include "platform/Status.h"

namespace strakel {

// The format this version writes. A file of a newer major version is
// refused (its values may mean something else); a newer minor version only
// adds keys, which are ignored with a note.
inline constexpr int kSettingsFormatMajor = 1;
inline constexpr int kSettingsFormatMinor = 0;
// Far more than any settings file needs: a larger file is not one.
inline constexpr qint64 kMaxSettingsFileBytes = 64 * 1024;
inline constexpr const char* kSettingsFileExtension = "strakel-settings";

// A value of `field` as the file and strakel-render's options give it: a
// number ("10", "10.0", "1e1") within the field's range, whole where the
// field is; none for anything else.
std::optional<double> parseSettingValue(const DrawingSettings::Field& field, const QString& text);
// What parseSettingValue takes, as a phrase: "a whole number from 1 to 30".
QString allowedValues(const DrawingSettings::Field& field);

QByteArray formatDrawingSettings(const DrawingSettings& settings);

struct ParsedSettings {
    // The settings of the file; a key it leaves out keeps its default.
    DrawingSettings settings;
    // A failure when the file is refused as a whole (nothing of it is to be
    // used); a success with a note when keys this version does not know
    // were ignored.
    Status status;
};
ParsedSettings parseDrawingSettings(const QByteArray& text);

// The same for a file, refused with a message naming it (missing, not a
// regular file, too large, or what parseDrawingSettings says).
ParsedSettings readDrawingSettingsFile(const QString& path);
// Writes the file whole or not at all: a failed write keeps the file there.
Status writeDrawingSettingsFile(const QString& path, const DrawingSettings& settings);

} // namespace strakel
