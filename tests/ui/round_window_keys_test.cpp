#include "round_fixture.h"
#include "screenshot.h"

#include <QAbstractButton>

namespace scorewell::test {
namespace {

QString focused() {
    QWidget* widget = QApplication::focusWidget();
    return widget ? widget->objectName() : QString();
}

// Presses Tab (or Shift+Tab) on whatever has the focus.
void tab(bool back = false) {
    QTest::keyClick(QApplication::focusWidget(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                    back ? Qt::ShiftModifier : Qt::NoModifier);
    QApplication::processEvents();
}

// The controls Tab visits from the date field until it reaches Save.
QStringList tabPathToSave(QWidget& w) {
    control(w, QStringLiteral("GLF:DATE")).setFocus(Qt::TabFocusReason);
    QStringList path{focused()};
    while (path.size() < 300 && path.back() != QLatin1String("ROUNDSAVE")) {
        tab();
        path << focused();
    }
    return path;
}

// The keyboard runs through both nines, hole 9's last box leading to hole
// 10's strokes on the other tab, and ends on Save, where Return saves.
TEST_F(RoundEntryTest, TabRunsThroughBothNinesToSaveWhereReturnSaves) {
    start({PineHills});
    s.GLF.clear();
    addRound(0, [&](QWidget& w) {
        const QStringList path = tabPathToSave(w);
        ASSERT_EQ(path.back(), QStringLiteral("ROUNDSAVE")) << path.join(u' ').toStdString();
        for (const char* row : {"GLF:STROKES", "GLF:PUTTS", "GLF:DRIVE", "GLF:FAIRWAY", "GLF:GREEN"})
            for (int hole = 1; hole <= 18; ++hole)
                EXPECT_TRUE(path.contains(QLatin1String(row) + QString::number(hole))) << row << hole;
        const auto at = [&](const char* name) { return path.indexOf(QLatin1String(name)); };
        EXPECT_EQ(at("GLF:STROKES10"), at("GLF:GREEN9") + 1);
        EXPECT_EQ(at("ROUNDSAVE"), at("GLF:GREEN18") + 1);
        EXPECT_LT(at("GLF:STROKES18"), at("GLF:PUTTS10"));
        EXPECT_EQ(control<QTabWidget>(w, QStringLiteral("ROUNDSHEET")).currentIndex(), 1);
        saveScreenshot(w, QStringLiteral("round_tab_to_save"));

        // Shift+Tab goes back over the same way.
        control(w, QStringLiteral("GLF:STROKES10")).setFocus(Qt::TabFocusReason);
        tab(true);
        EXPECT_EQ(focused(), QStringLiteral("GLF:GREEN9"));
        EXPECT_EQ(control<QTabWidget>(w, QStringLiteral("ROUNDSHEET")).currentIndex(), 0);

        typeAndLeave(w, QStringLiteral("GLF:STROKES1"), QStringLiteral("5"));
        control<QAbstractButton>(w, QStringLiteral("ROUNDSAVE")).setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_FALSE(w.isVisible()) << "Return on Save saves";
    });
    EXPECT_EQ(s.flags.SAVEROUND, 1);
    EXPECT_EQ(s.GLF.SCORE, 5);
}

} // namespace
} // namespace scorewell::test
