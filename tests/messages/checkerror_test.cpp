/*
 * Runs CHECKERROR against a scripted message service, which records the boxes it is asked for, and
 * then reads that record back. A cleared error must leave the record empty, while a set one must
 * leave one exclamation box with an OK button and no program stop.
 */
#include "messages/checkerror.h"
#include "messages/scriptedmessageservice.h"

#include <gtest/gtest.h>

using namespace scorewell;

TEST(CheckError, ShowsNothingAfterASuccess) {
    ScriptedMessageService messages;
    LastError error;
    // Setting an error first makes clear() do the work here; a fresh LastError alone would not
    // show that.
    error.set(2);
    error.clear();
    CHECKERROR(messages, error, QStringLiteral("Can't Create File"));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST(CheckError, ShowsTheIndentedDescriptionWithoutItsNumber) {
    struct Case {
        LastError error;
        QString text;
    };
    LastError notFound;
    notFound.set(FileNotFound);
    LastError storeFailure;
    // The code 10 must not reach the box.
    storeFailure.setFileSystemError(QStringLiteral("disk I/O error"), QStringLiteral("10"));
    LastError locked;
    locked.set(FileLocked);
    const Case cases[] = {
        {notFound, QStringLiteral("          File Not Found")},
        {storeFailure, QStringLiteral("          disk I/O error")},
        {locked, QStringLiteral("          File Is Already Locked")},
    };
    for (const Case& c : cases) {
        ScriptedMessageService messages;
        CHECKERROR(messages, c.error, QStringLiteral("Can't Open New File"));
        ASSERT_EQ(messages.shown().size(), 1);
        const MessageRequest& box = messages.shown().front();
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.title, QStringLiteral("Can't Open New File"));
        EXPECT_EQ(box.icon, MessageIcon::Exclamation);
        EXPECT_EQ(box.buttons, ButtonOk);
        EXPECT_TRUE(messages.stops().isEmpty());
    }
}
