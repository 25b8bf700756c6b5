/*
 * Starts the program and checks its first and last steps: the files and settings it creates or
 * opens, the modal windows it shows, the places, menus and tooltips of the finished main window,
 * and the way it shuts down. start() takes the window size and, where the new-file notice has to
 * be answered, a callback that does so. The last two tests go on into program->run(), which blocks
 * in the event loop, so the action that ends the loop is queued beforehand.
 */
#include "mainwindow_fixture.h"

#include "ui/messages/publisher.h"

#include <QFileInfo>
#include <QTimer>

namespace scorewell::mainwindowtest {
namespace {

// The quoted name has 11 characters and is padded with 29 blanks to 40, so the opening bracket
// stands at the same column whatever the file is called.
QString titleFor(const QString& file) {
    return QStringLiteral("'Scorewell'").leftJustified(40) + QStringLiteral(" (") + file +
           QStringLiteral(")");
}

TEST_F(MainWindowTest, FirstStartCreatesPlayer1AndShowsTheNoticeAfterTheSplash) {
    start(QSize(429, 262), [](QWidget& notice) { clickButton(notice, QStringLiteral("OK")); });

    EXPECT_EQ(modalsSeen, QStringList({QStringLiteral("GOLFSPLASH"), QStringLiteral("NEWFILEOPENED")}));
    EXPECT_EQ(program->files().NEWFILE, 0);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("Player1.GLF"))));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("CourseFl"))));
    // The setting holds the bare file name here, and the title shows the same text; a file chosen
    // in the dialog is stored and shown with its full path instead.
    EXPECT_EQ(settings().currentPlayerFile(), QStringLiteral("Player1.GLF"));
    EXPECT_TRUE(storedRounds().empty()); // only the header record
    EXPECT_EQ(window().windowTitle(), titleFor(QStringLiteral("Player1.GLF")));
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(tabs(), QStringList({QStringLiteral("ALL")}));
    EXPECT_EQ(value(QStringLiteral("TOTBEST")), QStringLiteral("500"));
    EXPECT_EQ(value(QStringLiteral("TOT18ROUNDS")), QStringLiteral("0"));
    EXPECT_EQ(window().photoBox().pictureName(), QStringLiteral("flag.gif"));
    EXPECT_EQ(help.asked, QStringList({QStringLiteral("file GOLF.HLP"), QStringLiteral("file golf.hlp")}));
}

TEST_F(MainWindowTest, StartWithTheExampleFileOpensItWithoutTheNotice) {
    writeCourses({Augusta});
    writeRounds(QStringLiteral("Example.glf"), {makeRound(Augusta, 5, 80100)});
    start();
    settle();

    EXPECT_EQ(modalsSeen, QStringList({QStringLiteral("GOLFSPLASH")}));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("Player1.GLF"))));
    EXPECT_EQ(settings().currentPlayerFile(), QStringLiteral("Example.glf"));
    EXPECT_EQ(window().windowTitle(), titleFor(QStringLiteral("Example.glf")));
    ASSERT_EQ(rows().size(), 1);
    // Five strokes on each of 18 holes make 90. With a course rating of 72, the strokes over it
    // are 90 - 72 = 18, shown below as 18.0.
    EXPECT_TRUE(rows()[0].startsWith(QStringLiteral("Augusta Pines|90|"))) << rows()[0].toStdString();
    EXPECT_EQ(tabs(), QStringList({QStringLiteral("ALL"), QStringLiteral("Augusta Pines")}));
    // The one row is number 1 here although it is rows()[0]: selectedRow() counts from 1.
    EXPECT_EQ(window().selectedRow(), 1);
    EXPECT_EQ(value(QStringLiteral("RSTROKES")), QStringLiteral("90"));
    EXPECT_EQ(value(QStringLiteral("COU:RATING")), QStringLiteral("72"));
    EXPECT_EQ(value(QStringLiteral("AVESTROKESOVER")), QStringLiteral("18.0"));
    scorewell::test::saveScreenshot(window(), QStringLiteral("mainwindow-design-size"));
}

TEST_F(MainWindowTest, ASettingNamingADeletedFileOffersANewFile) {
    settings().setCurrentPlayerFile(dir.filePath(QStringLiteral("Gone.GLF")));
    start();

    QString title;
    const QString created = dir.filePath(QStringLiteral("Fresh.GLF"));
    // The driver ignores modal windows that are already open when it is armed, so this has to come
    // before the events that open the file dialog are processed. It takes its variables by
    // reference, which is why title and created are declared in the test's own scope.
    whenModal([&](QWidget& dialog) {
        title = dialog.windowTitle();
        answerFileDialog(dialog, created);
    });
    settle();
    // Gives a dialog that comes late up to 100 * 10 ms = 1 second more; qWait() keeps processing
    // events, so the driver's timer can fire meanwhile.
    for (int i = 0; i < 100 && title.isEmpty(); ++i)
        QTest::qWait(10);

    EXPECT_EQ(title, QStringLiteral("Create a New Scorewell File"));
    EXPECT_TRUE(QFileInfo::exists(created));
    EXPECT_EQ(settings().currentPlayerFile(), created);
    EXPECT_EQ(window().windowTitle(), titleFor(created));
}

TEST_F(MainWindowTest, ControlsStandAtTheirDesignPlaces) {
    // At 429 units there is no scale factor, so the exceptions of a scaled layout do not apply
    // either: SHEET keeps its height of 245 and GHOLE stands at 320, 170.
    start(QSize(429, 262), [](QWidget& notice) { notice.close(); });
    const DialogUnits& du = window().units();
    const struct {
        const char* name;
        QRect rect;
    } placed[] = {
        {"SHEET", du.rect(3, 3, 417, 245)},     {"GOLFLIST", du.rect(9, 73, 185, 152)},
        {"PANEL", du.rect(199, 20, 215, 223)},  {"NEW", du.rect(11, 20, 33, 37)},
        {"EDITROUND", du.rect(48, 20, 33, 37)}, {"COURSENEW", du.rect(85, 20, 33, 37)},
        {"DELETE", du.rect(122, 20, 33, 37)},   {"TOTALS", du.rect(159, 20, 33, 37)},
    };
    for (const auto& p : placed)
        EXPECT_EQ(find(QString::fromLatin1(p.name)).geometry(), p.rect) << p.name;
    const struct {
        const char* name;
        QPoint at;
    } moved[] = {
        {"LISTTITLE", du.point(70, 60)},    {"TOTSTATS", du.point(220, 25)},
        {"STATS", du.point(265, 79)},       {"LBCOURSE", du.point(57, 232)},
        {"LBDATE", du.point(157, 232)},     {"IMAGEBUTTON2", du.point(335, 230)},
        {"ADDBUTTON3", du.point(373, 242)}, {"STRING538", du.point(203, 41)},
        {"GHOLE", du.point(320, 170)},
    };
    for (const auto& m : moved)
        EXPECT_EQ(find(QString::fromLatin1(m.name)).pos(), m.at) << m.name;
    // "List By:" stands at its x, on the line of its buttons' captions.
    const QRect listBy = find(QStringLiteral("LISTBY")).geometry();
    // The centres may differ by one pixel, because QRect::center() is in whole pixels and the
    // heights need not be both odd or both even.
    EXPECT_EQ(listBy.x(), du.x(12));
    for (const char* radio : {"LBCOURSE", "LBSCORE", "LBDATE"})
        EXPECT_LE(std::abs(listBy.center().y() - find(QString::fromLatin1(radio)).geometry().center().y()), 1)
            << radio;

    // A value ends where its picture's positions end, right-aligned, in navy.
    PictureLabel& worst = find<PictureLabel>(QStringLiteral("TOTWORST"));
    // QRect::right() is the last pixel inside the rectangle, hence the + 1. Position and width are
    // converted one by one, as rounding their sum, 382, could give a different pixel.
    EXPECT_EQ(worst.geometry().right() + 1, du.x(373) + du.x(9));
    EXPECT_TRUE(worst.alignment() & Qt::AlignRight);
    EXPECT_EQ(worst.palette().color(QPalette::WindowText), QColor(0x000080));
    // Whatever the font, no label runs into the value on its row.
    for (int label = 538; label < 584; label += 2) {
        QWidget* caption = window().control(label);
        auto* shown = qobject_cast<PictureLabel*>(window().control(label + 1));
        // Stops the test if either widget is missing or the value is not a PictureLabel, since
        // both pointers are used next.
        ASSERT_TRUE(caption && shown) << label;
        const int textLeft =
            shown->geometry().right() + 1 - QFontMetrics(shown->font()).horizontalAdvance(shown->text());
        EXPECT_LT(caption->geometry().right(), textLeft) << caption->objectName().toStdString();
    }
    EXPECT_EQ(find(QStringLiteral("STRING538")).property("controlNumber").toInt(), 538);
    EXPECT_EQ(find(QStringLiteral("RPAR5")).property("controlNumber").toInt(), 583);
    const QFont heading = find(QStringLiteral("STATS")).font();
    EXPECT_TRUE(heading.bold() && heading.italic());
    EXPECT_EQ(heading.pointSizeF(), 11);

    EXPECT_EQ(find<QAbstractButton>(QStringLiteral("NEW")).toolTip(), QStringLiteral("Add New Round"));
    EXPECT_EQ(find<QAbstractButton>(QStringLiteral("ADDBUTTON2")).toolTip(),
              QStringLiteral("Add/Edit Photograph #2"));
    EXPECT_EQ(find<QAbstractButton>(QStringLiteral("IMAGEBUTTON3")).toolTip(),
              QStringLiteral("View Full Size Photograph #3"));
    EXPECT_FALSE(find<QAbstractButton>(QStringLiteral("TOTALS")).icon().isNull());
    EXPECT_EQ(find(QStringLiteral("ALL")).property("controlNumber").toInt(), 32);
    EXPECT_FALSE(window().windowIcon().isNull());
}

TEST_F(MainWindowTest, MenusCarryTheirCaptionsShortcutsAndEnabledReports) {
    start(QSize(429, 262), [](QWidget& notice) { notice.close(); });
    // Qt's menus show the part of a caption after the tab in the shortcut column, but that text
    // does not make the key work. Caption and key sequence are therefore checked separately, and
    // empty braces mean that the item must have no shortcut.
    const struct {
        MainControl control;
        const char* name;
        QString caption;
        QKeySequence key;
    } items[] = {
        {MainControl::FILENEW, "FILENEW", QStringLiteral("&New Player File..."), {}},
        {MainControl::FILESAVEAS, "FILESAVEAS", QStringLiteral("&Save Player File As ..."), {}},
        {MainControl::FILERESTORE, "FILERESTORE", QStringLiteral("&Restore from Backup..."), {}},
        {MainControl::ROUNDNEW, "ROUNDNEW", QStringLiteral("&New\tCtrl N"),
         QKeySequence(Qt::CTRL | Qt::Key_N)},
        {MainControl::ROUNDDELETE, "ROUNDDELETE", QStringLiteral("&Delete\tCtrl D"),
         QKeySequence(Qt::CTRL | Qt::Key_D)},
        {MainControl::GRAPHICVIEW, "GRAPHICVIEW", QStringLiteral("View Main Photo #1\tCtrl I"),
         QKeySequence(Qt::CTRL | Qt::Key_I)},
        {MainControl::GRAPHICNEW, "GRAPHICNEW", QStringLiteral("New Main Photo #1\tCtrl G"),
         QKeySequence(Qt::CTRL | Qt::Key_G)},
        {MainControl::GRAPHICNEW3, "GRAPHICNEW3", QStringLiteral("New Photo #3"), {}},
        {MainControl::VENDORSITE,
         "VENDORSITE",
         QStringLiteral("&Go to ") + Publisher::name() + QStringLiteral("..."),
         {}},
        {MainControl::HELPABOUT, "HELPABOUT", QStringLiteral("&About Scorewell ..."), {}},
    };
    for (const auto& item : items) {
        QAction* action = window().action(item.control);
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->objectName(), QLatin1String(item.name));
        EXPECT_EQ(action->text(), item.caption);
        EXPECT_EQ(action->shortcut(), item.key) << item.name;
        EXPECT_TRUE(action->isEnabled()) << item.name;
    }
    // Walks the enumerators by value, so it relies on the reports being numbered without a gap and
    // on each having an action.
    for (int report = number(MainControl::COURSEREPORT); report <= number(MainControl::SCORECARDREPORT);
         ++report)
        EXPECT_TRUE(window().action(static_cast<MainControl>(report))->isEnabled()) << report;
}

TEST_F(MainWindowTest, HelpMenuOpensSearchAndTheTwoAddresses) {
    start(QSize(429, 262), [](QWidget& notice) { notice.close(); });
    window().action(MainControl::HELPSEARCH)->trigger();
    window().action(MainControl::HOMEPAGE)->trigger();
    window().action(MainControl::VENDORSITE)->trigger();
    // Starting the program has already put its help file requests in this list, so just the last
    // entry is compared.
    EXPECT_EQ(help.asked.last(), QStringLiteral("search"));
    EXPECT_EQ(run.opened, QStringList({Publisher::productHomePage(), Publisher::webAddress()}));
}

TEST_F(MainWindowTest, TheFocusTimerRunsOnlyWhileTheWindowHasTheFocus) {
    start(QSize(429, 262), [](QWidget& notice) { notice.close(); });
    window().activateWindow();
    // The timer is checked after the window system has really switched the focus; activateWindow()
    // merely asks for that and may return earlier.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    EXPECT_EQ(window().windowTimer(), 40);

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(window().windowTimer(), 0);
}

TEST_F(MainWindowTest, ExitAndTheCloseBoxEndTheLoopAndCloseBothFiles) {
    // The order matters. The first pass finds no player file, so the notice appears and is closed
    // by the callback; the second finds the files left by the first and passes an empty function,
    // as there is no notice to answer.
    for (const bool closeBox : {false, true}) {
        start(
            QSize(429, 262),
            closeBox ? std::function<void(QWidget&)>() : [](QWidget& notice) { notice.close(); });
        // run() does not return until the loop ends, so the exit is queued first and happens on
        // the loop's first turns. With the window as context object, the call is dropped if the
        // window is destroyed before it fires.
        QTimer::singleShot(0, &window(), [this, closeBox] {
            if (closeBox)
                window().close();
            else
                window().action(MainControl::FILEEXIT)->trigger();
        });
        EXPECT_EQ(program->run(), 0) << closeBox;
        EXPECT_FALSE(program->files().SCOREWELL.isOpen()) << closeBox;
        EXPECT_FALSE(program->files().COURSE.isOpen()) << closeBox;
        EXPECT_FALSE(window().isVisible()) << closeBox;
        // Destroys this pass's program before the next start() opens the same files again.
        program.reset();
    }
}

TEST_F(MainWindowTest, AStopInACommandEndsTheProgramWithItsCode) {
    start(QSize(429, 262), [](QWidget& notice) { notice.close(); });
    // Puts a procedure that throws in place of the one behind the TOTALS button. The click comes
    // from inside the loop, so the exception has to end run() and come back as its return value,
    // 3, with both files closed as after a normal exit.
    window().procedures().TOTALS = [] { throw ProgramStop(QStringLiteral("Can't open the file"), 3); };
    QTimer::singleShot(0, &window(), [this] { click(QStringLiteral("TOTALS")); });
    EXPECT_EQ(program->run(), 3);
    EXPECT_FALSE(program->files().SCOREWELL.isOpen());
    EXPECT_FALSE(program->files().COURSE.isOpen());
}

} // namespace
} // namespace scorewell::mainwindowtest
