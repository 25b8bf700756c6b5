#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace scorewell::test {

// A fresh temporary folder that is also the working directory for the life
// of the object (the program keeps "CourseFl" and its default player files
// in the working directory).
class WorkingTempDir {
public:
    WorkingTempDir() : m_previous(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
    ~WorkingTempDir() { QDir::setCurrent(m_previous); }
    WorkingTempDir(const WorkingTempDir&) = delete;
    WorkingTempDir& operator=(const WorkingTempDir&) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QString m_previous;
    QTemporaryDir m_dir;
};

// Copies a file of tests/fixtures into `dir` and returns its new path.
QString copyFixture(const QString& name, const QString& dir);

} // namespace scorewell::test
