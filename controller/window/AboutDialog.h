#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QMenuBar;
class QWidget;

namespace strakel {

// Help ▸ About Strakel: name, version, copyright and the credits of the
// bundled sample photos (from resources/samples/README.md).
void showAboutDialog(QWidget* window);
// The credit lines of the samples' README: its list items, without the marker.
QStringList sampleCredits(const QString& readme);

// Help ▸ Keyboard Shortcuts: every shortcut of the window's menus, read from
// the actions themselves so that the list never goes stale.
void showShortcutsDialog(QWidget* window);
struct ShortcutRow {
    QString command;  // "View ▸ Zoom In"
    QString shortcut; // "Ctrl++, Ctrl+="
};
QList<ShortcutRow> shortcutRows(const QMenuBar* menuBar);

} // namespace strakel
