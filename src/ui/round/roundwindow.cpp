#include "ui/round/roundwindow.h"

#include "common/daynumber.h"
#include "common/picture.h"
#include "gui/builtinresources.h"
#include "gui/fontmap.h"
#include "lists/currentindex.h"
#include "lists/programstate.h"
#include "lists/roundadd.h"
#include "lists/roundlifecycle.h"
#include "messages/messageservice.h"
#include "ui/kit/dialogunits.h"
#include "ui/kit/helpservice.h"
#include "ui/kit/helpviewer.h"
#include "ui/kit/picturelineedit.h"
#include "ui/kit/textcolour.h"
#include "ui/round/iconbutton.h"
#include "ui/round/roundhandicapwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace scorewell {

namespace {

constexpr int holesPerHalf = 9;
// GLF:SCORE is a byte.
constexpr int highestScore = std::numeric_limits<decltype(ScorewellRecord::SCORE)>::max();

double columnX(int k) {
    return 56 + 22 * k;
}

struct EntryRow {
    const char* caption;
    double y;
    const char* field; // objectName prefix of the cells, hole number appended
    const char* picture;
    PerHole<std::int16_t> ScorewellRecord::*holes;
};

struct BoxRow {
    const char* caption;
    double y;
    const char* field;
    PerHole<std::uint8_t> ScorewellRecord::*holes;
};

const EntryRow strokesRow{"Strokes:", 74, "GLF:STROKES", "n2", &ScorewellRecord::STROKES};
const EntryRow lowerEntryRows[] = {
    {"Putts:", 98, "GLF:PUTTS", "n2", &ScorewellRecord::HOLEPUTTS},
    {"Drive:", 110, "GLF:DRIVE", "n3", &ScorewellRecord::DRIVE},
};
constexpr double parRowY = 86;
const BoxRow boxRows[] = {
    {"Fairway:", 122, "GLF:FAIRWAY", &ScorewellRecord::FAIRWAY},
    {"Sand:", 134, "GLF:SAND", &ScorewellRecord::SAND},
    {"Water:", 146, "GLF:WATER", &ScorewellRecord::WATER},
    {"OOB:", 158, "GLF:OOB", &ScorewellRecord::OOB},
    {"Lost Ball:", 170, "GLF:LOST", &ScorewellRecord::LOST},
    {"Green:", 182, "GLF:GREEN", &ScorewellRecord::GREEN},
};

QString cellName(const char* field, int hole) {
    return QLatin1String(field) + QString::number(hole);
}

} // namespace

RoundWindow::RoundWindow(ProgramState& s, HelpService& help, std::optional<CourseEntry> chosen,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_state(s), m_help(help), m_chosen(std::move(chosen)) {
    setObjectName(QStringLiteral("ROUNDWINDOW"));
    setWindowTitle(m_chosen ? QStringLiteral("Add Round") : QStringLiteral("Edit Round"));
    setWindowIcon(builtinIcon(u"ghole.ico"));
    setFont(mappedFont(FontFace::SansSerif, 8));
    setModal(true);
    setFixedSize(DialogUnits(font()).size(314, 205));
    m_state.flags.SAVEROUND = 0;
    // A new round is most often entered on the day it was played.
    if (m_chosen && m_state.GLF.DATE.isBlank())
        m_state.GLF.DATE = QString::number(m_state.files.clock.today());

    // The index of the rounds as they are saved: this one counts as it was.
    m_handicap = courseHandicapLine(m_state.COU, m_state.GLF.STROKES, currentIndexKeepingBuffers(m_state));

    buildHeader();
    buildTotals();
    buildSheet();
    buildButtons();
    buildHandicap(); // after the buttons: Tab from the last cell goes to Save
    showHalf(0);
    for (const auto* cells : {&m_strokesCells, &m_puttsCells})
        for (PictureLineEdit* cell : *cells)
            connect(cell, &QLineEdit::textChanged, this, &RoundWindow::showTotals);
    showTotals();
    m_opened = m_state.GLF;
}

void RoundWindow::buildHeader() {
    const DialogUnits units(font());
    const QFont captionFont = mappedFont(FontFace::SansSerif, 9, Bold);
    const auto caption = [&](const QString& text, double x, double y) {
        auto* label = new QLabel(text, this);
        label->setFont(captionFont);
        label->adjustSize();
        units.move(*label, x, y);
    };
    caption(QStringLiteral("Course:"), 5, 10);
    caption(QStringLiteral("Tee:"), 5, 25);
    caption(QStringLiteral("Date:"), 197, 10);
    caption(QStringLiteral("Fees:"), 197, 25);

    // Add shows the chosen course-list entry, Edit the round's own names.
    const ScorewellRecord& GLF = m_state.GLF;
    const auto shown = [&](const char* name, QStringView picture, const QString& value, double y) {
        const QString text = Picture(picture).format(value);
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        label->setTextFormat(Qt::PlainText);
        label->setFont(captionFont);
        setTextColour(*label, QColor(navyColour));
        // It runs up to the "Date:" caption; a name too long for that shows
        // elided, and whole in its tooltip.
        const int width = units.x(195) - units.x(42);
        label->setText(QFontMetrics(captionFont).elidedText(text, Qt::ElideRight, width));
        label->setToolTip(text);
        label->setGeometry(units.x(42), units.y(y), width, label->sizeHint().height());
    };
    if (m_chosen) {
        shown("CQ:COURSENAME", u"s37", m_chosen->COURSENAME.str(), 10);
        shown("CQ:TEES", u"s30", m_chosen->TEES.str(), 25);
    } else {
        shown("GLF:COURSE", u"s37", GLF.COURSE.str(), 10);
        shown("GLF:TEES", u"s30", GLF.TEES.str(), 25);
    }

    auto* date = new PictureLineEdit(u"d1", this);
    date->setObjectName(QStringLiteral("GLF:DATE"));
    date->bindDate(m_state.GLF.DATE,
                   [this] { return DayNumber::toDate(m_state.files.clock.today()).year(); });
    units.place(*date, 228, 10, 40, 9);
    // The window opens in the date, selected, so that a date typed at once replaces the one shown.
    date->setFocus(Qt::OtherFocusReason);
    date->selectAll();

    // GLF:MONEY holds whole currency units although the picture shows cents:
    // a fee typed with cents is refused rather than stored as another amount.
    auto* fee = new PictureLineEdit(u"n$9.2B", this);
    fee->setObjectName(QStringLiteral("GLF:MONEY"));
    using Money = decltype(ScorewellRecord::MONEY);
    constexpr Money highestFee = std::numeric_limits<Money>::max();
    fee->setAccepts(
        QStringLiteral("A whole amount from 0 to %1, such as 45, without cents or commas.").arg(highestFee));
    Money& money = m_state.GLF.MONEY;
    fee->bind([fee, &money] { return fee->picture().format(static_cast<long long>(money)); },
              [fee, &money](const QString& typed) {
                  const auto amount = fee->picture().parseNumber(typed);
                  const auto whole =
                      fee->picture().parseWhole(typed, Picture::Fractions::Truncate, 0, highestFee);
                  if (!amount || !whole || !(Decimal(*whole) == *amount)) return false;
                  money = static_cast<Money>(*whole);
                  return true;
              });
    units.place(*fee, 228, 25, 40, 9);
}

void RoundWindow::buildTotals() {
    // Between the header and the sheet, so the cells keep their places.
    const DialogUnits units(font());
    const auto line = [&](const char* name, double x) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(units.x(x), units.y(35), units.x(150), units.y(9));
        return label;
    };
    m_strokesTotals = line("STROKESTOTALS", 5);
    m_puttsTotals = line("PUTTSTOTALS", 160);
}

void RoundWindow::showTotals() {
    // What a cell shows counts while it is typed; text it would refuse counts as 0.
    const auto figures = [](const std::array<PictureLineEdit*, HoleCount>& cells) {
        int out = 0;
        int in = 0;
        for (int h = 0; h < HoleCount; ++h) {
            const PictureLineEdit* cell = cells[static_cast<std::size_t>(h)];
            const int value = static_cast<int>(cell->picture().parseWhole(cell->text()).value_or(0));
            (h < holesPerHalf ? out : in) += value;
        }
        return QStringLiteral("Out %1   In %2   Total %3").arg(out).arg(in).arg(out + in);
    };
    m_strokesTotals->setText(QStringLiteral("Strokes:  ") + figures(m_strokesCells));
    m_puttsTotals->setText(QStringLiteral("Putts:  ") + figures(m_puttsCells));
}

void RoundWindow::buildSheet() {
    const DialogUnits units(font());
    m_sheet = new QTabWidget(this);
    m_sheet->setObjectName(QStringLiteral("ROUNDSHEET"));
    m_sheet->tabBar()->setFont(mappedFont(FontFace::SansSerif, 10, Bold));
    auto* front = new QWidget;
    front->setObjectName(QStringLiteral("FRONT9TAB"));
    auto* back = new QWidget;
    back->setObjectName(QStringLiteral("BACK9TAB"));
    m_sheet->addTab(front, QStringLiteral("Front 9"));
    m_sheet->addTab(back, QStringLiteral("Back 9"));
    units.place(*m_sheet, 5, 45, 257, 155);

    // The cells are laid out in window coordinates, over the sheet's pane.
    buildHoleGrid(0);
    buildHoleGrid(1);
    connect(m_sheet, &QTabWidget::currentChanged, this, [this](int half) {
        // Hiding the cell that has the focus passes the focus on to whatever
        // control comes next, where the golfer's typing would be lost.
        const QWidget* focus = QApplication::focusWidget();
        const std::vector<QWidget*>& going = m_halves[1 - half];
        const bool focusGoes = std::find(going.begin(), going.end(), focus) != going.end();
        showHalf(half);
        if (focusGoes) focusFirstCell(half);
    });
    // The other nine holes from the keyboard, wherever the focus is.
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown),
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)}) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this,
                [this] { m_sheet->setCurrentIndex(1 - m_sheet->currentIndex()); });
    }
}

void RoundWindow::buildHoleGrid(int half) {
    const DialogUnits units(font());
    std::vector<QWidget*>& cells = m_halves[half];
    ScorewellRecord& GLF = m_state.GLF;
    const int firstHole = half * holesPerHalf + 1;

    const QFont headingFont = mappedFont(FontFace::SansSerif, 9, Bold);
    for (int k = 0; k < holesPerHalf; ++k) {
        auto* number = new QLabel(QString::number(firstHole + k), this);
        number->setFont(headingFont);
        setTextColour(*number, QColor(navyColour));
        number->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        number->setGeometry(units.x(columnX(k)), units.y(63), units.x(20), units.y(11));
        cells.push_back(number);

        // A dot beside the number for each stroke received on the hole, a
        // plus for each one a plus handicap gives back.
        const int received = m_handicap.strokes[static_cast<std::size_t>(firstHole + k - 1)];
        auto* dots = new QLabel(QString(std::abs(received), received < 0 ? u'+' : QChar(0x2022)), this);
        dots->setObjectName(cellName("STROKEDOT", firstHole + k));
        dots->setFont(headingFont);
        setTextColour(*dots, QColor(navyColour));
        dots->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        dots->setGeometry(units.x(columnX(k) + 15), units.y(63), units.x(7), units.y(11));
        cells.push_back(dots);
    }

    const QFont rowFont = mappedFont(FontFace::SansSerif, 8, Bold);
    const auto rowCaption = [&](const char* text, double y) {
        auto* label = new QLabel(QLatin1String(text), this);
        label->setFont(rowFont);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setGeometry(units.x(13), units.y(y), units.x(56) - units.x(13) - 2, units.y(10));
        cells.push_back(label);
    };

    const auto entryRow = [&](const EntryRow& row) {
        rowCaption(row.caption, row.y);
        for (int k = 0; k < holesPerHalf; ++k) {
            const int hole = firstHole + k;
            auto* cell = new PictureLineEdit(QString::fromLatin1(row.picture), this);
            cell->setObjectName(cellName(row.field, hole));
            cell->bindWhole((GLF.*row.holes)[static_cast<std::size_t>(hole - 1)]);
            units.place(*cell, columnX(k), row.y, 20, 10);
            cells.push_back(cell);
            if (row.holes == strokesRow.holes) m_strokesCells[static_cast<std::size_t>(hole - 1)] = cell;
            if (row.holes == &ScorewellRecord::HOLEPUTTS)
                m_puttsCells[static_cast<std::size_t>(hole - 1)] = cell;
        }
    };

    entryRow(strokesRow);

    // The pars are the course's: shown, never taken as input.
    rowCaption("Par:", parRowY);
    for (int k = 0; k < holesPerHalf; ++k) {
        const int hole = firstHole + k;
        auto* cell = new PictureLineEdit(u"n3", this);
        cell->setObjectName(cellName("COU:HAND", hole));
        const std::uint8_t& par = m_state.COU.HAND[static_cast<std::size_t>(hole - 1)];
        cell->bind([cell, &par] { return cell->picture().format(static_cast<long long>(par)); },
                   [](const QString&) { return false; });
        cell->setReadOnly(true);
        cell->setFocusPolicy(Qt::NoFocus);
        QPalette palette = cell->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        cell->setPalette(palette);
        units.place(*cell, columnX(k), parRowY, 20, 10);
        cells.push_back(cell);
    }

    for (const EntryRow& row : lowerEntryRows)
        entryRow(row);

    for (const BoxRow& row : boxRows) {
        rowCaption(row.caption, row.y);
        for (int k = 0; k < holesPerHalf; ++k) {
            const int hole = firstHole + k;
            std::uint8_t& mark = (GLF.*row.holes)[static_cast<std::size_t>(hole - 1)];
            auto* box = new QCheckBox(this);
            box->setObjectName(cellName(row.field, hole));
            box->setChecked(mark != 0);
            connect(box, &QCheckBox::toggled, this, [&mark](bool ticked) { mark = ticked ? 1 : 0; });
            units.place(*box, columnX(k) + 5, row.y, 10, 10);
            cells.push_back(box);
        }
    }
}

void RoundWindow::buildHandicap() {
    const DialogUnits units(font());
    // Beside the tabs, on the sheet's free edge, so the grid keeps its place.
    auto* line = new QLabel(m_handicap.text, this);
    line->setObjectName(QStringLiteral("COURSEHANDICAP"));
    line->setTextFormat(Qt::PlainText);
    line->setFont(mappedFont(FontFace::SansSerif, 8, Bold));
    setTextColour(*line, QColor(navyColour));
    line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    line->setToolTip(m_handicap.detail);
    line->setGeometry(units.x(110), units.y(46), units.x(150), units.y(10));

    // The header's free corner, above the buttons.
    auto* button = new QPushButton(QStringLiteral("Handicap..."), this);
    button->setObjectName(QStringLiteral("HANDICAPBUTTON"));
    button->setFont(mappedFont(FontFace::SansSerif, 7));
    button->setToolTip(QStringLiteral("Playing Conditions and Not for Handicap"));
    units.place(*button, 272, 10, 37, 24);
    connect(button, &QPushButton::clicked, this, [this] {
        ScorewellRecord& GLF = m_state.GLF;
        RoundHandicapWindow window(GLF.PCC, GLF.NOTFORHANDICAP != 0, this);
        if (window.exec() != QDialog::Accepted) return;
        GLF.PCC = window.pcc();
        GLF.NOTFORHANDICAP = window.notForHandicap() ? 1 : 0;
    });
}

void RoundWindow::buildButtons() {
    const DialogUnits units(font());
    const QFont captionFont = mappedFont(FontFace::SansSerif, 5, Bold);

    auto* save = new IconButton(QStringLiteral("Save"), u"save.ICO", QStringLiteral("Save Round and Exit"),
                                captionFont, this);
    save->setObjectName(QStringLiteral("ROUNDSAVE"));
    units.place(*save, 272, 65, 37, 37);
    connect(save, &QToolButton::clicked, this, &RoundWindow::save);

    auto* cancel = new IconButton(QStringLiteral("Cancel"), u"cancel4.ICO",
                                  QStringLiteral("Exit without saving"), captionFont, this);
    cancel->setObjectName(QStringLiteral("CANCEL"));
    units.place(*cancel, 272, 110, 37, 37);
    connect(cancel, &QToolButton::clicked, this, &QDialog::reject);

    auto* help =
        new IconButton(QStringLiteral("Help"), u"Help4.ICO", QStringLiteral("Help"), captionFont, this);
    help->setObjectName(QStringLiteral("HELPROUND"));
    units.place(*help, 272, 155, 37, 37);
    connect(help, &QToolButton::clicked, this, [this] { m_help.showTopic(roundEntryHelpTopic()); });
}

void RoundWindow::showHalf(int half) {
    // Hiding the focused cell passes the focus on by itself; that is no Tab.
    const QScopedValueRollback switching(m_switchingHalf, true);
    for (int h = 0; h < 2; ++h)
        for (QWidget* cell : m_halves[h])
            cell->setVisible(h == half);
}

void RoundWindow::focusFirstCell(int half) {
    // As the Tab key would: its text is selected, so typing replaces it.
    if (auto* first = findChild<QWidget*>(cellName(strokesRow.field, half * holesPerHalf + 1)))
        first->setFocus(Qt::TabFocusReason);
}

bool RoundWindow::focusNextPrevChild(bool next) {
    if (m_switchingHalf) return QDialog::focusNextPrevChild(next);
    const QWidget* focus = QApplication::focusWidget();
    const QString from = focus ? focus->objectName() : QString();
    const QString lastOfFront = cellName(std::end(boxRows)[-1].field, holesPerHalf);
    if (next && from == lastOfFront) {
        m_sheet->setCurrentIndex(1);
        focusFirstCell(1);
        return true;
    }
    if (!next && from == cellName(strokesRow.field, holesPerHalf + 1)) {
        m_sheet->setCurrentIndex(0);
        if (auto* last = findChild<QWidget*>(lastOfFront)) last->setFocus(Qt::BacktabFocusReason);
        return true;
    }
    return QDialog::focusNextPrevChild(next);
}

bool RoundWindow::hasTypedAnything() const {
    if (!(m_state.GLF == m_opened)) return true;
    for (const PictureLineEdit* cell : findChildren<PictureLineEdit*>())
        if (cell->isModified() || cell->isRefused()) return true;
    return false;
}

int RoundWindow::ask(const QString& question) {
    MessageRequest box;
    box.text = question;
    box.title = windowTitle();
    box.icon = MessageIcon::Question;
    box.buttons = ButtonYes | ButtonNo;
    box.defaultButton = ButtonNo;
    return m_state.files.messages.message(box);
}

void RoundWindow::reject() {
    if (hasTypedAnything() && ask(QStringLiteral("Discard this round?")) != ButtonYes) return;
    QDialog::reject();
}

bool RoundWindow::mayLeaveUndated() {
    if (!m_state.GLF.DATE.isBlank()) return true;
    if (ask(QStringLiteral("This round has no date. Save it without a date?")) == ButtonYes) return true;
    if (auto* date = findChild<QWidget*>(QStringLiteral("GLF:DATE"))) date->setFocus(Qt::OtherFocusReason);
    return false;
}

void RoundWindow::save() {
    // Text still being typed is stored first. A cell that refuses it (it has
    // beeped) keeps the window open, on its tab, with the focus in it.
    for (PictureLineEdit* cell : findChildren<PictureLineEdit*>()) {
        if (cell->commit()) continue;
        for (int half = 0; half < 2; ++half)
            if (std::find(m_halves[half].begin(), m_halves[half].end(), cell) != m_halves[half].end())
                m_sheet->setCurrentIndex(half);
        cell->setFocus(Qt::OtherFocusReason);
        return;
    }

    ScorewellRecord& GLF = m_state.GLF;
    // An edited round counts its holes and their par as an added one does,
    // against its own course (Add has read the chosen one already).
    const bool ownCourse = m_chosen || lookUpCourse(m_state);
    const HoleTotals totals = sumHoles(GLF, m_state.COU);
    const int score = totals.score;
    const int putts = totals.putts;
    // The round's totals are bytes: a total above 255 would wrap around and
    // the round would be saved with a wrong figure, so the golfer corrects
    // the holes instead and nothing typed is lost.
    const auto refuseTotal = [&](const QString& what, int total) {
        MessageRequest box;
        box.text = QStringLiteral("The %1 of this round add up to %2, more than the %3 a round can hold. "
                                  "Please correct the %1.")
                       .arg(what)
                       .arg(total)
                       .arg(highestScore);
        box.title = windowTitle();
        box.icon = MessageIcon::Exclamation;
        m_state.files.messages.message(box);
    };
    if (score > highestScore) {
        refuseTotal(QStringLiteral("strokes"), score);
        return;
    }
    if (putts > highestScore) {
        refuseTotal(QStringLiteral("putts"), putts);
        return;
    }

    if (!mayLeaveUndated()) return;

    m_state.flags.SAVEROUND = 1;
    GLF.SCORE = static_cast<std::uint8_t>(score);
    GLF.PUTTS = static_cast<std::uint8_t>(putts);
    GLF.HOLES = static_cast<std::uint8_t>(totals.holes);
    if (ownCourse) // a round whose course is gone keeps the par it was saved with
        GLF.PARHOLES = static_cast<std::int16_t>(totals.parHoles);
    if (m_chosen) {
        GLF.NUMBER = m_chosen->NUMBER;
        GLF.COURSE = roundCourseName(*m_chosen); // as every load sets it
        GLF.TEES = roundTees(*m_chosen);
        GLF.COURSERATING = Decimal(m_chosen->RATING);
    }
    accept();
}

} // namespace scorewell
