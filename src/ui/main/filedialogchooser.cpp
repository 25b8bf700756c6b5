/*
 * Asks the user for a file name with Qt's own dialog, after rewriting the request's bar-separated
 * filter into Qt's form. Cancelling and an empty selection both come back as no value.
 */
#include "ui/main/filedialogchooser.h"

#include <QApplication>
#include <QFileDialog>

namespace scorewell {

// The filter alternates labels and pattern lists: "Players|*.dat;*.*" becomes "Players (*.dat *)".
QStringList FileDialogChooser::nameFilters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // Steps by pairs; a last part without a partner, such as the one after a trailing bar, is
    // dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString label = parts[i].trimmed();
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            // In Qt "*.*" would match only names containing a dot, so it becomes "*".
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        if (patterns.isEmpty())
            continue;
        filters << QStringLiteral("%1 (%2)").arg(label.isEmpty() ? patterns.join(u' ') : label, patterns.join(u' '));
    }
    if (filters.isEmpty())
        filters << QStringLiteral("ALL (*)");
    return filters;
}

std::optional<QString> FileDialogChooser::choose(const FileChooserRequest& request) {
    // An open modal window owns the dialog, so that it opens above that window; otherwise the
    // stored parent does, or failing that the active window.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = m_parent ? m_parent.data() : QApplication::activeWindow();
    QFileDialog dialog(owner, request.title);
    dialog.setObjectName(QStringLiteral("FILEDIALOG"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setNameFilters(nameFilters(request.filter));
    if (request.kind == FileChooserKind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.front().isEmpty())
        return std::nullopt;
    return files.front();
}

} // namespace scorewell
