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
    QObject::connect(model, &QFileSystemModel::directoryLoaded, tree, fit);
    fit();
}

} // namespace strakel
