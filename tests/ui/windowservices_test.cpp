/*
 * These tests check four UI services through their public results: dialog-unit scaling, font
 * mapping, the file chooser and the help service. The chooser tests hand a callback to whenModal()
 * before calling choose(), because the callback has to drive the dialog while choose() is still
 * waiting for its result. Values seen inside the dialog are copied to locals and checked after
 * choose() returns. The help tests pick a file by name, open the viewer with showTopic() or
 * showSearch(), then inspect the viewer that the service holds.
 */
#include "modaldriver.h"
#include "screenshot.h"

#include "gui/fontmap.h"
#include "support/tempdir.h"
#include "ui/kit/dialogunits.h"
#include "ui/kit/filedialogchooser.h"
#include "ui/kit/helpservice.h"
#include "ui/kit/helpviewer.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace scorewell;
using scorewell::test::whenModal;

TEST(DialogUnits, ScaleByTheFontsAverageCharacterWidthAndHeight) {
    const DialogUnits units(mappedFont(FontFace::SansSerif, 8));
    const int w = units.baseWidth();
    const int h = units.baseHeight();
    ASSERT_GT(w, 3);
    ASSERT_GT(h, 8);
    // One base width spans 4 horizontal units and one base height spans 8 vertical units, so 400
    // by 800 units is exactly 100 of each, with no rounding.
    EXPECT_EQ(units.x(4), w);
    EXPECT_EQ(units.y(8), h);
    EXPECT_EQ(units.size(400, 800), QSize(100 * w, 100 * h));
    // Converting to pixels and back must return the same unit, which needs rounding, not
    // truncation: with a base width of 7, 35 units are 61.25 pixels, and 61 pixels are about 34.86
    // units. The lower bounds asserted above keep a unit at least one pixel in size, so
    // neighbouring units do not collapse.
    for (int du : {0, 1, 35, 100, 301, 429})
        EXPECT_EQ(units.unitsX(units.x(du)), du) << du;
    for (int du : {0, 1, 14, 60, 230})
        EXPECT_EQ(units.unitsY(units.y(du)), du) << du;
    const DialogUnits larger(mappedFont(FontFace::SansSerif, 14));
    EXPECT_GT(larger.x(100), units.x(100));
}

TEST(FontMap, MapsTheDesignFacesToInstalledFonts) {
    // QFontInfo reports the font actually in use, while QFont only repeats the requested family,
    // so this depends on the fonts available when the test runs.
    EXPECT_EQ(QFontInfo(mappedFont(FontFace::Arial, 9)).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(mappedFont(u"arial", 9, Bold)).family(), QStringLiteral("Liberation Sans"));
    const QFontInfo impact(mappedFont(FontFace::Impact, 22));
    // No Bold flag is passed here: the mapping itself supplies the weight for Impact.
    EXPECT_TRUE(impact.bold());
    EXPECT_NE(impact.family(), QFontInfo(mappedFont(FontFace::Arial, 22)).family());
    EXPECT_EQ(mappedFont(u"MS Sans Serif", 8).family(), mappedFont(FontFace::SansSerif, 8).family());
    const QFont bold = mappedFont(FontFace::SansSerif, 8, Bold | Italic);
    EXPECT_TRUE(bold.bold());
    EXPECT_TRUE(bold.italic());
    EXPECT_EQ(bold.pointSizeF(), 8.0);
}

TEST(FileDialogChooser, TurnsBarSeparatedFiltersIntoNameFilters) {
    // The filter string alternates label and pattern. The pattern *.* becomes *, since a literal
    // *.* would miss names without a dot; other patterns keep their letter case.
    EXPECT_EQ(
        FileDialogChooser::nameFilters(QStringLiteral(
            "ALL|*.*|Gif|*.GIF|JPEG|*.jpg|Bitmap|*.BMP|Paintbrush|*.PCX|Windows Metafile|*.WMF|Icon|*.ICO")),
        QStringList({QStringLiteral("ALL (*)"), QStringLiteral("Gif (*.GIF)"), QStringLiteral("JPEG (*.jpg)"),
                     QStringLiteral("Bitmap (*.BMP)"), QStringLiteral("Paintbrush (*.PCX)"),
                     QStringLiteral("Windows Metafile (*.WMF)"), QStringLiteral("Icon (*.ICO)")}));
    // Five pieces make two pairs, and the leftover label without a pattern is dropped.
    EXPECT_EQ(FileDialogChooser::nameFilters(QStringLiteral("Scorewell|*.GLF|ALL|*.*|dangling")),
              QStringList({QStringLiteral("Scorewell (*.GLF)"), QStringLiteral("ALL (*)")}));
    // A null filter string still yields one entry, which shows all files.
    EXPECT_EQ(FileDialogChooser::nameFilters(QString()), QStringList{QStringLiteral("ALL (*)")});
}

TEST(FileDialogChooser, ShowsQtsOwnDialogAndReturnsTheChosenFileOrNothing) {
    scorewell::test::WorkingTempDir dir;
    const QString photo = dir.filePath(QStringLiteral("photo.GIF"));
    // The temporary QFile creates an empty file and closes it at the end of the statement. The
    // file has to exist because a dialog for opening existing files refuses a missing name.
    QFile(photo).open(QIODevice::WriteOnly);
    FileDialogChooser chooser;
    const FileChooserRequest request{QStringLiteral("Pick a Graphic File"),
                                     QStringLiteral("ALL|*.*|Gif|*.GIF"), FileChooserKind::Open};

    QString title;
    bool ownDialog = false;
    // Starts as the opposite of the expected mode, so the check below cannot pass unless the
    // callback ran.
    QFileDialog::AcceptMode mode = QFileDialog::AcceptSave;
    whenModal([&](QWidget& window) {
        auto* dialog = qobject_cast<QFileDialog*>(&window);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        ownDialog = dialog->testOption(QFileDialog::DontUseNativeDialog);
        mode = dialog->acceptMode();
        scorewell::test::saveScreenshot(window, QStringLiteral("filedialog-open"));
        // This is the object name Qt gives the name field in its own dialog; a native dialog would
        // have no such child widget.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(photo);
        // accept() is protected in QFileDialog; its slot is not.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_EQ(chooser.choose(request), std::optional<QString>(photo));
    EXPECT_EQ(title, QStringLiteral("Pick a Graphic File"));
    EXPECT_TRUE(ownDialog);
    EXPECT_EQ(mode, QFileDialog::AcceptOpen);

    // Cancelling gives nullopt, distinct from any string.
    whenModal([](QWidget& window) { QTest::keyClick(&window, Qt::Key_Escape); });
    EXPECT_EQ(chooser.choose(request), std::nullopt);

    // The first callback left mode at AcceptOpen, so AcceptSave below can only come from this
    // dialog.
    whenModal([&](QWidget& window) {
        auto* dialog = qobject_cast<QFileDialog*>(&window);
        ASSERT_NE(dialog, nullptr);
        mode = dialog->acceptMode();
        dialog->reject();
    });
    EXPECT_EQ(
        chooser.choose({QStringLiteral("Save As"), QStringLiteral("Scorewell|*.GLF"), FileChooserKind::Save}),
        std::nullopt);
    EXPECT_EQ(mode, QFileDialog::AcceptSave);
}

TEST(HelpService, OpensTheBuiltInHelpAtATopicOrInItsSearch) {
    scorewell::test::WorkingTempDir dir;
    ViewerHelpService help;
    help.setHelpFile(QStringLiteral("golf.hlp"));
    // The :/ prefix marks a Qt resource: with no matching file in the working folder, the service
    // falls back to the built-in help.
    EXPECT_TRUE(help.resolvedPath().startsWith(QLatin1String(":/")));

    help.showTopic(courseWindowHelpTopic());
    ASSERT_NE(help.viewer(), nullptr);
    EXPECT_TRUE(help.viewer()->isVisible());
    EXPECT_EQ(help.viewer()->currentTopic(), QStringLiteral("~Filenew"));
    EXPECT_TRUE(help.viewer()->topics().contains(roundEntryHelpTopic()));
    scorewell::test::saveScreenshot(*help.viewer(), QStringLiteral("help-viewer"));

    // An unknown topic clears the current topic instead of leaving ~Filenew in place.
    help.showTopic(QStringLiteral("~NoSuchTopic"));
    EXPECT_EQ(help.viewer()->currentTopic(), QString());

    help.showSearch();
    // The viewer's own focusWidget() is used because it remembers the focused child even when the
    // window is not active.
    EXPECT_EQ(help.viewer()->focusWidget(),
              help.viewer()->findChild<QLineEdit*>(QStringLiteral("HELPSEARCH")));
    // Results are topic titles, not anchor names such as ~Totals, and their order counts in the
    // comparison.
    EXPECT_EQ(help.viewer()->search(QStringLiteral("putts bunkers")),
              QStringList({QStringLiteral("The Totals window")}));
    EXPECT_EQ(help.viewer()->search(QStringLiteral("putts fairway")),
              QStringList({QStringLiteral("Entering a round"), QStringLiteral("The Totals window")}));
    auto* results = help.viewer()->findChild<QListWidget*>(QStringLiteral("HELPRESULTS"));
    ASSERT_NE(results, nullptr);
    // An empty result still puts one row in the list as a message; it is not selectable, so it
    // cannot be picked like a topic.
    EXPECT_TRUE(help.viewer()->search(QStringLiteral("xyzzy")).isEmpty());
    ASSERT_EQ(results->count(), 1);
    EXPECT_EQ(results->item(0)->text(), QStringLiteral("No topics found"));
    EXPECT_FALSE(results->item(0)->flags() & Qt::ItemIsSelectable);
    help.viewer()->close();
}

// Every window has its topic, with its keys, and the two statements that
// were wrong say what the program does.
TEST(HelpService, TheHelpHasATopicForEveryWindowAndTellsTheTruth) {
    scorewell::test::WorkingTempDir dir;
    ViewerHelpService help;
    help.setHelpFile(QStringLiteral("golf.hlp"));
    help.showTopic(QStringLiteral("~Contents"));
    HelpViewer& viewer = *help.viewer();
    for (const char* topic : {"~Contents", "~ChooseCourse", "~EnterRound", "~Filenew", "~Totals", "~Photos",
                              "~Files", "~Reports", "~About", "~Search"})
        EXPECT_TRUE(viewer.topics().contains(QLatin1String(topic))) << topic;
    EXPECT_TRUE(viewer.topics().contains(roundEntryHelpTopic()));
    EXPECT_TRUE(viewer.topics().contains(courseWindowHelpTopic()));
    QFile file(help.resolvedPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Collapsing line breaks and runs of spaces lets a phrase match even where the help source
    // wraps it. The markup stays in the text, so the phrases below must include it.
    const QString text = QString::fromUtf8(file.readAll()).simplified();
    EXPECT_FALSE(text.contains(QLatin1String("are added up for you")));
    EXPECT_TRUE(text.contains(QLatin1String("The course par and the total length are typed")));
    EXPECT_FALSE(text.contains(QLatin1String("only when all 18 holes have strokes")));
    EXPECT_TRUE(text.contains(
        QLatin1String("when it is saved in the <i>Add Round</i> window with strokes on all 18")));
    for (const char* keys : {"Ctrl+N", "Insert", "Escape", "Ctrl+Tab"})
        EXPECT_FALSE(viewer.search(QLatin1String(keys)).isEmpty()) << keys;
    viewer.close();
}

TEST(HelpService, PrefersAHelpFileInTheWorkingFolder) {
    scorewell::test::WorkingTempDir dir;
    // The name on disk is upper case while the service is asked for golf.hlp: the lookup ignores
    // case and returns the path as spelled on disk.
    QFile own(dir.filePath(QStringLiteral("GOLF.HLP")));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("<h2><a name=\"~Local\">Local help</a></h2><p>Only here.</p>");
    // Closing flushes the buffered text, so the service reads the complete file.
    own.close();
    ViewerHelpService help;
    help.setHelpFile(QStringLiteral("golf.hlp"));
    EXPECT_EQ(help.resolvedPath(), dir.filePath(QStringLiteral("GOLF.HLP")));
    help.showTopic(QStringLiteral("~Local"));
    // Comparing the whole list shows that the local file replaces the built-in topics and is not
    // merged with them.
    EXPECT_EQ(help.viewer()->topics(), QStringList{QStringLiteral("~Local")});
    help.viewer()->close();
}
