/*
 * Covers the choice of a box's default button, the scripted service that stands in for real boxes,
 * and the error record with its descriptions. The scripted service hands out queued answers first,
 * then the request's default, and turns a stop into a ProgramStop exception that it also records.
 */
#include "messages/lasterror.h"
#include "messages/scriptedmessageservice.h"

#include <gtest/gtest.h>

using namespace scorewell;

TEST(MessageService, DefaultButtonFallsBackToTheFirstButtonShown) {
    struct Case {
        int buttons;
        int defaultButton;
        int expected;
    };
    // Cancel is not among Yes and No, so the first of them, Yes, is taken; a default naming both
    // No and Help still gives the single button No.
    const Case cases[] = {
        {ButtonYes | ButtonNo, ButtonNo, ButtonNo},
        {ButtonYes | ButtonNo, ButtonCancel, ButtonYes},
        {ButtonOk | ButtonCancel, 0, ButtonOk},
        {ButtonRetry | ButtonCancel, ButtonOk, ButtonRetry},
        {ButtonHelp | ButtonNo, ButtonNo | ButtonHelp, ButtonNo},
    };
    for (const Case& c : cases) {
        MessageRequest request;
        request.buttons = c.buttons;
        request.defaultButton = c.defaultButton;
        EXPECT_EQ(effectiveDefaultButton(request), c.expected) << c.buttons << " " << c.defaultButton;
    }
}

TEST(MessageService, ScriptedServiceAnswersFromItsQueueThenWithTheDefault) {
    ScriptedMessageService messages;
    messages.answer(ButtonNo);
    MessageRequest request{QStringLiteral("text"), QStringLiteral("title"), MessageIcon::Question,
                           ButtonYes | ButtonNo, ButtonYes};
    EXPECT_EQ(messages.message(request), ButtonNo);
    // The one queued answer is used up, so the same request now gets its own default.
    EXPECT_EQ(messages.message(request), ButtonYes);
    EXPECT_EQ(messages.shown().size(), 2);

    try {
        messages.stop(QStringLiteral("Disk Error"), 0);
        FAIL() << "stop returned";
    } catch (const ProgramStop& stop) {
        EXPECT_EQ(stop.text(), QStringLiteral("Disk Error"));
        EXPECT_EQ(stop.exitCode(), 0);
    }
    ASSERT_EQ(messages.stops().size(), 1);
}

TEST(LastError, FileSystemErrorShowsTheStoresMessage) {
    LastError error;
    error.setFileSystemError(QStringLiteral("database is locked"), QStringLiteral("5"));
    EXPECT_EQ(error.number(), FileSystemError);
    EXPECT_EQ(error.text(), QStringLiteral("database is locked"));
    // A plain number must also drop the driver message left by the earlier failure.
    error.set(FileNotFound);
    EXPECT_EQ(error.text(), QStringLiteral("File Not Found"));
    EXPECT_TRUE(error.driverMessage().isEmpty());
    EXPECT_EQ(errorDescription(12345), QStringLiteral("Unknown Error"));
}
