/*
 * Shows a scoring record in a modal window: labels about the index above two tables of rounds,
 * with buttons to print and to close. The caller computes the record first, and the window copies
 * its texts into widgets while it is built, so the display does not follow later changes. Printing
 * goes through a callback, which keeps the window free of any knowledge of the report. When the
 * window closes, the main window's selection is displayed again.
 */
#include "ui/main/handicaprecordwindow.h"

#include "common/text.h"
#include "gui/fontmap.h"
#include "lists/handicaprounds.h"
#include "lists/programsession.h"
#include "lists/routines.h"
#include "ui/kit/windowsetup.h"
#include "ui/main/mainwindow.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace scorewell {

HandicapRecordWindow::HandicapRecordWindow(const HandicapRecordLines& record,
                                           std::function<void(QWidget*)> print, QWidget* parent)
    : QDialog(parent, frameFlags(WindowFrame::SingleWithSystemMenu)), m_print(std::move(print)) {
    // The two zeros leave the size open, so the window can be resized; resize() at the end of the
    // constructor sets the starting size.
    setUpWindow(*this, {QStringLiteral("HANDICAPRECORD"), QStringLiteral("Handicap Record - ") + record.title,
                        QStringLiteral("ghole2.ico"), 0, 0, defaultWindowFont()});
    auto* layout = new QVBoxLayout(this);

    // Adds a word-wrapped label to the layout and returns it, so that the title can get its own
    // font. Labels appear in the order of the calls.
    const auto label = [this, layout](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setWordWrap(true);
        layout->addWidget(l);
        return l;
    };
    label("HANDICAPTITLE", record.title)->setFont(mappedFont(FontFace::Arial, 12, Bold));
    label("LOWINDEX", QStringLiteral("Low Handicap Index: %1").arg(record.lowIndex));
    label("INDEXEXPLANATION", record.explanation);
    label("LEGEND", QStringLiteral("* one of the scores that make up the index"));

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("RECORDTABS"));
    tabs->addTab(table("RECENTSCORES", record.recent), QStringLiteral("Last 20 Scores"));
    tabs->addTab(table("OTHERROUNDS", record.others), QStringLiteral("Older and Not Counting"));
    // The stretch of 1 gives spare height to the tables rather than to the labels and buttons.
    layout->addWidget(tabs, 1);

    auto* buttons = new QDialogButtonBox(this);
    // A button with ActionRole triggers neither accepted nor rejected, so it needs its own
    // connection below, and printing leaves this window open.
    QPushButton* printButton = buttons->addButton(QStringLiteral("&Print..."), QDialogButtonBox::ActionRole);
    printButton->setObjectName(QStringLiteral("PRINT"));
    QPushButton* close = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("CLOSE"));
    // Enter closes the window instead of starting a print.
    close->setDefault(true);
    connect(printButton, &QPushButton::clicked, this, [this] { m_print(this); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(820, 520);
}

// Builds a read-only table with a row for each line; an empty list leaves just the headings. The
// table starts as a child of this window and passes to the tab widget when it is added as a page.
QTableWidget* HandicapRecordWindow::table(const char* name, const std::vector<RecordLine>& lines) {
    auto* t = new QTableWidget(static_cast<int>(lines.size()), RecordColumnCount, this);
    t->setObjectName(QLatin1String(name));
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->verticalHeader()->hide();
    QStringList headings;
    for (int c = 0; c < RecordColumnCount; ++c)
        headings << recordColumnHeading(c);
    t->setHorizontalHeaderLabels(headings);
    for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < RecordColumnCount; ++c) {
            auto* item = new QTableWidgetItem(recordCellText(lines[static_cast<std::size_t>(r)], c));
            // Columns are counted from 0, so this aligns the sixth to the tenth to the right. The
            // numbers must follow any change in the column order.
            if (c >= 5 && c <= 9) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            t->setItem(r, c, item);
        }
    // Has to come after the cells are filled, as the widths are taken from their contents.
    t->resizeColumnsToContents();
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

void HANDICAPRECORD(MainWindow& window) {
    ProgramState& s = window.state();
    // Computed before the window opens and kept in this function until exec() has returned.
    const HandicapRecordLines record =
        handicapRecordLines(handicapScoringRecord(s), Text::trimRight(window.session().files.SCOREWELLFILE));
    // The record window passes itself as `over`, so the report is started over it and not over the
    // main window behind.
    HandicapRecordWindow recordWindow(
        record, [&window](QWidget* over) { window.procedures().REPORT(ReportKind::HandicapRecord, over); },
        &window);
    recordWindow.exec();
    // The record reads each course through the course buffer; the panel
    // shows the selected round again.
    DISPLAYSELECTION(s);
}

} // namespace scorewell
