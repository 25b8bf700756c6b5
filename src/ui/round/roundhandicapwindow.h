#pragma once

#include <QDialog>

#include <cstdint>

class QCheckBox;

namespace scorewell {

// "Handicap Scoring": the playing conditions calculation of a round (a
// whole number of strokes from -1 to 3) and whether the round is kept out
// of the Handicap Index, edited on copies; OK keeps them once the PCC is
// one it can hold.
class RoundHandicapWindow : public QDialog {
    Q_OBJECT
public:
    RoundHandicapWindow(std::int8_t pcc, bool notForHandicap, QWidget* parent = nullptr);

    std::int8_t pcc() const { return m_pcc; }
    bool notForHandicap() const;

private:
    void okPressed();

    std::int8_t m_pcc;
    QCheckBox* m_notForHandicap = nullptr;
};

} // namespace scorewell
