/*
 * Adds the menu commands that reset, save and load the drawing settings, and one that fixes the
 * random frame now shown. Changes go through SettingChanges::applySettings, each under its own
 * step name, while the seed and frame behind the shown drawing are read from the session's
 * document. The file dialogs do not block: the chosen path comes back through fileSelected to
 * saveSettingsTo or loadSettingsFrom. File failures come out as message() and successes as
 * notice(), and only a file that was written or read moves the remembered folder.
 */
#include "controller/window/SettingsCommands.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>

#include "controller/document/DrawingSettingsFile.h"
#include "controller/session/DrawingSession.h"
#include "controller/window/ControllerRules.h"
#include "controller/window/SettingChanges.h"
#include "controller/window/ShownDrawing.h"
#include "platform/FileDialogColumns.h"
#include "ui_MainWindow.h"

namespace strakel {

SettingsCommands::SettingsCommands(QMainWindow* window, Ui::MainWindow& ui, AppSettings& settings,
                                   const DrawingSession& session, SettingChanges& changes, const ShownDrawing& shown)
    : QObject(window)
    , settings_(settings)
    , session_(session)
    , changes_(changes)
    , window_(window)
{
    reset_ = new QAction(tr("R&eset Drawing Settings"), window);
    reset_->setObjectName(QStringLiteral("actionResetDrawingSettings"));
    ui.menuEdit->addSeparator();
    ui.menuEdit->addAction(reset_);
    connect(reset_, &QAction::triggered, this,
            [this] { changes_.applySettings(DrawingSettings{}, tr("Reset Drawing Settings")); });

    // Settings files: after Save, before Share.
    saveSettings_ = new QAction(tr("Save Drawing Se&ttings…"), window);
    saveSettings_->setObjectName(QStringLiteral("actionSaveDrawingSettings"));
    saveSettings_->setStatusTip(tr("Save the drawing settings to a file, for later or for strakel-render --settings"));
    loadSettings_ = new QAction(tr("&Load Drawing Settings…"), window);
    loadSettings_->setObjectName(QStringLiteral("actionLoadDrawingSettings"));
    loadSettings_->setStatusTip(tr("Take the drawing settings from a file saved before"));
    // The four inserts below all go before this same action, so they end up in the order of the
    // calls: separator, Save, Load, separator.
    QAction* afterSave = actionAfter(ui.menuFile, ui.actionSave);
    ui.menuFile->insertSeparator(afterSave);
    ui.menuFile->insertAction(afterSave, saveSettings_);
    ui.menuFile->insertAction(afterSave, loadSettings_);
    ui.menuFile->insertSeparator(afterSave);
    connect(saveSettings_, &QAction::triggered, this, [this] { showSettingsDialog(true); });
    connect(loadSettings_, &QAction::triggered, this, [this] { showSettingsDialog(false); });

    // The random frame changes at every change of the drawing; this keeps
    // the one shown by choosing it by name (the drawing stays as it is).
    keepFrame_ = new QAction(tr("&Keep This Frame"), window);
    keepFrame_->setObjectName(QStringLiteral("actionKeepFrame"));
    keepFrame_->setStatusTip(tr("Random Frame draws a new frame at every change; this keeps the one shown"));
    ui.menuImage->insertAction(actionAfter(ui.menuImage, ui.actionFrameRandom), keepFrame_);
    connect(keepFrame_, &QAction::triggered, this, [this] {
        // Empty when there is no random frame to keep; the command then does nothing.
        if (const std::optional<int> shown = session_.document().shownRandomFrame()) {
            DrawingSettings kept = changes_.settings();
            kept.frameType = *shown;
            changes_.applySettings(kept, tr("Keep This Frame"));
        }
    });
    // ShownDrawing is captured by reference, so it must live as long as these connections, which
    // end with this object.
    auto updateKeepFrame = [this, &shown] {
        // Both conditions are needed: with a named frame there is nothing to fix, and a drawing
        // that does not match the photo has no frame worth keeping.
        keepFrame_->setEnabled(changes_.frameType() == kRandomFrame && shown.matchesPhoto());
    };
    connect(&session, &DrawingSession::settingsChanged, this, updateKeepFrame);
    // A finished drawing can change what matchesPhoto() answers without any change of settings, so
    // both signals update the action.
    connect(&session, &DrawingSession::drawingReady, this, updateKeepFrame);
    // Sets the first state, since neither signal need have come yet.
    updateKeepFrame();
    // The text describes the random frame, so entry 2 of the combo box must stay that entry;
    // reordering the list means changing the index here and in the next statement.
    ui.frameCombo->setItemData(2, tr("A new frame at every change; Image ▸ Keep This Frame keeps the one shown"),
                               Qt::ToolTipRole);
    ui.actionFrameRandom->setStatusTip(ui.frameCombo->itemData(2, Qt::ToolTipRole).toString());
}

void SettingsCommands::showSettingsDialog(bool saving)
{
    auto* dialog = new QFileDialog(window_, saving ? tr("Save Drawing Settings") : tr("Load Drawing Settings"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must accept a name that does not exist yet; loading must not.
    dialog->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QString extension = QLatin1String(kSettingsFileExtension);
    dialog->setNameFilters({tr("Drawing settings (*.%1)").arg(extension), tr("All files (*)")});
    // Added when the user types a name without an extension.
    dialog->setDefaultSuffix(extension);
    dialog->setWindowModality(Qt::WindowModal);
    fitColumnsToContents(dialog);
    // Settings files have a remembered folder of their own, apart from the photos'; one that no
    // longer exists is passed over.
    if (const QString folder = settings_.lastSettingsFolder(); !folder.isEmpty() && QFileInfo(folder).isDir())
        dialog->setDirectory(folder);
    if (saving)
        dialog->selectFile(tr("drawing") + QLatin1Char('.') + extension);
    // The flag is captured by value, because this function has returned by the time a file is
    // chosen.
    connect(dialog, &QFileDialog::fileSelected, this, [this, saving](const QString& path) {
        if (saving)
            saveSettingsTo(path);
        else
            loadSettingsFrom(path);
    });
    dialog->open();
}

void SettingsCommands::saveSettingsTo(const QString& path)
{
    // With what made the drawing shown, so that strakel-render --settings
    // draws it again byte for byte.
    const DocumentCore& document = session_.document();
    const DrawingChoices choices{document.variantSeed(), document.shownRandomFrame()};
    if (const Status written = writeDrawingSettingsFile(path, changes_.settings(), choices); !written) {
        emit message(written.message());
        return;
    }
    // Reached only after a successful write, so a folder that could not be written to is not
    // remembered.
    settings_.setLastSettingsFolder(QFileInfo(path).absolutePath());
    emit notice(tr("The drawing settings were saved to “%1”.").arg(QFileInfo(path).fileName()));
}

// All or nothing, as one step of the history.
void SettingsCommands::loadSettingsFrom(const QString& path)
{
    const ParsedSettings parsed = readDrawingSettingsFile(path);
    if (!parsed.status) {
        emit message(parsed.status.message());
        return;
    }
    // Remembered as soon as the file has been read, even if its settings are refused just below.
    settings_.setLastSettingsFolder(QFileInfo(path).absolutePath());
    // On a refusal applySettings has already sent its own message, so nothing is added here.
    // Settings equal to the current ones count as applied, and the notice still appears.
    if (!changes_.applySettings(parsed.settings, tr("Load Drawing Settings")))
        return;
    // The status of a file that was read may still hold text; it is joined to the notice so the
    // user sees it.
    emit notice(Status::joinSentences(tr("The drawing settings of “%1” were loaded.").arg(QFileInfo(path).fileName()),
                                      parsed.status.message()));
}

} // namespace strakel
