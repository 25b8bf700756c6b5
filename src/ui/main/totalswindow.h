#pragma once

#include "lists/statistics.h"

#include <QDialog>

class QEvent;

namespace scorewell {

// The Totals window: the averages and totals of the overall statistics that
// the main window does not show. It recomputes nothing; it shows the values
// the statistics hold, redisplaying them when it opens and whenever it gets
// the focus back. Done or the close box end it.
class TotalsWindow : public QDialog {
    Q_OBJECT
public:
    TotalsWindow(const OverallStatistics& statistics, QWidget* parent = nullptr);

    void refresh();

protected:
    bool event(QEvent* event) override;

private:
    const OverallStatistics& m_statistics;
};

// The TOTALS procedure: opens the Totals window over the statistics.
void TOTALS(QWidget* parent, const OverallStatistics& statistics);

} // namespace scorewell
