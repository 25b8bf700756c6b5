#pragma once

#include <QString>

namespace scorewell {

// Helpers for blank-padded text: stored texts drop their trailing blanks,
// and comparisons ignore them.
struct Text {
    // The text without trailing blanks.
    static QString trimRight(const QString& text);
    // The text without leading blanks.
    static QString trimLeft(const QString& text);
    // The first n characters of the text, a character being a whole code
    // point: a character outside the basic plane is never cut in half.
    static QString leftChars(const QString& text, int n);
    // The number of characters (code points) of the text.
    static int charCount(const QString& text);
    // The first n characters after leading blanks are removed, trailing blanks dropped.
    static QString firstChars(const QString& text, int n);
    // Equal when they differ only in trailing blanks.
    static bool equalPadded(const QString& a, const QString& b);
};

} // namespace scorewell
