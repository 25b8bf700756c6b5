/*
 * Carries out the player file commands on a path from the chooser; a cancelled dialog returns
 * false before any state changes. New and open set SCOREWELLFILE and close SCOREWELL, while
 * save-as copies the file and then makes the copy the current one.
 */
#include "data/filecommands.h"

#include "data/playerfile.h"
#include "messages/checkerror.h"

#include <QFileInfo>

namespace scorewell {

namespace {

std::optional<QString> choosePlayerFile(FileChooser& chooser, const QString& title, FileChooserKind kind) {
    return chooser.choose({title, playerFileFilter(), kind});
}

} // namespace

bool isSameFile(const QString& a, const QString& b) {
    const QFileInfo first(a);
    const QFileInfo second(b);
    // Canonical paths resolve symbolic links, so a link and its target compare equal. They are
    // empty for a missing file, so two different missing files would match; absolute paths are
    // compared then.
    if (first.exists() && second.exists()) return first.canonicalFilePath() == second.canonicalFilePath();
    return first.absoluteFilePath() == second.absoluteFilePath();
}

bool newPlayerFile(DataFiles& files, FileChooser& chooser) {
    const std::optional<QString> path =
        choosePlayerFile(chooser, QStringLiteral("Create a New Scorewell File"), FileChooserKind::Save);
    if (!path) return false;
    files.SCOREWELLFILE = *path;
    files.SCOREWELL.close();
    createPlayerFile(files);
    return true;
}

bool openExistingPlayerFile(DataFiles& files, FileChooser& chooser) {
    const std::optional<QString> path =
        choosePlayerFile(chooser, QStringLiteral("Open a Different Scorewell File"), FileChooserKind::Open);
    if (!path) return false;
    usePlayerFile(files, *path);
    return true;
}

void usePlayerFile(DataFiles& files, const QString& path) {
    files.SCOREWELLFILE = path;
    // Nothing is opened here: closing lets the next CHECKOPEN bind the new name, which it skips
    // while SCOREWELL is open.
    files.SCOREWELL.close();
}

bool savePlayerFileAs(DataFiles& files, FileChooser& chooser) {
    const std::optional<QString> path =
        choosePlayerFile(chooser, QStringLiteral("Save Scorewell File As ..."), FileChooserKind::Save);
    if (!path) return false;
    files.CHANGEFILE = *path;
    // Copying the open file onto itself would at best do nothing and at
    // worst empty it.
    if (isSameFile(files.CHANGEFILE, files.SCOREWELLFILE)) return false;
    bindPlayerFileName(files);
    CHECKERROR(files.messages, files.error, QStringLiteral("Can't Close Scorewell"));
    files.SCOREWELL.copyTo(files.CHANGEFILE);
    CHECKERROR(files.messages, files.error, QStringLiteral("Can't Copy Scorewell"));
    // Set last, so both checks above run while SCOREWELLFILE still names the source.
    files.SCOREWELLFILE = files.CHANGEFILE;
    return true;
}

} // namespace scorewell
