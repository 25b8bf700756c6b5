// The reference of the start-up figure: a bare Qt main window whose tree
// view lists the live rounds of a player file, read the strong way
// (references.h) on threads while the window is built, timed from process
// start to its first paint as the desktop program is.
//   strong-window PLAYERFILE
#include "references.h"

#include "ui/kit/firstpaintexit.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QScreen>
#include <QTreeView>

#include <algorithm>
#include <cstring>
#include <future>

namespace {

using scorewell::bench::BareColumns;
using scorewell::bench::StrongRow;

// The rounds as the view shows them: course, date and score, each made
// only when the view asks for it.
class RoundsModel final : public QAbstractTableModel {
public:
    void setRows(std::vector<StrongRow> rows) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        const StrongRow& row = m_rows[static_cast<std::size_t>(index.row())];
        const std::size_t slot = m_slots[static_cast<std::size_t>(index.column())];
        if (index.column() == 2) return row.numbers[slot];
        const auto& text = row.texts[slot];
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(strnlen(text.data(), text.size())));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        static const char* const names[] = {"Course", "Date", "Score"};
        return QString::fromLatin1(names[section]);
    }

private:
    std::vector<StrongRow> m_rows;
    std::array<std::size_t, 3> m_slots = [] {
        const BareColumns& c = BareColumns::ofLoad();
        const auto slot = [&c](const char* name) { return c.slot[static_cast<std::size_t>(c.column(name))]; };
        return std::array<std::size_t, 3>{slot("COURSE"), slot("DATE"), slot("SCORE")};
    }();
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const QString file = QString::fromLocal8Bit(argv[1]);
    auto read = std::async(std::launch::async, [file] {
        std::vector<StrongRow> rows;
        scorewell::bench::referenceStrongRead(file, scorewell::bench::programReaders(), rows);
        return rows;
    });
    QApplication app(argc, argv);
    QMainWindow window;
    auto* view = new QTreeView(&window);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->header()->setStretchLastSection(false);
    RoundsModel model;
    window.setCentralWidget(view);
    // As large as the screen allows in the desktop program's proportions, as its window is.
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    const int width = std::min(screen.width(), screen.height() * 429 / 262);
    window.resize(width, width * 262 / 429);
    model.setRows(read.get());
    if (model.rowCount({}) == 0) return 1;
    view->setModel(&model);
    scorewell::FirstPaintExit exit(window);
    window.show();
    return QApplication::exec();
}
