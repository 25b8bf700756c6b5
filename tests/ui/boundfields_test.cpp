/*
 * Checks how edit fields and labels show a bound variable through a picture string, and how typed
 * text gets back into the variable. Text is stored when the focus leaves a field or on an explicit
 * commit; text that does not fit is refused and the variable keeps its value. The first two tests
 * use a real active window, because they depend on focus moving. The others set the text directly,
 * announce it as an edit and call commit themselves.
 */
#include "common/fixedtext.h"
#include "ui/kit/picturelabel.h"
#include "ui/kit/picturelineedit.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstdint>

using namespace scorewell;

namespace {

// A window with two bound fields, shown and active so focus moves for real.
struct Form {
    // Declared before the fields because members are built in this order and the fields take the
    // window as parent. The window also deletes them, so the plain pointers need no cleanup.
    QDialog window;
    PictureLineEdit* first = new PictureLineEdit(u"n$9.2B", &window);
    PictureLineEdit* second = new PictureLineEdit(u"n2", &window);

    // The window has to be active before setFocus, or the field would not really hold the focus
    // and Tab would have nothing to leave.
    Form() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        QCoreApplication::processEvents();
    }

    // Selecting everything first makes the first key replace the old text. The keys are sent
    // straight to the field, so it need not have the focus, and nothing is stored until it is left
    // or committed.
    void type(PictureLineEdit* field, const QString& text) {
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    // Tab is sent to whichever widget has the focus, so the field to be left must be focused
    // beforehand. From the second field it wraps round to the first.
    void tabAway() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST(PictureLineEdit, FormatsTheFieldAndStoresWhatIsTypedOnLeaving) {
    // The variables come before the form so that they outlive the fields bound to them.
    std::int16_t MONEY = 45;
    std::int16_t strokes = 4;
    Form form;
    form.first->bindWhole(MONEY, Picture::Fractions::Round);
    form.second->bindWhole(strokes);
    EXPECT_EQ(form.first->text(), QStringLiteral("$45.00"));
    EXPECT_EQ(form.second->text(), QStringLiteral("4"));

    // The variable is a whole number and the binding rounds, so 62.50 is stored as 63. The field
    // then shows the stored value, not the typed one.
    form.type(form.first, QStringLiteral("62.50"));
    form.tabAway();
    EXPECT_EQ(MONEY, 63);
    EXPECT_EQ(form.first->text(), QStringLiteral("$63.00"));
    EXPECT_EQ(QApplication::focusWidget(), form.second);

    // Assigning to the variable does not redraw the field; refresh reads it again.
    MONEY = 0;
    form.first->refresh();
    EXPECT_EQ(form.first->text(), QString()) << "a zero fee shows blank";
}

TEST(PictureLineEdit, RefusesBadInputKeepingTextAndMarkingIt) {
    // In turn: no number at all, three digits for a two-digit picture, a minus sign the picture
    // does not allow, and a malformed number.
    for (const char* typed : {"abc", "123", "-4", "4.5.6"}) {
        SCOPED_TRACE(typed);
        std::int16_t MONEY = 10;
        std::uint8_t strokes = 4;
        Form form;
        form.first->bindWhole(MONEY);
        form.second->bindWhole(strokes);
        form.second->setFocus();
        QCoreApplication::processEvents();
        // Attached before the bad text is typed, so that the count covers the whole attempt;
        // leaving the field must report the refusal exactly once.
        QSignalSpy refused(form.second, &PictureLineEdit::refused);
        form.type(form.second, QString::fromLatin1(typed));
        form.tabAway();
        EXPECT_EQ(refused.count(), 1);
        EXPECT_EQ(strokes, 4) << "nothing wrong is stored";
        EXPECT_EQ(form.second->text(), QString::fromLatin1(typed)) << "the typed text stays";
        EXPECT_EQ(QApplication::focusWidget(), form.first) << "the focus goes where the user took it";
        EXPECT_TRUE(form.second->isRefused());
        EXPECT_NE(form.second->palette().color(QPalette::Base), form.first->palette().color(QPalette::Base));
        // The hint is looked up by object name among the window's children. The ASSERT stops the
        // test on a null result, since the lines below dereference it.
        auto* hint = form.window.findChild<QLabel*>(QStringLiteral("FIELDHINT"));
        ASSERT_NE(hint, nullptr);
        EXPECT_TRUE(hint->isVisible());
        EXPECT_EQ(hint->text(), QStringLiteral("A whole number from 0 to 99."));
        // Still false although the focus has moved on: the refused text is in the field and would
        // not store.
        EXPECT_FALSE(PictureLineEdit::commitAll(form.window));

        // The focus is on the first field by now, so it is commitAll and not a focus change that
        // stores the 5 and clears the mark and the hint.
        form.type(form.second, QStringLiteral("5"));
        EXPECT_TRUE(PictureLineEdit::commitAll(form.window));
        EXPECT_EQ(strokes, 5);
        EXPECT_FALSE(form.second->isRefused());
        EXPECT_FALSE(hint->isVisible());
    }
}

TEST(PictureLineEdit, SaysWhatEachKindOfFieldAccepts) {
    std::uint8_t hand = 0;
    std::int16_t money = 0;
    std::int32_t length = 0;
    Decimal rating;
    FixedText<40> name;
    FixedText<20> date;
    // The range stated is the narrower of picture and variable. The same n3 gives 255 for a byte
    // but 999 for a three-digit decimal, and the fee stops at 32767, the most a 16-bit number
    // holds. In n-7 the sign takes one of the seven places, hence -999999 to 9999999.
    PictureLineEdit par(u"n3"), fee(u"n$9.2B"), hole(u"n-7"), coursePar(u"n3"), text(u"s40"), day(u"d1");
    par.bindWhole(hand);
    fee.bindWhole(money, Picture::Fractions::Round);
    hole.bindWhole(length);
    coursePar.bindDecimal(rating, 3, 0);
    text.bindText(name);
    day.bindDate(date, [] { return 2026; });
    EXPECT_EQ(par.accepts(), QStringLiteral("A whole number from 0 to 255."));
    EXPECT_EQ(fee.accepts(),
              QStringLiteral("An amount from 0 to 32767, such as 45 or 45.50, without commas."));
    EXPECT_EQ(hole.accepts(), QStringLiteral("A whole number from -999999 to 9999999."));
    EXPECT_EQ(coursePar.accepts(), QStringLiteral("A whole number from 0 to 999."));
    EXPECT_EQ(text.accepts(), QStringLiteral("At most 40 characters."));
    // Both forms a date field takes.
    EXPECT_EQ(
        day.accepts(),
        QStringLiteral("A date as month/day/year, such as 7/4/26, or year-month-day, such as 2026-07-04."));
}

TEST(PictureLineEdit, RefusesValuesTheFieldCannotHold) {
    // "n3" shows up to 999, but the byte field holds at most 255.
    std::uint8_t SCORE = 0;
    // Stored without a range check, 300 would wrap to 44 in a byte.
    PictureLineEdit field(u"n3");
    field.bindWhole(SCORE);
    field.setText(QStringLiteral("300"));
    // setText does not emit textEdited, only typing does, so the signal is sent by hand to make
    // the field see an edit.
    Q_EMIT field.textEdited(field.text());
    EXPECT_FALSE(field.commit());
    EXPECT_EQ(SCORE, 0);
    field.setText(QStringLiteral("255"));
    Q_EMIT field.textEdited(field.text());
    EXPECT_TRUE(field.commit());
    EXPECT_EQ(SCORE, 255);
}

TEST(PictureLineEdit, BindsTextDateAndDecimalFields) {
    FixedText<10> name("Old");
    PictureLineEdit text(u"s10");
    text.bindText(name);
    EXPECT_EQ(text.text(), QStringLiteral("Old"));
    // The second text has 13 characters for a field of 10. It must be refused whole, not cut, so
    // the name is still Pebble after the loop.
    for (const auto& [typed, accepted] : {std::pair{"Pebble", true}, std::pair{"Much too long", false}}) {
        text.setText(QLatin1String(typed));
        Q_EMIT text.textEdited(text.text());
        EXPECT_EQ(text.commit(), accepted) << typed;
    }
    EXPECT_EQ(name.str(), QStringLiteral("Pebble"));

    FixedText<20> DATE;
    PictureLineEdit date(u"d1");
    date.bindDate(DATE, [] { return 2025; });
    date.setText(QStringLiteral("7/4/24"));
    Q_EMIT date.textEdited(date.text());
    ASSERT_TRUE(date.commit());
    EXPECT_FALSE(DATE.str().isEmpty());
    EXPECT_EQ(date.text(), QStringLiteral("7/4/24"));
    // There is no month 13 and no day 40, so the entry is refused.
    date.setText(QStringLiteral("13/40/24"));
    Q_EMIT date.textEdited(date.text());
    EXPECT_FALSE(date.commit());
    date.setText(QString());
    Q_EMIT date.textEdited(date.text());
    EXPECT_TRUE(date.commit());
    EXPECT_TRUE(DATE.str().isEmpty()) << "a blank entry is no date";

    Decimal rating;
    PictureLineEdit decimal(u"n-5.1");
    // Three digits with one after the point, so 99.9 is the largest value that fits.
    decimal.bindDecimal(rating, 3, 1);
    decimal.setText(QStringLiteral("72.5"));
    Q_EMIT decimal.textEdited(decimal.text());
    EXPECT_TRUE(decimal.commit());
    EXPECT_EQ(rating.toString(1), QStringLiteral("72.5"));
    decimal.setText(QStringLiteral("100.5")); // four digits do not fit DECIMAL(3,1)
    Q_EMIT decimal.textEdited(decimal.text());
    EXPECT_FALSE(decimal.commit());
    EXPECT_EQ(rating.toString(1), QStringLiteral("72.5"));
}

TEST(PictureLabel, RightAlignsAndWidensLeftRatherThanClip) {
    QWidget window;
    PictureLabel label(u"n3", &window);
    label.setBox(QRect(100, 10, 20, 16));
    label.setValue(7LL);
    EXPECT_EQ(label.text(), QStringLiteral("7"));
    EXPECT_EQ(label.geometry(), QRect(100, 10, 20, 16));
    EXPECT_TRUE(label.alignment() & Qt::AlignRight);

    PictureLabel wide(u"s40", &window);
    wide.setBox(QRect(100, 10, 20, 16));
    wide.bindText([] { return QStringLiteral("A name far wider than its box"); });
    // QRect::right() is x + width - 1, here 100 + 20 - 1 = 119, so the extra width has to come
    // from moving the left edge.
    EXPECT_EQ(wide.geometry().right(), 119) << "the right edge stays";
    EXPECT_GT(wide.width(), 20);

    // Declared before the label, whose function keeps a reference to it. The new value is read
    // when refreshAll reaches the label through its window.
    long long value = 1;
    PictureLabel bound(u"n-14", &window);
    bound.bindWhole([&value] { return value; });
    value = -12;
    PictureLabel::refreshAll(window);
    EXPECT_EQ(bound.text(), QStringLiteral("-12"));
}
