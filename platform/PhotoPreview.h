#pragma once

#include <QString>
#include <QWidget>

class QFileDialog;
class QLabel;

namespace strakel {

// A picture of the photo chosen in a file dialog, with its pixel size, so
// that a photo can be told from its name's neighbours before it is opened.
// Decoding runs on a pool thread (a JPEG at a reduced scale); only the
// answer for the latest choice is shown.
class PhotoPreview : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSide = 220; // the longest side of the picture, in pixels

    explicit PhotoPreview(QWidget* parent = nullptr);

    // Shows `path`'s picture and pixel size once decoded; an empty path, a
    // folder or an undecodable file shows a line of text instead.
    void showPhoto(const QString& path);
    const QString& shownPath() const { return path_; }
    QString caption() const;
    bool showsPicture() const;

    // Puts a preview beside the file list of a widget-based dialog (a native
    // dialog has no room for one: nothing is added then).
    static PhotoPreview* attachTo(QFileDialog* dialog);

signals:
    // The picture (or the line of text) for shownPath() is on screen.
    void previewShown();

private:
    void showDecoded(const QString& path, const QImage& picture, const QSize& pixels, const QString& problem);

    QString path_;
    QLabel* picture_;
    QLabel* caption_;
};

} // namespace strakel
