#pragma once

#include <QString>
#include <QStringList>

namespace strakel {

// The photos named at start (`strakel a.jpg b.jpg`, or several chosen in the
// file manager). The window shows one photo; when more were named, all of
// them are offered to Draw Many Photos, so none is left without a word.
struct OpenedPhotos {
    QString window;   // the photo the window opens; empty when it has other work
    QStringList many; // every photo named, each once, when more than the window shows
};

// `windowTaken`: restored work holds the window, so even one photo is offered.
OpenedPhotos sortOpenedPhotos(const QStringList& arguments, const QString& currentFolder, bool windowTaken);

// The question that offers them: the heading and the sentence under it.
QString drawManyQuestion(int count);
QString drawManyDetails(int count, const QString& shownName);

} // namespace strakel
