#pragma once

class QFileDialog;

namespace strakel {

// Makes `dialog` Qt-drawn, as the window's file dialogs are (the photo
// preview and the save options live in it), and its detail view size its
// columns to what they show each time a folder is read: Qt's fixed widths
// cut long names and dates short.
void fitColumnsToContents(QFileDialog* dialog);

} // namespace strakel
