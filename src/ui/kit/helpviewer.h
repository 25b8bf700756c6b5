#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <vector>

class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace scorewell {

// A window showing the help document (HTML) with a search box. Topics are
// the document's anchors (context keywords such as "~Filenew"); the search
// lists the topics whose heading or text contains every word typed.
class HelpViewer : public QDialog {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Loads the document; false when it cannot be read.
    bool load(const QString& path);
    // Scrolls to a topic; false (and the start of the document) when the
    // document has no such topic.
    bool showTopic(const QString& keyword);
    // Puts the focus into the search box.
    void showSearch();
    // The titles of the topics found by a search, in document order. With
    // none, the list shows "No topics found".
    QStringList search(const QString& words);

    QStringList topics() const;
    QString currentTopic() const { return m_current; }

private:
    struct Topic {
        QString keyword;
        QString title;
        QString text;
    };

    void collectTopics();
    void runSearch();

    QTextBrowser* m_browser;
    QLineEdit* m_searchBox;
    QListWidget* m_results;
    std::vector<Topic> m_topics;
    QString m_current;
};

} // namespace scorewell
