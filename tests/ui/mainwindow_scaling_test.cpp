/*
 * Tests how the main window is spread out when it is wider than its design width of 429 units. Two
 * tests call the scaling functions directly: a width gives a two-decimal factor or none, and the
 * factor turns design placements into scaled ones. The window tests start the program at a given
 * size and compare its widgets with the same arithmetic, converted to pixels by the window's own
 * DialogUnits.
 */
#include "mainwindow_fixture.h"

#include "ui/main/layoutscaling.h"

#include <map>

namespace scorewell::mainwindowtest {
namespace {

// Leaves width and height empty, so a result that still carries a size does not equal it.
ControlPlacement at(int number, double x, double y) {
    return {number, x, y, std::nullopt, std::nullopt};
}

// A missing control is reported with ADD_FAILURE and an empty placement returned, since
// GoogleTest's fatal ASSERT macros cannot be used in a function that returns a value.
ControlPlacement placed(const std::vector<ControlPlacement>& all, MainControl control) {
    for (const ControlPlacement& p : all)
        if (p.number == scorewell::number(control)) return p;
    ADD_FAILURE() << "no control " << scorewell::number(control);
    return {};
}

TEST(LayoutScaling, OnlyAWindowWiderThanTheDesignIsRescaled) {
    // No factor and a factor of 1.00 are different results: 429 gives none, while 430 gives 1 and
    // so still gets the exceptions tested next.
    EXPECT_EQ(layoutScaleFactor(300), std::nullopt);
    EXPECT_EQ(layoutScaleFactor(429), std::nullopt);
    EXPECT_EQ(layoutScaleFactor(430), Decimal(1));                    // 1.0023 rounds to 1.00
    EXPECT_EQ(layoutScaleFactor(640), Decimal::fromMantissa(149, 2)); // 1.4918...
    EXPECT_EQ(layoutScaleFactor(644), Decimal::fromMantissa(150, 2)); // 1.50116 rounds down
    EXPECT_EQ(layoutScaleFactor(645), Decimal::fromMantissa(150, 2));
}

TEST(LayoutScaling, AtFactorOneOnlyTheExceptionsMove) {
    const std::vector<ControlPlacement> design = {
        {31, 3, 3, 417, 245}, {534, 9, 73, 185, 152}, {535, 199, 20, 215, 223}, at(30, 320, 170),
        at(536, 220, 25),     at(533, 70, 60),        at(594, 300, 230),        {589, 11, 20, 33, 37},
    };
    // Multiplying by 1 changes nothing, so each difference below comes from a rule for that one
    // control: SHEET grows from 245 to 256 high, PANEL from 223 to 235, and TOTSTATS moves from x
    // 220 to 231.
    const std::vector<ControlPlacement> scaled = scaledPlacements(design, Decimal(1));
    EXPECT_EQ(placed(scaled, MainControl::SHEET), (ControlPlacement{31, 3, 3, 417, 256}));
    EXPECT_EQ(placed(scaled, MainControl::GOLFLIST), (ControlPlacement{534, 9, 73, 185, 152}));
    EXPECT_EQ(placed(scaled, MainControl::PANEL), (ControlPlacement{535, 199, 20, 215, 235}));
    EXPECT_EQ(placed(scaled, MainControl::GHOLE), at(30, 300, 165));
    EXPECT_EQ(placed(scaled, MainControl::TOTSTATS), at(536, 231, 25));
    EXPECT_EQ(placed(scaled, MainControl::LISTTITLE), at(533, 70, 60));
    EXPECT_EQ(placed(scaled, MainControl::IMAGEBUTTON), at(594, 300, 230));
    // A button moves, but keeps its size.
    EXPECT_EQ(placed(scaled, MainControl::NEW), at(589, 11, 20));
}

TEST_F(MainWindowTest, AWindow640UnitsWideSpreadsTheLayout) {
    writeCourses({Augusta});
    writePlayerFile({makeRound(Augusta, 5)});
    start(QSize(640, 400));
    // The numbers below are design values times 1.49, with the exceptions applied first: SHEET's
    // height is 256 * 1.49 = 381.44, and GHOLE's x is 300 * 1.49 = 447.
    ASSERT_EQ(window().scaleFactor(), Decimal::fromMantissa(149, 2));
    const DialogUnits& du = window().units();

    EXPECT_EQ(find(QStringLiteral("GOLFLIST")).geometry(), du.rect(13.41, 108.77, 275.65, 226.48));
    EXPECT_EQ(find(QStringLiteral("SHEET")).geometry(), du.rect(4.47, 4.47, 621.33, 381.44));
    EXPECT_EQ(find(QStringLiteral("PANEL")).geometry(), du.rect(296.51, 29.8, 320.35, 350.15));
    EXPECT_EQ(find(QStringLiteral("GHOLE")).pos(), du.point(447, 245.85));
    EXPECT_EQ(find(QStringLiteral("TOTSTATS")).pos(), du.point(344.19, 37.25));
    EXPECT_EQ(find(QStringLiteral("LBSCORE")).pos(), du.point(159.43, 345.68));
    EXPECT_EQ(find(QStringLiteral("ADDBUTTON2")).pos(), du.point(503.62, 360.58));
    EXPECT_EQ(find(QStringLiteral("NEW")).geometry(), du.rect(16.39, 29.8, 33, 37));
    EXPECT_EQ(find(QStringLiteral("STRING560")).pos(), du.point(302.47, 138.57)); // "Strokes:"

    for (const char* text : {"TOTSTATS", "STRING538", "AVESTROKESOVER", "STRING582", "RPAR5"})
        EXPECT_EQ(find(QString::fromLatin1(text)).font().pointSizeF(), 10) << text;
    for (const char* text : {"STATS", "LISTTITLE"})
        EXPECT_EQ(find(QString::fromLatin1(text)).font().pointSizeF(), 11) << text;
    // A value keeps its design distance from its label, 27 units for
    // "Strokes:", unless the label in 10 points runs into it: then its text
    // stands just clear of the label, two units after it.
    const QWidget& strokes = find(QStringLiteral("STRING560"));
    const auto& value = find<PictureLabel>(QStringLiteral("RSTROKES"));
    const int valueEnd = value.geometry().right() + 1;
    const int textLeft = valueEnd - QFontMetrics(value.font()).horizontalAdvance(value.text());
    // Makes sure the second case applies here: the label's end plus two units must lie beyond the
    // point where the text would start at the design distance of 27. If it did not, the next check
    // would be measuring the wrong case.
    ASSERT_GT(strokes.geometry().right() + 1 + du.x(2), du.x(302.47 + 27) + du.x(9) - (valueEnd - textLeft));
    EXPECT_NEAR(textLeft - (strokes.geometry().right() + 1), du.x(2), 1);
    scorewell::test::saveScreenshot(window(), QStringLiteral("mainwindow-640-units"));
}

// Spread over a wide screen, each value of the statistics panel stays
// beside its label: the gap between them, in dialog units, is the same on
// a laptop's screen as on a large one.
TEST_F(MainWindowTest, OnAWideScreenEachValueStaysBesideItsLabel) {
    writeCourses({Augusta});
    writePlayerFile({makeRound(Augusta, 5)});
    start();
    // unitsForScreen() belongs to the window, so one program is started just to ask it; the loop
    // then replaces that program.
    const QSize screens[] = {window().unitsForScreen(QSize(1366, 768)),
                             window().unitsForScreen(QSize(1920, 1080))};
    ASSERT_LT(screens[0].width(), screens[1].width());
    std::vector<std::map<int, int>> gaps; // by value number, in pixels of the one window font
    for (const QSize size : screens) {
        program->window().closeDown();
        program.reset();
        start(size);
        ASSERT_TRUE(window().scaleFactor());
        // A later emplace_back() may move the maps, so this reference is good for the current pass
        // alone.
        std::map<int, int>& gap = gaps.emplace_back();
        for (int value = number(MainControl::FIRSTSTATISTIC) + 1; value <= number(MainControl::LASTSTATISTIC);
             value += 2)
            gap[value] = window().control(value)->x() - window().control(value - 1)->x();
        scorewell::test::saveScreenshot(window(), QStringLiteral("mainwindow-%1-units").arg(size.width()));
    }
    for (const auto& [value, pixels] : gaps[1]) {
        SCOPED_TRACE(window().control(value)->objectName().toStdString());
        // Each place is rounded to whole pixels: at most one apart.
        EXPECT_NEAR(pixels, gaps[0][value], 1);
    }
}

TEST_F(MainWindowTest, TheDesignWidthIsNotRescaled) {
    start(QSize(429, 262), [](QWidget& notice) { notice.close(); });
    EXPECT_EQ(window().scaleFactor(), std::nullopt);
    EXPECT_EQ(find(QStringLiteral("STRING538")).font().pointSizeF(), 8);
}

} // namespace
} // namespace scorewell::mainwindowtest
