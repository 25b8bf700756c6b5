#include "data/playerfile.h"

#include "messages/checkerror.h"

#include <QFileInfo>

namespace scorewell {

QString examplePlayerFileName() {
    return QStringLiteral("Example.glf");
}

QString defaultPlayerFileName() {
    return QStringLiteral("Player1.GLF");
}

void bindPlayerFileName(DataFiles& files) {
    files.SCOREWELL.close();
    files.SCOREWELL.setPhysicalName(files.SCOREWELLFILE);
}

ScorewellRecord playerFileHeader(const Clock& clock) {
    ScorewellRecord GLF;
    GLF.CREATEDDATE = clock.today();
    GLF.CREATEDTIME = clock.now();
    GLF.copyCreatedToChanged();
    return GLF;
}

void createPlayerFile(DataFiles& files) {
    bindPlayerFileName(files);
    // The header is written with the file, before it takes its name: a
    // program stopped half-way leaves no file without its header.
    files.SCOREWELL.create(playerFileHeader(files.clock));
    CHECKERROR(files.messages, files.error, QStringLiteral("Can't Create File"));
    files.SCOREWELL.open();
    CHECKERROR(files.messages, files.error, QStringLiteral("Can't Open New File"));
    files.SCOREWELL.close();
}

void choosePlayerFileAtStartup(DataFiles& files) {
    files.SCOREWELLFILE = files.settings.currentPlayerFile();
    files.NEWFILE = 0;
    if (!files.SCOREWELLFILE.trimmed().isEmpty()) return;

    files.SCOREWELLFILE = examplePlayerFileName();
    bindPlayerFileName(files);
    if (files.SCOREWELL.open()) return;

    // An existing default file holds a player's rounds: open it rather than
    // creating it afresh over them.
    files.SCOREWELLFILE = defaultPlayerFileName();
    if (QFileInfo::exists(files.SCOREWELLFILE)) {
        bindPlayerFileName(files);
        files.SCOREWELL.open();
        return;
    }
    createPlayerFile(files);
    files.NEWFILE = 1;
}

bool reopenPlayerFile(DataFiles& files) {
    const bool openAlready =
        files.SCOREWELL.isOpen() && files.SCOREWELL.physicalName() == files.SCOREWELLFILE;
    if (!openAlready) {
        bindPlayerFileName(files);
        if (!files.SCOREWELL.open()) return false;
    }
    files.settings.setCurrentPlayerFile(files.SCOREWELLFILE);
    return true;
}

} // namespace scorewell
