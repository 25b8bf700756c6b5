/*
 * Finds the help document and shows it in one viewer that is made on first use and then reused.
 * Both show methods go through ensureViewer(), which settles the window's owner and loads the
 * document afresh on each call, then bring the window forward and pass the request on.
 */
#include "ui/kit/helpservice.h"

#include "gui/builtinresources.h"
#include "ui/kit/helpviewer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace scorewell {

ViewerHelpService::ViewerHelpService(QWidget* parent) : m_parent(parent) {}

ViewerHelpService::~ViewerHelpService() {
    // A viewer with a parent is left for that parent to delete.
    if (m_viewer && !m_viewer->parent()) delete m_viewer.data();
}

void ViewerHelpService::setHelpFile(const QString& name) {
    m_name = name;
}

QString ViewerHelpService::resolvedPath() const {
    if (m_name.isEmpty()) return {};
    const QFileInfo onDisk(m_name);
    if (onDisk.isFile()) return onDisk.absoluteFilePath();
    // On a case-sensitive file system the exact name may miss, so the folder is searched for
    // "GOLF.HLP" when "golf.hlp" was asked for.
    const QDir folder = onDisk.absoluteDir();
    for (const QString& entry : folder.entryList(QDir::Files)) {
        if (entry.compare(onDisk.fileName(), Qt::CaseInsensitive) == 0) return folder.filePath(entry);
    }
    return builtinResourcePath(onDisk.fileName());
}

HelpViewer& ViewerHelpService::ensureViewer() {
    // The viewer belongs to the window that is modal when help is asked for,
    // so that window's modality does not block it.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner) owner = m_parent;
    // The flags are passed along because setParent() without them would turn the viewer into an
    // embedded child. Reparenting also hides it, which the callers' show() reverses.
    if (m_viewer && m_viewer->parentWidget() != owner) m_viewer->setParent(owner, m_viewer->windowFlags());
    if (!m_viewer) m_viewer = new HelpViewer(owner);
    const QString path = resolvedPath();
    if (path.isEmpty() || !m_viewer->load(path)) m_viewer->load(builtinResourcePath(u"GOLF.HLP"));
    return *m_viewer;
}

void ViewerHelpService::showTopic(const QString& keyword) {
    HelpViewer& viewer = ensureViewer();
    viewer.show();
    viewer.raise();
    viewer.activateWindow();
    viewer.showTopic(keyword);
}

void ViewerHelpService::showSearch() {
    HelpViewer& viewer = ensureViewer();
    viewer.show();
    viewer.raise();
    viewer.activateWindow();
    viewer.showSearch();
}

HelpViewer* ViewerHelpService::viewer() const {
    return m_viewer;
}

} // namespace scorewell
