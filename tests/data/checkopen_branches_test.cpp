/*
 * Runs CHECKOPEN against a fake file whose operations fail with chosen error numbers. Each row
 * lines up those errors and the user's answers, then compares the calls made, the message boxes
 * shown and whether the program was stopped. LastError links the parts: the fake writes it, and
 * CHECKOPEN is handed the same object. A stop arrives as a thrown ProgramStop, so a test can catch
 * it and carry on.
 */
#include "data/checkopen.h"
#include "messages/scriptedmessageservice.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <deque>
#include <vector>

using namespace scorewell;

namespace {

// A file whose operations fail with the error numbers a test lines up.
struct FakeFile {
    LastError& error;
    std::deque<int> openErrors; // one per open(); 0 once they run out
    int createError = 0;
    int buildError = 0;
    // Operations are noted in the order they come, which lets a row check the sequence as well as
    // the calls themselves.
    QStringList calls;

    QString physicalName() const { return QStringLiteral("Rounds.GLF"); }
    bool open() {
        calls << QStringLiteral("open");
        int number = 0;
        // Each call uses up one number, so {32, 0} fails once and then opens, while {32, 32} fails
        // twice.
        if (!openErrors.empty()) {
            number = openErrors.front();
            openErrors.pop_front();
        }
        return leave(number);
    }
    bool create(int header) {
        calls << QStringLiteral("create with header %1").arg(header);
        return leave(createError);
    }
    bool build() {
        calls << QStringLiteral("build");
        return leave(buildError);
    }
    // Just notes the option and leaves the error alone. Whether a recovery worked is decided by
    // the next number in openErrors.
    void send(const QString& option) { calls << QStringLiteral("send ") + option; }

    // Reports to LastError on success too, with 0, and turns the number into the result.
    // FileSystemError takes the other call because it carries a text and code of its own.
    bool leave(int number) {
        if (number == FileSystemError)
            error.setFileSystemError(QStringLiteral("disk I/O error"), QStringLiteral("10"));
        else
            error.set(number);
        return number == 0;
    }
};

struct Case {
    const char* name;
    std::vector<int> openErrors;
    bool create = true;
    int createError = 0;
    int buildError = 0;
    // Button presses queued for the message boxes, in the order the boxes appear.
    std::vector<int> answers;
    QStringList calls;
    QStringList boxTitles;
    const char* stopText = nullptr; // nullptr: CHECKOPEN returns
};

QStringList L(std::initializer_list<const char*> items) {
    QStringList list;
    for (const char* item : items)
        list << QString::fromUtf8(item);
    return list;
}

} // namespace

// Error 52 counts as open. 32 gets one recovery attempt, 2 a create if that is allowed, and 46 a
// rebuild if the user agrees; each of these is followed by one more open. If that fails, the
// program ends without another round of repair.
TEST(CheckOpenBranches, EveryErrorIsRepairedOrEndsTheProgram) {
    const Case cases[] = {
        {"opens", {0}, true, 0, 0, {}, L({"open"}), {}, nullptr},
        {"already open", {52}, true, 0, 0, {}, L({"open"}), {}, nullptr},
        {"stale lock recovered",
         {32, 0},
         true,
         0,
         0,
         {},
         L({"open", "send Recover=10", "open"}),
         {},
         nullptr},
        {"lock held",
         {32, 32},
         true,
         0,
         0,
         {},
         L({"open", "send Recover=10", "open"}),
         L({"File Access Error"}),
         "Disk Error"},
        {"missing, created",
         {2, 0},
         true,
         0,
         0,
         {},
         L({"open", "create with header 7", "open"}),
         {},
         nullptr},
        {"missing, creation not asked",
         {2},
         false,
         0,
         0,
         {},
         L({"open"}),
         L({"File Creation Error"}),
         "File Creation Error!"},
        {"missing, creation fails",
         {2},
         true,
         5,
         0,
         {},
         L({"open", "create with header 7"}),
         L({"File Creation Error"}),
         "File Creation Error!"},
        {"missing, created file will not open",
         {2, 90},
         true,
         0,
         0,
         {},
         L({"open", "create with header 7", "open"}),
         L({"File Creation Error"}),
         "File Creation Error!"},
        {"not a data file of ours", {47}, true, 0, 0, {}, L({"open"}), L({"Invalid File"}), "Invalid File!"},
        {"keys rebuilt",
         {46, 0},
         true,
         0,
         0,
         {ButtonYes},
         L({"open", "build", "open"}),
         L({"Invalid Key"}),
         nullptr},
        {"rebuild declined", {46}, true, 0, 0, {ButtonNo}, L({"open"}), L({"Invalid Key"}), "Invalid Key!"},
        {"rebuild fails",
         {46},
         true,
         0,
         90,
         {ButtonYes},
         L({"open", "build"}),
         L({"Invalid Key", "Key Rebuild Error"}),
         "Error Rebuilding Key!"},
        {"rebuilt file still fails",
         {46, 46},
         true,
         0,
         0,
         {ButtonYes},
         L({"open", "build", "open"}),
         L({"Invalid Key", "File Access Error"}),
         "Disk Error"},
        {"any other error", {5}, true, 0, 0, {}, L({"open"}), L({"File Access Error"}), "Disk Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LastError error;
        ScriptedMessageService messages;
        for (int answer : c.answers)
            messages.answer(answer);
        FakeFile file{error, {c.openErrors.begin(), c.openErrors.end()}, c.createError, c.buildError, {}};
        bool stopped = false;
        try {
            // The 7 is there to be recognised: it must come out in "create with header 7", which
            // proves the header is passed on.
            CHECKOPEN(messages, error, file, c.create, 7);
        } catch (const ProgramStop& stop) {
            stopped = true;
            EXPECT_EQ(stop.text(), QString::fromUtf8(c.stopText ? c.stopText : ""));
            // The exit code is 0 even though the stop follows an error.
            EXPECT_EQ(stop.exitCode(), 0);
        }
        // Catches both mistakes, a stop where CHECKOPEN should have returned and a return where it
        // should have stopped.
        EXPECT_EQ(stopped, c.stopText != nullptr);
        EXPECT_EQ(file.calls, c.calls);
        QStringList titles;
        for (const MessageRequest& box : messages.shown())
            titles << box.title;
        EXPECT_EQ(titles, c.boxTitles);
    }
}

TEST(CheckOpenBranches, WarningsNameTheFileAndTheError) {
    LastError error;
    ScriptedMessageService messages;
    FakeFile file{error, {5}, 0, 0, {}};
    EXPECT_THROW(CHECKOPEN(messages, error, file, true, 0), ProgramStop);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().front().text,
              QStringLiteral("File (Rounds.GLF) could not be opened.  Error: Access Denied (5)."));

    // A fresh error and message service, so that the first box shown belongs to this run.
    // Answering No ends it right after the question.
    LastError error2;
    ScriptedMessageService messages2;
    messages2.answer(ButtonNo);
    FakeFile damaged{error2, {46}, 0, 0, {}};
    EXPECT_THROW(CHECKOPEN(messages2, error2, damaged, true, 0), ProgramStop);
    EXPECT_EQ(messages2.shown().front().text,
              QStringLiteral("Rounds.GLF key file is invalid.  Do you want to rebuild the key?"));
}
