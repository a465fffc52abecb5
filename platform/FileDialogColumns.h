#pragma once

#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

namespace strakel {

// Makes `dialog` Qt-drawn, as the window's file dialogs are (the photo
// preview and the save options live in it), and its detail view size its
// columns to what they show each time a folder is read: Qt's fixed widths
// cut long names and dates short.
void fitColumnsToContents(QFileDialog* dialog);

// QFileDialog::getOpenFileNames and getExistingDirectory with the columns
// fitted: the files chosen (none when cancelled), the folder (empty then).
QStringList chooseFiles(QWidget* parent, const QString& title, const QString& folder, const QString& filter);
QString chooseFolder(QWidget* parent, const QString& title, const QString& folder);

} // namespace strakel
