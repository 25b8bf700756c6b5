/*
 * Drives the splash and about windows with simulated clicks and keys. Some tests show a window
 * directly; those that call GOLFSPLASH or ABOUTSCOREWELL get control back only once the window has
 * closed, so they hand their actions to whenModal before the call. What the actions see is copied
 * into locals and checked afterwards.
 */
#include "modaldriver.h"
#include "screenshot.h"

#include "common/version.h"
#include "ui/kit/imagecontrol.h"
#include "ui/kit/runservice.h"
#include "ui/messages/aboutwindow.h"
#include "ui/messages/publisher.h"
#include "ui/messages/splashwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace scorewell;
using scorewell::test::clickButton;
using scorewell::test::saveScreenshot;
using scorewell::test::whenModal;

namespace {

// Keeps the requested addresses in order, duplicates included, and reports success, so no browser
// is started and the test can compare the list.
class RecordingRun : public RunService {
public:
    bool openAddress(const QString& address) override {
        opened << address;
        return true;
    }
    QStringList opened;
};

// Sends the double-click event alone, without the press and release that come before it in real
// use, so the window has to react to this very event.
void sendDoubleClick(QWidget& widget) {
    const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
    QMouseEvent event(QEvent::MouseButtonDblClick, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

TEST(Splash, ShowsNameVersionAndFlagAndWaitsFiveSeconds) {
    SplashWindow splash;
    splash.show();
    EXPECT_EQ(splash.timer().period(), 500);
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash.findChild<QLabel*>(QStringLiteral("STRING2"))->text(), QStringLiteral("Scorewell"));
    EXPECT_EQ(splash.findChild<QLabel*>(QStringLiteral("STRING3"))->text(),
              QStringLiteral("Version ") + programVersion());
    const auto* flag = splash.findChild<ImageControl*>(QStringLiteral("IMAGE1"));
    ASSERT_NE(flag, nullptr);
    EXPECT_TRUE(flag->hasPicture());
    EXPECT_EQ(flag->size(), flag->naturalSize());
    saveScreenshot(splash, QStringLiteral("splash"));
}

TEST(Splash, ClosesByItselfOnTheTimer) {
    SplashWindow splash(nullptr, 5);
    QElapsedTimer clock;
    clock.start();
    // A safety net: if the timer never fires, the test fails instead of hanging.
    QTimer::singleShot(3000, &splash, [&] { splash.done(99); });
    // Only the safety net passes 99 to done(), so another result means the window ended in its own
    // way.
    EXPECT_NE(splash.exec(), 99);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(splash.timer().period(), 0);
}

TEST(Splash, ClosesAtOnceOnLeftRightOrDoubleClickButNotOnTheMiddleButton) {
    const std::pair<const char*, std::function<void(QWidget&)>> closing[] = {
        {"left click", [](QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton); }},
        {"right click", [](QWidget& w) { QTest::mouseClick(&w, Qt::RightButton); }},
        {"double click", sendDoubleClick},
        {"click on the name",
         [](QWidget& w) {
             QTest::mouseClick(w.findChild<QLabel*>(QStringLiteral("STRING2")), Qt::LeftButton);
         }},
        {"Escape", [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
    };
    // Each action closes its window, so every pass builds a new one; the trace names the action
    // that failed.
    for (const auto& [how, act] : closing) {
        SCOPED_TRACE(how);
        SplashWindow splash;
        splash.show();
        // The middle click comes first and must leave the window open, which proves that the later
        // closing is due to the action.
        QTest::mouseClick(&splash, Qt::MiddleButton);
        EXPECT_TRUE(splash.isVisible());
        act(splash);
        QCoreApplication::processEvents();
        EXPECT_FALSE(splash.isVisible());
    }
}

TEST(Splash, ProcedureLeavesResponseTwo) {
    // Neither start value is 2, so the response checked below has to come from the call.
    WindowGlobals globals{4, 0};
    whenModal([](QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton); });
    GOLFSPLASH(nullptr, globals);
    EXPECT_EQ(globals.GLOBALREQUEST, 0);
    EXPECT_EQ(globals.GLOBALRESPONSE, 2);
}

TEST(About, LinkOpensThePublisherPageEachTimeAndOkCloses) {
    RecordingRun run;
    QString title;
    bool openAfterLinks = false;
    whenModal([&](QWidget& about) {
        title = about.windowTitle();
        EXPECT_FALSE(about.windowIcon().isNull());
        EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("STRING12"))->text(),
                  QStringLiteral("Scorewell Version ") + programVersion());
        saveScreenshot(about, QStringLiteral("about"));
        clickButton(about, QStringLiteral("LINK"));
        clickButton(about, QStringLiteral("LINK"));
        // Read before OK is clicked, since the window is closed by the time the call returns.
        openAfterLinks = about.isVisible();
        clickButton(about, QStringLiteral("OK"));
    });
    ABOUTSCOREWELL(nullptr, run);
    EXPECT_EQ(title, QStringLiteral("About Scorewell"));
    EXPECT_TRUE(openAfterLinks);
    // Two clicks give two equal entries: a repeated address is neither dropped nor merged.
    EXPECT_EQ(run.opened, QStringList({Publisher::webAddress(), Publisher::webAddress()}));
}

TEST(About, ClosesOnEscapeAndFromItsFrame) {
    RecordingRun run;
    for (const bool escape : {true, false}) {
        whenModal([escape](QWidget& about) {
            if (escape)
                QTest::keyClick(&about, Qt::Key_Escape);
            else
                about.close();
        });
        ABOUTSCOREWELL(nullptr, run);
    }
    // One recorder serves both passes, so this shows that neither way of closing opens the page.
    EXPECT_TRUE(run.opened.isEmpty());
}
