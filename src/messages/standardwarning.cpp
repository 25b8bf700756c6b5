/*
 * Turns a warning number, up to two texts and the last file error into one message box, shows it,
 * and decides what the caller gets back. STANDARDWARNING formats the error, then lookUp picks the
 * row and builds a Warning: the box's wording, icon and buttons, plus an After value saying what
 * follows the answer. Once the box has been answered, STANDARDWARNING acts on After by returning
 * the button, returning 0 or stopping the program. The small builders keep the rows short by
 * fixing the parts they share. Nothing is kept between calls.
 */
#include "messages/standardwarning.h"

#include "common/text.h"
#include "messages/invalidkeyquestion.h"

#include <optional>

namespace scorewell {

namespace {

constexpr int ErrorTextWidth = 150;

// The error description with its number (for 90 the store's message and
// code), cut to the width of the fixed field that holds it.
QString buildErrorText(const LastError& error) {
    // Trailing blanks are trimmed from each part first, or they would stand between it and its
    // bracket: "Disk full   " with number 5 gives "Disk full (5)".
    QString text;
    if (error.number() == FileSystemError)
        text = Text::trimRight(error.driverMessage()) + QStringLiteral(" (") +
               Text::trimRight(error.driverCode()) + QLatin1Char(')');
    else
        text = Text::trimRight(error.text()) + QStringLiteral(" (") + QString::number(error.number()) +
               QLatin1Char(')');
    // The cut can fall just after a blank, so the result is trimmed once more.
    return Text::trimRight(text.left(ErrorTextWidth));
}

// What follows the answer: Button returns it, ReturnZero drops it and returns 0, Stop ends the
// program whatever it is, and StopOnNo ends the program for ButtonNo but otherwise returns the
// answer.
enum class After { Button, ReturnZero, Stop, StopOnNo };

// One row made ready to show. The defaults describe a plain OK box whose button is returned;
// haltText is read only when after leads to a stop.
struct Warning {
    QString title;
    MessageIcon icon = MessageIcon::Exclamation;
    int buttons = ButtonOk;
    int defaultButton = ButtonOk;
    QString text;
    After after = After::Button;
    QString haltText;
};

Warning box(QString title, MessageIcon icon, int buttons, int defaultButton, QString text) {
    Warning w;
    w.title = std::move(title);
    w.icon = icon;
    w.buttons = buttons;
    w.defaultButton = defaultButton;
    w.text = std::move(text);
    return w;
}

Warning ok(QString title, QString text) {
    return box(std::move(title), MessageIcon::Exclamation, ButtonOk, ButtonOk, std::move(text));
}

Warning fatal(QString title, QString text, QString haltText) {
    Warning w = ok(std::move(title), std::move(text));
    w.after = After::Stop;
    w.haltText = std::move(haltText);
    return w;
}

Warning question(QString title, int buttons, int defaultButton, QString text) {
    return box(std::move(title), MessageIcon::Question, buttons, defaultButton, std::move(text));
}

Warning excl(QString title, int buttons, int defaultButton, QString text) {
    return box(std::move(title), MessageIcon::Exclamation, buttons, defaultButton, std::move(text));
}

// Wraps a finished row so that the box is still shown but its answer does not reach the caller.
Warning zero(Warning w) {
    w.after = After::ReturnZero;
    return w;
}

// Builds the row for id. t1 and t2 change their meaning by row: a file name, a field, a range, or
// a keyword that picks the wording. err is the finished error text, while code is the bare number,
// used only by row 15.
std::optional<Warning> lookUp(int id, int code, const QString& t1, const QString& t2, const QString& err) {
    const auto s = [](const char* text) { return QString::fromLatin1(text); };
    const QString endApp = s(".  Press OK to end this application.");
    const QString returnToCaller = s("  Press OK to return to the calling procedure");
    switch (id) {
    case 1:
        // With err "Not found (2)" and t1 "SCORES" the box reads "Error: (Not found (2)) accessing
        // SCORES.  Press OK to end this application."
        return fatal(s("Invalid File"), s("Error: (") + err + s(") accessing ") + t1 + endApp,
                     s("Invalid File!"));
    case 2: {
        // The wording and buttons come from invalidKeyQuestion; this row adds only that answering
        // No ends the program.
        const MessageRequest asked = invalidKeyQuestion(t1);
        Warning w = box(asked.title, asked.icon, asked.buttons, asked.defaultButton, asked.text);
        w.after = After::StopOnNo;
        w.haltText = s("Invalid Key!");
        return w;
    }
    case 3:
        return fatal(s("Key Rebuild Error"), s("Error: (") + err + s(") repairing key for ") + t1 + endApp,
                     s("Error Rebuilding Key!"));
    case 4:
        return fatal(s("File Creation Error"), s("Error: (") + err + s(") creating ") + t1 + endApp,
                     s("File Creation Error!"));
    case 5:
        return fatal(s("File Creation Error"),
                     s("Error: (") + err + s(") opening created file:") + t1 + endApp,
                     s("File Creation Error!"));
    case 6:
        return ok(s("Procedure not defined"), s("The Procedure ") + t1 + s(" has not been defined."));
    case 7:
        return ok(QString(), s("Unable to read keyed record.  Error: ") + err + s(".  Insert Aborted"));
    case 8:
        return ok(s("Range Error"), s("The value of ") + t1 + s(" must be lower than ") + t2 + s("."));
    case 9:
        return ok(s("Range Error"), s("The value of ") + t1 + s(" must be higher than ") + t2 + s("."));
    case 10:
        // t2 carries both limits as one text: "Par" and "3 and 5" give "The value of Par must be
        // between 3 and 5."
        return ok(s("Range Error"), s("The value of ") + t1 + s(" must be between ") + t2 + s("."));
    case 11:
        return ok(s("Field Contents Error"),
                  s("The value for ") + t1 + s(" must be found in the ") + t2 + s(" file."));
    case 12:
        return ok(
            s("Referential Integrity Update Error"),
            s("This record is referenced from the file ") + t1 +
                s(".  Linking field(s) have been restricted from change and have been reset to original "
                  "values."));
    case 13:
        return ok(s("Referential Integrity Delete Error"),
                  s("This record is referenced from the file ") + t1 +
                      s(".  This record cannot be deleted while these references exist."));
    case 14:
        return ok(s("Record Insert Error"),
                  s("An error was experienced during the update of record.  Error: ") + err + s("."));
    case 15:
        // For 0 and 89 the box says instead that another station changed the record, and leaves
        // out both err and t1.
        if (code != 0 && code != 89)
            return ok(s("Update Operation Error"), s("An error (") + err +
                                                       s(") was experienced when attempting to update a "
                                                         "record from the file.  Probable Cause: ") +
                                                       t1 + s("."));
        return ok(s("Update Operation Error"), s("This record was changed by another station."));
    case 16:
        return excl(s("Record Update Error"), ButtonYes | ButtonNo | ButtonCancel, ButtonCancel,
                    s("An error was experienced changing this record.  Do you want to try to save again?"));
    case 17:
        return ok(s("Delete Operation Error"),
                  s("An error (") + err +
                      s(") was experienced when attempting to delete a record from the file ") + t1 + s("."));
    case 18:
        return excl(s("Record Update Error"), ButtonYes | ButtonNo | ButtonCancel, ButtonCancel,
                    s("An error was experienced deleting this record.  Do you want to try to save again?"));
    case 19:
        return ok(s("Invalid Request"),
                  s("This procedure was called to insert a record, however inserts are not allowed for this "
                    "procedure.") +
                      returnToCaller);
    case 20:
        return ok(s("Invalid Request"),
                  s("This procedure was called to change a record, however changes are not allowed for this "
                    "procedure.") +
                      returnToCaller);
    case 21:
        return ok(
            s("Invalid Request"),
            s("This procedure was called to delete a record, however deletions are not allowed for this "
              "procedure.") +
                returnToCaller);
    case 22:
        return fatal(s("File Creation Not Allowed"),
                     s("The File ") + t1 + s("was not found, and creation of the file is not allowed") +
                         endApp,
                     s("File Creation Error!"));
    case 23:
        return question(s("Update Cancelled"), ButtonYes | ButtonNo, ButtonNo,
                        s("Are you sure you want to cancel?"));
    case 24:
        return ok(s("Duplicate Key Error"),
                  s("Adding this record creates a duplicate entry for the key:") + t1);
    case 25:
        return excl(s("Auto Increment Error"), ButtonRetry | ButtonCancel, ButtonCancel,
                    s("Attempts to automatically number this record have failed.  Error: ") + err + s("."));
    case 26:
        return ok(s("File Load Error"), t1 + s(" File Load Error.  Error: ") + err + s("."));
    case 27:
        return question(s("Cancel Request"), ButtonOk | ButtonCancel, ButtonCancel,
                        s("Are you certain you want to stop loading ") + t1 + s("?"));
    case 28:
        return ok(s("File Load Error"),
                  t1 + s(" File Load Error.  The file you've requested contains no text."));
    case 29:
        // t1 is a direction here and is not shown. The match is exact, so any value other than
        // "Down", including "down" or an empty text, gets the beginning-of-file question.
        if (t1 == s("Down"))
            return question(
                s("End of File Error"), ButtonYes | ButtonNo, ButtonYes,
                s("The end of the viewed file was encountered.  Do you want to start again from the "
                  "beginning?"));
        return question(
            s("Beginning of File Error"), ButtonYes | ButtonNo, ButtonYes,
            s("The beginning of the viewed file was encountered.  Do you want to start again from the "
              "end of the file?"));
    case 30:
        return ok(s("File Access Error"),
                  s("File (") + t1 + s(") could not be opened.  Error: ") + err + s("."));
    case 31:
        // t1 again only picks the wording, with everything but "Put" treated as a delete, and t2
        // names the file.
        if (t1 == s("Put"))
            return ok(s("Process PUT Error"), s("An error was experienced when making changes to the ") + t2 +
                                                  s(" file.  Error: ") + err);
        return ok(s("Process DELETE Error"), s("An error was experienced when deleting a record from the ") +
                                                 t2 + s(" file.  Error: ") + err);
    case 32:
        return question(
            s("Confirm Delete"), ButtonOk | ButtonCancel, ButtonCancel,
            s("You've selected to delete the highlighted record.  Press OK to confirm deletion of this "
              "record."));
    case 33:
        // Yes asks to keep the changes here, while in row 23, which has the same title, Yes
        // confirms the cancel. Callers must not treat the two answers alike.
        return question(s("Update Cancelled"), ButtonYes | ButtonNo | ButtonCancel, ButtonNo,
                        s("Do you want to save the changes to this record?"));
    case 34:
        // With t1 "Update", t2 "Players" and err "Busy (5)" this reads "Error: (Busy (5))
        // attempting to frame the UPDATE transaction on Players.  Update transaction cancelled."
        return zero(ok(s("Transaction Framing Error"), s("Error: (") + err + s(") attempting to frame the ") +
                                                           t1.toUpper() + s(" transaction on ") + t2 +
                                                           s(".  ") + t1 + s(" transaction cancelled.")));
    case 35:
        return zero(ok(s("Record Retrieval Error"), s("Error: (") + err +
                                                        s(") attempting to access a record from the ") + t1 +
                                                        s(" file.  Returning to previous window.")));
    case 36:
        return zero(ok(s("View Open Error"),
                       s("Error: (") + err +
                           s(") attempting to open the current VIEW. Filter and Range Limits ignored.")));
    case 37:
        return question(s("Record Added"), ButtonYes | ButtonNo, ButtonYes,
                        s("This record has been added to the file. Do you want to add another record?"));
    case 38:
        return ok(s("Record Was Not Updated"), s("This record was changed by another station. Those changes "
                                                 "will now be displayed. Use the Ditto "
                                                 "Button or Ctrl+' to recall your changes."));
    // An empty optional, not a default Warning, marks an unknown number, since a default Warning
    // would still show an OK box.
    default:
        return std::nullopt;
    }
}

} // namespace

int STANDARDWARNING(MessageService& messages, const LastError& error, int WARNINGID,
                    const QString& WARNINGTEXT1, const QString& WARNINGTEXT2) {
    int RETURNVALUE = 0;
    const int CURRENTERRORCODE = error.number();
    const QString ERRORTEXT = buildErrorText(error);

    // Trailing blanks are trimmed here for all rows, which matters most in rows 29 and 31, where
    // "Put  " has to equal "Put".
    const std::optional<Warning> warning = lookUp(WARNINGID, CURRENTERRORCODE, Text::trimRight(WARNINGTEXT1),
                                                  Text::trimRight(WARNINGTEXT2), ERRORTEXT);
    // A result of 0 does not by itself tell the caller that no box appeared, because rows 34 to 36
    // show one and return 0 as well.
    if (!warning) return RETURNVALUE;

    const int result = messages.message(
        {warning->text, warning->title, warning->icon, warning->buttons, warning->defaultButton});
    // Row 2 answered with No stops with "Invalid Key!" and exit code 0; answered otherwise, it
    // returns the button.
    const bool stops =
        warning->after == After::Stop || (warning->after == After::StopOnNo && result == ButtonNo);
    if (stops) messages.stop(warning->haltText, 0);
    // RETURNVALUE is still 0 at this point, so skipping the assignment is what gives ReturnZero
    // its result.
    if (warning->after != After::ReturnZero) RETURNVALUE = result;
    return RETURNVALUE;
}

} // namespace scorewell
