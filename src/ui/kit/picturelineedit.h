#pragma once

#include "common/decimal.h"
#include "common/fixedtext.h"
#include "common/picture.h"

#include <QLineEdit>

#include <algorithm>
#include <concepts>
#include <functional>
#include <limits>

class QWidget;

namespace scorewell {

// An entry field bound to a buffer field through a display picture. It shows
// the field formatted by the picture; when the user leaves it (Tab, a click
// elsewhere, Enter) the typed text is parsed and stored. Text the picture or
// the field cannot hold is refused: a beep, the typed text stays, the field
// is marked and a short text under it says what it accepts, so nothing typed
// is lost and nothing wrong is stored. The focus goes where the user takes
// it; the mark stays until the field holds what it can store.
class PictureLineEdit : public QLineEdit {
    Q_OBJECT
public:
    // Reads the field for display.
    using Display = std::function<QString()>;
    // Parses and stores typed text; false refuses it.
    using Store = std::function<bool(const QString&)>;

    PictureLineEdit(QStringView picture, QWidget* parent = nullptr);

    const Picture& picture() const { return m_picture; }

    void bind(Display display, Store store);

    // What the field accepts, in a few words ("A whole number from 0 to 99.");
    // the bind functions set it from the picture and the field.
    void setAccepts(const QString& text) { m_accepts = text; }
    const QString& accepts() const { return m_accepts; }
    // Whether the text shown was refused and is not stored.
    bool isRefused() const { return m_refused; }
    // Shows under the field what it accepts, as after a refusal.
    void showAccepts();

    template <int N> void bindText(FixedText<N>& field) {
        setAccepts(textAccepts(std::min(N, m_picture.width())));
        bind([this, &field] { return m_picture.format(field.str()); },
             [this, &field](const QString& typed) {
                 const auto text = m_picture.parseText(typed);
                 if (!text || text->size() > N) return false;
                 field = *text;
                 return true;
             });
    }

    // A whole-number field of any integer type; values outside the type's
    // range are refused. Typed decimals are cut off or rounded.
    template <std::integral Int>
    void bindWhole(Int& field, Picture::Fractions fractions = Picture::Fractions::Truncate) {
        setAccepts(
            numberAccepts(m_picture, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max()));
        bind([this, &field] { return m_picture.format(static_cast<long long>(field)); },
             [this, &field, fractions](const QString& typed) {
                 const auto value = m_picture.parseWhole(typed, fractions, std::numeric_limits<Int>::min(),
                                                         std::numeric_limits<Int>::max());
                 if (!value) return false;
                 field = static_cast<Int>(*value);
                 return true;
             });
    }

    // A decimal field of `digits` digits, `places` of them after the point.
    void bindDecimal(Decimal& field, int digits, int places);

    // A date field holding the digits of a day number as text (blank when
    // no date is entered). `currentYear` places two-digit years.
    template <int N> void bindDate(FixedText<N>& field, std::function<int()> currentYear) {
        setAccepts(dateAccepts());
        bind([this, &field] { return m_picture.format(field.str()); },
             [this, &field, currentYear = std::move(currentYear)](const QString& typed) {
                 const auto day = m_picture.parseDate(typed, currentYear());
                 if (!day) return false;
                 field = *day > 0 ? QString::number(*day) : QString();
                 return true;
             });
    }

    // Shows the bound field again, dropping whatever was typed.
    void refresh();
    // Stores the typed text when it changed. On refusal: beep, keep the
    // text, mark the field, show what it accepts and return false.
    bool commit();

    // refresh() / commit() for every bound field inside a window; commitAll
    // stops at the first refusal.
    static void refreshAll(QWidget& root);
    static bool commitAll(QWidget& root);

    // The texts the bind functions give setAccepts().
    static QString textAccepts(int characters);
    static QString numberAccepts(const Picture& picture, long long lowest, long long highest);
    static QString dateAccepts();

Q_SIGNALS:
    // Emitted after typed text was stored into the field.
    void stored();
    // Emitted when typed text was refused.
    void refused();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setRefused(bool refused);

    Picture m_picture;
    Display m_display;
    Store m_store;
    QString m_accepts;
    QPalette m_normal;
    bool m_dirty = false;
    bool m_refused = false;
};

} // namespace scorewell
