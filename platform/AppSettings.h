#pragma once

#include <optional>

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace strakel {

// The application's per-user settings, in one place: the store of
// organisation and application "Strakel" (on Linux
// $XDG_CONFIG_HOME/Strakel/Strakel.conf, so tests point XDG_CONFIG_HOME or
// QSettings::setPath at a folder of their own). Every AppSettings of the
// process shares the same values; the application keeps one for its whole
// run (the controller's, handed to every part that remembers something), so
// that a file that cannot be written costs only the memory of the next start.
class AppSettings {
public:
    static constexpr const char* kOrganization = "Strakel";
    static constexpr const char* kApplication = "Strakel";

    AppSettings();

    QSettings& store() { return settings_; }

    // A number under `key` within [minimum, maximum] (within rounding); a
    // missing value gives `fallback` silently, a value of the wrong type or
    // out of range gives it with one log line.
    double number(const QString& key, double minimum, double maximum, double fallback) const;
    // The same, with a value of its own for a stored number that is damaged or
    // out of range (the fallback still stands for a missing one).
    double number(const QString& key, double minimum, double maximum, double fallback, double whenDamaged) const;
    void setNumber(const QString& key, double value) { settings_.setValue(key, value); }

    QString lastOpenFolder() const { return text(QStringLiteral("Folders/Open")); }
    void setLastOpenFolder(const QString& folder) { settings_.setValue(QStringLiteral("Folders/Open"), folder); }
    QString lastSaveFolder() const { return text(QStringLiteral("Folders/Save")); }
    void setLastSaveFolder(const QString& folder) { settings_.setValue(QStringLiteral("Folders/Save"), folder); }
    // Where drawing settings files were last saved or loaded.
    QString lastSettingsFolder() const { return text(QStringLiteral("Folders/Settings")); }
    void setLastSettingsFolder(const QString& folder)
    {
        settings_.setValue(QStringLiteral("Folders/Settings"), folder);
    }
    // The save dialog's last format ("png", "jpeg", ...) and quality; empty and unset before the first save.
    QByteArray saveFormat() const { return text(QStringLiteral("Save/Format")).toLatin1(); }
    std::optional<int> saveQuality() const;
    void setSaveChoices(const QByteArray& format, std::optional<int> quality);

    // Export for Print's last choices: the paper size as typed ("A4",
    // "20x30cm"; empty before the first), the orientation (0 as the photo,
    // 1 portrait, 2 landscape) and the dpi, read with number().
    QString printPaper() const { return text(QStringLiteral("Print/Paper")); }
    void setPrintChoices(const QString& paper, int orientation, int dpi)
    {
        settings_.setValue(QStringLiteral("Print/Paper"), paper);
        settings_.setValue(QStringLiteral("Print/Orientation"), orientation);
        settings_.setValue(QStringLiteral("Print/Dpi"), dpi);
    }
    // File ▸ Draw Many Photos…: the folder photos were last chosen from, the
    // folder the drawings last went to, their format and whether a folder's
    // subfolders count too.
    QString lastBatchPhotoFolder() const { return text(QStringLiteral("Batch/PhotoFolder")); }
    QString lastBatchOutputFolder() const { return text(QStringLiteral("Batch/OutputFolder")); }
    QByteArray batchFormat() const { return text(QStringLiteral("Batch/Format")).toLatin1(); }
    bool batchSubfolders() const { return number(QStringLiteral("Batch/Subfolders"), 0, 1, 0) != 0; }
    void setBatchChoices(const QString& photoFolder, const QString& outputFolder, const QByteArray& format,
                         bool subfolders);

    // Newest first, as stored; RecentFiles cleans them.
    QStringList recentFiles() const;
    void setRecentFiles(const QStringList& paths) { settings_.setValue(QStringLiteral("Files/Recent"), paths); }

    QByteArray windowGeometry() const { return bytes(QStringLiteral("Window/Geometry")); }
    QByteArray windowState() const { return bytes(QStringLiteral("Window/State")); }
    void setWindow(const QByteArray& geometry, const QByteArray& state);

    // Where the record of unsaved work waits for the next start after the
    // program was killed: $STRAKEL_RECOVERY_DIR when set (the tests), else
    // Strakel in $XDG_STATE_HOME (~/.local/state when that is not set).
    static QString recoveryFolder();

    // Writes the values to the file; false with one log line (once per run)
    // when the file cannot be written.
    bool sync();

private:
    // The value under `key` when it is of that type; else none, with one log line naming `what` it should be.
    QVariant typed(const QString& key, int typeId, const char* what) const;
    QString text(const QString& key) const { return typed(key, QMetaType::QString, "text").toString(); }
    QByteArray bytes(const QString& key) const
    {
        return typed(key, QMetaType::QByteArray, "binary data").toByteArray();
    }

    QSettings settings_;
};

// What a stored number is: the value read back from the file (text) or set
// in this run (a number or a flag).
struct StoredNumber {
    enum class Status { Missing, Valid, WrongType, OutOfRange };
    Status status = Status::Missing;
    double value = 0.0;
};
StoredNumber checkStoredNumber(const QVariant& stored, double minimum, double maximum);

} // namespace strakel
