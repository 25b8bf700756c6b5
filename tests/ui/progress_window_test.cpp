/*
 * Drives PROGRESSWINDOW with a counting run instead of a real report. The window calls start()
 * once, then tick() until it returns true, and the test looks at the window from inside a tick
 * through the onTick hook. The result is 1 when the run finishes, and 2 when start() refuses or
 * the user cancels.
 */
#include "modaldriver.h"
#include "screenshot.h"
#include "ui/reports/progresswindow.h"

#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace scorewell {
namespace {

// A run of `records` details, `perTick` a tick, measured against 500.
class CountingRun : public SteppedRun {
public:
    CountingRun(int records, int perTick) : m_records(records), m_perTick(perTick) {}

    bool start() override {
        ++starts;
        return m_records > 0;
    }
    bool tick() override {
        ++ticks;
        if (onTick) onTick(ticks);
        // The cap makes the last step land exactly on m_records, which the equality below needs:
        // 50 + 25 becomes 60, not 75.
        m_done = std::min(m_records, m_done + m_perTick);
        return m_done == m_records;
    }
    void cancel() override { ++cancels; }
    int thermometer() const override { return std::min(100, m_done * 100 / 500); }
    QString percentText() const override {
        // Width 3 pads the number, so 25 of 500 gives "  5%"; the text for zero is not padded.
        return m_done == 0 ? QStringLiteral("0% Completed")
                           : QStringLiteral("%1% Completed").arg(thermometer(), 3);
    }

    int starts = 0;
    int ticks = 0;
    int cancels = 0;
    std::function<void(int)> onTick;

private:
    int m_records;
    int m_perTick;
    int m_done = 0;
};

TEST(ProgressWindow, RunsTheTicksToTheEnd) {
    CountingRun run(60, 25);
    QStringList texts;
    // The hook runs before m_done moves, so each text shows the ticks before it: 0, 25 and 50
    // records give 0, 5 and 10 percent.
    run.onTick = [&](int) {
        if (auto* window = QApplication::activeModalWidget()) {
            texts << window->windowTitle() + QLatin1Char('/') +
                         window->findChild<QLabel*>(QStringLiteral("PROGRESS:PCTTEXT"))->text();
            if (texts.size() == 2) test::saveScreenshot(*window, QStringLiteral("progress-window"));
        }
    };
    EXPECT_EQ(PROGRESSWINDOW(run), 1);
    EXPECT_EQ(run.starts, 1);
    EXPECT_EQ(run.ticks, 3);
    EXPECT_EQ(run.cancels, 0);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Generating Report/0% Completed"),
                                  QStringLiteral("Generating Report/  5% Completed"),
                                  QStringLiteral("Generating Report/ 10% Completed")}));
}

TEST(ProgressWindow, NothingToPrintEndsWithoutATick) {
    CountingRun run(0, 25);
    EXPECT_EQ(PROGRESSWINDOW(run), 2);
    EXPECT_EQ(run.starts, 1);
    EXPECT_EQ(run.ticks, 0);
}

TEST(ProgressWindow, CancelAndTheCloseBoxCancel) {
    const std::pair<const char*, std::function<void(QWidget&)>> ways[] = {
        {"Cancel", [](QWidget& w) { test::clickButton(w, QStringLiteral("PROGRESS:CANCEL")); }},
        {"close box", [](QWidget& w) { w.close(); }},
        {"Escape", [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
    };
    for (const auto& [how, act] : ways) {
        // Far more ticks than the test allows, so only the cancel can end the run.
        CountingRun run(100000, 1);
        // A structured binding can't be captured by reference in C++17, hence the copy of act.
        run.onTick = [&, act = act](int tick) {
            if (tick == 2) act(*QApplication::activeModalWidget());
        };
        EXPECT_EQ(PROGRESSWINDOW(run), 2) << how;
        EXPECT_EQ(run.ticks, 2) << how << ": no tick after the cancel";
        EXPECT_EQ(run.cancels, 1) << how;
    }
}

} // namespace
} // namespace scorewell
