/*
 * Builds the About and shortcuts dialogs, both shown without blocking the window. Each begins with
 * newDialog(), which returns null when that dialog is already open; otherwise the caller fills a
 * layout and finish() adds the Close button and shows the result. The contents are gathered at
 * each opening: the credits from the samples' README, the shortcuts by walking the menu bar.
 */
#include "controller/window/AboutDialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/ResourceLookup.h"

namespace strakel {

namespace {

// The object name is the key by which an open dialog is found among the window's children, so each
// kind needs its own. Null tells the caller to stop. Without a window there is nothing to search,
// and each call makes a new dialog.
QDialog* newDialog(QWidget* window, const QString& name, const QString& title)
{
    // One of each: a second request brings the open one forward.
    if (window) {
        if (auto* open = window->findChild<QDialog*>(name)) {
            open->raise();
            open->activateWindow();
            return nullptr;
        }
    }
    auto* dialog = new QDialog(window);
    dialog->setObjectName(name);
    // Closing deletes the dialog, so the next request builds a fresh one. Without this,
    // newDialog() would find the hidden one and raise it without showing it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    return dialog;
}

// Call this last: the button row goes below whatever the layout already holds.
void finish(QDialog* dialog, QVBoxLayout* layout)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    // The Close button has the reject role, so its click arrives as rejected().
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // show() returns at once, and the dialog lives on until it is closed.
    dialog->show();
}

// Removes the mnemonic marks of menu texts: "&File" becomes "File".
QString plainText(QString text) { return text.remove(QLatin1Char('&')); }

// A menu's actions with shortcuts, submenus included, under "Menu ▸ Item".
void collect(const QMenu* menu, const QString& path, QList<ShortcutRow>& rows)
{
    for (const QAction* action : menu->actions()) {
        const QString name = path + QStringLiteral(" \u25b8 ") + plainText(action->text());
        // A submenu gives no row itself; its name becomes the prefix of its items. An item "PNG"
        // in "Export" under "File" is listed as "File ▸ Export ▸ PNG".
        if (action->menu()) {
            collect(action->menu(), name, rows);
            continue;
        }
        QStringList keys;
        for (const QKeySequence& key : action->shortcuts())
            keys << key.toString(QKeySequence::NativeText);
        // Separators and actions without a shortcut end up here with no keys and get no row.
        if (!keys.isEmpty())
            rows.append({name, keys.join(QStringLiteral(", "))});
    }
}

} // namespace

// Trimming first lets indented items and lines ending in a carriage return match: "  - Harbour\r"
// gives "Harbour". Only the line with the marker is taken, not text continued on the next.
QStringList sampleCredits(const QString& readme)
{
    QStringList credits;
    for (const QString& line : readme.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1String("- ")))
            credits << trimmed.mid(2);
    }
    return credits;
}

void showAboutDialog(QWidget* window)
{
    QDialog* dialog = newDialog(window, QStringLiteral("aboutDialog"), QObject::tr("About Strakel"));
    if (!dialog)
        return;
    auto* layout = new QVBoxLayout(dialog);
    auto* title = new QLabel(QStringLiteral("<h2>Strakel</h2>"), dialog);
    auto* text = new QLabel(dialog);
    text->setObjectName(QStringLiteral("aboutText"));
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // If the README cannot be opened the list stays empty, and the dialog appears without the
    // credits section.
    QStringList credits;
    QFile readme(QString::fromStdString(pathForResource("samples/README", "md").string()));
    if (readme.open(QIODevice::ReadOnly))
        credits = sampleCredits(QString::fromUtf8(readme.readAll()));
    // The label shows rich text, so the version and the credits are escaped; a "<" or "&" in them
    // would otherwise be read as markup.
    QString html = QObject::tr("<p>Turns photographs into graphite pencil drawings.</p>"
                               "<p>Version %1</p><p>Copyright \u00a9 2026 The Strakel developers</p>")
                       .arg(QCoreApplication::applicationVersion().toHtmlEscaped());
    if (!credits.isEmpty()) {
        html += QObject::tr("<p>The sample photos:</p><ul>");
        for (const QString& credit : credits)
            html += QStringLiteral("<li>%1</li>").arg(credit.toHtmlEscaped());
        html += QStringLiteral("</ul>");
    }
    text->setText(html);
    text->setMinimumWidth(420);
    layout->addWidget(title);
    layout->addWidget(text);
    finish(dialog, layout);
}

// Rows come in menu order. A null menu bar gives an empty list, and an action placed directly on
// the bar, without a menu, is passed over.
QList<ShortcutRow> shortcutRows(const QMenuBar* menuBar)
{
    QList<ShortcutRow> rows;
    if (!menuBar)
        return rows;
    for (const QAction* top : menuBar->actions()) {
        if (top->menu())
            collect(top->menu(), plainText(top->text()), rows);
    }
    return rows;
}

void showShortcutsDialog(QWidget* window)
{
    QDialog* dialog = newDialog(window, QStringLiteral("shortcutsDialog"), QObject::tr("Keyboard Shortcuts"));
    if (!dialog)
        return;
    // A window that is no QMainWindow leaves this null, and the table then opens with headers but
    // no rows.
    auto* main = qobject_cast<QMainWindow*>(window);
    const QList<ShortcutRow> rows = shortcutRows(main ? main->menuBar() : nullptr);
    auto* layout = new QVBoxLayout(dialog);
    auto* table = new QTableWidget(rows.size(), 2, dialog);
    table->setObjectName(QStringLiteral("shortcutsTable"));
    table->setHorizontalHeaderLabels({QObject::tr("Command"), QObject::tr("Shortcut")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    for (int i = 0; i < rows.size(); ++i) {
        // The table takes ownership of the items.
        table->setItem(i, 0, new QTableWidgetItem(rows[i].command));
        table->setItem(i, 1, new QTableWidgetItem(rows[i].shortcut));
    }
    table->resizeColumnsToContents();
    // The command column keeps the width of its contents, and the shortcut column takes the rest.
    table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table);
    dialog->resize(460, 520);
    finish(dialog, layout);
}

} // namespace strakel
