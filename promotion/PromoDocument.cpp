/*
 * Turns bytes and attribute texts from the promotion server into checked values. parseDocument
 * tests size and document type first, then well-formedness, and only then builds the pugixml tree
 * that firstMatch and textContent read. The number and truth readers take null for a missing
 * attribute and answer 0 or false instead of reporting an error. parseWebUrl filters the raw
 * characters and leaves scheme and host to isWebUrl.
 */
#include "promotion/PromoDocument.h"

#include <QXmlStreamReader>

#include <limits>

namespace strakel::promo {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Skips one sign at most: for "+-5" it stops at the minus, where readInteger finds no digit and
// gives 0.
const char* skipSpaceAndSign(const char* p, bool* negative)
{
    while (isSpace(*p))
        ++p;
    *negative = *p == '-';
    if (*p == '+' || *p == '-')
        ++p;
    return p;
}

bool isLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
}

// Why `data` is not well-formed XML, or an empty string when it is. pugixml
// reads much that is not XML (several top-level elements, text outside the
// root, a bare '&', undefined entities, repeated attributes), so Qt's stream
// reader, which checks well-formedness and walks without recursion, vets the
// bytes first.
QString wellFormednessError(const QByteArray& data)
{
    QXmlStreamReader reader(data);
    // The tokens themselves are discarded. An error also makes atEnd true, so the loop stops at
    // the first one.
    while (!reader.atEnd())
        reader.readNext();
    if (!reader.hasError())
        return {};
    return QStringLiteral("line %1, column %2: %3")
        .arg(reader.lineNumber())
        .arg(reader.columnNumber())
        .arg(reader.errorString());
}

} // namespace

bool parseDocument(pugi::xml_document& doc, const QByteArray& data, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (data.size() > kMaxDocumentBytes)
        return fail(
            QStringLiteral("document of %1 bytes is over the %2-byte limit").arg(data.size()).arg(kMaxDocumentBytes));
    if (data.contains("<!DOCTYPE") || data.contains("<!doctype"))
        return fail(QStringLiteral("document declares a document type"));
    if (const QString why = wellFormednessError(data); !why.isEmpty())
        return fail(QStringLiteral("not well-formed XML at %1").arg(why));
    const pugi::xml_parse_result result = doc.load_buffer(data.constData(), size_t(data.size()));
    if (!result)
        return fail(QStringLiteral("not well-formed XML at byte %1: %2")
                        .arg(qlonglong(result.offset))
                        .arg(QLatin1String(result.description())));
    return true;
}

pugi::xml_node firstMatch(const pugi::xml_document& doc, const char* path) { return doc.select_node(path).node(); }

bool readBool(const char* text)
{
    if (!text)
        return false;
    bool negative = false;
    const char* p = skipSpaceAndSign(text, &negative);
    // The sign has no effect on the answer: "-1" and "007" are true, while "0", "000" and "no" are
    // false.
    while (*p == '0')
        ++p;
    return *p == 'Y' || *p == 'y' || *p == 'T' || *p == 't' || (*p >= '1' && *p <= '9');
}

qint64 readInteger(const char* text)
{
    if (!text)
        return 0;
    bool negative = false;
    const char* p = skipSpaceAndSign(text, &negative);
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    bool saturated = false;
    for (; *p >= '0' && *p <= '9'; ++p) {
        const int digit = *p - '0';
        // Tested before multiplying, so the sum cannot overflow. With value at 922337203685477580,
        // a digit 7 still fits and gives the maximum, while an 8 saturates. Once saturated, the
        // remaining digits are only skipped.
        if (!saturated && value > (max - digit) / 10)
            saturated = true;
        if (!saturated)
            value = value * 10 + digit;
    }
    if (saturated)
        return negative ? std::numeric_limits<qint64>::min() : max;
    return negative ? -value : value;
}

// Clamps instead of cutting off high bits: "3000000000" becomes 2147483647, not a negative number.
int readInt32(const char* text)
{
    const qint64 v = readInteger(text);
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(v);
}

QString textContent(pugi::xml_node node)
{
    // Iterative walk: a hostile document may nest far deeper than the stack.
    QString text;
    bool any = false;
    pugi::xml_node current = node.first_child();
    while (current && current != node) {
        if (current.type() == pugi::node_pcdata || current.type() == pugi::node_cdata) {
            text += QString::fromUtf8(current.value());
            any = true;
        }
        if (current.first_child()) {
            current = current.first_child();
            continue;
        }
        // After a leaf, climbs to the nearest ancestor that has a next sibling. Stopping at node
        // keeps the walk from running on into node's own siblings.
        while (current != node && !current.next_sibling())
            current = current.parent();
        if (current != node)
            current = current.next_sibling();
    }
    // The null string lets loadConfigFromUrl tell an element without any text from one that has
    // some.
    return any ? text : QString();
}

QString trimLineBreaks(const QString& text)
{
    if (text.isNull())
        return text;
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isLineBreak(text.at(begin)))
        ++begin;
    while (end > begin && isLineBreak(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

QUrl parseWebUrl(const QString& text)
{
    if (text.isEmpty())
        return {};
    for (QChar c : text) {
        // One such character anywhere rejects the whole text, a trailing line break included. A
        // caller that tolerates line breaks at the ends must call trimLineBreaks first.
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return {};
    }
    const QUrl url(text, QUrl::StrictMode);
    return isWebUrl(url) ? url : QUrl();
}

bool isWebUrl(const QUrl& url)
{
    const QString scheme = url.scheme();
    // QUrl keeps schemes in lower case, so plain comparison is enough. A relative address has an
    // empty scheme and fails here.
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

} // namespace strakel::promo
