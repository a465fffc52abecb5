/*
 * Sorts the file names given at start into the photo the window opens and the list offered for
 * drawing together, and words the question that offers that list.
 */
#include "controller/window/OpenedPhotos.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>

namespace strakel {

OpenedPhotos sortOpenedPhotos(const QStringList& arguments, const QString& currentFolder, bool windowTaken)
{
    // A file named twice (a.jpg ./a.jpg) is one photo; the argument keeps
    // its own spelling, which is what the window opens.
    QSet<QString> seen;
    QStringList photos;
    const QDir here(currentFolder);
    for (const QString& argument : arguments) {
        if (argument.isEmpty())
            continue;
        // Only the text of the path is compared: in /p, a.jpg and ./a.jpg both become /p/a.jpg,
        // but a link to the same file counts as another photo.
        const QString place = QDir::cleanPath(here.absoluteFilePath(argument));
        if (seen.contains(place))
            continue;
        seen.insert(place);
        photos << argument;
    }
    OpenedPhotos opened;
    if (!windowTaken && !photos.isEmpty())
        opened.window = photos.first();
    // The list includes the window's own photo: a.jpg and b.jpg give window a.jpg and both in
    // `many`. One photo alone leaves `many` empty, unless the window is taken.
    if (photos.size() > 1 || (windowTaken && !photos.isEmpty()))
        opened.many = photos;
    return opened;
}

QString drawManyQuestion(int count)
{
    if (count == 2)
        return QCoreApplication::translate("OpenedPhotos", "Draw both photos?");
    return QCoreApplication::translate("OpenedPhotos", "Draw all %n photos?", nullptr, count);
}

QString drawManyDetails(int count, const QString& shownName)
{
    // An empty name stands for restored work in the window.
    if (shownName.isEmpty())
        return QCoreApplication::translate(
                   "OpenedPhotos",
                   "The window shows the work you restored. Draw Many Photos can draw the %n photos you opened "
                   "into a folder of your choice, with the window's settings.",
                   nullptr, count);
    // `translate` fills in %n before `arg` inserts the name, so a file name containing %n stays as
    // it is.
    return QCoreApplication::translate(
               "OpenedPhotos",
               "The window shows one photo at a time, and “%1” is open. Draw Many Photos can draw all %n "
               "photos you opened into a folder of your choice, with the window's settings.",
               nullptr, count)
        .arg(shownName);
}

} // namespace strakel
