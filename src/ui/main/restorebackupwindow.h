#pragma once

#include "data/backupstore.h"

#include <QDialog>
#include <QString>

#include <optional>
#include <vector>

class QTreeWidget;

namespace scorewell {

class MessageService;

// Lists the backups of a player file, newest first, with the date each was
// taken, its rounds and its best score. Restore (or a double-click) asks
// before the file is replaced and ends the window with the backup chosen;
// Cancel, Escape and the close box end it with none.
class RestoreBackupWindow : public QDialog {
    Q_OBJECT
public:
    RestoreBackupWindow(const QString& file, const std::vector<Backup>& backups, MessageService& messages,
                        QWidget* parent = nullptr);

    // The backup to restore, once Restore was confirmed.
    const std::optional<QString>& chosen() const { return m_chosen; }

private:
    void restoreSelected();

    QString m_file;
    std::vector<Backup> m_backups;
    MessageService& m_messages;
    QTreeWidget* m_list = nullptr;
    std::optional<QString> m_chosen;
};

// The backup of `file` the golfer chose to restore (and confirmed), or none.
std::optional<QString> RESTOREBACKUP(QWidget* parent, const QString& file, const std::vector<Backup>& backups,
                                     MessageService& messages);

} // namespace scorewell
