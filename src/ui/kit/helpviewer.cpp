/*
 * Shows an HTML help document beside a list of its topics, which a search narrows. load() fills
 * the browser, collectTopics() cuts the document into topics at its anchors, and runSearch() lists
 * those that match the search box. Choosing an entry sends its keyword to showTopic(), which
 * scrolls the browser there. Until load() has succeeded there are no topics to list or find.
 */
#include "ui/kit/helpviewer.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace scorewell {

HelpViewer::HelpViewer(QWidget* parent)
    : QDialog(parent, Qt::Window), m_browser(new QTextBrowser(this)), m_searchBox(new QLineEdit(this)),
      m_results(new QListWidget(this)) {
    setObjectName(QStringLiteral("HELPVIEWER"));
    setWindowTitle(QStringLiteral("Scorewell Help"));
    m_browser->setObjectName(QStringLiteral("HELPTEXT"));
    m_browser->setOpenLinks(true);
    m_searchBox->setObjectName(QStringLiteral("HELPSEARCH"));
    m_searchBox->setPlaceholderText(QStringLiteral("Words to find"));
    m_searchBox->setClearButtonEnabled(true);
    m_results->setObjectName(QStringLiteral("HELPRESULTS"));

    auto* find = new QPushButton(QStringLiteral("&Find"), this);
    find->setObjectName(QStringLiteral("HELPFIND"));
    // Enter in the search box also reaches the dialog, which would click an auto-default button on
    // top of the search that returnPressed starts. Close has it off for the same reason.
    find->setAutoDefault(false);
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("HELPCLOSE"));
    close->setAutoDefault(false);

    auto* searchRow = new QHBoxLayout;
    auto* searchLabel = new QLabel(QStringLiteral("&Search:"), this);
    searchLabel->setBuddy(m_searchBox);
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(m_searchBox, 1);
    searchRow->addWidget(find);

    auto* side = new QWidget(this);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(new QLabel(QStringLiteral("Topics:"), side));
    sideLayout->addWidget(m_results);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(side);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 3);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(splitter, 1);
    layout->addLayout(bottom);
    resize(720, 480);

    connect(find, &QPushButton::clicked, this, &HelpViewer::runSearch);
    connect(m_searchBox, &QLineEdit::returnPressed, this, &HelpViewer::runSearch);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // Activating the entry that is already current does not change the current item, so this
    // connection is what brings the reader back to a topic after scrolling away.
    connect(m_results, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { showTopic(item->data(Qt::UserRole).toString()); });
    connect(m_results, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item) showTopic(item->data(Qt::UserRole).toString());
    });
}

bool HelpViewer::load(const QString& path) {
    QFile file(path);
    // A failed load leaves the previous document and its topics in place.
    if (!file.open(QIODevice::ReadOnly)) return false;
    m_browser->setHtml(QString::fromUtf8(file.readAll()));
    collectTopics();
    // The list still holds the old document's keywords, so it is rebuilt; with an empty search box
    // it shows all topics.
    runSearch();
    return true;
}

// Walks the text blocks in order. A block with an anchor starts a topic and gives its title;
// blocks without one add their text to the topic before them, and those ahead of the first anchor
// belong to none. A block "New file" anchored "~Filenew" followed by "Choose File." gives one
// topic with the text "New file\nChoose File.".
void HelpViewer::collectTopics() {
    m_topics.clear();
    const QTextDocument* document = m_browser->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QString keyword;
        // Stops at the block's first named anchor; further names in the same block do not become
        // topics.
        for (auto fragment = block.begin(); !fragment.atEnd() && keyword.isEmpty(); ++fragment) {
            const QStringList anchors = fragment.fragment().charFormat().anchorNames();
            if (!anchors.isEmpty()) keyword = anchors.front();
        }
        if (!keyword.isEmpty())
            m_topics.push_back({keyword, block.text().trimmed(), block.text()});
        else if (!m_topics.empty())
            m_topics.back().text += u'\n' + block.text();
    }
}

QStringList HelpViewer::topics() const {
    QStringList keywords;
    for (const Topic& topic : m_topics)
        keywords << topic.keyword;
    return keywords;
}

bool HelpViewer::showTopic(const QString& keyword) {
    for (const Topic& topic : m_topics) {
        if (topic.keyword.compare(keyword, Qt::CaseInsensitive) == 0) {
            // Uses the document's own spelling, because the comparison above ignores case and the
            // anchor lookup does not.
            m_browser->scrollToAnchor(topic.keyword);
            m_current = topic.keyword;
            return true;
        }
    }
    m_browser->moveCursor(QTextCursor::Start);
    m_browser->ensureCursorVisible();
    m_current.clear();
    return false;
}

void HelpViewer::showSearch() {
    m_searchBox->setFocus(Qt::OtherFocusReason);
    m_searchBox->selectAll();
}

QStringList HelpViewer::search(const QString& words) {
    m_searchBox->setText(words);
    runSearch();
    QStringList titles;
    // The "No topics found" entry carries no keyword, so this test keeps it out of the result.
    for (int i = 0; i < m_results->count(); ++i)
        if (m_results->item(i)->data(Qt::UserRole).isValid()) titles << m_results->item(i)->text();
    return titles;
}

void HelpViewer::runSearch() {
    const QStringList words = m_searchBox->text().split(u' ', Qt::SkipEmptyParts);
    // Keeps the rebuild from reaching showTopic() through currentItemChanged, which would scroll
    // the page away from the reader.
    m_results->blockSignals(true);
    m_results->clear();
    for (const Topic& topic : m_topics) {
        // Stays true when no words were typed, so every topic is listed. Words match anywhere,
        // even inside others: "new file" finds "File: renewed".
        bool all = true;
        for (const QString& word : words)
            all = all && topic.text.contains(word, Qt::CaseInsensitive);
        if (!all) continue;
        auto* item = new QListWidgetItem(topic.title, m_results);
        item->setData(Qt::UserRole, topic.keyword);
    }
    if (m_results->count() == 0) {
        // Said in the list, not left for an empty list to mean.
        auto* none = new QListWidgetItem(QStringLiteral("No topics found"), m_results);
        // Without flags the entry cannot be selected or activated, so its missing keyword is not
        // sent to showTopic().
        none->setFlags(Qt::NoItemFlags);
    }
    m_results->blockSignals(false);
}

} // namespace scorewell
