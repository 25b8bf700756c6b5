/*
 * Reads a picture string once, in the constructor, and then lets the resulting kind, width, places
 * and flags steer all formatting and parsing. The constructor sets the kind last, so an early
 * return on a malformed picture leaves it Invalid. The three format overloads branch on the kind
 * and meet in formatNumber, formatDate and formatPage. In the other direction parseWhole builds on
 * parseNumber, which measures an entry with the same numberText that formatNumber uses, so a
 * number is accepted only if it could also be shown.
 */
#include "common/picture.h"

#include "common/daynumber.h"
#include "common/text.h"

#include <QDate>

namespace scorewell {

namespace {

// Reads a run of digits at `pos` as a count of at most `limit`; nullopt when
// there are none or it is larger.
std::optional<int> readCount(QStringView s, qsizetype& pos, int limit = 1000) {
    int n = 0;
    const qsizetype start = pos;
    while (pos < s.size() && s[pos] >= u'0' && s[pos] <= u'9') {
        n = n * 10 + (s[pos].unicode() - u'0');
        if (n > limit) return std::nullopt;
        ++pos;
    }
    if (pos == start) return std::nullopt;
    return n;
}

// The digits must fill the whole text: "7a" and an empty text give nullopt.
std::optional<int> readNumber(QStringView s) {
    qsizetype pos = 0;
    const auto n = readCount(s, pos, 999'999'999);
    if (!n || pos != s.size()) return std::nullopt;
    return n;
}

} // namespace

Picture::Picture(QStringView picture) {
    if (picture.isEmpty()) return;
    const QChar letter = picture[0].toLower();
    qsizetype pos = 1;
    if (letter == u's') {
        const auto width = readCount(picture, pos);
        if (!width || *width == 0 || pos != picture.size()) return;
        m_width = *width;
        m_kind = Kind::Text;
        return;
    }
    if (letter == u'n') {
        // The flags may come in any order and be repeated; the first other character must begin
        // the width.
        while (pos < picture.size()) {
            const QChar c = picture[pos];
            if (c == u'$')
                m_money = true;
            else if (c == u'-')
                m_signed = true;
            else if (c != u'_')
                break;
            ++pos;
        }
        const auto width = readCount(picture, pos);
        if (!width || *width == 0) return;
        if (pos < picture.size() && picture[pos] == u'.') {
            ++pos;
            const auto places = readCount(picture, pos);
            // The places must be fewer than the width: "n5.2" passes, "n2.2" stays Invalid.
            if (!places || *places >= *width || *places > Decimal::maxPlaces) return;
            m_places = *places;
        }
        if (pos < picture.size() && picture[pos].toLower() == u'b') {
            m_blankWhenZero = true;
            ++pos;
        }
        // Anything left over after the optional B makes the picture Invalid.
        if (pos != picture.size()) return;
        m_width = *width;
        m_kind = Kind::Number;
        return;
    }
    if (letter == u'd') {
        const QStringView rest = picture.mid(1);
        if (rest != u"1" && rest != u"01") return;
        m_zeroPadded = rest.size() == 2;
        m_width = 8;
        m_kind = Kind::Date;
        return;
    }
    if (letter == u'p') {
        if (picture.size() < 3 || picture.back().toLower() != u'p') return;
        // Takes off the enclosing letters: "pPage <<<#p" leaves "Page <<<#", nine positions wide.
        // The size test above ensures that something stands between them.
        m_pattern = picture.mid(1, picture.size() - 2).toString();
        if (!m_pattern.contains(u'<') && !m_pattern.contains(u'#')) return;
        m_width = static_cast<int>(m_pattern.size());
        m_kind = Kind::Page;
    }
}

QString Picture::format(const QString& text) const {
    switch (m_kind) {
    case Kind::Text:
        return text.left(m_width);
    case Kind::Number: {
        const QString t = text.trimmed();
        // Blank text counts as zero, so it shows as "0.00" with two places, or as nothing when the
        // picture has B.
        if (t.isEmpty()) return formatNumber(Decimal());
        const auto d = Decimal::parse(t);
        return d ? formatNumber(*d) : overflow();
    }
    case Kind::Date: {
        const auto dayNumber = DayNumber::fromText(text);
        return dayNumber ? formatDate(*dayNumber) : QString();
    }
    case Kind::Page: {
        const auto page = readNumber(QStringView(text).trimmed());
        return page ? formatPage(*page) : overflow();
    }
    case Kind::Invalid:
        break;
    }
    return {};
}

QString Picture::format(long long value) const {
    switch (m_kind) {
    case Kind::Text:
        return QString::number(value).left(m_width);
    case Kind::Number:
        return formatNumber(Decimal(value));
    case Kind::Date:
        return formatDate(value);
    case Kind::Page:
        return formatPage(value);
    case Kind::Invalid:
        break;
    }
    return {};
}

QString Picture::format(const Decimal& value) const {
    switch (m_kind) {
    case Kind::Text:
        return value.toString().left(m_width);
    case Kind::Number:
        return formatNumber(value);
    case Kind::Date:
    case Kind::Page:
        // The fraction is cut, not rounded, before the value is used as a day or page number: 5.9
        // becomes 5.
        return format(value.truncated());
    case Kind::Invalid:
        break;
    }
    return {};
}

// Expects a value already rounded to the picture's places. The minus is taken off first and put
// back last, so that "$" lands between it and the digits: -12 with two places goes "12.00",
// "$12.00", "-$12.00".
QString Picture::numberText(const Decimal& rounded) const {
    QString text = (rounded.isNegative() ? -rounded : rounded).toString(m_places);
    if (m_money) text.prepend(u'$');
    if (rounded.isNegative()) text.prepend(u'-');
    return text;
}

QString Picture::formatNumber(const Decimal& value) const {
    // Rounding comes before the zero test, so 0.004 with two places is blank under B, and -0.004
    // shows no minus.
    const Decimal r = value.rounded(m_places);
    if (r.isZero() && m_blankWhenZero) return {};
    const QString text = numberText(r);
    // Sign, currency sign and point all count toward the width: 1234.5 in "n$6.2" is "$1234.50",
    // eight characters, and shows as "######".
    return text.size() > m_width ? overflow() : text;
}

QString Picture::formatDate(long long dayNumber) const {
    // The upper bound keeps the cast to 32 bits below from changing the value.
    if (dayNumber <= 0 || dayNumber > std::numeric_limits<std::int32_t>::max()) return {};
    const QDate date = DayNumber::toDate(static_cast<std::int32_t>(dayNumber));
    // A field width of 0 adds no padding, so 7 March 2025 is "3/7/25" for d1 and "03/07/25" for
    // d01. The year has two digits in both.
    const int fieldWidth = m_zeroPadded ? 2 : 0;
    return QStringLiteral("%1/%2/%3")
        .arg(date.month(), fieldWidth, 10, QLatin1Char('0'))
        .arg(date.day(), fieldWidth, 10, QLatin1Char('0'))
        .arg(date.year() % 100, 2, 10, QLatin1Char('0'));
}

QString Picture::formatPage(long long page) const {
    // `slots` is the most digits that fit, `shown` the fewest displayed. With "<<##", 7 becomes
    // "07", 123 stays "123" and 12345 overflows.
    const auto slots = static_cast<int>(m_pattern.count(u'<') + m_pattern.count(u'#'));
    const auto shown = static_cast<int>(m_pattern.count(u'#'));
    QString digits = QString::number(page);
    if (page < 0 || digits.size() > slots) return overflow();
    if (digits.size() < shown) digits = digits.rightJustified(shown, u'0');
    // The digits take the place of the whole run of digit positions.
    QString text;
    bool placed = false;
    for (const QChar c : m_pattern) {
        if (c == u'<' || c == u'#') {
            // The digits go in at the first position, and the other positions add nothing: "Page
            // <<<#" with 12 gives "Page 12".
            if (!placed) text += digits;
            placed = true;
        } else {
            text += c;
        }
    }
    return text;
}

std::optional<QString> Picture::parseText(QStringView input) const {
    if (m_kind != Kind::Text) return std::nullopt;
    // Trimming comes before the width test, so trailing blanks never make an entry too long.
    // Leading blanks stay and count.
    QString text = Text::trimRight(input.toString());
    if (text.size() > m_width) return std::nullopt;
    return text;
}

std::optional<Decimal> Picture::parseNumber(QStringView input) const {
    if (m_kind != Kind::Number) return std::nullopt;
    QStringView s = input.trimmed();
    if (s.isEmpty()) return Decimal();
    bool negative = false;
    bool currency = false;
    // Sign and currency sign in either order, each at most once.
    for (int i = 0; i < 2 && !s.isEmpty(); ++i) {
        if (s.front() == u'-' && !negative) {
            negative = true;
            s = s.mid(1);
        } else if (s.front() == u'$' && !currency) {
            currency = true;
            s = s.mid(1);
        }
    }
    if ((negative && !m_signed) || (currency && !m_money)) return std::nullopt;
    // A second minus is still in front here and must be refused, since Decimal::parse takes a
    // minus itself and "--5" would end up as 5.
    if (s.isEmpty() || s.front() == u'+' || s.front() == u'-') return std::nullopt;
    const auto value = Decimal::parse(s);
    // Excess decimals are refused, not rounded away: "1.234" fails with two places.
    if (!value || value->places() > m_places) return std::nullopt;
    const Decimal signedValue = (negative ? -*value : *value).rounded(m_places);
    // Measures the text as it would be displayed, including a "$" that was not typed: in "n$8.2",
    // "1234.5" fits as "$1234.50", but "12345" needs nine characters and is refused.
    if (numberText(signedValue).size() > m_width) return std::nullopt;
    return signedValue;
}

std::optional<long long> Picture::parseWhole(QStringView input, Fractions fractions, long long min,
                                             long long max) const {
    const auto value = parseNumber(input);
    if (!value) return std::nullopt;
    // A long long holds every 18-digit number, so the conversion below cannot overflow.
    if (!value->fits(18, 0)) return std::nullopt;
    const long long whole =
        fractions == Fractions::Round ? value->rounded(0).truncated() : value->truncated();
    // The range applies to the converted value: with a maximum of 9, "9.6" passes when truncated
    // to 9 and fails when rounded to 10.
    if (whole < min || whole > max) return std::nullopt;
    return whole;
}

std::optional<std::int32_t> Picture::parseDate(QStringView input, int currentYear) const {
    if (m_kind != Kind::Date) return std::nullopt;
    const QStringView s = input.trimmed();
    // Day 0 is a valid "no date" answer; nullopt is kept for entries that cannot be read.
    if (s.isEmpty()) return 0;
    // yyyy-mm-dd, or month/day/year.
    const bool international = s.contains(u'-');
    const auto parts = s.split(international ? u'-' : u'/');
    if (parts.size() != 3) return std::nullopt;
    const QStringView yearText = international ? parts[0] : parts[2];
    const QStringView monthText = international ? parts[1] : parts[0];
    const QStringView dayText = international ? parts[2] : parts[1];
    const auto month = readNumber(monthText);
    const auto day = readNumber(dayText);
    auto year = readNumber(yearText);
    if (!month || !day || !year || monthText.size() > 2 || dayText.size() > 2) return std::nullopt;
    if (international && yearText.size() != 4) return std::nullopt;
    if (yearText.size() == 2) {
        const int lowest = currentYear - 80;
        // Finds the one year from `lowest` to `lowest` + 99 that ends in the two digits. For 44 in
        // 2025, `lowest` is 1945 and 44 - 1945 is -1901, whose remainder is -1; adding 100 makes
        // it 99, giving 2044. Without that addition the negative remainder would land before
        // `lowest`.
        year = lowest + ((*year - lowest) % 100 + 100) % 100;
    } else if (yearText.size() != 4) {
        return std::nullopt;
    }
    const auto dayNumber = DayNumber::fromYmd(*year, *month, *day);
    if (!dayNumber || *dayNumber < DayNumber::firstFiveDigit || *dayNumber > DayNumber::lastFiveDigit)
        return std::nullopt;
    return dayNumber;
}

} // namespace scorewell
