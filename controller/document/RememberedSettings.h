#pragma once

#include <QString>
#include <QStringList>

#include "controller/document/DrawingSettings.h"
#include "platform/AppSettings.h"

namespace strakel {

// The drawing settings as the settings store keeps them: every row of
// DrawingSettings::fields() under "Drawing/<key>", so a new setting is
// remembered by adding its row there. A value out of range or of the wrong
// type gives that setting's default (AppSettings::number logs it).
DrawingSettings readDrawingSettings(const AppSettings& settings);
void writeDrawingSettings(AppSettings& settings, const DrawingSettings& drawing);

// The photos opened from files, newest first, at most kLimit, each once.
// Paths are kept absolute and cleaned; anything else (empty or relative
// entries of a damaged store) is dropped.
class RecentFiles {
public:
    static constexpr int kLimit = 10;

    RecentFiles() = default;
    explicit RecentFiles(const QStringList& paths);

    // Puts `path` first (moving it up when it is there already).
    void add(const QString& path);
    const QStringList& paths() const { return paths_; }

private:
    QStringList paths_;
};

} // namespace strakel
