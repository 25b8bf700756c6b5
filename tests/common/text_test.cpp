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

} // namespace
} // namespace scorewell
