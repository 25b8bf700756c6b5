/*
 * Shows the averages and totals in a modal dialog of two columns of captions and values. Two
 * static tables describe the rows, and the constructor turns each row into a caption and a bound
 * label. The bindings read the statistics through a reference whenever the window is refreshed,
 * which happens when it is shown or activated, so no copy of the numbers is kept here.
 */
#include "ui/main/totalswindow.h"

#include "gui/fontmap.h"
#include "ui/kit/dialogunits.h"
#include "ui/kit/picturelabel.h"
#include "ui/kit/textcolour.h"
#include "ui/kit/windowplacement.h"
#include "ui/kit/windowsetup.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <type_traits>
#include <vector>

namespace scorewell {

namespace {

// One line of the window, in dialog units. The x is the value's; the caption's is the same for a
// whole column and is given when the row is built.
struct Row {
    double y;
    const char* caption;
    double x;
    const char* name;
    const char* picture;
    // Takes the statistics as an argument, so the static tables are tied to no particular object
    // and serve every window opened.
    std::function<QString(const Picture&, const OverallStatistics&)> value;
    double width = 0; // 0: as wide as the picture
    double height = 0;
};

// Turns a pointer to a field into a formatter for it. The field's type decides at compile time: a
// Decimal goes to the picture as it is, and any other number is first converted to long long.
template <class Field> auto shown(Field OverallStatistics::*field) {
    return [field](const Picture& picture, const OverallStatistics& s) {
        if constexpr (std::is_same_v<Field, Decimal>)
            return picture.format(s.*field);
        else
            return picture.format(static_cast<long long>(s.*field));
    };
}

const std::vector<Row>& leftColumn() {
    static const std::vector<Row> rows = {
        {28, "Average Greens:", 84, "AVEGREENS", "n-10.2", shown(&OverallStatistics::AVEGREENS)},
        {38, "Average Water Shots:", 84, "AVEWATER", "n-10.2", shown(&OverallStatistics::AVEWATER)},
        {48, "Average Out of Bounds:", 84, "AVEOOB", "n-10.2", shown(&OverallStatistics::AVEOOB)},
        {58, "Average Fairway Shots:", 84, "AVEFAIRWAY", "n-10.2", shown(&OverallStatistics::AVEFAIRWAY)},
        {68, "Average Bunkers:", 84, "AVEBUNKERS", "n-10.2", shown(&OverallStatistics::AVEBUNKERS)},
        {78, "Average Lost Balls:", 84, "AVELOSTBALLS", "n-10.2", shown(&OverallStatistics::AVELOSTBALLS)},
        {88, "Average Putts per Round:", 84, "AVEPUTTSROUND", "n-10.2",
         shown(&OverallStatistics::AVEPUTTSROUND)},
        {98, "Average Putts Per Hole:", 84, "AVEPUTTSHOLE", "n-10.2",
         shown(&OverallStatistics::AVEPUTTSHOLE)},
        {108, "Average Drive:", 84, "AVEDRIVE", "n-10.2", shown(&OverallStatistics::AVEDRIVE)},
    };
    return rows;
}

const std::vector<Row>& rightColumn() {
    static const std::vector<Row> rows = {
        {28, "Total Eagles:", 185, "TOTEAGLES", "n-14", shown(&OverallStatistics::TOTEAGLES)},
        {38, "Total Birdies:", 185, "TOTBIRDIES", "n-14", shown(&OverallStatistics::TOTBIRDIES)},
        {48, "Total Pars:", 185, "TOTPARS", "n-14", shown(&OverallStatistics::TOTPARS)},
        {58, "Total Bogies:", 185, "TOTBOGIES", "n-14", shown(&OverallStatistics::TOTBOGIES)},
        {68, "Total Lost Balls:", 188, "TOTLOST", "n-13", shown(&OverallStatistics::TOTLOST), 42, 10},
        {78, "Green Fees Total:", 185, "TOTMONEY", "N$-14.2", shown(&OverallStatistics::TOTMONEY)},
        {88, "Average Par 3:", 197, "AVEPAR3", "N-10.2", shown(&OverallStatistics::AVEPAR3)},
        {98, "Average Par 4:", 197, "AVEPAR4", "N-10.2", shown(&OverallStatistics::AVEPAR4)},
        {108, "Average Par 5:", 197, "AVEPAR5", "N-10.2", shown(&OverallStatistics::AVEPAR5)},
    };
    return rows;
}

} // namespace

// The statistics are kept by reference, so they must outlive the window.
TotalsWindow::TotalsWindow(const OverallStatistics& statistics, QWidget* parent)
    : QDialog(parent, frameFlags(WindowFrame::SingleWithSystemMenu)), m_statistics(statistics) {
    // Has to precede the controls, because the units it returns place every one of them.
    const DialogUnits units =
        setUpWindow(*this, {QStringLiteral("TOTALS"), QStringLiteral("Totals Window"),
                            QStringLiteral("ghole2.ico"), 237, 146, defaultWindowFont()});

    auto* heading = new QLabel(QStringLiteral("Totals and Averages"), this);
    heading->setObjectName(QStringLiteral("HEADING"));
    heading->setFont(mappedFont(FontFace::Arial, 16, Bold));
    setTextColour(*heading, QColor(navyColour));
    heading->adjustSize();
    heading->move(units.point(69, 6));

    const QFont captionFont = mappedFont(FontFace::Arial, 9, Bold);
    // Its captures by reference include locals of the constructor, so it may be called only in
    // here. The binding it makes outlives it and therefore captures by value.
    const auto addRow = [&](const Row& row, double captionX) {
        auto* caption = new QLabel(QLatin1String(row.caption), this);
        caption->setFont(captionFont);
        caption->adjustSize();
        caption->move(units.point(captionX, row.y));

        auto* value = new PictureLabel(QString::fromLatin1(row.picture), this);
        value->setObjectName(QLatin1String(row.name));
        value->setFont(captionFont);
        setTextColour(*value, QColor(navyColour));
        const auto source = row.value;
        // Reads m_statistics at each call, so a refresh picks up numbers changed since the last
        // one. The label is a child of the window, so the captured window lasts as long as the
        // label is in use.
        value->bind([this, value, source] { return source(value->picture(), m_statistics); });
        // A row without a width gets its box from the picture. "Total Lost Balls:" is the one row
        // that states its own, 42 by 10 units.
        if (row.width > 0)
            value->placeAt(units, row.x, row.y, row.width, row.height);
        else
            value->placeAt(units, row.x, row.y);
    };
    for (const Row& row : leftColumn())
        addRow(row, 5);
    for (const Row& row : rightColumn())
        addRow(row, 135);

    auto* done = new QPushButton(QStringLiteral("Done"), this);
    done->setObjectName(QStringLiteral("BUTTON1"));
    // Enter presses the default button, so it closes the window as a click does.
    done->setDefault(true);
    units.place(*done, 100, 126, 45, 14);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
}

void TotalsWindow::refresh() {
    PictureLabel::refreshAll(*this);
}

// The values are renewed before the base class handles the event. Opening the window can bring
// both events and so two refreshes, which costs only the second formatting, as nothing is computed
// or stored in the statistics. The event is passed on in every case, since QDialog needs it for
// its own work.
bool TotalsWindow::event(QEvent* event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) refresh();
    return QDialog::event(event);
}

// exec() returns only when the dialog has ended, so the window can live on the stack and the
// reference to the statistics need hold no longer than this call.
void TOTALS(QWidget* parent, const OverallStatistics& statistics) {
    TotalsWindow window(statistics, parent);
    centreOnScreen(window);
    window.exec();
}

} // namespace scorewell
