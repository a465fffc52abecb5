/*
 * Opens Qt-drawn file and folder choosers whose detail columns follow their contents. Both
 * choosers set up a dialog, pass it to fitColumnsToContents and then run it; anything but
 * acceptance gives an empty result.
 */
#include "platform/FileDialogColumns.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>

namespace strakel {

void fitColumnsToContents(QFileDialog* dialog)
{
    if (!dialog)
        return;
    // Has to come before the lookups: a native dialog would not have the tree and model searched
    // for below. Should either be missing, the dialog still works, with its columns unfitted.
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = dialog->findChild<QFileSystemModel*>();
    if (!tree || !model)
        return;
    // The rows in view decide (resizeColumnToContents reads no more), so a
    // folder of thousands costs no more than a small one.
    auto fit = [tree] {
        for (int column = 0; column < tree->header()->count(); ++column)
            tree->resizeColumnToContents(column);
    };
    // With the tree as context, the connection ends when the tree is destroyed, so the captured
    // pointer is not used afterwards.
    QObject::connect(model, &QFileSystemModel::directoryLoaded, tree, fit);
    fit();
}

QStringList chooseFiles(QWidget* parent, const QString& title, const QString& folder, const QString& filter)
{
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    fitColumnsToContents(&dialog);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

QString chooseFolder(QWidget* parent, const QString& title, const QString& folder)
{
    QFileDialog dialog(parent, title, folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    fitColumnsToContents(&dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

} // namespace strakel
