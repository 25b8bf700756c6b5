#include "ui/kit/filedialogchooser.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace scorewell {

namespace {

// A file dialog that, when opening, for a typed name without an extension that does
// not exist, takes the same name with the default extension when that
// exists. (Qt's own default suffix would be added to every such name,
// so a file without an extension could no longer be opened.)
class ChooserDialog final : public QFileDialog {
public:
    ChooserDialog(QWidget* owner, const QString& title, QString suffix)
        : QFileDialog(owner, title), m_suffix(std::move(suffix)) {}

    void accept() override {
        const QStringList files = selectedFiles();
        if (!m_suffix.isEmpty() && files.size() == 1) {
            const QFileInfo typed(files.front());
            const QString withSuffix = files.front() + u'.' + m_suffix;
            if (!typed.exists() && typed.suffix().isEmpty() && QFileInfo(withSuffix).isFile()) {
                // Taken as it is: the dialog's own check would look for the name as typed.
                m_resolved = withSuffix;
                QDialog::accept();
                return;
            }
        }
        QFileDialog::accept();
    }

    // The file chosen: the name found with the default extension, or the dialog's own choice.
    QString chosen() const {
        if (!m_resolved.isEmpty()) return m_resolved;
        const QStringList files = selectedFiles();
        return files.isEmpty() ? QString() : files.front();
    }

private:
    QString m_suffix;
    QString m_resolved;
};

} // namespace

QStringList FileDialogChooser::nameFilters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString label = parts[i].trimmed();
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
        }
        if (patterns.isEmpty()) continue;
        filters << QStringLiteral("%1 (%2)").arg(label.isEmpty() ? patterns.join(u' ') : label,
                                                 patterns.join(u' '));
    }
    if (filters.isEmpty()) filters << QStringLiteral("ALL (*)");
    return filters;
}

QString FileDialogChooser::defaultSuffix(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    if (parts.size() < 2) return {};
    const QString pattern = parts[1].trimmed();
    if (!pattern.startsWith(QLatin1String("*.")) || pattern.contains(u';')) return {};
    const QString suffix = pattern.mid(2);
    if (suffix.isEmpty() || suffix.contains(u'*') || suffix.contains(u'?') || suffix.contains(u'.'))
        return {};
    return suffix;
}

std::optional<QString> FileDialogChooser::choose(const FileChooserRequest& request) {
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner) owner = m_parent ? m_parent.data() : QApplication::activeWindow();
    const QString suffix = defaultSuffix(request.filter);
    ChooserDialog dialog(owner, request.title, request.kind == FileChooserKind::Open ? suffix : QString());
    dialog.setObjectName(QStringLiteral("FILEDIALOG"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setNameFilters(nameFilters(request.filter));
    if (request.kind == FileChooserKind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(suffix);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QString file = dialog.chosen();
    if (file.isEmpty()) return std::nullopt;
    return file;
}

} // namespace scorewell
