#pragma once

#include <QString>
#include <QStringView>

#include <compare>
#include <cstdint>
#include <optional>

namespace scorewell {

// A signed fixed-point decimal number: an integer mantissa and a count of
// places after the point (0 to 31).
//
// Arithmetic follows the program's number rules:
//  - sums, differences and products are exact;
//  - a quotient is carried to 31 decimal places (truncated there);
//  - division by zero yields 0 without an error;
//  - rounded(p) rounds half away from zero (1.775 -> 1.78, -1.775 -> -1.78),
//    which is what storing into a decimal variable of p places does;
//  - truncated() cuts toward zero, which is what storing into a whole-number
//    variable does.
// The mantissa is 128 bits wide, which holds 38 significant digits. Where a
// result needs more, decimals give way first; a whole part beyond 38 digits
// gives 0.
class Decimal {
public:
    static constexpr int maxPlaces = 31;

    constexpr Decimal() = default;
    constexpr Decimal(long long whole) : m_mantissa(whole), m_places(0) {}

    // From mantissa and places: fromMantissa(1775, 3) is 1.775. Inline, as
    // every result of the arithmetic is made by it.
    static Decimal fromMantissa(__int128 mantissa, int places) {
        if (places >= 0 && places <= maxPlaces) [[likely]]
            return Decimal(mantissa, places);
        return fromMantissaOutOfRange(mantissa, places);
    }
    // Parses "-12.345", "7", ".5"; nullopt for anything else.
    static std::optional<Decimal> parse(QStringView text);

    __int128 mantissa() const { return m_mantissa; }
    int places() const { return m_places; }

    Decimal operator+(const Decimal& o) const;
    Decimal operator-(const Decimal& o) const;
    Decimal operator*(const Decimal& o) const;
    Decimal operator/(const Decimal& o) const;
    Decimal operator-() const;
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    Decimal& operator-=(const Decimal& o) { return *this = *this - o; }

    Decimal rounded(int places) const;
    long long truncated() const;
    bool isZero() const { return m_mantissa == 0; }
    bool isNegative() const { return m_mantissa < 0; }

    // True when the value, rounded to `places`, has at most `digits` digits
    // in all (a DECIMAL field of 2b-1 digits with p places).
    bool fits(int digits, int places) const;

    // Fixed notation with exactly `places` decimals after rounding, leading
    // minus when negative, no grouping: toString(2) of 1.775 is "1.78".
    QString toString(int places) const;
    // Shortest exact form: "1.775", "-2", "0.5".
    QString toString() const;
    double toDouble() const;

    friend bool operator==(const Decimal& a, const Decimal& b);
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

private:
    constexpr Decimal(__int128 mantissa, int places) : m_mantissa(mantissa), m_places(places) {}
    // Places below 0 or beyond maxPlaces.
    static Decimal fromMantissaOutOfRange(__int128 mantissa, int places);

    __int128 m_mantissa = 0;
    int m_places = 0;
};

} // namespace scorewell
