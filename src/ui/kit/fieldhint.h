#pragma once

#include <QLabel>
#include <QPointer>

namespace scorewell {

// A short text under an entry field that has refused what was typed into
// it, saying what the field accepts. One per window; it follows its field
// (hidden while the field is hidden, as on the other tab of a sheet) and
// lets the mouse through to whatever lies under it.
class FieldHint : public QLabel {
    Q_OBJECT
public:
    // Shows `text` under `field`, in the field's window.
    static void showFor(QWidget& field, const QString& text);
    // Hides the hint of the field's window when it shows for `field`.
    static void hideFor(QWidget& field);
    // The hint of a window, if one was ever shown there.
    static FieldHint* of(const QWidget& window);

    QWidget* field() const { return m_field; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FieldHint(QWidget& window);
    void follow(QWidget& field);
    void place();

    QPointer<QWidget> m_field;
};

} // namespace scorewell
