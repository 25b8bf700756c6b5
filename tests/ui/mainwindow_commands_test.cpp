/*
 * Checks the wiring from the menu items and buttons to the commands they run. SetUp replaces
 * procedures of the window with stubs that append a name to `opened`, so no real window appears
 * and a test compares the recorded names with the expected ones. Commands that go to a service
 * instead are seen through the fixture's recording help and run services.
 */
#include "mainwindow_fixture.h"

#include "ui/messages/publisher.h"

#include <QAction>

namespace scorewell::mainwindowtest {
namespace {

// Every menu item and button reaches the window procedure or service of
// its command through the event table.
class CommandsTest : public MainWindowTest {
protected:
    QStringList opened;

    void SetUp() override {
        writeCourses({Augusta});
        writePlayerFile({makeRound(Augusta, 5)});
        start();
        settle();
        // This must be a reference: stubs assigned to a copy would never be called by the window.
        // The window exists only after start(), so they cannot be set earlier.
        MainWindowProcedures& p = window().procedures();
        // The returned function keeps the bare pointer `name` after SetUp has ended, which works
        // because the callers pass string literals.
        auto record = [this](const char* name) {
            return [this, name] { opened << QString::fromLatin1(name); };
        };
        p.CHOOSECOURSE = record("CHOOSECOURSE");
        p.EDITROUND = record("EDITROUND");
        p.COURSE2 = record("COURSE2");
        p.TOTALS = record("TOTALS");
        p.ABOUTSCOREWELL = record("ABOUTSCOREWELL");
        p.DELETEWARNING = record("DELETEWARNING");
        p.CHOOSEPRINTCOURSE = record("CHOOSEPRINTCOURSE");
        p.CHOOSESICARDCOURSE = record("CHOOSESICARDCOURSE");
        // Three controls share this procedure and differ only in the number they leave in the
        // selection, so that number is recorded as well.
        p.VIEWGRAPHIC = [this] {
            opened << QStringLiteral("VIEWGRAPHIC %1").arg(state().selection.GRAPHICNUMBER);
        };
        p.REPORT = [this](ReportKind kind, QWidget*) {
            opened << QStringLiteral("REPORT %1").arg(static_cast<int>(kind));
        };
    }

    // An action of that name is preferred, and a button is clicked only when there is none. If
    // neither exists, click() throws with the name, so a misspelt control fails the test.
    void activate(const QString& name) {
        if (auto* action = window().findChild<QAction*>(name))
            action->trigger();
        else
            click(name);
        settle();
    }
};

// Builds the same text as the REPORT stub in SetUp; the two formats have to change together.
QString reportOf(ReportKind kind) {
    return QStringLiteral("REPORT %1").arg(static_cast<int>(kind));
}

TEST_F(CommandsTest, EachControlRunsItsOwnCommand) {
    const struct {
        const char* control;
        QString opens;
    } cases[] = {
        {"ROUNDNEW", QStringLiteral("CHOOSECOURSE")},
        {"NEW", QStringLiteral("CHOOSECOURSE")},
        {"EDIT", QStringLiteral("EDITROUND")},
        {"EDITROUND", QStringLiteral("EDITROUND")},
        {"ROUNDDELETE", QStringLiteral("DELETEWARNING")},
        {"DELETE", QStringLiteral("DELETEWARNING")},
        {"COURSE", QStringLiteral("COURSE2")},
        {"COURSENEW", QStringLiteral("COURSE2")},
        {"TOTALS", QStringLiteral("TOTALS")},
        {"HELPABOUT", QStringLiteral("ABOUTSCOREWELL")},
        {"GRAPHICVIEW", QStringLiteral("VIEWGRAPHIC 1")},
        {"GRAPHICVIEW2", QStringLiteral("VIEWGRAPHIC 2")},
        {"GRAPHICVIEW3", QStringLiteral("VIEWGRAPHIC 3")},
        {"IMAGEBUTTON", QStringLiteral("VIEWGRAPHIC 1")},
        {"IMAGEBUTTON2", QStringLiteral("VIEWGRAPHIC 2")},
        {"IMAGEBUTTON3", QStringLiteral("VIEWGRAPHIC 3")},
        {"COURSEREPORT", reportOf(ReportKind::ByCourse)},
        {"DATEREPORT", reportOf(ReportKind::ByDate)},
        {"SCOREREPORT", reportOf(ReportKind::ByScore)},
        {"ROUNDREPORT", reportOf(ReportKind::Round)},
        {"TOTALSREPORT", reportOf(ReportKind::Totals)},
        {"COURSELISTREPORT", reportOf(ReportKind::CourseList)},
        {"COURSEONLYREPORT", reportOf(ReportKind::CourseOnly)},
        {"SCORECARDREPORT", QStringLiteral("CHOOSEPRINTCOURSE")},
        {"ROUNDCARDREPORT", reportOf(ReportKind::RoundCard)},
        {"SCORECARDSIREPORT", QStringLiteral("CHOOSESICARDCOURSE")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        opened.clear();
        activate(QString::fromLatin1(c.control));
        // The whole list is compared, so a control that runs its command twice, or a second one
        // besides, fails just like one that runs the wrong command.
        EXPECT_EQ(opened, QStringList{c.opens});
    }

    opened.clear();
    activate(QStringLiteral("HELPSEARCH"));
    activate(QStringLiteral("HOMEPAGE"));
    activate(QStringLiteral("VENDORSITE"));
    // The help service also logs file names and topics, so the search is only looked for among
    // them. The opened addresses are compared whole, in the order of the two activations.
    EXPECT_TRUE(help.asked.contains(QStringLiteral("search")));
    EXPECT_EQ(run.opened, (QStringList{Publisher::productHomePage(), Publisher::webAddress()}));
    // Still empty after three activations: none of these controls may also reach a stubbed
    // procedure.
    EXPECT_TRUE(opened.isEmpty());
}

} // namespace
} // namespace scorewell::mainwindowtest
