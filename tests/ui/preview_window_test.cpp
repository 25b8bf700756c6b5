/*
 * Exercises the real preview window with fake services: pages that log how they were drawn, a
 * printer that counts, and a chooser and message service that record what they were asked. Most
 * tests call open() and then act through the same buttons, menu items, spin boxes and keys a user
 * has, finding them by object name. Others call REPORTPREVIEW, which holds control until its
 * window ends, so whatever acts on that window is registered with whenModal beforehand. Results
 * are read from the window's state, its status texts, the visible thumbnails and what the fakes
 * recorded.
 */
#include "messages/scriptedmessageservice.h"
#include "modaldriver.h"
#include "preview_fixture.h"
#include "screenshot.h"
#include "ui/messages/windowglobals.h"
#include "ui/reports/boundedspinbox.h"
#include "ui/reports/pageview.h"
#include "ui/reports/previewdialogs.h"
#include "ui/reports/reportpages.h"
#include "ui/reports/reportpreview.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace scorewell {
namespace {

using test::FakePages;
using test::RecordingPrinter;
using test::ScriptedChooser;
using test::whenModal;

// The window is declared last and is therefore destroyed first, before the pages, printer, chooser
// and messages it was built with. Keep that order when adding members.
class PreviewWindowTest : public ::testing::Test {
protected:
    // Names the fixture's own fakes, so a test can set an answer beforehand and read afterwards
    // what the window did with them.
    PreviewServices services() { return {messages, chooser, printer}; }

    // Meant to be called once per test: a second call would replace the pages while the first
    // window still used them.
    ReportPreviewWindow& open(int pageCount) {
        pages = std::make_unique<FakePages>(pageCount);
        window = std::make_unique<ReportPreviewWindow>(*pages, services());
        // A fixed size makes the thumbnail widths comparable; the wait below makes sure that the
        // window is on screen before anything is measured or clicked.
        window->resize(900, 760);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }

    // Expects the label to exist, since the result of findChild is used without a check. item()
    // and spin() hand back null for an unknown name.
    QString zone(const char* name) const { return window->findChild<QLabel*>(QLatin1String(name))->text(); }
    QAction* item(const char* name) const { return window->findChild<QAction*>(QLatin1String(name)); }
    BoundedSpinBox* spin(const char* name) const {
        return window->findChild<BoundedSpinBox*>(QLatin1String(name));
    }
    // The grid is at most 10 x 10, so 100 names cover it. Looking them up by number gives position
    // order, and the visibility check leaves out cells that have no page or belong to a hidden
    // grid.
    std::vector<PageView*> visibleThumbnails() const {
        std::vector<PageView*> shown;
        for (int k = 1; k <= 100; ++k)
            if (auto* view = window->findChild<PageView*>(QStringLiteral("THUMBNAIL%1").arg(k));
                view && view->isVisible())
                shown.push_back(view);
        return shown;
    }
    // Types as a user would rather than calling setValue, so out-of-range text reaches the box.
    // Selecting everything first makes the text replace the old value: typing 25 over 1 would
    // otherwise add to it. Return commits the entry.
    void typeInto(const char* name, const QString& text) {
        BoundedSpinBox* box = spin(name);
        box->setFocus();
        box->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(box->findChild<QLineEdit*>(), text);
        QTest::keyClick(box->findChild<QLineEdit*>(), Qt::Key_Return);
    }

    ScriptedMessageService messages;
    ScriptedChooser chooser;
    RecordingPrinter printer;
    std::unique_ptr<FakePages> pages;
    std::unique_ptr<ReportPreviewWindow> window;
};

// Response 1 means printed and 2 means left without printing, and the same number must come back
// both as the return value and in the globals. Each command is tried by its menu item and its
// button where it has both.
TEST_F(PreviewWindowTest, PrintExitAndTheCloseBoxGiveTheResponse) {
    struct Case {
        const char* how;
        std::function<void(QWidget&)> act;
        int response;
        int prints;
    };
    const Case cases[] = {
        {"Print item", [](QWidget& w) { w.findChild<QAction*>(QStringLiteral("PRINT"))->trigger(); }, 1, 1},
        {"print button", [](QWidget& w) { test::clickButton(w, QStringLiteral("PRINTBUTTON")); }, 1, 1},
        {"Print to...", [](QWidget& w) { test::clickButton(w, QStringLiteral("PRINTTOBUTTON")); }, 1, 1},
        {"Exit item", [](QWidget& w) { w.findChild<QAction*>(QStringLiteral("EXIT"))->trigger(); }, 2, 0},
        {"exit button", [](QWidget& w) { test::clickButton(w, QStringLiteral("EXITBUTTON")); }, 2, 0},
        {"close box", [](QWidget& w) { w.close(); }, 2, 0},
        {"Escape", [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); }, 2, 0},
    };
    for (const Case& c : cases) {
        // Fresh pages, printer, chooser and globals for each case, so the print count starts at 0
        // and a response cannot be left over from the case before.
        FakePages three(3);
        RecordingPrinter recorder;
        ScriptedChooser none;
        WindowGlobals globals;
        // Has to come before REPORTPREVIEW, which does not return until this action has ended the
        // window.
        whenModal(c.act);
        EXPECT_EQ(REPORTPREVIEW(three, {messages, none, recorder}, globals), c.response) << c.how;
        EXPECT_EQ(globals.GLOBALRESPONSE, c.response) << c.how;
        // "Print to..." also counts one print, because the recording printer's dialog variant
        // passes on to print().
        EXPECT_EQ(recorder.prints, c.prints) << c.how;
    }
}

TEST_F(PreviewWindowTest, PrintSendsEveryPageOnceInOrderAtNaturalSizeWhateverTheZoom) {
    ReportPreviewWindow& preview = open(3);
    // Zoomed to 300% first, so a print that borrowed the screen's scale would show up in the log.
    item("ZOOM300")->trigger();
    ASSERT_EQ(preview.state().zoom(), ZoomMode::Zoom300);
    test::clickButton(preview, QStringLiteral("PRINTBUTTON"));
    EXPECT_TRUE(preview.printed());
    EXPECT_EQ(printer.prints, 1);
    // Drawing on the screen is logged too; this keeps the drawings made on the PDF engine.
    const auto printed = pages->printedPages();
    // Must hold before the loop indexes the list.
    ASSERT_EQ(printed.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(printed[static_cast<std::size_t>(i)].index, i);
        // The fake page is 8500 units for 8.5 inches, or 1000 an inch, so 1200 dots an inch give a
        // scale of 1.2.
        EXPECT_DOUBLE_EQ(printed[static_cast<std::size_t>(i)].scale, 1.2); // 1200 dpi, 1:1
    }
}

TEST_F(PreviewWindowTest, NoDefaultPrinterIsSaidAndThePreviewStaysOpen) {
    // A null QPrinterInfo stands for a system without a default printer, which keeps the test
    // independent of the machine it runs on.
    SystemReportPrinter noPrinter([] { return QPrinterInfo(); });
    FakePages two(2);
    WindowGlobals globals;
    bool stillOpen = false;
    whenModal([&](QWidget& w) {
        test::clickButton(w, QStringLiteral("PRINTBUTTON"));
        // Noted inside the handler, because the window can no longer be asked once REPORTPREVIEW
        // has returned.
        stillOpen = w.isVisible();
        // A failed print leaves the window open, so the handler must end it itself or the call
        // below would never return.
        w.findChild<QAction*>(QStringLiteral("EXIT"))->trigger();
    });
    // The failed attempt does not count as printed: the response is that of Exit.
    EXPECT_EQ(REPORTPREVIEW(two, {messages, chooser, noPrinter}, globals), 2);
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, SystemReportPrinter::noPrinterText());
    EXPECT_EQ(messages.shown()[0].icon, MessageIcon::Exclamation);
    EXPECT_TRUE(two.printedPages().empty());
}

TEST_F(PreviewWindowTest, PrintToShowsThePrintDialogAndItsCancelKeepsThePreview) {
    SystemReportPrinter system([] { return QPrinterInfo(); });
    FakePages two(2);
    WindowGlobals globals;
    QString dialogTitle;
    bool stillOpen = false;
    whenModal([&](QWidget& w) {
        // A second handler for the print dialog, registered before the click that opens it. The
        // click does not return until that dialog is gone, so the lines after it see the preview
        // again.
        whenModal([&](QWidget& dialog) {
            dialogTitle = dialog.objectName();
            test::saveScreenshot(dialog, QStringLiteral("preview-print-to"));
            // The handler receives a plain QWidget; reject() belongs to QDialog.
            static_cast<QDialog&>(dialog).reject();
        });
        test::clickButton(w, QStringLiteral("PRINTTOBUTTON"));
        stillOpen = w.isVisible();
        w.close();
    });
    EXPECT_EQ(REPORTPREVIEW(two, {messages, chooser, system}, globals), 2);
    EXPECT_EQ(dialogTitle, QStringLiteral("PRINTDIALOG"));
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(messages.shown().isEmpty()) << "a cancelled print is no failure";
    EXPECT_TRUE(two.printedPages().empty());
}

// Uses real ReportPages, because FakePages answers every writePdf with "not saved". The window is
// a local one for the same reason, since open() would fill it with fake pages.
TEST_F(PreviewWindowTest, SaveAsPdfWritesTheFileAndStaysOpen) {
    QTemporaryDir dir;
    const ReportPages reportPages(std::vector<ReportPage>(2), QStringLiteral("Rounds by Course"));
    ReportPreviewWindow preview(reportPages, services());
    preview.show();
    // Queued before the click, as the chooser answers at once when it is asked.
    chooser.answer = dir.filePath(QStringLiteral("report.pdf"));
    test::clickButton(preview, QStringLiteral("SAVEPDFBUTTON"));
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].kind, FileChooserKind::Save);
    // The file the command line writes: every page at its paper size, titled.
    QProcess info;
    // Has the separate pdfinfo program read the file, so the check does not rest on the code that
    // wrote it. The test fails if the program cannot be started.
    info.start(QStringLiteral("pdfinfo"), {*chooser.answer});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(infoText.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))))
        << infoText.toStdString();
    EXPECT_TRUE(infoText.contains(QRegularExpression(QStringLiteral("Title:\\s+Rounds by Course\\n"))))
        << infoText.toStdString();
    // Letter paper in points: 8.5 x 72 = 612 and 11 x 72 = 792.
    EXPECT_TRUE(infoText.contains(QStringLiteral("612 x 792 pts"))) << infoText.toStdString();
    // Unlike a successful print, saving neither closes the window nor marks the report as printed.
    EXPECT_TRUE(preview.isVisible());
    EXPECT_FALSE(preview.printed());
    EXPECT_TRUE(messages.shown().isEmpty());

    // A folder that does not exist: said, nothing pretended.
    chooser.answer = dir.filePath(QStringLiteral("missing/report.pdf"));
    // Goes through the menu item this time; the first save used the button.
    preview.findChild<QAction*>(QStringLiteral("SAVEPDF"))->trigger();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Save as PDF"));
    // The message begins with the path as the platform writes it, so the expected text needs the
    // same conversion of separators.
    EXPECT_TRUE(messages.shown()[0].text.startsWith(QDir::toNativeSeparators(*chooser.answer) +
                                                    QStringLiteral(" was not saved: ")))
        << messages.shown()[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(*chooser.answer));
}

TEST_F(PreviewWindowTest, OnePageDisablesViewAndSpinBoxes) {
    ReportPreviewWindow& preview = open(1);
    EXPECT_FALSE(item("NEXTPAGE")->isEnabled());
    // A menu is switched off through its menuAction, which is its entry in the menu bar.
    EXPECT_FALSE(preview.findChild<QMenu*>(QStringLiteral("VIEWMENU"))->menuAction()->isEnabled());
    for (const char* name : {"CURRENTPAGE", "PAGESACROSS", "PAGESDOWN"})
        EXPECT_FALSE(spin(name)->isEnabled()) << name;
    EXPECT_EQ(zone("STATUSPAGE"), QStringLiteral("Page 1 of 1"));
    EXPECT_EQ(zone("STATUSZOOM"), QStringLiteral("No Zoom"));
    // With every spin box off the pages hold the focus, so Escape and the
    // page keys still reach the window.
    EXPECT_EQ(preview.focusWidget(), preview.findChild<QWidget*>(QStringLiteral("PREVIEWAREA")));
    ASSERT_EQ(visibleThumbnails().size(), 1u);
    // Zooming by click still works although the View menu is off.
    QTest::mouseClick(visibleThumbnails()[0], Qt::LeftButton);
    EXPECT_EQ(preview.state().zoom(), ZoomMode::PageWidth);
    EXPECT_EQ(zone("STATUSZOOM"), QStringLiteral("Zoom (Page Width)"));
}

// Entries are committed one after another on the same window, so every grid starts from the one
// before. 25 becomes 10 across, and with one row that makes 10 thumbnails; 0 becomes 1, then 3
// down gives 3.
TEST_F(PreviewWindowTest, TypedGridValuesGoToTheNearestBound) {
    ReportPreviewWindow& preview = open(30);
    typeInto("PAGESACROSS", QStringLiteral("25"));
    EXPECT_EQ(spin("PAGESACROSS")->value(), 10);
    EXPECT_EQ(preview.state().PAGESACROSS, 10);
    EXPECT_EQ(visibleThumbnails().size(), 10u);
    typeInto("PAGESACROSS", QStringLiteral("0"));
    EXPECT_EQ(spin("PAGESACROSS")->value(), 1);
    typeInto("PAGESDOWN", QStringLiteral("3"));
    EXPECT_EQ(visibleThumbnails().size(), 3u);
    typeInto("CURRENTPAGE", QStringLiteral("99"));
    // 99 goes to the last page, 30. The grid still has three cells, but two of them have no page
    // and are hidden.
    EXPECT_EQ(preview.state().CURRENTPAGE, 30);
    EXPECT_EQ(zone("STATUSPAGE"), QStringLiteral("Page 30 of 30"));
    EXPECT_EQ(visibleThumbnails().size(), 1u);
}

TEST_F(PreviewWindowTest, ThumbnailsFollowTheGridAndTheirClicksZoom) {
    ReportPreviewWindow& preview = open(10);
    typeInto("PAGESACROSS", QStringLiteral("2"));
    typeInto("PAGESDOWN", QStringLiteral("2"));
    // In a 2 x 2 grid Next moves by four, from page 1 to page 5.
    item("NEXTPAGE")->trigger();
    EXPECT_EQ(zone("STATUSPAGE"), QStringLiteral("Pages 5-8 of 10"));
    std::vector<PageView*> shown = visibleThumbnails();
    ASSERT_EQ(shown.size(), 4u);
    // Index 2 is the third position, so the page is 5 + 2 = 7.
    EXPECT_EQ(shown[2]->page(), 7);
    EXPECT_EQ(shown[2]->property("controlNumber").toInt(), 206);
    // Thumbnails keep the page's shape and do not overlap.
    EXPECT_NEAR(shown[0]->height() / double(shown[0]->width()), 11000.0 / 8500, 0.03);
    EXPECT_FALSE(shown[0]->geometry().intersects(shown[1]->geometry()));
    EXPECT_FALSE(shown[0]->geometry().intersects(shown[2]->geometry()));
    EXPECT_EQ(shown[0]->cursor().shape(), Qt::BitmapCursor); // the magnifier
    // A smaller window lays the grid out again.
    const int before = shown[0]->width();
    preview.resize(600, 500);
    // Lets the pending resize and layout events take effect before the width is read. The same
    // thumbnail is still used afterwards, because a resize moves the existing ones.
    QApplication::processEvents();
    EXPECT_LT(shown[0]->width(), before);
    // Back to the first size, so the steps below do not depend on the smaller one.
    preview.resize(900, 760);
    QApplication::processEvents();

    QTest::mouseClick(shown[2], Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(preview.state().zoom(), ZoomMode::PageWidth);
    EXPECT_EQ(zone("STATUSPAGE"), QStringLiteral("Page 7 of 10"));
    EXPECT_TRUE(visibleThumbnails().empty());
    auto* zoom = preview.findChild<QScrollArea*>(QStringLiteral("ZOOMIMAGE"));
    ASSERT_TRUE(zoom && zoom->isVisible());
    // Page width is the width really visible beside the vertical scroll bar.
    EXPECT_TRUE(zoom->verticalScrollBar()->isVisible());
    EXPECT_FALSE(zoom->horizontalScrollBar()->isVisible());
    // Equality is with the viewport and not the scroll area, whose width includes the vertical
    // bar. A page as wide as the whole area would need the horizontal bar that must stay hidden.
    EXPECT_EQ(zoom->widget()->width(), zoom->viewport()->width());

    QTest::mouseClick(zoom->widget(), Qt::LeftButton);
    EXPECT_EQ(preview.state().zoom(), ZoomMode::NoZoom);
    // Looked up again, because zooming dropped the old grid and the earlier pointers must not be
    // used.
    shown = visibleThumbnails();
    ASSERT_EQ(shown.size(), 4u);
    // The grid now begins at the page that was zoomed, not at page 5, where it began before.
    EXPECT_EQ(shown[0]->page(), 7);
    EXPECT_EQ(zone("STATUSPAGE"), QStringLiteral("Pages 7-10 of 10"));
}

// Zooming again after the thumbnails shows the page from its top, also
// the page that was zoomed and scrolled before.
TEST_F(PreviewWindowTest, AZoomAfterTheThumbnailsStartsAtThePageTop) {
    ReportPreviewWindow& preview = open(3);
    item("ZOOM200")->trigger();
    auto* zoom = preview.findChild<QScrollArea*>(QStringLiteral("ZOOMIMAGE"));
    ASSERT_NE(zoom, nullptr);
    // The scroll ranges are known once the layout has run; setValue before that would be held to a
    // smaller maximum.
    QApplication::processEvents();
    zoom->verticalScrollBar()->setValue(300);
    zoom->horizontalScrollBar()->setValue(100);
    // Proves that the page really was scrolled, without which the zeros at the end would mean
    // nothing.
    ASSERT_EQ(zoom->verticalScrollBar()->value(), 300);
    // Clicking the zoomed page returns to the thumbnails.
    QTest::mouseClick(zoom->widget(), Qt::LeftButton);
    ASSERT_EQ(preview.state().zoom(), ZoomMode::NoZoom);
    // The same mode and page as before, which is the case in which an old scroll position could
    // most easily survive.
    item("ZOOM200")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(zoom->verticalScrollBar()->value(), 0);
    EXPECT_EQ(zoom->horizontalScrollBar()->value(), 0);
}

TEST_F(PreviewWindowTest, PageKeysPageWhereverTheFocusIs) {
    ReportPreviewWindow& preview = open(4);
    // A spin box normally uses Page Down to change its own value in larger steps, so this checks
    // that the window turns the key into one page forward instead.
    spin("CURRENTPAGE")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    EXPECT_EQ(preview.state().CURRENTPAGE, 2);
    item("ZOOM100")->trigger();
    auto* zoom = preview.findChild<QScrollArea*>(QStringLiteral("ZOOMIMAGE"));
    zoom->setFocus();
    // A scroll area would normally scroll on this key. Two presses must page from 2 to 4 instead.
    QTest::keyClick(zoom, Qt::Key_PageDown);
    QTest::keyClick(zoom, Qt::Key_PageDown);
    EXPECT_EQ(preview.state().CURRENTPAGE, 4);
    EXPECT_FALSE(item("NEXTPAGE")->isEnabled());
    QTest::keyClick(zoom, Qt::Key_PageUp);
    // The zoom mode has to survive paging, which the status text below confirms.
    EXPECT_EQ(preview.state().CURRENTPAGE, 3);
    EXPECT_EQ(zone("STATUSZOOM"), QStringLiteral("Zoom (100%)"));
}

TEST_F(PreviewWindowTest, ZoomButtonPopsUpTheModesWithTheCurrentOneChecked) {
    ReportPreviewWindow& preview = open(2);
    QStringList seen;
    // Started before the click, because the popup menu holds control until something is chosen.
    // The timer fires while it is open.
    QTimer::singleShot(50, [&seen] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Without a popup the list stays empty and the comparison below fails.
        if (!popup) return;
        // Checked entries get a plus and separators become a minus, so the whole menu can be
        // compared as one string.
        for (QAction* a : popup->actions())
            seen << (a->isSeparator() ? QStringLiteral("-")
                                      : (a->isChecked() ? QStringLiteral("+") : QString()) + a->text());
        // Highlights 200% and confirms it with Return, as the arrow keys would. This also closes
        // the menu, so the click below can return.
        for (QAction* a : popup->actions())
            if (a->text() == QLatin1String("200%")) popup->setActiveAction(a);
        QTest::keyClick(popup, Qt::Key_Return);
    });
    test::clickButton(preview, QStringLiteral("ZOOMBUTTON"));
    EXPECT_EQ(seen.join(QLatin1Char('|')), QStringLiteral("+No Zoom|-|Page Width|50%|75%|100%|200%|300%"));
    EXPECT_EQ(preview.state().zoom(), ZoomMode::Zoom200);
    // The checks in the View menu must follow a choice made from the toolbar.
    EXPECT_TRUE(item("ZOOM200")->isChecked());
    EXPECT_FALSE(item("ZOOMNOZOOM")->isChecked());
}

TEST_F(PreviewWindowTest, StatusBarShowsTheMessages) {
    ReportPreviewWindow& preview = open(12);
    // Moving the focus is what changes the message; nothing is typed. The range in the text comes
    // from the page count, 12.
    spin("CURRENTPAGE")->setFocus();
    EXPECT_EQ(zone("STATUSMESSAGE"), QStringLiteral("Enter a page number from 1 to 12"));
    spin("PAGESDOWN")->setFocus();
    EXPECT_EQ(zone("STATUSMESSAGE"), QStringLiteral("Select the number of thumbnails in a column"));
    // A menu shows an item's message through the bar it dropped from.
    item("PRINT")->showStatusText(preview.findChild<QMenuBar*>(QStringLiteral("MENUBAR")));
    EXPECT_EQ(zone("STATUSMESSAGE"), QStringLiteral("Print the report"));
    EXPECT_EQ(preview.findChild<QToolButton*>(QStringLiteral("ZOOMBUTTON"))->toolTip(),
              QStringLiteral("Zoom in on a page of the report"));
}

// Each toolbar icon is shown at a size it was drawn at, and its drawing at
// twice that size is there for a screen of pixel ratio 2: nothing is scaled.
TEST_F(PreviewWindowTest, ToolbarIconsAreDrawnAtTheirSizeAndItsDouble) {
    ReportPreviewWindow& preview = open(2);
    for (const char* name : {"PRINTBUTTON", "EXITBUTTON", "ZOOMBUTTON", "PRINTTOBUTTON", "SAVEPDFBUTTON"}) {
        const auto* button = preview.findChild<QToolButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        const QSize size = button->iconSize();
        // The sizes that really exist in the icon. Were the doubled one absent, the pixmap for
        // ratio 2 would have to be scaled.
        const QList<QSize> drawn = button->icon().availableSizes();
        EXPECT_TRUE(drawn.contains(size)) << name << " at " << size.width();
        EXPECT_TRUE(drawn.contains(size * 2)) << name << " at " << size.width() * 2;
        // An icon wider than its button would be cut off.
        EXPECT_LE(size.width(), button->width()) << name;
        for (const qreal ratio : {1.0, 2.0}) {
            const QPixmap pixmap = button->icon().pixmap(size, ratio);
            // A pixmap's size is in device pixels, so at ratio 2 it must be twice the icon size on
            // each side.
            EXPECT_EQ(pixmap.size(), size * ratio) << name << " at ratio " << ratio;
        }
    }
}

TEST_F(PreviewWindowTest, JumpAndChangeDisplayDialogs) {
    ReportPreviewWindow& preview = open(9);
    // The dialog's messages show in the preview's status bar as its
    // controls take the focus.
    QStringList messages;
    whenModal([&](QWidget& w) {
        // The first message is read before any key, so it belongs to the control that has the
        // focus when the dialog opens. Two Tabs then walk to OK and Cancel, which fixes the tab
        // order as well.
        messages << zone("STATUSMESSAGE");
        for (int tab = 0; tab < 2; ++tab) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            messages << zone("STATUSMESSAGE");
        }
        test::clickButton(w, QStringLiteral("CANCEL"));
    });
    // Blocks until the handler has cancelled the dialog, so the list is complete on the next line.
    item("JUMPTOPAGE")->trigger();
    EXPECT_EQ(messages, (QStringList{QStringLiteral("Select a page of the report"),
                                     QStringLiteral("Jump to the selected page"),
                                     QStringLiteral("Cancel this selection")}));
    EXPECT_EQ(zone("STATUSMESSAGE"), QString()) << "the dialog's messages go with it";

    whenModal([](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Jump to a Report Page"));
        test::saveScreenshot(w, QStringLiteral("preview-jump"));
        auto* box = w.findChild<BoundedSpinBox*>(QStringLiteral("JUMPPAGE"));
        // Replaces the page shown in the box; otherwise 7 would be added to it.
        box->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(box->findChild<QLineEdit*>(), QStringLiteral("7"));
        QTest::keyClick(box->findChild<QLineEdit*>(), Qt::Key_Return); // OK is the default button
    });
    item("JUMPTOPAGE")->trigger();
    EXPECT_EQ(preview.state().CURRENTPAGE, 7);
    EXPECT_EQ(zone("STATUSMESSAGE"), QString());
    // Cancelling must leave the page at 7, where the jump before put it.
    whenModal([](QWidget& w) { test::clickButton(w, QStringLiteral("CANCEL")); });
    item("JUMPTOPAGE")->trigger();
    EXPECT_EQ(preview.state().CURRENTPAGE, 7);

    // Zoomed while the grid is changed through the dialog, where setting it elsewhere would return
    // to thumbnails.
    item("ZOOM75")->trigger();
    whenModal([](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Change the Report Display"));
        test::saveScreenshot(w, QStringLiteral("preview-change-display"));
        // Set directly, without typing: the point here is what happens to the values when the
        // dialog closes.
        w.findChild<BoundedSpinBox*>(QStringLiteral("PAGESACROSS"))->setValue(3);
        w.findChild<BoundedSpinBox*>(QStringLiteral("PAGESDOWN"))->setValue(2);
        w.close(); // no Cancel: the values stay
    });
    item("CHANGEDISPLAY")->trigger();
    EXPECT_EQ(preview.state().zoom(), ZoomMode::Zoom75) << "the mode does not change";
    item("ZOOMNOZOOM")->trigger();
    // From page 7 on, three of the six cells have a page, so three thumbnails are visible. It also
    // shows that the grid chosen while zoomed was kept.
    EXPECT_EQ(visibleThumbnails().size(), 3u); // pages 7 to 9 of a 3 x 2 grid
    EXPECT_EQ(zone("STATUSPAGE"), QStringLiteral("Pages 7-9 of 9"));
}

// Makes pictures for a person to look at and checks nothing itself, so it runs only when a value
// is set for the environment variable; an empty one counts as not set.
TEST_F(PreviewWindowTest, Screenshots) {
    if (qEnvironmentVariableIsEmpty("SCOREWELL_SCREENSHOTS"))
        GTEST_SKIP() << "SCOREWELL_SCREENSHOTS is not set";
    ReportPreviewWindow& preview = open(8);
    test::saveScreenshot(preview, QStringLiteral("preview-1x1"));
    // Kept as text because typeInto types them and the file names reuse them, for example
    // preview-3x2.
    const std::pair<const char*, const char*> grids[] = {{"2", "2"}, {"3", "2"}};
    for (const auto& [across, down] : grids) {
        typeInto("PAGESACROSS", QLatin1String(across));
        typeInto("PAGESDOWN", QLatin1String(down));
        test::saveScreenshot(preview,
                             QStringLiteral("preview-%1x%2").arg(QLatin1String(across), QLatin1String(down)));
    }
    // Object names of the View menu's items; in lower case they become file names such as
    // preview-zoom50.
    for (const char* mode : {"ZOOMPAGEWIDTH", "ZOOM50", "ZOOM75", "ZOOM100", "ZOOM200", "ZOOM300"}) {
        item(mode)->trigger();
        test::saveScreenshot(preview, QStringLiteral("preview-%1").arg(QString::fromLatin1(mode).toLower()));
    }
}

} // namespace
} // namespace scorewell
