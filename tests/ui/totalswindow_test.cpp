/*
 * Checks the window of totals by reading its labels into a map from object name to text and
 * comparing that with the expected texts. The first two tests build the window directly from a
 * statistics object and show it. The last one opens it through TOTALS, which returns only after
 * the window is closed, so its steps are registered with whenModal beforehand.
 */
#include "modaldriver.h"
#include "screenshot.h"

#include "lists/statistics.h"
#include "ui/kit/dialogunits.h"
#include "ui/kit/picturelabel.h"
#include "ui/main/totalswindow.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

using namespace scorewell;
using scorewell::test::clickButton;
using scorewell::test::whenModal;

namespace {

// Two labels with the same object name would share one entry, so the count of 18 checked below
// also shows that the names are distinct.
std::map<QString, QString> valuesShown(QWidget& window) {
    std::map<QString, QString> values;
    for (auto* value : window.findChildren<PictureLabel*>())
        values[value->objectName()] = value->text();
    return values;
}

// The text must be a valid number, because the parse result is dereferenced without a check.
Decimal dec(const char* text) {
    return *Decimal::parse(QString::fromLatin1(text));
}

} // namespace

TEST(TotalsWindow, WithNoCountedRoundEveryValueShowsZero) {
    const OverallStatistics none;
    TotalsWindow window(none);
    window.show();
    const auto values = valuesShown(window);
    // Fatal, because the loop below would pass without checking anything if no label were found.
    ASSERT_EQ(values.size(), 18u);
    for (const auto& [name, text] : values) {
        SCOPED_TRACE(name.toStdString());
        // The name decides the format of zero: TOTMONEY has a dollar sign and cents, AVEGREENS and
        // the other averages two decimals, TOTPARS and the other counts a bare 0.
        if (name == QLatin1String("TOTMONEY"))
            EXPECT_EQ(text, QStringLiteral("$0.00"));
        else if (name.startsWith(QLatin1String("AVE")))
            EXPECT_EQ(text, QStringLiteral("0.00"));
        else
            EXPECT_EQ(text, QStringLiteral("0"));
    }
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Totals Window"));
    // Dialog units follow the font, so the expected size holds where a size in pixels would vary.
    EXPECT_EQ(DialogUnits::of(window).units(window.size()), QSize(237, 146));
    EXPECT_FALSE(window.windowIcon().isNull());
}

TEST(TotalsWindow, ShowsTheStatisticsThroughTheirPicturesRightAligned) {
    // All 18 values differ, so two labels that swapped their fields would be noticed. They also
    // exercise the formats: 2 becomes 2.00, -1.5 becomes -1.50, and 1245 becomes $1245.00 without
    // a thousands separator.
    OverallStatistics s;
    s.AVEGREENS = dec("7.5");
    s.AVEWATER = dec("0.25");
    s.AVEOOB = dec("-1.5");
    s.AVEFAIRWAY = dec("9.33");
    s.AVEBUNKERS = dec("2");
    s.AVELOSTBALLS = dec("0.67");
    s.AVEPUTTSROUND = dec("33.5");
    s.AVEPUTTSHOLE = dec("1.86");
    s.AVEDRIVE = dec("231.4");
    s.AVEPAR3 = dec("3.8");
    s.AVEPAR4 = dec("4.95");
    s.AVEPAR5 = dec("5.61");
    s.TOTEAGLES = 1;
    s.TOTBIRDIES = 12;
    s.TOTPARS = 140;
    s.TOTBOGIES = 98;
    s.TOTLOST = 7;
    s.TOTMONEY = 1245;
    TotalsWindow window(s);
    window.show();
    const auto values = valuesShown(window);
    const std::map<QString, QString> expected = {
        {QStringLiteral("AVEGREENS"), QStringLiteral("7.50")},
        {QStringLiteral("AVEWATER"), QStringLiteral("0.25")},
        {QStringLiteral("AVEOOB"), QStringLiteral("-1.50")},
        {QStringLiteral("AVEFAIRWAY"), QStringLiteral("9.33")},
        {QStringLiteral("AVEBUNKERS"), QStringLiteral("2.00")},
        {QStringLiteral("AVELOSTBALLS"), QStringLiteral("0.67")},
        {QStringLiteral("AVEPUTTSROUND"), QStringLiteral("33.50")},
        {QStringLiteral("AVEPUTTSHOLE"), QStringLiteral("1.86")},
        {QStringLiteral("AVEDRIVE"), QStringLiteral("231.40")},
        {QStringLiteral("AVEPAR3"), QStringLiteral("3.80")},
        {QStringLiteral("AVEPAR4"), QStringLiteral("4.95")},
        {QStringLiteral("AVEPAR5"), QStringLiteral("5.61")},
        {QStringLiteral("TOTEAGLES"), QStringLiteral("1")},
        {QStringLiteral("TOTBIRDIES"), QStringLiteral("12")},
        {QStringLiteral("TOTPARS"), QStringLiteral("140")},
        {QStringLiteral("TOTBOGIES"), QStringLiteral("98")},
        {QStringLiteral("TOTLOST"), QStringLiteral("7")},
        {QStringLiteral("TOTMONEY"), QStringLiteral("$1245.00")},
    };
    // Comparing whole maps also catches a missing or an additional label.
    EXPECT_EQ(values, expected);
    for (auto* value : window.findChildren<PictureLabel*>()) {
        EXPECT_TRUE(value->alignment() & Qt::AlignRight) << value->objectName().toStdString();
        EXPECT_LE(value->geometry().right(), window.width()) << value->objectName().toStdString();
    }
    scorewell::test::saveScreenshot(window, QStringLiteral("totals"));
}

TEST(TotalsWindow, FollowsTheStatisticsWhenItGetsTheFocusBackAndClosesOnDone) {
    OverallStatistics s;
    s.TOTBIRDIES = 3;
    QString before;
    QString after;
    whenModal([&](QWidget& window) {
        before = window.findChild<QLabel*>(QStringLiteral("TOTBIRDIES"))->text();
        // The window is expected to read this same object again, so the object has to outlive the
        // window and must not be replaced by a copy.
        s.TOTBIRDIES = 4; // as if the selected tab changed meanwhile
        QEvent activate(QEvent::WindowActivate);
        // sendEvent delivers the event before it returns, so the label can be read on the next
        // line, and no real change of focus is needed.
        QApplication::sendEvent(&window, &activate);
        after = window.findChild<QLabel*>(QStringLiteral("TOTBIRDIES"))->text();
        clickButton(window, QStringLiteral("BUTTON1"));
    });
    TOTALS(nullptr, s);
    EXPECT_EQ(before, QStringLiteral("3"));
    EXPECT_EQ(after, QStringLiteral("4"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
