/*
 * Runs a report in small slices while its window stays responsive. showEvent() queues opened(),
 * which starts the run and then the timer; each tick() runs one slice and refreshes the display
 * until the run completes. Cancel, Escape and the close box all lead to cancel(). m_finished marks
 * the end, whichever way it came, and the handlers test it so that the run is ended only once.
 */
#include "ui/reports/progresswindow.h"

#include "ui/kit/dialogunits.h"
#include "ui/kit/windowplacement.h"
#include "ui/kit/windowsetup.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace scorewell {

ProgressWindow::ProgressWindow(SteppedRun& run, QWidget* parent)
    : QDialog(parent, frameFlags(WindowFrame::SingleWithSystemMenu)), m_run(run), m_timer(this) {
    const DialogUnits units = setUpWindow(
        *this,
        {QStringLiteral("PROGRESSWINDOW"), QStringLiteral("Progress..."), {}, 142, 59, defaultWindowFont()});

    m_thermometer = new QProgressBar(this);
    m_thermometer->setObjectName(QStringLiteral("PROGRESS:THERMOMETER"));
    m_thermometer->setRange(0, 100);
    m_thermometer->setValue(0);
    m_thermometer->setTextVisible(false);
    units.place(*m_thermometer, 15, 15, 111, 12);

    const auto centred = [&](const char* name, double y) {
        auto* text = new QLabel(this);
        text->setObjectName(QLatin1String(name));
        text->setAlignment(Qt::AlignCenter);
        units.place(*text, 0, y, 141, 10);
        return text;
    };
    m_userString = centred("PROGRESS:USERSTRING", 3);
    m_pctText = centred("PROGRESS:PCTTEXT", 30);
    m_pctText->setText(QStringLiteral("0% Completed"));

    auto* cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("PROGRESS:CANCEL"));
    units.place(*cancelButton, 45, 42, 50, 15);
    connect(cancelButton, &QPushButton::clicked, this, &ProgressWindow::cancel);

    connect(&m_timer, &WindowTimer::tick, this, &ProgressWindow::tick);
    centreOnScreen(*this);
}

void ProgressWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window can be shown more than once; the run is started only the first time.
    if (m_started) return;
    m_started = true;
    // The first fetch runs in the window's own loop, once it is open.
    QTimer::singleShot(0, this, &ProgressWindow::opened);
}

void ProgressWindow::opened() {
    // Cancel can come before this queued call does; the run must then not be started.
    if (m_finished) return;
    setWindowTitle(QStringLiteral("Generating Report"));
    m_userString->clear();
    if (!m_run.start()) {
        m_finished = true;
        m_response = 2;
        done(Rejected);
        return;
    }
    showProgress();
    m_timer.setPeriod(1);
}

void ProgressWindow::tick() {
    // A warning shown inside a slice runs a loop of its own, in which the
    // timer would fire again.
    if (m_inTick || m_finished) return;
    m_inTick = true;
    // A slice as long as the timer's period: the run keeps the processor
    // busy, and the window still answers between slices.
    const bool completed = m_run.tickFor(std::chrono::milliseconds(10));
    m_inTick = false;
    if (m_finished) return; // cancelled while the slice showed a message
    showProgress();
    if (completed) {
        // Set before done(), so a cancel() from here on returns at once and cannot turn the 1 into
        // a 2.
        m_finished = true;
        m_timer.setPeriod(0);
        m_response = 1;
        done(Accepted);
    }
}

void ProgressWindow::showProgress() {
    const int percent = m_run.thermometer();
    if (percent == m_thermometer->value() && m_pctText->text() == m_run.percentText()) return;
    m_thermometer->setValue(percent);
    m_pctText->setText(m_run.percentText());
}

void ProgressWindow::cancel() {
    if (m_finished) return;
    m_finished = true;
    // The timer stops before the run is told, so no further tick reaches a cancelled run.
    m_timer.setPeriod(0);
    m_run.cancel();
    m_response = 2;
    done(Rejected);
}

// Escape arrives here. The base class is not called, because cancel() itself ends the dialog
// through done().
void ProgressWindow::reject() {
    cancel();
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
    cancel();
    event->accept();
}

int PROGRESSWINDOW(SteppedRun& run, QWidget* parent) {
    ProgressWindow window(run, parent);
    window.exec();
    // The answer is m_response, which starts at 2 and becomes 1 only in tick(), when the run has
    // completed.
    return window.LOCALRESPONSE();
}

} // namespace scorewell
