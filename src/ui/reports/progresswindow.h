#pragma once

#include "ui/kit/windowtimer.h"

#include <QDialog>
#include <QString>

#include <chrono>

class QLabel;
class QProgressBar;

namespace scorewell {

// What the progress window drives: a report run, sliced into timer ticks.
class SteppedRun {
public:
    virtual ~SteppedRun() = default;
    // When the window has opened: the first record is fetched. False when
    // nothing passes the filter and the run is over.
    virtual bool start() = 0;
    // One timer tick's slice. True once the run has completed.
    virtual bool tick() = 0;
    // A slice of about `budget`: what the window's timer runs. A run that
    // cannot measure its slices takes its fixed one.
    virtual bool tickFor(std::chrono::nanoseconds) { return tick(); }
    // The Cancel button (or the close box): no tick follows.
    virtual void cancel() = 0;
    // PROGRESS:THERMOMETER, 0 to 100, and the percent text beside it.
    virtual int thermometer() const = 0;
    virtual QString percentText() const = 0;
};

// PROGRESSWINDOW: "Progress..." until the report starts, then "Generating
// Report", with the bar, the percent text and Cancel. Its timer ticks the
// run every hundredth of a second, each tick a slice of about as long;
// Cancel and the close box cancel it.
class ProgressWindow : public QDialog {
    Q_OBJECT
public:
    explicit ProgressWindow(SteppedRun& run, QWidget* parent = nullptr);

    // LOCALRESPONSE: 1 when the run completed, 2 when it was cancelled or
    // had nothing to print.
    int LOCALRESPONSE() const { return m_response; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void opened();
    void tick();
    void cancel();
    // Redraws the bar and the text when the whole percentage changed.
    void showProgress();

    SteppedRun& m_run;
    WindowTimer m_timer;
    QProgressBar* m_thermometer = nullptr;
    QLabel* m_userString = nullptr;
    QLabel* m_pctText = nullptr;
    int m_response = 2;
    bool m_started = false;
    bool m_inTick = false;
    bool m_finished = false;
};

// Runs the window over the run; returns LOCALRESPONSE.
int PROGRESSWINDOW(SteppedRun& run, QWidget* parent = nullptr);

} // namespace scorewell
