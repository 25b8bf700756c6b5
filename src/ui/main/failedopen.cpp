#include "ui/main/failedopen.h"

#include "data/datafiles.h"
#include "messages/checkerror.h"
#include "messages/standardwarning.h"

namespace scorewell {

bool explainFailedPlayerFileOpen(DataFiles& files) {
    const LastError error = files.error;
    const QString name = files.SCOREWELLFILE.trimmed();
    switch (error.number()) {
    case NoError:
    case FileNotFound:
        return false;
    case KeyFileMustBeRebuilt: {
        // The words of the standard "Invalid Key" warning; here No only
        // declines the rebuild, it does not end the program.
        const int answer = files.messages.message(
            {name + QStringLiteral(" key file is invalid.  Do you want to rebuild the key?"),
             QStringLiteral("Invalid Key"), MessageIcon::Question, ButtonYes | ButtonNo, ButtonYes});
        if (answer != ButtonYes) return false;
        if (files.SCOREWELL.build()) return true;
        CHECKERROR(files.messages, files.error, QStringLiteral("Can't Rebuild Keys"));
        return false;
    }
    default:
        STANDARDWARNING(files.messages, error, 30, name);
        return false;
    }
}

} // namespace scorewell
