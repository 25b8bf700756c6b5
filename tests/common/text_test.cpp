#include "common/fixedtext.h"
#include "common/text.h"

#include <gtest/gtest.h>

namespace scorewell {
namespace {

TEST(Text, BlankPaddedHelpers) {
    EXPECT_EQ(Text::trimRight(QStringLiteral("  Oak  ")), QStringLiteral("  Oak"));
    EXPECT_EQ(Text::trimLeft(QStringLiteral("  Oak  ")), QStringLiteral("Oak  "));
    EXPECT_EQ(Text::trimRight(QStringLiteral("   ")), QString());
    EXPECT_TRUE(Text::equalPadded(QStringLiteral("ALL"), QStringLiteral("ALL   ")));
    EXPECT_FALSE(Text::equalPadded(QStringLiteral("ALL"), QStringLiteral(" ALL")));
    EXPECT_FALSE(Text::equalPadded(QStringLiteral("all"), QStringLiteral("ALL")));
}

TEST(Text, FirstCharsAfterLeadingBlanks) {
    const QString name = QStringLiteral("   Pebble Creek Municipal Golf Course North");
    EXPECT_EQ(Text::firstChars(name, 30), QStringLiteral("Pebble Creek Municipal Golf Co"));
    EXPECT_EQ(Text::firstChars(QStringLiteral("  Oak Hills   "), 30), QStringLiteral("Oak Hills"));
    // The cut can leave a blank at the end; it is dropped like any trailing blank.
    EXPECT_EQ(Text::firstChars(QStringLiteral("Oak Hills"), 4), QStringLiteral("Oak"));
}

// Fields are cut by whole characters: a character outside the basic plane
// (two UTF-16 units) at the cut is kept whole or left out, never halved.
TEST(Text, CutsAreByWholeCharacters) {
    const QString flag = QString::fromUtf8("\xF0\x9F\x8F\x8C"); // U+1F3CC, two UTF-16 units
    const QString name = QString(29, QLatin1Char('a')) + flag + QStringLiteral("bc");
    EXPECT_EQ(Text::charCount(name), 32);
    EXPECT_EQ(Text::leftChars(name, 30), QString(29, QLatin1Char('a')) + flag);
    EXPECT_EQ(Text::leftChars(name, 29), QString(29, QLatin1Char('a')));
    EXPECT_EQ(Text::firstChars(QStringLiteral("  ") + name, 30), QString(29, QLatin1Char('a')) + flag);
    EXPECT_EQ(FixedText<30>(name).str(), QString(29, QLatin1Char('a')) + flag);
    EXPECT_EQ(FixedText<30>(QString(30, QChar(0x00E9))).str(), QString(30, QChar(0x00E9)));
    const QString flags = QString(40, QLatin1Char(' ')).replace(QLatin1String(" "), flag);
    EXPECT_EQ(FixedText<40>(flags).str(), flags) << "forty of them fit a 40-character field";
    EXPECT_FALSE(FixedText<40>(flags + QStringLiteral("x")).str().endsWith(QLatin1Char('x')));
}

} // namespace
} // namespace scorewell
