#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <pugixml.hpp>

// Reading the promotion server's documents. Remote documents are untrusted:
// the readers here never recurse over the tree and never throw.
namespace strakel::promo {

// Documents larger than this are refused before and after the transfer.
inline constexpr qsizetype kMaxDocumentBytes = 1024 * 1024;

// Parses `data` into `doc`. Refuses oversized documents, any document type
// declaration (the only way to smuggle entities in) and anything that is not
// well-formed XML, so what is parsed is plain elements, attributes and text
// under one root. On failure `error` says why.
bool parseDocument(pugi::xml_document& doc, const QByteArray& data, QString* error);

// The first node that `path` selects from the document node, or a null node.
pugi::xml_node firstMatch(const pugi::xml_document& doc, const char* path);

// The boolean reading of an attribute text: after leading white space, an
// optional sign and any zeros, true when it starts with Y, y, T, t or 1-9.
bool readBool(const char* text);

// Leading white space, an optional sign, decimal digits up to the first other
// character; no digits gives 0. Saturates instead of overflowing.
qint64 readInteger(const char* text);
int readInt32(const char* text);

// All text below `node` in document order; a null string when there is none.
QString textContent(pugi::xml_node node);

// Removes line-break characters (LF, VT, FF, CR, NEL, LS, PS) at both ends;
// spaces and tabs stay.
QString trimLineBreaks(const QString& text);

// `text` as an absolute http or https address, or an empty URL when it is not
// one exactly as written (no white space, no other scheme, no relative form).
QUrl parseWebUrl(const QString& text);

// Whether the address is one the promotion code may fetch or show.
bool isWebUrl(const QUrl& url);

} // namespace strakel::promo
