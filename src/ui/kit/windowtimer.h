#pragma once

#include <QObject>
#include <QTimer>

namespace scorewell {

// A window's timer, set in hundredths of a second (0 = off). Each period
// emits tick(); the window decides what a tick means.
class WindowTimer : public QObject {
    Q_OBJECT
public:
    explicit WindowTimer(QObject* parent = nullptr);

    void setPeriod(int hundredths);
    int period() const { return m_period; }

Q_SIGNALS:
    void tick();

private:
    QTimer m_timer;
    int m_period = 0;
};

} // namespace scorewell
