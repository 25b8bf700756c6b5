#pragma once

#include "common/decimal.h"
#include "common/fixedtext.h"
#include "common/picture.h"

#include <QLineEdit>

#include <concepts>
#include <functional>
#include <limits>

class QWidget;

namespace scorewell {

// An entry field bound to a buffer field through a display picture. It shows
// the field formatted by the picture; when the user leaves it (Tab, a click
// elsewhere, Enter) the typed text is parsed and stored. Text the picture or
// the field cannot hold is refused: a beep, the typed text stays and the
// focus comes back, so nothing typed is lost and nothing wrong is stored.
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

    template <int N>
    void bindText(FixedText<N>& field) {
        bind([this, &field] { return m_picture.format(field.str()); },
             [this, &field](const QString& typed) {
                 const auto text = m_picture.parseText(typed);
                 if (!text || text->size() > N)
                     return false;
                 field = *text;
                 return true;
             });
    }

    // A whole-number field of any integer type; values outside the type's
    // range are refused. Typed decimals are cut off or rounded.
    template <std::integral Int>
    void bindWhole(Int& field, Picture::Fractions fractions = Picture::Fractions::Truncate) {
        bind([this, &field] { return m_picture.format(static_cast<long long>(field)); },
             [this, &field, fractions](const QString& typed) {
                 const auto value = m_picture.parseWhole(typed, fractions, std::numeric_limits<Int>::min(),
                                                         std::numeric_limits<Int>::max());
                 if (!value)
                     return false;
                 field = static_cast<Int>(*value);
                 return true;
             });
    }

    // A decimal field of `digits` digits, `places` of them after the point.
    void bindDecimal(Decimal& field, int digits, int places);

    // A date field holding the digits of a day number as text (blank when
    // no date is entered). `currentYear` places two-digit years.
    template <int N>
    void bindDate(FixedText<N>& field, std::function<int()> currentYear) {
        bind([this, &field] { return m_picture.format(field.str()); },
             [this, &field, currentYear = std::move(currentYear)](const QString& typed) {
                 const auto day = m_picture.parseDate(typed, currentYear());
                 if (!day)
                     return false;
                 field = *day > 0 ? QString::number(*day) : QString();
                 return true;
             });
    }

    // Shows the bound field again, dropping whatever was typed.
    void refresh();
    // Stores the typed text when it changed. On refusal: beep, keep the
    // text, take the focus back and return false.
    bool commit();

    // refresh() / commit() for every bound field inside a window; commitAll
    // stops at the first refusal.
    static void refreshAll(QWidget& root);
    static bool commitAll(QWidget& root);

Q_SIGNALS:
    // Emitted after typed text was stored into the field.
    void stored();
    // Emitted when typed text was refused.
    void refused();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Picture m_picture;
    Display m_display;
    Store m_store;
    bool m_dirty = false;
};

} // namespace scorewell
