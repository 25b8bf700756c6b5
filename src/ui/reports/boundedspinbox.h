#pragma once

#include <QSpinBox>

namespace scorewell {

// A spin box for whole numbers that lets any number of up to `digits`
// digits be typed and, when the entry is finished, brings a value out of
// its range to the nearest bound (25 in a box of 1 to 10 becomes 10, 0
// becomes 1). A stock spin box refuses such keystrokes instead.
class BoundedSpinBox : public QSpinBox {
    Q_OBJECT
public:
    BoundedSpinBox(int digits, QWidget* parent = nullptr);

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

Q_SIGNALS:
    // The box took the focus (its status-bar message shows then).
    void focused();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    int m_digits;
};

} // namespace scorewell
