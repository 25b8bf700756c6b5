/*
 * Writes Qt values to a standard stream as short readable text. Text of each kind goes through
 * UTF-8 into one quoting helper, while points, sizes and rectangles are written as plain numbers.
 */
#include "qtprinters.h"

#include <ostream>

namespace {

// Quoted as a C string is, so blanks at the ends and control characters show.
void printQuoted(const QByteArray& utf8, std::ostream& out) {
    out << '"';
    for (const char c : utf8) {
        switch (c) {
        case '"':
            out << "\\\"";
            break;
        case '\\':
            out << "\\\\";
            break;
        case '\n':
            out << "\\n";
            break;
        case '\r':
            out << "\\r";
            break;
        case '\t':
            out << "\\t";
            break;
        default:
            // The cast matters where char is signed: a UTF-8 byte from 0x80 up would be negative
            // there and be escaped too, so accented letters would turn into hex. Byte 0x01 comes
            // out as \x01.
            if (static_cast<unsigned char>(c) < 0x20) {
                static const char hex[] = "0123456789abcdef";
                out << "\\x" << hex[(c >> 4) & 0xf] << hex[c & 0xf];
            } else {
                out << c;
            }
        }
    }
    out << '"';
}

} // namespace

void PrintTo(const QString& text, std::ostream* out) {
    // Null and empty strings both convert to no bytes, so only this prefix tells them apart.
    if (text.isNull()) *out << "null ";
    printQuoted(text.toUtf8(), *out);
}

void PrintTo(QStringView text, std::ostream* out) {
    printQuoted(text.toUtf8(), *out);
}

void PrintTo(QLatin1String text, std::ostream* out) {
    printQuoted(QString(text).toUtf8(), *out);
}

void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << "bytes ";
    printQuoted(bytes, *out);
}

// The switch to hex sticks to the stream, so std::dec has to follow or later numbers would print
// in hex. The letter A gives U+41 "A".
void PrintTo(QChar c, std::ostream* out) {
    *out << "U+" << std::hex << static_cast<unsigned>(c.unicode()) << std::dec << ' ';
    printQuoted(QString(c).toUtf8(), *out);
}

void PrintTo(const QPoint& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}

void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << 'x' << size.height();
}

void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height();
}
