#pragma once

#include "common/text.h"

#include <QString>

namespace scorewell {

// Text of a fixed-width field. It is held trimmed of trailing blanks and cut
// to its width in whole characters on assignment; comparisons ignore trailing blanks, exactly as
// blank-padded fixed strings compare.
template <int Width> class FixedText {
public:
    static constexpr int width = Width;

    FixedText() = default;
    FixedText(const QString& text) { assign(text); }
    FixedText(const char* text) { assign(QString::fromUtf8(text)); }

    FixedText& operator=(const QString& text) {
        assign(text);
        return *this;
    }

    const QString& str() const { return m_text; }
    operator const QString&() const { return m_text; }
    bool isBlank() const { return m_text.isEmpty(); }
    void clear() { m_text.clear(); }

    friend bool operator==(const FixedText& a, const FixedText& b) { return a.m_text == b.m_text; }
    friend bool operator==(const FixedText& a, const QString& b) { return a.m_text == trimRight(b); }
    friend auto operator<=>(const FixedText& a, const FixedText& b) {
        const int c = QString::compare(a.m_text, b.m_text);
        return c <=> 0;
    }

    static QString trimRight(const QString& text) { return Text::trimRight(text); }

private:
    void assign(const QString& text) { m_text = trimRight(Text::leftChars(text, Width)); }

    QString m_text;
};

} // namespace scorewell
