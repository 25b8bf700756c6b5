#pragma once

#include "lists/listsfixture.h"
#include "modaldriver.h"
#include "screenshot.h"

#include "data/datafiles.h"
#include "lists/programstate.h"
#include "ui/kit/helpservice.h"
#include "ui/kit/helpviewer.h"
#include "ui/kit/picturelabel.h"
#include "ui/kit/runservice.h"
#include "ui/main/displayscorewell.h"
#include "ui/main/mainwindow.h"
#include "ui/main/photobox.h"
#include "ui/main/roundlistbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace scorewell::mainwindowtest {

using scorewell::test::clickButton;
using scorewell::test::CourseSpec;
using scorewell::test::makeRound;
using scorewell::test::whenModal;

class RecordingRun final : public RunService {
public:
    QStringList opened;
    bool openAddress(const QString& address) override {
        opened << address;
        return true;
    }
};

class RecordingHelp final : public HelpService {
public:
    QStringList asked;
    void setHelpFile(const QString& name) override { asked << QStringLiteral("file ") + name; }
    QString helpFile() const override { return {}; }
    void showTopic(const QString& keyword) override { asked << keyword; }
    void showSearch() override { asked << QStringLiteral("search"); }
};

inline const CourseSpec Augusta{QStringLiteral("Augusta Pines"), QStringLiteral("Blue"), 1, 72};
inline const CourseSpec Cedar{QStringLiteral("Cedar Creek"),
                              QStringLiteral("White"),
                              2,
                              70,
                              {4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 4, 3}};
inline const CourseSpec Meadow{QStringLiteral("Meadow Links"), QStringLiteral("Red"), 3, 71};

// The desktop program in a fresh working folder with its own settings
// file, at the design size unless a test asks for another.
class MainWindowTest : public ::testing::Test {
protected:
    scorewell::test::WorkingTempDir dir;
    RecordingRun run;
    RecordingHelp help;
    std::unique_ptr<ScorewellProgram> program;
    QStringList modalsSeen;
    QString playerFileArgument; // the player file named on the command line

    QString iniPath() const { return dir.filePath(QStringLiteral("config/Scorewell.INI")); }
    Settings settings() const { return Settings(iniPath()); }

    ~MainWindowTest() override {
        if (program) program->window().closeDown();
    }

    // Writes the course file "CourseFl" of the working folder.
    void writeCourses(const std::vector<CourseSpec>& courses) {
        LastError error;
        ScriptedMessageService messages;
        DataFiles files(error, messages, Clock::fixed(80000, 1), settings());
        scorewell::test::writeCourseFile(files.COURSE, courses);
    }

    // Writes a player file with its header and these rounds.
    void writeRounds(const QString& name, const std::vector<ScorewellRecord>& rounds) {
        LastError error;
        ScriptedMessageService messages;
        DataFiles files(error, messages, Clock::fixed(80000, 1), settings());
        ScorewellFile& file = files.SCOREWELL;
        file.setPhysicalName(name);
        ASSERT_TRUE(file.create());
        ASSERT_TRUE(file.open());
        for (const ScorewellRecord& r : rounds) {
            file.buffer = r;
            ASSERT_TRUE(file.add());
        }
        file.close();
    }

    // A player file "Rounds.GLF" named by the setting.
    void writePlayerFile(const std::vector<ScorewellRecord>& rounds) {
        writeRounds(QStringLiteral("Rounds.GLF"), rounds);
        settings().setCurrentPlayerFile(QStringLiteral("Rounds.GLF"));
    }

    // Starts the program; the splash window is clicked away, and the
    // window that follows it, if any, is given to `afterSplash`.
    void start(QSize size = QSize(429, 262), std::function<void(QWidget&)> afterSplash = {}) {
        ProgramOptions options;
        options.clock = Clock::fixed(80000, 4500001);
        options.settings = settings();
        options.windowSize = size;
        options.run = &run;
        options.help = &help;
        options.playerFile = playerFileArgument;
        options.backupFolder = dir.filePath(QStringLiteral("backups"));
        program = std::make_unique<ScorewellProgram>(options);
        awaitSplash(afterSplash);
        program->startUp();
    }

    // The texts of the message boxes the start showed before its splash
    // window; each was answered with its default button.
    QStringList boxesBeforeSplash;

    void awaitSplash(std::function<void(QWidget&)> afterSplash) {
        whenModal([this, afterSplash](QWidget& splash) {
            modalsSeen << splash.objectName();
            if (splash.objectName() == QLatin1String("MESSAGEBOX")) {
                if (auto* text = splash.findChild<QLabel*>(QStringLiteral("MessageText")))
                    boxesBeforeSplash << text->text();
                awaitSplash(afterSplash);
                QTest::keyClick(&splash, Qt::Key_Return);
                return;
            }
            if (afterSplash)
                whenModal([this, afterSplash](QWidget& next) {
                    modalsSeen << next.objectName();
                    afterSplash(next);
                });
            QTest::mouseClick(&splash, Qt::LeftButton);
        });
    }

    MainWindow& window() { return program->window(); }
    ProgramState& state() { return window().state(); }

    template <class Widget = QWidget> Widget& find(const QString& name) {
        auto* widget = window().findChild<Widget*>(name);
        if (!widget) throw std::runtime_error("no control " + name.toStdString());
        return *widget;
    }

    void click(const QString& name) { QTest::mouseClick(&find<QAbstractButton>(name), Qt::LeftButton); }

    QString value(const QString& name) { return find<PictureLabel>(name).text(); }

    // Runs what the window posted (and anything waiting on timers) until
    // nothing is left and the photo box has its photo.
    void settle() {
        for (int i = 0; i < 100 && (window().hasPostedEvents() || window().photoBox().isLoading()); ++i)
            QTest::qWait(10);
        QCoreApplication::processEvents();
    }

    // Each row of the round list as "course score date".
    QStringList rows() {
        RoundListBox& list = window().roundList();
        const RoundListModel& model = list.listModel();
        QStringList texts;
        for (int row = 1; row <= model.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model.columnCount(); ++column)
                cells << list.cellText(row, column);
            texts << cells.join(QLatin1Char('|'));
        }
        return texts;
    }

    QStringList tabs() {
        QStringList texts;
        for (int i = 0; i < window().sheet().count(); ++i)
            texts << window().sheet().tabText(i);
        return texts;
    }

    // Clicks a tab of the sheet as the user would.
    void clickTab(const QString& text) {
        QTabBar* bar = window().sheet().tabBar();
        const int index = static_cast<int>(tabs().indexOf(text));
        ASSERT_GE(index, 0) << text.toStdString();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        settle();
    }

    // Clicks the row of the round list that starts with `text`.
    void clickRow(const QString& text) {
        const QStringList all = rows();
        for (int row = 0; row < all.size(); ++row) {
            if (all[row].startsWith(text)) {
                RoundListBox& list = window().roundList();
                const QRect rect = list.visualRect(list.model()->index(row, 0));
                QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rect.center());
                settle();
                return;
            }
        }
        ADD_FAILURE() << "no row " << text.toStdString();
    }

    // Every record of the player file after its header, in physical order.
    std::vector<ScorewellRecord> storedRounds() {
        ScorewellFile& file = program->files().SCOREWELL;
        const ScorewellRecord kept = file.buffer;
        std::vector<ScorewellRecord> records;
        file.setPhysicalOrder();
        if (file.next())
            while (file.next())
                records.push_back(file.buffer);
        file.buffer = kept;
        return records;
    }

    std::vector<ScorewellRecord> liveRounds() {
        std::vector<ScorewellRecord> live;
        for (const ScorewellRecord& r : storedRounds())
            if (r.DELETED == 0) live.push_back(r);
        return live;
    }
};

// Answers a file dialog as the user does who types the whole path into
// its file name box (a selection in its list would wait for the folder
// to be read). The box has the focus, as it has under the user's typing:
// the dialog acts differently on a box that has it.
inline void answerFileDialog(QWidget& window, const QString& path) {
    auto* dialog = qobject_cast<QFileDialog*>(&window);
    ASSERT_NE(dialog, nullptr) << window.objectName().toStdString();
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    name->setFocus();
    ASSERT_TRUE(name->hasFocus());
    name->setText(path);
    static_cast<QDialog*>(dialog)->accept();
}

} // namespace scorewell::mainwindowtest
