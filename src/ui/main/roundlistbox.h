#pragma once

#include "lists/listformat.h"
#include "lists/mainwindowport.h"
#include "ui/kit/dialogunits.h"

#include <QAbstractTableModel>
#include <QTreeView>

#include <array>

namespace scorewell {

struct ProgramState;

// The rows of the round list box: the entries of the bound list
// (ALLQUEUE or TABQUEUE) shown through the columns of the list format.
// The lists are changed by the routines directly; the model reads them
// afresh on every request and never past their end.
class RoundListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RoundListModel(const ProgramState& state, QObject* parent = nullptr);

    void setFormat(const ListFormat& format);
    const ListFormat& format() const { return m_format; }
    void bind(BoundList list);
    BoundList boundList() const { return m_bound; }
    // Re-reads the bound list (its length may have changed).
    void reload();
    // The number of entries the bound list holds now.
    int entryCount() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const ProgramState& m_state;
    ListFormat m_format;
    BoundList m_bound = BoundList::All;
};

// The round list box ?GOLFLIST. Rows count from 1; row 0 means none is
// selected. A selection made by the program emits nothing; a row the user
// picks emits newSelection(). The Insert and Delete keys are reported as
// alert keys with their key codes.
class RoundListBox : public QTreeView {
    Q_OBJECT
public:
    RoundListBox(const ProgramState& state, const DialogUnits& units, QWidget* parent = nullptr);

    RoundListModel& listModel() { return m_model; }
    const RoundListModel& listModel() const { return m_model; }

    void setFormat(const ListFormat& format);
    void bind(BoundList list);
    // Re-reads the rows, keeping the selected row number while it exists.
    void redisplay();
    // Re-reads the rows only when the bound list's length changed.
    void sync();

    void selectRow(int row);
    int selectedRow() const { return m_row; }

    // The text shown in a cell (row from 1, column from 0).
    QString cellText(int row, int column) const;

Q_SIGNALS:
    void newSelection();
    void alertKey(int keyCode);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showRow(int row);
    void userMovedTo(const QModelIndex& current);

    RoundListModel m_model;
    DialogUnits m_units;
    int m_row = 0;
    bool m_programmatic = false;
};

} // namespace scorewell
