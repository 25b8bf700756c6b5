#pragma once

#include <QPointer>
#include <QString>

class QWidget;

namespace scorewell {

class HelpViewer;

// The help file and how it is shown. The program names the file once and
// then asks for a topic (a context keyword such as "~Filenew") or for the
// search box. Tests install a recording one.
class HelpService {
public:
    virtual ~HelpService() = default;
    virtual void setHelpFile(const QString& name) = 0;
    virtual QString helpFile() const = 0;
    virtual void showTopic(const QString& keyword) = 0;
    virtual void showSearch() = 0;
};

// Context keywords of the help file.
inline QString courseWindowHelpTopic() {
    return QStringLiteral("~Filenew");
}
inline QString roundEntryHelpTopic() {
    return QStringLiteral("~EnterRound");
}

// Shows the help file in our own viewer window. A help file name is looked
// up beside the program's working folder first and then among the files
// built into the program, ignoring case, so "GOLF.HLP" and "golf.hlp" name
// the same document.
class ViewerHelpService final : public HelpService {
public:
    explicit ViewerHelpService(QWidget* parent = nullptr);
    ~ViewerHelpService() override;

    void setHelpFile(const QString& name) override;
    QString helpFile() const override { return m_name; }
    void showTopic(const QString& keyword) override;
    void showSearch() override;

    // The path the help file name resolves to, empty when there is none.
    QString resolvedPath() const;
    // The viewer window once one was opened.
    HelpViewer* viewer() const;

private:
    HelpViewer& ensureViewer();

    QWidget* m_parent;
    QString m_name;
    QPointer<HelpViewer> m_viewer;
};

} // namespace scorewell
