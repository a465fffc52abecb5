#pragma once

// What the document's steps and its jobs share: their failure sentences
// (translated in the document's context).
// For controller/document/DocumentCore.cpp and controller/document/WorkingSet.cpp only.

#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>

#include <opencv2/core.hpp>

#include "controller/document/DrawingSize.h"
#include "controller/document/RasterImage.h"
#include "platform/ImageDecoder.h"
#include "platform/Status.h"

namespace strakel::document_steps {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(DocumentCore)
};

inline Status fail(const QString& message) { return Status::failure(message); }

// The image library's words, to end a sentence of ours (they end in a line break).
inline QString libraryText(const cv::Exception& e) { return QString::fromStdString(e.msg).trimmed(); }

inline QString tooSmallMessage(const QSize& source, int sizeTenths)
{
    const QSize cells = rasterSize(sketchSize(source, sizeTenths));
    return Text::tr("A %1 x %2 image at size %3 gives a %4 x %5 drawing, which has no pixels.")
        .arg(source.width())
        .arg(source.height())
        .arg(sizeTenths)
        .arg(cells.width())
        .arg(cells.height());
}

// A sentence with a working size and the size of the image it is made from
// in its next four places.
inline QString withSizes(const QString& sentence, const QSize& working, const QSize& source)
{
    return sentence.arg(working.width()).arg(working.height()).arg(source.width()).arg(source.height());
}

} // namespace strakel::document_steps
