/*
 * Reads and writes the per-user settings through one QSettings store and doubts whatever it reads
 * back, since the file can be edited by hand. Numbers go through checkStoredNumber, whose verdict
 * number() turns into the stored value or a substitute; text and binary values go through typed(),
 * which checks only the type. A missing value is silent, while an unusable one costs a log line.
 * Setters change the values in memory at once, and sync() reports whether they could reach the
 * file.
 */
#include "platform/AppSettings.h"

#include <cmath>

#include <QDir>

#include "platform/Log.h"

namespace strakel {

namespace {

// Values written in steps of 0.2 land within rounding of a range's end.
constexpr double kRounding = 1e-9;

void logFallback(const QString& key, const QVariant& stored, const char* why, double fallback)
{
    logLine(QStringLiteral("*** settings - %1 = \"%2\" %3; using %4")
                .arg(key, stored.toString(), QLatin1String(why))
                .arg(fallback)
                .toStdString());
}

} // namespace

// Sorts a stored value into one of the four statuses without logging, so the caller decides what
// to substitute. Only OutOfRange and Valid carry the number read; the other two carry 0.
StoredNumber checkStoredNumber(const QVariant& stored, double minimum, double maximum)
{
    using Status = StoredNumber::Status;
    if (!stored.isValid())
        return {Status::Missing, 0.0};
    double value = 0.0;
    bool ok = false;
    switch (stored.typeId()) {
    case QMetaType::Bool:
        value = stored.toBool() ? 1.0 : 0.0;
        ok = true;
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: value = stored.toDouble(&ok); break;
    case QMetaType::QString: {
        const QString text = stored.toString().trimmed();
        // QSettings writes a flag to an INI file as the word true or false, so after a restart it
        // arrives here as text rather than as a Bool.
        if (text == QLatin1String("true") || text == QLatin1String("false")) {
            value = text == QLatin1String("true") ? 1.0 : 0.0;
            ok = true;
        } else {
            value = text.toDouble(&ok);
        }
        break;
    }
    default: break;
    }
    if (!ok || !std::isfinite(value))
        return {Status::WrongType, 0.0};
    // With a maximum of 0.6, three steps of 0.2 add up to 0.6000000000000001 and still count as
    // inside. The value is returned unclamped, so it may lie past the end by up to kRounding.
    if (value < minimum - kRounding || value > maximum + kRounding)
        return {Status::OutOfRange, value};
    return {Status::Valid, value};
}

AppSettings::AppSettings()
    : settings_(QString::fromLatin1(kOrganization), QString::fromLatin1(kApplication))
{
}

double AppSettings::number(const QString& key, double minimum, double maximum, double fallback) const
{
    return number(key, minimum, maximum, fallback, fallback);
}

double AppSettings::number(const QString& key, double minimum, double maximum, double fallback,
                           double whenDamaged) const
{
    const QVariant stored = settings_.value(key);
    const StoredNumber checked = checkStoredNumber(stored, minimum, maximum);
    switch (checked.status) {
    case StoredNumber::Status::Valid: return checked.value;
    case StoredNumber::Status::Missing: return fallback;
    case StoredNumber::Status::WrongType: logFallback(key, stored, "is not a number", whenDamaged); return whenDamaged;
    case StoredNumber::Status::OutOfRange:
        logFallback(key, stored, qPrintable(QStringLiteral("is outside %1..%2").arg(minimum).arg(maximum)),
                    whenDamaged);
        return whenDamaged;
    }
    return fallback;
}

std::optional<int> AppSettings::saveQuality() const
{
    const QString key = QStringLiteral("Save/Quality");
    // Tells "never saved" from "saved but damaged": the first gives no value, the second gives 90
    // through number().
    if (!settings_.contains(key))
        return std::nullopt;
    return static_cast<int>(std::lround(number(key, 0, 100, 90)));
}

void AppSettings::setSaveChoices(const QByteArray& format, std::optional<int> quality)
{
    settings_.setValue(QStringLiteral("Save/Format"), QString::fromLatin1(format));
    // Without a quality the one stored earlier stays, so it is still there for the next format
    // that uses it.
    if (quality)
        settings_.setValue(QStringLiteral("Save/Quality"), *quality);
}

void AppSettings::setBatchChoices(const QString& photoFolder, const QString& outputFolder, const QByteArray& format,
                                  bool subfolders)
{
    settings_.setValue(QStringLiteral("Batch/PhotoFolder"), photoFolder);
    settings_.setValue(QStringLiteral("Batch/OutputFolder"), outputFolder);
    settings_.setValue(QStringLiteral("Batch/Format"), QString::fromLatin1(format));
    settings_.setValue(QStringLiteral("Batch/Subfolders"), subfolders);
}

QStringList AppSettings::recentFiles() const
{
    const QVariant stored = settings_.value(QStringLiteral("Files/Recent"));
    // A one-entry list comes back from the file as plain text.
    if (stored.typeId() == QMetaType::QStringList || stored.typeId() == QMetaType::QString)
        return stored.toStringList();
    // An absent key gives an empty list without a log line.
    if (stored.isValid())
        logLine(("*** settings - Files/Recent is not a list of files; starting with none"));
    return {};
}

void AppSettings::setWindow(const QByteArray& geometry, const QByteArray& state)
{
    settings_.setValue(QStringLiteral("Window/Geometry"), geometry);
    settings_.setValue(QStringLiteral("Window/State"), state);
}

QVariant AppSettings::typed(const QString& key, int typeId, const char* what) const
{
    const QVariant stored = settings_.value(key);
    if (stored.isValid() && stored.typeId() != typeId) {
        logLine(("*** settings - " + key + " is not " + QLatin1String(what) + "; ignored").toStdString());
        return {};
    }
    return stored;
}

bool AppSettings::sync()
{
    settings_.sync();
    if (settings_.status() == QSettings::NoError)
        return true;
    // Shared by every AppSettings in the process, so repeated failures log once, though each call
    // still returns false.
    static bool told = false;
    if (!told) {
        told = true;
        logLine(("*** settings - cannot write " + settings_.fileName() + "; settings last until the program ends")
                    .toStdString());
    }
    return false;
}

QString AppSettings::recoveryFolder()
{
    if (const QString folder = qEnvironmentVariable("STRAKEL_RECOVERY_DIR"); !folder.isEmpty())
        return folder;
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME counts as unset, as the XDG rules ask; otherwise the folder would
    // depend on the working directory.
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir(state).filePath(QLatin1String(kApplication));
}

} // namespace strakel
