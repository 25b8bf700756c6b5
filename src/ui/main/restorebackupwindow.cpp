/*
 * Shows backups in a list and lets one be picked and confirmed. The constructor fills the list
 * from its own copy of the backups, and both the Restore button and activating a row lead to the
 * same handler, which asks before it records a path and closes the window. The function at the end
 * runs the window modally and hands back that path. Nothing is restored here; the caller does that
 * with the path returned.
 */
#include "ui/main/restorebackupwindow.h"

#include "messages/messageservice.h"
#include "ui/kit/windowplacement.h"
#include "ui/kit/windowsetup.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace scorewell {

namespace {

// Used for the list and for the question, so the user sees the same text for a backup in both.
QString dateText(const Backup& backup) {
    return backup.taken.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

RestoreBackupWindow::RestoreBackupWindow(const QString& file, const std::vector<Backup>& backups,
                                         MessageService& messages, QWidget* parent)
    : QDialog(parent, frameFlags(WindowFrame::SingleWithSystemMenu)), m_file(file), m_backups(backups),
      m_messages(messages) {
    // The returned units turn the layout numbers below into pixels for this window's font.
    const DialogUnits units =
        setUpWindow(*this, {QStringLiteral("RESTOREBACKUP"), QStringLiteral("Restore from Backup"),
                            QStringLiteral("ghole2.ico"), 230, 150, defaultWindowFont()});

    auto* caption =
        new QLabel(QStringLiteral("Backups of %1, newest first:").arg(QFileInfo(file).fileName()), this);
    caption->setObjectName(QStringLiteral("CAPTION"));
    units.place(*caption, 6, 5, 218, 10);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("BACKUPLIST"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels({QStringLiteral("Date"), QStringLiteral("Rounds"), QStringLiteral("Best Score")});
    // Rows are added in the order of m_backups and the list is never sorted, because
    // restoreSelected() uses the row number as an index into that vector.
    for (const Backup& backup : m_backups) {
        // A negative round count marks a backup that could not be read; its row is still listed
        // and can be chosen.
        const bool readable = backup.rounds >= 0;
        auto* row = new QTreeWidgetItem(
            m_list,
            {dateText(backup), readable ? QString::number(backup.rounds) : QStringLiteral("unreadable"),
             backup.bestScore ? QString::number(*backup.bestScore) : QString()});
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        row->setToolTip(0, backup.path);
    }
    units.place(*m_list, 6, 17, 218, 106);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The date column takes the spare width, so the last column must not stretch as well.
    m_list->header()->setStretchLastSection(false);
    m_list->header()->resizeSection(1, units.x(40));
    m_list->header()->resizeSection(2, units.x(48));
    if (m_list->topLevelItemCount() > 0) m_list->setCurrentItem(m_list->topLevelItem(0));

    auto* restore = new QPushButton(QStringLiteral("&Restore"), this);
    restore->setObjectName(QStringLiteral("RESTORE"));
    restore->setDefault(true);
    // The first row was made current before the signal below was connected, so the starting state
    // is set by hand. With no backups the button stays disabled.
    restore->setEnabled(m_list->currentItem() != nullptr);
    units.place(*restore, 118, 129, 50, 14);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CANCEL"));
    units.place(*cancel, 174, 129, 50, 14);

    connect(restore, &QPushButton::clicked, this, &RestoreBackupWindow::restoreSelected);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Activation is a double-click or Enter, depending on the platform.
    connect(m_list, &QTreeWidget::itemActivated, this, &RestoreBackupWindow::restoreSelected);
    connect(m_list, &QTreeWidget::currentItemChanged, restore,
            [restore](QTreeWidgetItem* current) { restore->setEnabled(current != nullptr); });
    m_list->setFocus();
}

void RestoreBackupWindow::restoreSelected() {
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    // With no current row the index is -1, which must not reach the vector.
    if (row < 0) return;
    const Backup& backup = m_backups[static_cast<std::size_t>(row)];
    const int answer = m_messages.message(
        {QStringLiteral(
             "Replace %1 with the backup of %2?\n\nThe file as it is now is kept as a backup first.")
             .arg(QFileInfo(m_file).fileName(), dateText(backup)),
         QStringLiteral("Restore from Backup"), MessageIcon::Question, ButtonYes | ButtonNo, ButtonNo});
    // Any other answer goes back to the open list, where another backup can be picked.
    if (answer != ButtonYes) return;
    // Set only on this path, so leaving the window in any other way yields no path.
    m_chosen = backup.path;
    accept();
}

std::optional<QString> RESTOREBACKUP(QWidget* parent, const QString& file, const std::vector<Backup>& backups,
                                     MessageService& messages) {
    RestoreBackupWindow window(file, backups, messages, parent);
    centreOnScreen(window);
    window.exec();
    // chosen() refers to a member of the window; returning by value copies it before the window is
    // destroyed.
    return window.chosen();
}

} // namespace scorewell
