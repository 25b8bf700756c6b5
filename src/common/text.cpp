/*
 * Trims, cuts and compares texts so that trailing blanks do not matter, and counts characters by
 * code point, not by UTF-16 unit.
 */
#include "common/text.h"

namespace scorewell {

QString Text::trimRight(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

QString Text::trimLeft(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u' ')
        ++start;
    return text.mid(start);
}

QString Text::leftChars(const QString& text, int n) {
    // Characters never outnumber UTF-16 units, so such a text is already short enough.
    if (text.size() <= n) return text;
    qsizetype units = 0;
    for (int chars = 0; chars < n && units < text.size(); ++chars)
        units +=
            text.at(units).isHighSurrogate() && units + 1 < text.size() && text.at(units + 1).isLowSurrogate()
                ? 2
                : 1;
    return text.left(units);
}

int Text::charCount(const QString& text) {
    int chars = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++chars)
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
    return chars;
}

QString Text::firstChars(const QString& text, int n) {
    // Leading blanks go first so they use up none of the n; the cut can expose new trailing
    // blanks: "  ab cd" with 3 gives "ab".
    return trimRight(leftChars(trimLeft(text), n));
}

bool Text::equalPadded(const QString& a, const QString& b) {
    return trimRight(a) == trimRight(b);
}

} // namespace scorewell
