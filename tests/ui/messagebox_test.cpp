/*
 * Tests the message box on two levels. Some tests build a MessageBoxDialog and inspect its
 * buttons, texts and frame without running it. The others call QtMessageService, which blocks
 * until the box is answered, so whenModal() is armed before each call and its action plays the
 * user from inside the box's event loop. The value that message() returns, or the exception that
 * stop() throws, then shows which answer counted.
 */
#include "modaldriver.h"
#include "screenshot.h"

#include "messages/messageservice.h"
#include "ui/messages/messageboxdialog.h"
#include "ui/messages/qtmessageservice.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace scorewell;
using scorewell::test::whenModal;

namespace {

// Both button arguments use the same flag values: buttons is a sum of them, and defaultButton is
// one of them or 0 for none.
MessageRequest request(int buttons, int defaultButton, MessageIcon icon = MessageIcon::Question) {
    MessageRequest r;
    r.text = QStringLiteral("Do you want to go on?");
    r.title = QStringLiteral("Question");
    r.icon = icon;
    r.buttons = buttons;
    r.defaultButton = defaultButton;
    return r;
}

// The box gets the focus once the window system activates it, which on a
// busy machine can come a little after it turned modal.
bool waitForFocusInside(QWidget& window) {
    return QTest::qWaitFor(
        [&] {
            QWidget* focus = QApplication::focusWidget();
            return focus && focus->window() == &window;
        },
        2000);
}

// If the focus has not arrived within the wait, the key goes to the box itself, so a keystroke is
// still sent and the test can go on.
void pressKey(QWidget& window, Qt::Key key) {
    waitForFocusInside(window);
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target && target->window() == &window ? target : &window, key);
}

} // namespace

TEST(MessageBox, ShowsEveryButtonInValueOrderWithItsLabel) {
    // 255 has its eight lowest bits set, one for each button expected below.
    MessageBoxDialog box(request(255, 0));
    box.show();
    const std::pair<int, const char*> expected[] = {
        {ButtonOk, "OK"},        {ButtonYes, "&Yes"},       {ButtonNo, "&No"},        {ButtonAbort, "&Abort"},
        {ButtonRetry, "&Retry"}, {ButtonIgnore, "&Ignore"}, {ButtonCancel, "Cancel"}, {ButtonHelp, "&Help"},
    };
    // Starts below 0 so that a first button at x = 0 still passes.
    int previousX = -1;
    for (const auto& [value, label] : expected) {
        QPushButton* button = box.button(value);
        ASSERT_NE(button, nullptr) << value;
        EXPECT_EQ(button->text(), QLatin1String(label));
        EXPECT_GT(button->x(), previousX) << "button " << value << " out of order";
        previousX = button->x();
    }
    EXPECT_EQ(box.findChildren<QPushButton*>().size(), 8);
    scorewell::test::saveScreenshot(box, QStringLiteral("messagebox-all-buttons"));
}

TEST(MessageBox, EnterPressesTheDefaultOrTheFirstButtonShown) {
    struct Case {
        int buttons;
        int defaultButton;
        int pressed;
    };
    // The default counts if it is among the buttons shown. With 0, or a default that is not shown,
    // the first button takes its place: Yes and No with Cancel as default gives Yes.
    const Case cases[] = {
        {ButtonYes | ButtonNo, ButtonNo, ButtonNo},
        {ButtonYes | ButtonNo, 0, ButtonYes},
        {ButtonYes | ButtonNo, ButtonCancel, ButtonYes},
        {ButtonOk | ButtonCancel, ButtonCancel, ButtonCancel},
        {ButtonRetry | ButtonCancel, ButtonOk, ButtonRetry},
    };
    QtMessageService service;
    for (const Case& c : cases) {
        std::optional<int> focused;
        whenModal([&](QWidget& box) {
            waitForFocusInside(box);
            if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget()))
                focused = box.findChildren<QPushButton*>().indexOf(button);
            pressKey(box, Qt::Key_Return);
        });
        EXPECT_EQ(service.message(request(c.buttons, c.defaultButton)), c.pressed)
            << c.buttons << "/" << c.defaultButton;
        // Rules out that Enter worked merely because pressKey() sent it to the box for want of a
        // focused button.
        EXPECT_TRUE(focused.has_value()) << "no button had the focus";
    }
}

TEST(MessageBox, EscapePressesCancelOnlyWhenCancelIsShown) {
    QtMessageService service;
    whenModal([](QWidget& box) { pressKey(box, Qt::Key_Escape); });
    EXPECT_EQ(service.message(request(ButtonOk | ButtonCancel, ButtonOk)), ButtonCancel);

    // Without Cancel, Escape and a close request leave the box open.
    bool stillOpen = false;
    whenModal([&](QWidget& box) {
        pressKey(box, Qt::Key_Escape);
        box.close();
        // Lets a close that was queued take effect before the visibility is read.
        QCoreApplication::processEvents();
        stillOpen = box.isVisible();
        // This click is what ends the box. No is not the default, so getting ButtonNo back shows
        // that neither Escape nor the close request had answered it with Yes.
        scorewell::test::clickButton(box, QStringLiteral("ButtonNo"));
    });
    EXPECT_EQ(service.message(request(ButtonYes | ButtonNo, ButtonYes)), ButtonNo);
    EXPECT_TRUE(stillOpen);
}

TEST(MessageBox, FrameHasNoCloseControlAndShowsTitleTextAndIcon) {
    MessageRequest r = request(ButtonOk, ButtonOk, MessageIcon::Exclamation);
    r.title = QStringLiteral("Can't Add Course");
    r.text = QStringLiteral("          Disk full");
    MessageBoxDialog box(r);
    box.show();
    EXPECT_FALSE(box.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(box.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_EQ(box.windowTitle(), r.title);
    EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("MessageText"))->text(), r.text);
    auto* icon = box.findChild<QLabel*>(QStringLiteral("MessageIcon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->pixmap().isNull());
    scorewell::test::saveScreenshot(box, QStringLiteral("messagebox-error-check"));

    MessageBoxDialog plain(request(ButtonOk, ButtonOk, MessageIcon::None));
    // Without an icon the label is not created at all, rather than left empty.
    EXPECT_EQ(plain.findChild<QLabel*>(QStringLiteral("MessageIcon")), nullptr);
}

TEST(MessageBox, BoxWithoutKnownButtonsGetsOkSoItCanBeClosed) {
    // A box without Cancel ignores Escape and close requests, so one with no buttons could not be
    // answered; it gets OK, which is also its default.
    MessageBoxDialog box(request(0, 0));
    ASSERT_NE(box.button(ButtonOk), nullptr);
    EXPECT_EQ(box.findChildren<QPushButton*>().size(), 1);
    EXPECT_EQ(box.defaultButton(), ButtonOk);
}

TEST(StopService, ShowsHaltBoxThenThrowsWithTheExitCode) {
    QtMessageService service;
    QString title;
    QStringList buttons;
    whenModal([&](QWidget& box) {
        title = box.windowTitle();
        for (auto* button : box.findChildren<QPushButton*>())
            buttons << button->text();
        scorewell::test::saveScreenshot(box, QStringLiteral("messagebox-halt"));
        scorewell::test::clickButton(box, QStringLiteral("ButtonOk"));
    });
    try {
        service.stop(QStringLiteral("The file cannot be opened."), 3);
        // Reached if stop() comes back normally. FAIL() records that and leaves the test, so the
        // checks after the catch run when the exception was thrown.
        FAIL() << "stop returned";
    } catch (const ProgramStop& stop) {
        EXPECT_EQ(stop.exitCode(), 3);
        EXPECT_EQ(stop.text(), QStringLiteral("The file cannot be opened."));
    }
    EXPECT_EQ(title, QStringLiteral("Halt"));
    EXPECT_EQ(buttons, QStringList{QStringLiteral("OK")});
}
