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

QString Text::firstChars(const QString& text, int n) {
    return trimRight(trimLeft(text).left(n));
}

bool Text::equalPadded(const QString& a, const QString& b) {
    return trimRight(a) == trimRight(b);
}

} // namespace scorewell
