#pragma once

#include "common/decimal.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <limits>
#include <optional>

namespace scorewell {

// A display picture: how a value is shown in a window or report, and what a
// person may type into an entry field that carries it.
//
// Picture strings (letters in either case mean the same):
//   sN          text, at most N characters
//   nN          whole number in up to N positions, no sign
//   n-N         whole number in N positions, leading minus when negative
//   n-N.P       number with P decimals, leading minus when negative
//   n_N.P       number with P decimals; the underscore means nothing more
//   n$N.PB      money: currency sign "$", P decimals; B = blank when zero
//   n$-N[.P]    money with a leading minus when negative ("-$12.00")
//   d1          date m/d/yy          d01   date mm/dd/yy
//   p<text>p    page number: '<' is a digit position whose leading zero is
//               suppressed, '#' one that is always shown, anything else is
//               literal ("pPage <<<#p" shows "Page 7")
//
// Rendering rules, the same everywhere:
//   - No thousands grouping, in any picture; input with a comma is rejected.
//   - Formatted text is never padded: alignment belongs to the window or
//     report, which can use width().
//   - Decimals are rounded half away from zero to the picture's places.
//   - A value wider than its picture shows as width() '#' characters.
//   - A negative value in a picture without '-' still shows its minus sign
//     (a sign is never dropped); if that makes it too wide, it shows '#'.
//     The '-' only decides whether a minus may be typed.
//   - The money sign comes after the minus sign.
//   - Day number 0 or less (no date) shows blank in a date picture.
//
// Entry rules (parse*):
//   - Leading and trailing blanks are ignored; a blank entry is 0 in number
//     pictures and "no date" (day 0) in date pictures.
//   - A number takes an optional '$' (money pictures only), an optional
//     '-' (signed pictures only; before or after the '$') and digits with an
//     optional point. More decimals than the picture shows are rejected,
//     as is a value whose display would not fit the picture's width.
//   - parseWhole, for a whole-number field behind a picture with decimals
//     (a fee held in whole units), cuts the fraction by default as storing
//     into a whole number does; Fractions::Round rounds half away from zero.
//   - Dates are m/d/yy, m/d/yyyy or yyyy-mm-dd (leading zeros optional;
//     the year of the last form always has four digits). A two-digit
//     year is the year ending in those digits within the hundred years from
//     80 years before to 19 years after the current year (in 2025: 45 is
//     1945, 44 is 2044). Only dates whose day numbers have five digits
//     (15 May 1828 to 11 October 2074) are accepted, because stored dates
//     are ordered by the text of their day numbers.
class Picture {
public:
    enum class Kind { Invalid, Text, Number, Date, Page };
    // How a value with decimals becomes a whole number.
    enum class Fractions { Truncate, Round };

    // Reads a picture string; an unknown form gives kind() Invalid, which
    // formats nothing and accepts nothing.
    explicit Picture(QStringView picture);

    Kind kind() const { return m_kind; }
    bool isValid() const { return m_kind != Kind::Invalid; }
    // Number of character positions the picture shows at most.
    int width() const { return m_width; }
    // Decimals shown by a number picture.
    int places() const { return m_places; }
    // Whether a minus sign may be typed.
    bool isSigned() const { return m_signed; }
    bool isMoney() const { return m_money; }
    bool blankWhenZero() const { return m_blankWhenZero; }

    // Text pictures cut the text; number pictures show the number; date
    // pictures read the text as the digits of a day number (a date field's
    // stored form); page pictures read it as the page number.
    QString format(const QString& text) const;
    // Number pictures show the number; date pictures take a day number; page
    // pictures a page number; text pictures its digits.
    QString format(long long value) const;
    QString format(const Decimal& value) const;

    // Text typed into a text picture, trailing blanks removed; nullopt when longer than width().
    std::optional<QString> parseText(QStringView input) const;
    // Number typed into a number picture, at the picture's places.
    std::optional<Decimal> parseNumber(QStringView input) const;
    // Number typed into a number picture for a whole-number field of range min..max.
    std::optional<long long> parseWhole(QStringView input, Fractions fractions = Fractions::Truncate,
                                        long long min = std::numeric_limits<long long>::min(),
                                        long long max = std::numeric_limits<long long>::max()) const;
    // Date typed into a date picture, as a day number (0 for a blank entry);
    // `currentYear` (from the clock: DayNumber::toDate(clock.today()).year())
    // places two-digit years.
    std::optional<std::int32_t> parseDate(QStringView input, int currentYear) const;

private:
    QString overflow() const { return QString(m_width, u'#'); }
    QString numberText(const Decimal& rounded) const;
    QString formatNumber(const Decimal& value) const;
    QString formatDate(long long dayNumber) const;
    QString formatPage(long long page) const;

    Kind m_kind = Kind::Invalid;
    int m_width = 0;
    int m_places = 0;
    bool m_signed = false;
    bool m_money = false;
    bool m_blankWhenZero = false;
    bool m_zeroPadded = false;
    QString m_pattern;
};

} // namespace scorewell
