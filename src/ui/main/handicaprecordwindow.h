#pragma once

#include "reports/handicaprecordlines.h"

#include <QDialog>

#include <functional>

class QTableWidget;

namespace scorewell {

class MainWindow;

// The Handicap Record: the index and how it came about above two tabs,
// the last 20 scores (those that make up the index marked) and the older
// and not-counting rounds with their reasons. Print runs the printed
// report through `print`, over this window.
class HandicapRecordWindow : public QDialog {
    Q_OBJECT
public:
    HandicapRecordWindow(const HandicapRecordLines& record, std::function<void(QWidget*)> print,
                         QWidget* parent = nullptr);

private:
    QTableWidget* table(const char* name, const std::vector<RecordLine>& lines);

    std::function<void(QWidget*)> m_print;
};

// Reports, Handicap Record...: the window over the record of the main
// window's player file, run to its end.
void HANDICAPRECORD(MainWindow& window);

} // namespace scorewell
