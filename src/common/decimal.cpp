#include "common/decimal.h"

#include <algorithm>
#include <array>

namespace scorewell {

namespace {

using i128 = __int128;

constexpr int maxDigits = 38;

// 10^n for n in 0..38; 10^38 is the largest power of ten a signed 128-bit
// integer holds. A table, as every rounding and alignment looks one up.
constexpr std::array<i128, maxDigits + 1> Powers = [] {
    std::array<i128, maxDigits + 1> p{};
    p[0] = 1;
    for (int i = 1; i <= maxDigits; ++i)
        p[static_cast<std::size_t>(i)] = p[static_cast<std::size_t>(i - 1)] * 10;
    return p;
}();

constexpr i128 pow10(int n) {
    return Powers[static_cast<std::size_t>(n)];
}

// m * 10^n, or nullopt when that does not fit.
std::optional<i128> scaledUp(i128 m, int n) {
    if (n > maxDigits) return m == 0 ? std::optional<i128>(0) : std::nullopt;
    i128 r = 0;
    if (__builtin_mul_overflow(m, pow10(n), &r)) return std::nullopt;
    return r;
}

i128 magnitude(i128 m) {
    return m < 0 ? -m : m;
}

// Brings two values to a common number of places. When the finer one cannot
// be scaled up without overflow, the coarse one keeps its scale and the finer
// one is cut to match (only values near the 38-digit limit lose digits).
struct Aligned {
    i128 a;
    i128 b;
    int places;
};

Aligned align(i128 ma, int pa, i128 mb, int pb) {
    const bool aFiner = pa > pb;
    i128& fine = aFiner ? ma : mb;
    i128& coarse = aFiner ? mb : ma;
    int finePlaces = std::max(pa, pb);
    const int coarsePlaces = std::min(pa, pb);
    while (true) {
        if (const auto up = scaledUp(coarse, finePlaces - coarsePlaces)) {
            coarse = *up;
            break;
        }
        fine /= 10;
        --finePlaces;
    }
    return {ma, mb, finePlaces};
}

} // namespace

Decimal Decimal::fromMantissaOutOfRange(__int128 mantissa, int places) {
    if (places < 0) return Decimal(scaledUp(mantissa, -places).value_or(0), 0);
    while (places > maxPlaces) {
        mantissa /= 10;
        --places;
    }
    return Decimal(mantissa, places);
}

std::optional<Decimal> Decimal::parse(QStringView text) {
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    i128 mantissa = 0;
    int places = 0;
    int digits = 0;
    bool seenDigit = false;
    bool seenPoint = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (c < u'0' || c > u'9') return std::nullopt;
        seenDigit = true;
        if (digits > 0 || c != u'0') ++digits;
        if (seenPoint) ++places;
        if (digits > maxDigits || places > maxPlaces) return std::nullopt;
        mantissa = mantissa * 10 + (c.unicode() - u'0');
    }
    if (!seenDigit) return std::nullopt;
    return fromMantissa(negative ? -mantissa : mantissa, places);
}

Decimal Decimal::operator+(const Decimal& o) const {
    Aligned x = align(m_mantissa, m_places, o.m_mantissa, o.m_places);
    i128 sum = 0;
    while (__builtin_add_overflow(x.a, x.b, &sum)) {
        if (x.places == 0) return Decimal(); // beyond 38 digits: no meaningful result
        x.a /= 10;
        x.b /= 10;
        --x.places;
    }
    return fromMantissa(sum, x.places);
}

Decimal Decimal::operator-(const Decimal& o) const {
    return *this + (-o);
}

Decimal Decimal::operator-() const {
    return fromMantissa(-m_mantissa, m_places);
}

Decimal Decimal::operator*(const Decimal& o) const {
    Decimal a = *this;
    Decimal b = o;
    // Trailing zeros carry no value; dropping them keeps more products exact.
    for (Decimal* d : {&a, &b})
        while (d->m_places > 0 && d->m_mantissa % 10 == 0) {
            d->m_mantissa /= 10;
            --d->m_places;
        }
    while (true) {
        i128 product = 0;
        if (!__builtin_mul_overflow(a.m_mantissa, b.m_mantissa, &product))
            return fromMantissa(product, a.m_places + b.m_places);
        Decimal& finer = a.m_places >= b.m_places ? a : b;
        if (finer.m_places == 0) return Decimal(); // beyond 38 digits: no meaningful result
        finer.m_mantissa /= 10;
        --finer.m_places;
    }
}

Decimal Decimal::operator/(const Decimal& o) const {
    if (o.m_mantissa == 0) return Decimal();
    const Aligned x = align(m_mantissa, m_places, o.m_mantissa, o.m_places);
    if (x.b == 0) return Decimal();
    const bool negative = (x.a < 0) != (x.b < 0);
    const i128 num = magnitude(x.a);
    const i128 den = magnitude(x.b);
    i128 result = num / den;
    i128 rest = num % den;
    int places = 0;
    // Long division, one digit at a time, while the quotient still fits.
    while (places < maxPlaces && rest != 0) {
        i128 shifted = 0;
        if (__builtin_mul_overflow(result, 10, &shifted)) break;
        if (__builtin_mul_overflow(rest, 10, &rest)) break;
        const i128 digit = rest / den;
        rest %= den;
        result = shifted + digit;
        ++places;
    }
    return fromMantissa(negative ? -result : result, places);
}

Decimal Decimal::rounded(int places) const {
    places = std::clamp(places, 0, maxPlaces);
    if (places == m_places) return *this;
    if (places > m_places) {
        if (const auto up = scaledUp(m_mantissa, places - m_places)) return fromMantissa(*up, places);
        return *this;
    }
    const i128 divisor = pow10(m_places - places);
    i128 q = m_mantissa / divisor;
    const i128 r = m_mantissa % divisor;
    if (magnitude(r) * 2 >= divisor) q += m_mantissa < 0 ? -1 : 1;
    return fromMantissa(q, places);
}

long long Decimal::truncated() const {
    return static_cast<long long>(m_mantissa / pow10(m_places));
}

bool Decimal::fits(int digits, int places) const {
    const Decimal r = rounded(places);
    return digits >= 0 && digits <= maxDigits && magnitude(r.m_mantissa) < pow10(digits);
}

QString Decimal::toString(int places) const {
    const Decimal r = rounded(places);
    QString digits;
    i128 m = magnitude(r.m_mantissa);
    do {
        digits.prepend(QChar(u'0' + static_cast<char16_t>(m % 10)));
        m /= 10;
    } while (m != 0);
    if (r.m_places > 0) {
        if (digits.size() <= r.m_places) digits.prepend(QString(r.m_places - digits.size() + 1, u'0'));
        digits.insert(digits.size() - r.m_places, u'.');
    }
    if (r.m_mantissa < 0) digits.prepend(u'-');
    return digits;
}

QString Decimal::toString() const {
    Decimal d = *this;
    while (d.m_places > 0 && d.m_mantissa % 10 == 0) {
        d.m_mantissa /= 10;
        --d.m_places;
    }
    return d.toString(d.m_places);
}

double Decimal::toDouble() const {
    return static_cast<double>(m_mantissa) / static_cast<double>(pow10(m_places));
}

bool operator==(const Decimal& a, const Decimal& b) {
    return (a <=> b) == 0;
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    if (a.m_places == b.m_places)
        return a.m_mantissa <=> b.m_mantissa; // at one scale the mantissas order as the values
    // Mostly the one with fewer places fits at the other's scale.
    if (a.m_places < b.m_places) {
        if (const auto up = scaledUp(a.m_mantissa, b.m_places - a.m_places)) return *up <=> b.m_mantissa;
    } else if (const auto up = scaledUp(b.m_mantissa, a.m_places - b.m_places)) {
        return a.m_mantissa <=> *up;
    }
    // Else whole parts first, then the fractions at a common scale: neither
    // step can overflow, whatever the two scales are.
    const i128 wa = a.m_mantissa / pow10(a.m_places);
    const i128 wb = b.m_mantissa / pow10(b.m_places);
    if (wa != wb) return wa <=> wb;
    const int places = std::max(a.m_places, b.m_places);
    const i128 fa = (a.m_mantissa % pow10(a.m_places)) * pow10(places - a.m_places);
    const i128 fb = (b.m_mantissa % pow10(b.m_places)) * pow10(places - b.m_places);
    return fa <=> fb;
}

} // namespace scorewell
