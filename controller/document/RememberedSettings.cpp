/*
 * Carries the drawing settings to and from the store through one table of fields, so that reading
 * and writing use the same keys, and keeps the list of recent photos. Stored and newly opened
 * paths both enter that list through add, which keeps its rules.
 */
#include "controller/document/RememberedSettings.h"

#include <QDir>
#include <QFileInfo>

namespace strakel {

namespace {

QString keyOf(const DrawingSettings::Field& field) { return QStringLiteral("Drawing/") + QLatin1String(field.key); }

// Absolute and cleaned, or empty for what cannot name a file.
QString cleanPath(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isAbsolute())
        return {};
    return QDir::cleanPath(path);
}

} // namespace

DrawingSettings readDrawingSettings(const AppSettings& settings)
{
    DrawingSettings drawing;
    for (const DrawingSettings::Field& field : DrawingSettings::fields())
        field.set(drawing, settings.number(keyOf(field), field.minimum, field.maximum, field.fallback,
                                           field.whenDamaged.value_or(field.fallback)));
    return drawing;
}

void writeDrawingSettings(AppSettings& settings, const DrawingSettings& drawing)
{
    for (const DrawingSettings::Field& field : DrawingSettings::fields())
        settings.setNumber(keyOf(field), field.get(drawing));
}

RecentFiles::RecentFiles(const QStringList& paths)
{
    // add puts each path in front, so the list is walked backwards: A, B, C goes in as C, B, A and
    // reads A, B, C again.
    for (auto it = paths.crbegin(); it != paths.crend(); ++it)
        add(*it);
}

void RecentFiles::add(const QString& path)
{
    const QString clean = cleanPath(path);
    if (clean.isEmpty())
        return;
    // Removed before the limit is applied, so reopening a listed photo pushes no other one out.
    paths_.removeAll(clean);
    paths_.prepend(clean);
    while (paths_.size() > kLimit)
        paths_.removeLast();
}

} // namespace strakel
