/*
 * Drives the four modal notice procedures the way a user would and checks what each one shows and
 * leaves behind. A test hands a procedure and an ending to runAndFinish, which registers a handler
 * for the next modal window, starts the procedure, copies what the window shows, and ends it by
 * click, key or close. Expectations then run on that copy after the procedure has returned.
 * Confirmations also report through a WindowGlobals and, for DELETEWARNING, a flag passed in by
 * the caller, while plain notices report nothing. The handler has to be registered before the
 * procedure starts, because the procedure holds control until its window ends.
 */
#include "modaldriver.h"
#include "screenshot.h"

#include "ui/kit/dialogunits.h"
#include "ui/messages/noticewindows.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace scorewell;
using scorewell::test::clickButton;
using scorewell::test::saveScreenshot;
using scorewell::test::whenModal;

namespace {

// Holds plain values rather than a pointer to the window, so the expectations can still be checked
// after the procedure has returned.
struct Seen {
    QString name;
    QString title;
    QSize units;
    Qt::WindowFlags flags;
    QStringList texts;
    QStringList buttons;
    bool hasIcon = false;
};

// Size is expressed in dialog units taken from the window itself, so the expected numbers need not
// be pixels. Texts and buttons keep the order in which findChildren returns them, so comparing the
// lists checks order as well as wording.
Seen look(QWidget& window) {
    Seen seen;
    seen.name = window.objectName();
    seen.title = window.windowTitle();
    seen.units = DialogUnits::of(window).units(window.size());
    seen.flags = window.windowFlags();
    for (auto* label : window.findChildren<QLabel*>())
        seen.texts << label->text();
    for (auto* button : window.findChildren<QPushButton*>())
        seen.buttons << button->text();
    seen.hasIcon = !window.windowIcon().isNull();
    return seen;
}

// Opens a window procedure, looks at its window, then ends it with `finish`.
Seen runAndFinish(const std::function<void()>& procedure, const std::function<void(QWidget&)>& finish,
                  const QString& screenshot = {}) {
    Seen seen;
    // Capturing by reference works because the handler runs inside procedure(), while seen, finish
    // and screenshot are still alive.
    whenModal([&](QWidget& window) {
        // The look and the screenshot come before finish, which closes the window.
        seen = look(window);
        if (!screenshot.isEmpty()) saveScreenshot(window, screenshot);
        finish(window);
    });
    procedure();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the window is still open";
    return seen;
}

void pressEscape(QWidget& window) {
    QTest::keyClick(&window, Qt::Key_Escape);
}

} // namespace

TEST(Confirmations, ShowTheirTextsWithoutSystemMenuAndLeaveResponseTwo) {
    struct Case {
        const char* name;
        const char* title;
        QSize units;
        QStringList texts;
        QStringList buttons;
        std::function<void(WindowGlobals&)> run;
    };
    // Shared by reference with the first case's lambda, so it must outlive the table. Its value is
    // not checked here; the next test does that.
    std::uint8_t RDELETE = 0;
    const Case cases[] = {
        {"DELETEWARNING",
         "Delete Check",
         {185, 78},
         {QStringLiteral("Are you sure you want to delete"), QStringLiteral("this round?")},
         {QStringLiteral("OK"), QStringLiteral("Cancel")},
         [&](WindowGlobals& g) { DELETEWARNING(nullptr, g, RDELETE); }},
        {"NOROUNDS",
         "No Rounds to Edit Screen",
         {198, 56},
         {QStringLiteral("There are no Rounds to Edit or Delete.")},
         {QStringLiteral("OK")},
         [](WindowGlobals& g) { NOROUNDS(nullptr, g); }},
        {"NOCOURSES",
         "No Golf Courses Entered",
         {185, 67},
         {QStringLiteral("There are no Golf Courses entered."),
          QStringLiteral("Please enter one using the Course button.")},
         {QStringLiteral("OK")},
         [](WindowGlobals& g) { NOCOURSES(nullptr, g); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from 7 and 9 proves that the procedure writes both values: a request left
        // untouched would read 7 instead of 0, and a response 9 instead of 2.
        WindowGlobals globals{7, 9};
        // Every case ends by Escape, so a response of 2 is also what a notice with nothing but an
        // OK button gives when it is dismissed by key.
        const Seen seen =
            runAndFinish([&] { c.run(globals); }, pressEscape, QString::fromLatin1(c.name).toLower());
        EXPECT_EQ(seen.name, QLatin1String(c.name));
        EXPECT_EQ(seen.title, QLatin1String(c.title));
        EXPECT_EQ(seen.units, c.units);
        EXPECT_EQ(seen.texts, c.texts);
        EXPECT_EQ(seen.buttons, c.buttons);
        EXPECT_FALSE(seen.flags & Qt::WindowSystemMenuHint);
        EXPECT_FALSE(seen.flags & Qt::WindowCloseButtonHint);
        EXPECT_EQ(globals.GLOBALREQUEST, 0);
        EXPECT_EQ(globals.GLOBALRESPONSE, 2);
    }
}

// Each case but none of the table's results starts from the opposite flag: OK and Enter must turn
// 0 into 1, Cancel and Escape must turn 1 into 0. A procedure that merely left the flag alone
// would fail all four.
TEST(Confirmations, DeleteWarningSetsTheFlagOnlyOnOk) {
    struct Case {
        const char* how;
        std::uint8_t before;
        std::function<void(QWidget&)> finish;
        std::uint8_t after;
    };
    const Case cases[] = {
        {"OK", 0, [](QWidget& w) { clickButton(w, QStringLiteral("OK")); }, 1},
        {"Cancel", 1, [](QWidget& w) { clickButton(w, QStringLiteral("Cancel")); }, 0},
        {"Escape", 1, pressEscape, 0},
        // The OK button has the focus when the window opens.
        {"Enter", 0,
         [](QWidget& w) {
             // Return goes to the focused button as a real key press would. When the application
             // has no focus widget, the key is sent to the window instead.
             QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Return);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        WindowGlobals globals;
        std::uint8_t RDELETE = c.before;
        runAndFinish([&] { DELETEWARNING(nullptr, globals, RDELETE); }, c.finish);
        EXPECT_EQ(RDELETE, c.after);
    }
}

// Two notices times three endings gives six runs. These procedures take no globals, so what can be
// checked is that the window closes, which runAndFinish does, and how it looked.
TEST(PlainNotices, CloseOnOkEscapeOrCloseBoxAndCarryTheProgramIcon) {
    struct Case {
        const char* name;
        std::function<void()> run;
        const char* title;
        QSize units;
    };
    const Case cases[] = {
        {"NEWFILEOPENED", [] { NEWFILEOPENED(nullptr); }, "New File Opened", {202, 180}},
        {"PRESSADD", [] { PRESSADD(nullptr); }, "How to Add Golf Course Entries", {155, 65}},
    };
    const std::pair<const char*, std::function<void(QWidget&)>> endings[] = {
        {"OK", [](QWidget& w) { clickButton(w, QStringLiteral("OK")); }},
        {"Escape", pressEscape},
        {"close box", [](QWidget& w) { w.close(); }},
    };
    for (const Case& c : cases) {
        for (const auto& [how, finish] : endings) {
            SCOPED_TRACE(std::string(c.name) + " by " + how);
            // The three endings of one notice pass the same screenshot name, for example pressadd.
            const Seen seen = runAndFinish(c.run, finish, QString::fromLatin1(c.name).toLower());
            EXPECT_EQ(seen.title, QLatin1String(c.title));
            EXPECT_EQ(seen.units, c.units);
            EXPECT_TRUE(seen.flags & Qt::WindowCloseButtonHint);
            EXPECT_TRUE(seen.hasIcon);
            // The raw text keeps its mnemonic ampersand here, whereas the confirmations show a
            // bare OK. clickButton is still given the name without it.
            EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("&OK")});
        }
    }
}

TEST(PlainNotices, NewFileNoticeTellsWhatWasCreated) {
    const Seen seen = runAndFinish([] { NEWFILEOPENED(nullptr); }, pressEscape);
    // Stops the test on a wrong count, because the lines below index into the list and front() and
    // back() need it filled.
    ASSERT_EQ(seen.texts.size(), 10);
    EXPECT_EQ(seen.texts.front(), QStringLiteral("First Time User"));
    EXPECT_EQ(seen.texts[2], QStringLiteral("'Player1.GLF'."));
    EXPECT_EQ(seen.texts.back(), QStringLiteral("automatically open the last Player file you used."));
}
