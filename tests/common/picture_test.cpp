/*
 * Checks how picture strings such as n-7.2, d01 or s30 are read, how values are shown through them
 * and how typed text is parsed back. The larger tests walk tables and build a fresh Picture for
 * each row, so no state passes from one row to the next. The two directions handle trouble
 * differently: a number too wide for its picture is shown as '#' signs, while typed text that does
 * not fit gives an empty optional. Dates travel as day numbers, with zero for no date. The last
 * test joins both directions.
 */
#include "common/daynumber.h"
#include "common/picture.h"

#include <gtest/gtest.h>

#include <optional>

namespace scorewell {
namespace {

QString q(const char* s) {
    return QString::fromUtf8(s);
}

// Takes the number as text so that a row such as 1.775 is that exact decimal. A binary double
// cannot hold it, and the rows that round a half would then depend on its error.
Decimal dec(const char* text) {
    return Decimal::parse(q(text)).value();
}

std::int32_t day(int y, int m, int d) {
    return DayNumber::fromYmd(y, m, d).value();
}

TEST(Picture, ReadsEveryPictureInUse) {
    // The case of the letters does not matter: n$9.2B and N$9.2b give equal rows. d1 and d01 also
    // agree in everything asked here; they differ in what format gives, 5/7/24 against 05/07/24.
    const struct {
        const char* picture;
        Picture::Kind kind;
        // Counts the characters shown, not the digits: sign, dollar sign and point take room too,
        // so n$9.2B is just filled by $99999.99. A date is 8 wide, as in 12/25/24, and the page
        // picture 9, five for "Page " and four for the number.
        int width;
        int places;
        // Comes from a minus sign in the picture. The underscore of n_5.1 takes the same place but
        // leaves the picture unsigned.
        bool isSigned;
        bool money;
        // Comes from a closing B or b. A B followed by anything else, as in n5B2, makes the
        // picture invalid instead.
        bool blank;
    } cases[] = {
        {"s30", Picture::Kind::Text, 30, 0, false, false, false},
        {"s37", Picture::Kind::Text, 37, 0, false, false, false},
        {"s40", Picture::Kind::Text, 40, 0, false, false, false},
        {"s50", Picture::Kind::Text, 50, 0, false, false, false},
        {"s55", Picture::Kind::Text, 55, 0, false, false, false},
        {"s80", Picture::Kind::Text, 80, 0, false, false, false},
        {"s100", Picture::Kind::Text, 100, 0, false, false, false},
        {"n1", Picture::Kind::Number, 1, 0, false, false, false},
        {"n6", Picture::Kind::Number, 6, 0, false, false, false},
        {"N2", Picture::Kind::Number, 2, 0, false, false, false},
        {"N3", Picture::Kind::Number, 3, 0, false, false, false},
        {"n-7", Picture::Kind::Number, 7, 0, true, false, false},
        {"n-13", Picture::Kind::Number, 13, 0, true, false, false},
        {"n-14", Picture::Kind::Number, 14, 0, true, false, false},
        {"n-5.1", Picture::Kind::Number, 5, 1, true, false, false},
        {"n-5.2", Picture::Kind::Number, 5, 2, true, false, false},
        {"n-7.2", Picture::Kind::Number, 7, 2, true, false, false},
        {"n-10.2", Picture::Kind::Number, 10, 2, true, false, false},
        {"N-10.2", Picture::Kind::Number, 10, 2, true, false, false},
        {"n_5.1", Picture::Kind::Number, 5, 1, false, false, false},
        {"N_5.2", Picture::Kind::Number, 5, 2, false, false, false},
        {"n$9.2B", Picture::Kind::Number, 9, 2, false, true, true},
        {"N$9.2b", Picture::Kind::Number, 9, 2, false, true, true},
        {"N$-6", Picture::Kind::Number, 6, 0, true, true, false},
        {"N$-14", Picture::Kind::Number, 14, 0, true, true, false},
        {"N$-14.2", Picture::Kind::Number, 14, 2, true, true, false},
        {"d1", Picture::Kind::Date, 8, 0, false, false, false},
        {"d01", Picture::Kind::Date, 8, 0, false, false, false},
        {"D01", Picture::Kind::Date, 8, 0, false, false, false},
        {"pPage <<<#p", Picture::Kind::Page, 9, 0, false, false, false},
    };
    for (const auto& c : cases) {
        const Picture p(q(c.picture));
        SCOPED_TRACE(c.picture);
        EXPECT_EQ(p.kind(), c.kind);
        EXPECT_EQ(p.width(), c.width);
        EXPECT_EQ(p.places(), c.places);
        EXPECT_EQ(p.isSigned(), c.isSigned);
        EXPECT_EQ(p.isMoney(), c.money);
        EXPECT_EQ(p.blankWhenZero(), c.blank);
    }
}

// Near misses matter most here: s0 has no width, n5.5 asks for as many places as it is wide, p<<<
// lacks the closing p and pPagep has no position for a digit.
TEST(Picture, UnknownFormsAreInvalidAndAcceptNothing) {
    for (const char* bad : {"", "x5", "s", "s0", "s3x", "n", "n-", "n5.5", "n5.", "n5.2X", "n5B2", "d", "d2",
                            "d001", "p<<<", "pPagep", "p"}) {
        const Picture p(q(bad));
        SCOPED_TRACE(bad);
        EXPECT_FALSE(p.isValid());
        // An invalid picture shows nothing at all. The '#' signs belong to valid pictures that are
        // given a value they cannot show.
        EXPECT_EQ(p.format(12), QString());
        EXPECT_FALSE(p.parseNumber(u"1").has_value());
        EXPECT_FALSE(p.parseText(u"1").has_value());
        EXPECT_FALSE(p.parseDate(u"1/1/24", 2025).has_value());
    }
}

// A value is rounded to the picture's places, halves away from zero, and measured afterwards. With
// n-5.1, -99.95 becomes -100.0, which needs six characters where five are allowed, so the whole
// field turns into '#'. Blank when zero also looks at the rounded value: 0.004 under n$9.2B is
// 0.00 and shows nothing.
TEST(Picture, FormatsNumbers) {
    const struct {
        const char* picture;
        const char* value;
        const char* shown;
    } cases[] = {
        {"n1", "7", "7"},
        {"n1", "10", "#"},
        {"n2", "0", "0"},
        {"N2", "99", "99"},
        {"n2", "100", "##"},
        {"n3", "255", "255"},
        {"n3", "-12", "-12"},  // a sign is never dropped ...
        {"N3", "-123", "###"}, // ... and a value too wide shows '#'
        {"n4", "287", "287"},
        {"n5", "99999", "99999"},
        {"n6", "123456", "123456"},
        {"n3", "12.6", "13"},
        {"n-7", "-42", "-42"},
        {"n-7", "9999999", "9999999"},
        {"n-7", "-9999999", "#######"},
        {"n-13", "1234567890123", "1234567890123"},
        {"n-14", "-1234567890123", "-1234567890123"},
        {"n-5.1", "-1.75", "-1.8"},
        {"n-5.1", "999.9", "999.9"},
        {"n-5.1", "-99.95", "#####"},
        {"n-5.2", "1.775", "1.78"},
        {"n-5.2", "-1.775", "-1.78"},
        {"n-5.2", "0", "0.00"},
        {"n-7.2", "1234.5", "1234.50"},
        {"n-7.2", "-1234.5", "#######"},
        {"n-10.2", "99999.99", "99999.99"},
        {"N-10.2", "3.67", "3.67"},
        {"n_5.1", "85.44", "85.4"},
        {"n_5.1", "0", "0.0"},
        {"N_5.2", "3.666", "3.67"},
        {"N_5.2", "100", "#####"},
        {"n$9.2B", "45", "$45.00"},
        {"n$9.2B", "0", ""},
        {"n$9.2B", "0.004", ""},
        {"N$9.2B", "32767", "$32767.00"},
        {"n$9.2B", "100000", "#########"},
        {"N$-6", "-45", "-$45"},
        {"N$-6", "12345", "$12345"},
        {"N$-6", "123456", "######"},
        {"N$-14", "1500", "$1500"},
        {"N$-14", "0", "$0"},
        {"N$-14.2", "1500", "$1500.00"},
        {"N$-14.2", "-3", "-$3.00"},
        {"N$-14.2", "0", "$0.00"},
    };
    for (const auto& c : cases) {
        const Picture p(q(c.picture));
        EXPECT_EQ(p.format(dec(c.value)), q(c.shown)) << c.picture << " " << c.value;
    }
    // Whole numbers and numeric text go the same way.
    EXPECT_EQ(Picture(u"n$9.2B").format(45), QStringLiteral("$45.00"));
    // Blanks around numeric text are dropped before it is read, so they do not count against the
    // width.
    EXPECT_EQ(Picture(u"n-7").format(QStringLiteral(" -42 ")), QStringLiteral("-42"));
    // Empty text counts as zero, but text that is no number fills the field with '#', so bad data
    // cannot be mistaken for a 0.
    EXPECT_EQ(Picture(u"n3").format(QString()), QStringLiteral("0"));
    EXPECT_EQ(Picture(u"n3").format(QStringLiteral("x")), QStringLiteral("###"));
}

TEST(Picture, FormatsTextDatesAndPages) {
    // Forty characters: longer than s30, which cuts it, and shorter than s55, which must return it
    // without padding.
    const QString longName = QStringLiteral("Pebble Creek Municipal Golf Course North");
    EXPECT_EQ(Picture(u"s30").format(longName), longName.left(30));
    EXPECT_EQ(Picture(u"s55").format(longName), longName);
    // A text picture cuts a number like any other text. 12345 becomes 123 here, where a number
    // picture of that width would show '#' signs.
    EXPECT_EQ(Picture(u"s3").format(12345), QStringLiteral("123"));
    EXPECT_EQ(Picture(u"s100").format(QString(120, u'x')).size(), 100);

    const struct {
        const char* picture;
        // Zero and negative day numbers count as no date and show as empty text.
        std::int32_t dayNumber;
        const char* shown;
    } dates[] = {
        {"d1", day(2024, 5, 7), "5/7/24"},
        {"d01", day(2024, 5, 7), "05/07/24"},
        {"D01", day(2024, 12, 25), "12/25/24"},
        {"d1", day(2000, 1, 1), "1/1/00"},
        {"d01", day(1999, 10, 3), "10/03/99"},
        {"d1", 0, ""},
        {"d01", -5, ""},
    };
    for (const auto& c : dates)
        EXPECT_EQ(Picture(q(c.picture)).format(c.dayNumber), q(c.shown)) << c.picture << " " << c.dayNumber;
    // A stored date is the text of its day number.
    EXPECT_EQ(Picture(u"D01").format(QStringLiteral("72746")), QStringLiteral("02/29/00"));
    EXPECT_EQ(Picture(u"d1").format(QString()), QString());
    // Unreadable text is blank under a date picture, unlike a number picture, which shows '#'
    // signs for it.
    EXPECT_EQ(Picture(u"d1").format(QStringLiteral("junk")), QString());

    // The three '<' and the '#' give four digit positions, and unused ones leave no gap: 7 gives
    // "Page 7". 10000 needs a fifth digit, so all nine characters, the word included, become '#'.
    const Picture page(u"pPage <<<#p");
    EXPECT_EQ(page.format(7), QStringLiteral("Page 7"));
    EXPECT_EQ(page.format(1234), QStringLiteral("Page 1234"));
    EXPECT_EQ(page.format(0), QStringLiteral("Page 0"));
    EXPECT_EQ(page.format(10000), QStringLiteral("#########"));
    EXPECT_EQ(page.format(-1), QStringLiteral("#########"));
}

// Typed text must have no more decimals than the picture and must fit its width once sign and
// dollar sign are counted: -$9999 fills N$-6, and -$99999 is one character too long. An unsigned
// picture refuses a minus sign here, although format still shows one.
TEST(Picture, ParsesNumbersThatFit) {
    const struct {
        const char* picture;
        const char* typed;
        std::optional<const char*> value; // nullopt: rejected
    } cases[] = {
        {"n2", "4", "4"},
        {"n2", " 12 ", "12"},
        {"n2", "", "0"},
        {"N2", "99", "99"},
        {"n2", "100", std::nullopt},
        {"n2", "-1", std::nullopt},
        {"n2", "1.5", std::nullopt},
        {"n2", "$4", std::nullopt},
        {"n2", "abc", std::nullopt},
        {"n3", "1,000", std::nullopt},
        {"n3", "+5", std::nullopt},
        {"n3", "255", "255"},
        {"n3", "1000", std::nullopt},
        {"n5", "07250", "7250"},
        {"n-7", "-42", "-42"},
        {"n-7", "-999999", "-999999"},
        {"n-7", "-9999999", std::nullopt},
        {"n-7", "9999999", "9999999"},
        {"n-7", "--3", std::nullopt},
        {"n-5.1", "-1.5", "-1.5"},
        {"n-5.1", "-1.55", std::nullopt},
        {"n-5.1", "999.9", "999.9"},
        {"n-5.1", "-999.9", std::nullopt},
        {"N_5.2", "3.67", "3.67"},
        {"N_5.2", "-1", std::nullopt},
        {"n$9.2B", "45", "45"},
        {"n$9.2B", "$45.00", "45"},
        {"n$9.2B", "45.5", "45.5"},
        {"n$9.2B", "-45", std::nullopt},
        {"n$9.2B", "$", std::nullopt},
        {"n$9.2B", "$$5", std::nullopt},
        {"n$9.2B", "99999.99", "99999.99"},
        {"n$9.2B", "100000", std::nullopt},
        {"n$9.2B", "45.123", std::nullopt},
        {"N$-14.2", "-$3", "-3"},
        {"N$-14.2", "$-3", "-3"},
        {"N$-6", "-$9999", "-9999"},
        {"N$-6", "-$99999", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parsed = Picture(q(c.picture)).parseNumber(q(c.typed));
        SCOPED_TRACE(std::string(c.picture) + " '" + c.typed + "'");
        // Must be an ASSERT: the lines below dereference the result, which is empty for a rejected
        // row. A failure therefore ends the test with the remaining rows unchecked.
        ASSERT_EQ(parsed.has_value(), c.value.has_value());
        if (c.value) {
            EXPECT_EQ(*parsed, dec(*c.value));
            // The scale is checked apart from the value. Typing 45 under n$9.2B must equal 45 and
            // still carry two places.
            EXPECT_EQ(parsed->places(), Picture(q(c.picture)).places());
        }
    }
    // A number picture takes no text and no date.
    EXPECT_FALSE(Picture(u"n3").parseText(u"12").has_value());
    EXPECT_FALSE(Picture(u"n3").parseDate(u"1/1/24", 2025).has_value());
}

// The text first has to pass as a number for the picture. It is then made whole, and the range is
// applied to the whole number.
TEST(Picture, ParsesMoneyIntoWholeNumbers) {
    const Picture fee(u"n$9.2B");
    constexpr long long shortMax = 32767;
    EXPECT_EQ(fee.parseWhole(u"45.50"), 45); // truncation is the default
    EXPECT_EQ(fee.parseWhole(u"45.99", Picture::Fractions::Truncate), 45);
    EXPECT_EQ(fee.parseWhole(u"45.50", Picture::Fractions::Round), 46);
    EXPECT_EQ(fee.parseWhole(u"45.49", Picture::Fractions::Round), 45);
    EXPECT_EQ(fee.parseWhole(u"", Picture::Fractions::Round, 0, shortMax), 0);
    EXPECT_EQ(fee.parseWhole(u"32767", Picture::Fractions::Round, 0, shortMax), 32767);
    // 40000 fits the picture, as $40000.00 is nine characters, so it is the upper limit that
    // refuses it.
    EXPECT_FALSE(fee.parseWhole(u"40000", Picture::Fractions::Round, 0, shortMax).has_value());
    // Rounding gives 32768, one above the limit. Truncating the same text gives 32767, which
    // passes on the next line; a range check made before the conversion would refuse both.
    EXPECT_FALSE(fee.parseWhole(u"32767.50", Picture::Fractions::Round, 0, shortMax).has_value());
    EXPECT_EQ(fee.parseWhole(u"32767.50", Picture::Fractions::Truncate, 0, shortMax), 32767);
    EXPECT_FALSE(Picture(u"n-7").parseWhole(u"-5", Picture::Fractions::Truncate, 0, 255).has_value());
    EXPECT_FALSE(fee.parseWhole(u"abc").has_value());
}

TEST(Picture, ParsesText) {
    const Picture name(u"s30");
    EXPECT_EQ(name.parseText(u"Oak Hills   "), QStringLiteral("Oak Hills"));
    // Leading blanks belong to the text and stay; blanks at the end are dropped.
    EXPECT_EQ(name.parseText(u"  Oak"), QStringLiteral("  Oak"));
    // Trailing blanks go before the length is measured, so 32 typed characters still fit a
    // 30-character field.
    EXPECT_EQ(name.parseText(QString(30, u'x') + QStringLiteral("  ")), QString(30, u'x'));
    // Typed text that is too long is refused, not cut as format does, so nothing the user typed is
    // lost unnoticed.
    EXPECT_FALSE(name.parseText(QString(31, u'x')).has_value());
    EXPECT_EQ(name.parseText(u""), QString());
}

// Slashed dates go month, day, year, with one or two digits for month and day and two or four for
// the year. The dashed form starts with a four-digit year. Separators cannot be mixed, and the day
// must exist in the calendar.
TEST(Picture, ParsesDates) {
    const struct {
        const char* picture;
        const char* typed;
        // Settles the century of a two-digit year. With 2025 the window runs from 1945 to 2044, so
        // 45 is 1945 and 44 is 2044; with 2060 it starts at 1980, so 10 is 2010. Passing the year
        // in keeps the rows independent of today's date.
        int currentYear;
        // Zero and nullopt differ: empty input is accepted as no date and gives 0, while a date
        // that cannot be read or lies outside the five-digit range gives nullopt.
        std::optional<std::int32_t> dayNumber;
    } cases[] = {
        {"d1", "5/7/24", 2025, day(2024, 5, 7)},
        {"d1", "05/07/2024", 2025, day(2024, 5, 7)},
        {"d01", " 5/7/24 ", 2025, day(2024, 5, 7)},
        {"D01", "12/25/24", 2025, day(2024, 12, 25)},
        {"d1", "5/7/45", 2025, day(1945, 5, 7)}, // 80 years back ...
        {"d1", "5/7/44", 2025, day(2044, 5, 7)}, // ... to 19 ahead
        {"d1", "1/1/00", 2025, day(2000, 1, 1)},
        {"d1", "1/1/99", 2025, day(1999, 1, 1)},
        {"d1", "6/1/10", 2060, day(2010, 6, 1)},
        {"d1", "6/1/79", 2060, std::nullopt}, // 2079: beyond five-digit day numbers
        {"d1", "2/29/2024", 2025, day(2024, 2, 29)},
        {"d1", "5/15/1828", 2025, DayNumber::firstFiveDigit},
        {"d1", "10/11/2074", 2025, DayNumber::lastFiveDigit},
        {"d1", "5/14/1828", 2025, std::nullopt},
        {"d1", "10/12/2074", 2025, std::nullopt},
        {"d1", "", 2025, 0},
        {"d1", "2/29/2023", 2025, std::nullopt},
        {"d1", "13/1/24", 2025, std::nullopt},
        {"d1", "0/1/24", 2025, std::nullopt},
        {"d1", "4/31/24", 2025, std::nullopt},
        {"d1", "5-7-24", 2025, std::nullopt},
        {"d1", "5/7", 2025, std::nullopt},
        {"d1", "5/7/124", 2025, std::nullopt},
        {"d1", "5/7/2", 2025, std::nullopt},
        {"d1", "005/7/24", 2025, std::nullopt},
        {"d1", "a/b/cc", 2025, std::nullopt},
        {"d1", "5/7/24/1", 2025, std::nullopt},
        // The international form, with a four-digit year only.
        {"d1", "2024-05-07", 2025, day(2024, 5, 7)},
        {"d01", " 2024-5-7 ", 2025, day(2024, 5, 7)},
        {"d1", "2024-02-29", 2025, day(2024, 2, 29)},
        {"d1", "2023-02-29", 2025, std::nullopt},
        {"d1", "2024-13-01", 2025, std::nullopt},
        {"d1", "24-05-07", 2025, std::nullopt},
        {"d1", "2024-005-07", 2025, std::nullopt},
        {"d1", "2024-05", 2025, std::nullopt},
        {"d1", "2024/05/07", 2025, std::nullopt},
        {"d1", "2024-05/07", 2025, std::nullopt},
        {"d1", "2075-01-01", 2025, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + " '" + c.typed + "'");
        EXPECT_EQ(Picture(q(c.picture)).parseDate(q(c.typed), c.currentYear), c.dayNumber);
    }
}

TEST(Picture, DateShownIsReadBackAsTheSameDay) {
    // This picture shows two year digits, so the round trip holds just for years inside the
    // window. For 2025 that is 1945 to 2044, and the days below lie near both ends: 01/01/46 must
    // come back as 1946 and 12/31/44 as 2044.
    const Picture shown(u"d01");
    for (const std::int32_t d : {day(1946, 1, 1), day(1999, 12, 31), day(2024, 2, 29), day(2044, 12, 31)})
        EXPECT_EQ(shown.parseDate(shown.format(d), 2025), d) << d;
}

} // namespace
} // namespace scorewell
