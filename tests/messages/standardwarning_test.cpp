/*
 * Calls STANDARDWARNING with a scripted message service in place of a real box, then checks the
 * box shown, the value returned and the stop that ends the program. The table holds the inputs and
 * expected outcome of each case, and the first test walks it with a new service and a new error
 * per row. Calls go through run(), which turns a ProgramStop into an empty optional, so both
 * endings can be read from one result. The later tests cover numbers outside the table, a scripted
 * answer, the trimming of blanks and the length limit of the error text.
 */
#include "messages/scriptedmessageservice.h"
#include "messages/standardwarning.h"

#include <gtest/gtest.h>

#include <QSet>

#include <optional>

using namespace scorewell;

namespace {

constexpr auto Excl = MessageIcon::Exclamation;
constexpr auto Quest = MessageIcon::Question;

// The first four fields are the input, the rest is what must come out. A non-null haltText makes
// the test expect a stop with that text, and `returned` is then not looked at, so the 0 in those
// rows carries no meaning. A null haltText makes it compare `returned` and demand that no stop was
// recorded.
struct Row {
    int id;
    // For some numbers this text selects the box instead of filling a gap. Number 29 gives the
    // end-of-file box for "Down   " but the beginning-of-file box for "down" and " Down", so
    // trailing blanks are ignored while case and leading blanks count. Number 31 gives the PUT box
    // for "Put " and the DELETE box for "Alpha".
    const char* text1;
    const char* text2;
    // Usually this only changes the wording inside the box, but for number 15 it selects the
    // message: 0 and 89 report a change by another station, while 2 gives the error text and the
    // probable cause.
    int errorNumber;
    const char* title;
    MessageIcon icon;
    // A set of button flags joined with |. It is compared as a whole, so an extra button fails a
    // row just as a missing one does.
    int buttons;
    int defaultButton;
    const char* text;
    const char* haltText; // nullptr: the warning returns
    // Mostly the pressed button itself, but not in every row: number 2 expects a plain 2 after
    // Yes, and numbers 34 to 36 expect 0 although OK was pressed.
    int returned;         // when the default button is pressed
};

// Every warning with "Alpha" and "Beta" as texts and error 2 unless the row
// says otherwise; the box is answered with its default button.
const Row rows[] = {
    {1, "Alpha", "Beta", 2, "Invalid File", Excl, ButtonOk, ButtonOk,
     "Error: (File Not Found (2)) accessing Alpha.  Press OK to end this application.", "Invalid File!", 0},
    {2, "Alpha", "Beta", 46, "Invalid Key", Quest, ButtonYes | ButtonNo, ButtonYes,
     "Alpha key file is invalid.  Do you want to rebuild the key?", nullptr, 2},
    {3, "Alpha", "Beta", 2, "Key Rebuild Error", Excl, ButtonOk, ButtonOk,
     "Error: (File Not Found (2)) repairing key for Alpha.  Press OK to end this application.",
     "Error Rebuilding Key!", 0},
    {4, "Alpha", "Beta", 2, "File Creation Error", Excl, ButtonOk, ButtonOk,
     "Error: (File Not Found (2)) creating Alpha.  Press OK to end this application.", "File Creation Error!",
     0},
    {5, "Alpha", "Beta", 2, "File Creation Error", Excl, ButtonOk, ButtonOk,
     "Error: (File Not Found (2)) opening created file:Alpha.  Press OK to end this application.",
     "File Creation Error!", 0},
    {6, "Alpha", "Beta", 2, "Procedure not defined", Excl, ButtonOk, ButtonOk,
     "The Procedure Alpha has not been defined.", nullptr, ButtonOk},
    {7, "Alpha", "Beta", 2, "", Excl, ButtonOk, ButtonOk,
     "Unable to read keyed record.  Error: File Not Found (2).  Insert Aborted", nullptr, ButtonOk},
    {8, "Alpha", "Beta", 2, "Range Error", Excl, ButtonOk, ButtonOk,
     "The value of Alpha must be lower than Beta.", nullptr, ButtonOk},
    {9, "Alpha", "Beta", 2, "Range Error", Excl, ButtonOk, ButtonOk,
     "The value of Alpha must be higher than Beta.", nullptr, ButtonOk},
    {10, "Alpha", "Beta", 2, "Range Error", Excl, ButtonOk, ButtonOk,
     "The value of Alpha must be between Beta.", nullptr, ButtonOk},
    {11, "Alpha", "Beta", 2, "Field Contents Error", Excl, ButtonOk, ButtonOk,
     "The value for Alpha must be found in the Beta file.", nullptr, ButtonOk},
    {12, "Alpha", "Beta", 2, "Referential Integrity Update Error", Excl, ButtonOk, ButtonOk,
     "This record is referenced from the file Alpha.  Linking field(s) have been restricted from change and "
     "have "
     "been reset to original values.",
     nullptr, ButtonOk},
    {13, "Alpha", "Beta", 2, "Referential Integrity Delete Error", Excl, ButtonOk, ButtonOk,
     "This record is referenced from the file Alpha.  This record cannot be deleted while these references "
     "exist.",
     nullptr, ButtonOk},
    {14, "Alpha", "Beta", 2, "Record Insert Error", Excl, ButtonOk, ButtonOk,
     "An error was experienced during the update of record.  Error: File Not Found (2).", nullptr, ButtonOk},
    {15, "Alpha", "Beta", 2, "Update Operation Error", Excl, ButtonOk, ButtonOk,
     "An error (File Not Found (2)) was experienced when attempting to update a record from the file.  "
     "Probable "
     "Cause: Alpha.",
     nullptr, ButtonOk},
    {15, "Alpha", "Beta", 0, "Update Operation Error", Excl, ButtonOk, ButtonOk,
     "This record was changed by another station.", nullptr, ButtonOk},
    {15, "Alpha", "Beta", 89, "Update Operation Error", Excl, ButtonOk, ButtonOk,
     "This record was changed by another station.", nullptr, ButtonOk},
    {16, "Alpha", "Beta", 2, "Record Update Error", Excl, ButtonYes | ButtonNo | ButtonCancel, ButtonCancel,
     "An error was experienced changing this record.  Do you want to try to save again?", nullptr,
     ButtonCancel},
    {17, "Alpha", "Beta", 2, "Delete Operation Error", Excl, ButtonOk, ButtonOk,
     "An error (File Not Found (2)) was experienced when attempting to delete a record from the file Alpha.",
     nullptr, ButtonOk},
    {18, "Alpha", "Beta", 2, "Record Update Error", Excl, ButtonYes | ButtonNo | ButtonCancel, ButtonCancel,
     "An error was experienced deleting this record.  Do you want to try to save again?", nullptr,
     ButtonCancel},
    {19, "Alpha", "Beta", 2, "Invalid Request", Excl, ButtonOk, ButtonOk,
     "This procedure was called to insert a record, however inserts are not allowed for this procedure.  "
     "Press OK "
     "to return to the calling procedure",
     nullptr, ButtonOk},
    {20, "Alpha", "Beta", 2, "Invalid Request", Excl, ButtonOk, ButtonOk,
     "This procedure was called to change a record, however changes are not allowed for this procedure.  "
     "Press OK "
     "to return to the calling procedure",
     nullptr, ButtonOk},
    {21, "Alpha", "Beta", 2, "Invalid Request", Excl, ButtonOk, ButtonOk,
     "This procedure was called to delete a record, however deletions are not allowed for this procedure.  "
     "Press OK "
     "to return to the calling procedure",
     nullptr, ButtonOk},
    {22, "Alpha", "Beta", 2, "File Creation Not Allowed", Excl, ButtonOk, ButtonOk,
     "The File Alphawas not found, and creation of the file is not allowed.  Press OK to end this "
     "application.",
     "File Creation Error!", 0},
    {23, "Alpha", "Beta", 2, "Update Cancelled", Quest, ButtonYes | ButtonNo, ButtonNo,
     "Are you sure you want to cancel?", nullptr, ButtonNo},
    {24, "Alpha", "Beta", 2, "Duplicate Key Error", Excl, ButtonOk, ButtonOk,
     "Adding this record creates a duplicate entry for the key:Alpha", nullptr, ButtonOk},
    {25, "Alpha", "Beta", 2, "Auto Increment Error", Excl, ButtonRetry | ButtonCancel, ButtonCancel,
     "Attempts to automatically number this record have failed.  Error: File Not Found (2).", nullptr,
     ButtonCancel},
    {26, "Alpha", "Beta", 2, "File Load Error", Excl, ButtonOk, ButtonOk,
     "Alpha File Load Error.  Error: File Not Found (2).", nullptr, ButtonOk},
    {27, "Alpha", "Beta", 2, "Cancel Request", Quest, ButtonOk | ButtonCancel, ButtonCancel,
     "Are you certain you want to stop loading Alpha?", nullptr, ButtonCancel},
    {28, "Alpha", "Beta", 2, "File Load Error", Excl, ButtonOk, ButtonOk,
     "Alpha File Load Error.  The file you've requested contains no text.", nullptr, ButtonOk},
    {29, "Down   ", "", 2, "End of File Error", Quest, ButtonYes | ButtonNo, ButtonYes,
     "The end of the viewed file was encountered.  Do you want to start again from the beginning?", nullptr,
     ButtonYes},
    {29, "down", "", 2, "Beginning of File Error", Quest, ButtonYes | ButtonNo, ButtonYes,
     "The beginning of the viewed file was encountered.  Do you want to start again from the end of the "
     "file?",
     nullptr, ButtonYes},
    {29, " Down", "", 2, "Beginning of File Error", Quest, ButtonYes | ButtonNo, ButtonYes,
     "The beginning of the viewed file was encountered.  Do you want to start again from the end of the "
     "file?",
     nullptr, ButtonYes},
    {30, "Alpha", "Beta", 5, "File Access Error", Excl, ButtonOk, ButtonOk,
     "File (Alpha) could not be opened.  Error: Access Denied (5).", nullptr, ButtonOk},
    {31, "Put ", "Beta", 2, "Process PUT Error", Excl, ButtonOk, ButtonOk,
     "An error was experienced when making changes to the Beta file.  Error: File Not Found (2)", nullptr,
     ButtonOk},
    {31, "Alpha", "Beta", 2, "Process DELETE Error", Excl, ButtonOk, ButtonOk,
     "An error was experienced when deleting a record from the Beta file.  Error: File Not Found (2)",
     nullptr, ButtonOk},
    {32, "Alpha", "Beta", 2, "Confirm Delete", Quest, ButtonOk | ButtonCancel, ButtonCancel,
     "You've selected to delete the highlighted record.  Press OK to confirm deletion of this record.",
     nullptr, ButtonCancel},
    {33, "Alpha", "Beta", 2, "Update Cancelled", Quest, ButtonYes | ButtonNo | ButtonCancel, ButtonNo,
     "Do you want to save the changes to this record?", nullptr, ButtonNo},
    {34, "Save", "Beta", 2, "Transaction Framing Error", Excl, ButtonOk, ButtonOk,
     "Error: (File Not Found (2)) attempting to frame the SAVE transaction on Beta.  Save transaction "
     "cancelled.",
     nullptr, 0},
    {35, "Scorewell", "", 90, "Record Retrieval Error", Excl, ButtonOk, ButtonOk,
     "Error: (database disk image is malformed (11)) attempting to access a record from the Scorewell file.  "
     "Returning to previous window.",
     nullptr, 0},
    {35, "Course", "", 2, "Record Retrieval Error", Excl, ButtonOk, ButtonOk,
     "Error: (File Not Found (2)) attempting to access a record from the Course file.  Returning to previous "
     "window.",
     nullptr, 0},
    {36, "", "", 2, "View Open Error", Excl, ButtonOk, ButtonOk,
     "Error: (File Not Found (2)) attempting to open the current VIEW. Filter and Range Limits ignored.",
     nullptr, 0},
    {37, "Alpha", "Beta", 2, "Record Added", Quest, ButtonYes | ButtonNo, ButtonYes,
     "This record has been added to the file. Do you want to add another record?", nullptr, ButtonYes},
    {38, "Alpha", "Beta", 2, "Record Was Not Updated", Excl, ButtonOk, ButtonOk,
     "This record was changed by another station. Those changes will now be displayed. Use the Ditto Button "
     "or "
     "Ctrl+' to recall your changes.",
     nullptr, ButtonOk},
};

// Builds the error state that a warning reads. A file system error brings its own message and code
// as strings, whereas any other number is set alone and its wording is not supplied here.
LastError errorOf(int number) {
    LastError error;
    // Both strings end in blanks that must not reach the box: the row using this branch expects
    // "database disk image is malformed (11)", with a single blank before the bracket and none
    // after 11.
    if (number == FileSystemError)
        error.setFileSystemError(QStringLiteral("database disk image is malformed   "),
                                 QStringLiteral("11 "));
    else
        error.set(number);
    return error;
}

// Runs a warning and returns its result, or nullopt when it stopped the
// program (the stop is then in messages.stops()).
std::optional<int> run(ScriptedMessageService& messages, const LastError& error, int id,
                       const QString& t1 = {}, const QString& t2 = {}) {
    // A stop is an expected outcome for several warnings, so it is caught here and the calling
    // test can go on to inspect the recorded box and stop. Other exception types are not caught
    // and would fail the test.
    try {
        return STANDARDWARNING(messages, error, id, t1, t2);
    } catch (const ProgramStop&) {
        // An empty result keeps a stop distinct from a returned 0, which numbers 34 to 36 and
        // numbers outside the table also produce.
        return std::nullopt;
    }
}

} // namespace

// Checks each row's box before its outcome, so a warning that halts must still have shown its box
// first. The service is created inside the loop because it accumulates boxes and stops; sharing
// one would break the size checks from the second row on.
TEST(StandardWarning, EveryWarningShowsItsBoxAndActsOnTheDefaultButton) {
    // A set, because numbers 15, 29, 31 and 35 have more than one row and must count once each.
    QSet<int> covered;
    for (const Row& row : rows) {
        // The trace gives the number only. When a failure names 15, 29, 31 or 35, the expected
        // text in the message tells which of its rows failed.
        SCOPED_TRACE(row.id);
        covered.insert(row.id);
        ScriptedMessageService messages;
        const std::optional<int> result = run(messages, errorOf(row.errorNumber), row.id,
                                              QString::fromUtf8(row.text1), QString::fromUtf8(row.text2));
        // ASSERT and not EXPECT, since front() below must not be called on an empty list. It
        // leaves the whole test, so rows after the failing one are not run.
        ASSERT_EQ(messages.shown().size(), 1);
        const MessageRequest& box = messages.shown().front();
        EXPECT_EQ(box.title, QString::fromUtf8(row.title));
        EXPECT_EQ(box.icon, row.icon);
        EXPECT_EQ(box.buttons, row.buttons);
        EXPECT_EQ(box.defaultButton, row.defaultButton);
        EXPECT_EQ(box.text, QString::fromUtf8(row.text));
        // Number 1, for example, must show its box, then stop with the text "Invalid File!" and
        // exit code 0, leaving the result empty.
        if (row.haltText) {
            EXPECT_FALSE(result.has_value());
            ASSERT_EQ(messages.stops().size(), 1);
            EXPECT_EQ(messages.stops().front().text, QString::fromUtf8(row.haltText));
            EXPECT_EQ(messages.stops().front().exitCode, 0);
        } else {
            // Comparing an optional with an int is false when the optional is empty, so an
            // unexpected stop fails here without the value being read.
            EXPECT_EQ(result, row.returned);
            EXPECT_TRUE(messages.stops().isEmpty());
        }
    }
    // Guards the table against gaps: removing the last row of a number, or adding a row for a new
    // one, changes this count. A new number 39 would also have to leave the list in the next test.
    EXPECT_EQ(covered.size(), 38);
}

// An unknown number must come back as a plain 0, with neither a box nor a stop.
TEST(StandardWarning, NumbersOutsideTheTableShowNothing) {
    // 0 and 39 lie directly beside the valid range of 1 to 38; -1 and 1000 lie further out.
    for (int id : {0, -1, 39, 1000}) {
        ScriptedMessageService messages;
        EXPECT_EQ(run(messages, errorOf(2), id, QStringLiteral("Alpha")), 0) << id;
        EXPECT_TRUE(messages.shown().isEmpty());
        EXPECT_TRUE(messages.stops().isEmpty());
    }
}

// The table answers number 2 only with its default, Yes. Here both answers are scripted, and No
// must end the program.
TEST(StandardWarning, InvalidKeyStopsOnlyWhenAnsweredNo) {
    ScriptedMessageService messages;
    // The answer has to be in place before the call, because the box is shown and answered inside
    // run().
    messages.answer(ButtonYes);
    EXPECT_EQ(run(messages, errorOf(46), 2, QStringLiteral("CourseFl")), 2);
    // Checked between the two runs because the service is shared: with no stop so far, the single
    // one counted below must come from the No answer.
    EXPECT_TRUE(messages.stops().isEmpty());

    messages.answer(ButtonNo);
    EXPECT_EQ(run(messages, errorOf(46), 2, QStringLiteral("CourseFl")), std::nullopt);
    ASSERT_EQ(messages.stops().size(), 1);
    EXPECT_EQ(messages.stops().front().text, QStringLiteral("Invalid Key!"));
}

// Trimming applies to the right end only, and to both texts. One service collects the three boxes,
// so they are read back by index in the order of the calls.
TEST(StandardWarning, TextsLoseTrailingBlanksButKeepLeadingOnes) {
    ScriptedMessageService messages;
    run(messages, errorOf(5), 30, QStringLiteral("  my file.GLF   "));
    // A null string leaves nothing between "accessing " and the full stop. This warning also
    // halts, which run() absorbs, so the next call still takes place.
    run(messages, errorOf(2), 1, QString());
    // " a " becomes " a" and "  b  " becomes "  b". With the blank that the sentence itself puts
    // before each text, two blanks precede a and three precede b.
    run(messages, errorOf(2), 8, QStringLiteral(" a "), QStringLiteral("  b  "));
    ASSERT_EQ(messages.shown().size(), 3);
    EXPECT_EQ(messages.shown()[0].text,
              QStringLiteral("File (  my file.GLF) could not be opened.  Error: Access Denied (5)."));
    EXPECT_EQ(messages.shown()[1].text,
              QStringLiteral("Error: (File Not Found (2)) accessing .  Press OK to end this application."));
    EXPECT_EQ(messages.shown()[2].text, QStringLiteral("The value of  a must be lower than   b."));
}

// The limit covers the combined message and code, not the whole box: the words around them are
// added afterwards and make the box longer than 150.
TEST(StandardWarning, ErrorTextIsCutAt150Characters) {
    LastError error;
    error.setFileSystemError(QString(148, QLatin1Char('m')), QStringLiteral("123"));
    ScriptedMessageService messages;
    run(messages, error, 30, QStringLiteral("x"));
    // 148 letters, " (" and "123)" make 154: the last four are cut.
    const QString expected = QString(148, QLatin1Char('m')) + QStringLiteral(" (");
    // Checks the test's own expectation, so a changed letter count is noticed here and not in the
    // long comparison below.
    ASSERT_EQ(expected.size(), 150);
    EXPECT_EQ(messages.shown().front().text,
              QStringLiteral("File (x) could not be opened.  Error: ") + expected + QStringLiteral("."));
}

// Shows that the cut comes before the trimming. 149 letters, " (" and "7)" make 153 characters;
// cutting at 150 leaves the letters and one blank, which is then dropped, so the full stop follows
// the last letter directly. Trimming first would leave that blank in the box.
TEST(StandardWarning, ErrorTextCutAtABlankLosesThatBlank) {
    LastError error;
    error.setFileSystemError(QString(149, QLatin1Char('m')), QStringLiteral("7"));
    ScriptedMessageService messages;
    // Both texts stay empty because this warning shows only the error.
    run(messages, error, 14);
    EXPECT_EQ(messages.shown().front().text,
              QStringLiteral("An error was experienced during the update of record.  Error: ") +
                  QString(149, QLatin1Char('m')) + QStringLiteral("."));
}
