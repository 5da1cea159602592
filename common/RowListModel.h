#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>
#include <algorithm>
#include <utility>
#include <vector>

// The one pattern of every list a screen shows: rows of plain records in a QAbstractListModel
// with a role enum, changed from C++ (by the listener of the bus messages), never by the layout.
// A tick replaces rows and is announced as dataChanged over the changed rows and roles only,
// so delegates keep their state; only a whole new list (a fresh subscription) is a reset.
class ListModelBase : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    virtual int count() const = 0;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : count(); }

signals:
    void countChanged();
};

// `Row` is the record of one line. A model derives from RowListModel<Row>, declares its role
// enum and roleNames(), and answers roleValue() for each role it names.
template <typename Row>
class RowListModel : public ListModelBase
{
public:
    using ListModelBase::ListModelBase;

    int count() const override { return int(m_rows.size()); }
    const Row *at(int row) const { return row >= 0 && row < count() ? &m_rows[std::size_t(row)] : nullptr; }
    const std::vector<Row> &rows() const { return m_rows; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const Row *row = index.parent().isValid() ? nullptr : at(index.row());
        return row ? roleValue(*row, role) : QVariant();
    }

    // The row whose record satisfies `matches`, or -1.
    template <typename Predicate>
    int indexWhere(Predicate matches) const
    {
        const auto found = std::find_if(m_rows.cbegin(), m_rows.cend(), matches);
        return found == m_rows.cend() ? -1 : int(found - m_rows.cbegin());
    }

    void append(Row row) { insert(count(), std::move(row)); }
    void insert(int position, Row row)
    {
        position = std::clamp(position, 0, count());
        beginInsertRows(QModelIndex(), position, position);
        m_rows.insert(m_rows.begin() + position, std::move(row));
        endInsertRows();
        emit countChanged();
    }
    bool removeAt(int position)
    {
        if (!at(position))
            return false;
        beginRemoveRows(QModelIndex(), position, position);
        m_rows.erase(m_rows.begin() + position);
        endRemoveRows();
        emit countChanged();
        return true;
    }
    // A whole new list: the one change that resets the views.
    void replaceAll(std::vector<Row> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        emit countChanged();
    }

    // A tick: replaces the given rows (row number, new record). Each run of adjacent changed rows
    // is announced once, with the roles whose values changed; unchanged rows announce nothing.
    // Rows outside the list are ignored.
    void updateRows(std::vector<std::pair<int, Row>> changes)
    {
        std::stable_sort(changes.begin(), changes.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        int runFirst = -1;
        int runLast = -1;
        QList<int> runRoles;
        const auto flush = [&] {
            if (runFirst >= 0)
                emit dataChanged(index(runFirst), index(runLast), runRoles);
            runFirst = runLast = -1;
            runRoles.clear();
        };
        const QList<int> roles = roleNames().keys();
        for (auto &[position, value] : changes) {
            if (!at(position))
                continue;
            Row &current = m_rows[std::size_t(position)];
            QList<int> changed;
            for (int role : roles) {
                if (roleValue(current, role) != roleValue(value, role))
                    changed.append(role);
            }
            current = std::move(value);
            if (changed.isEmpty())
                continue;
            if (runFirst >= 0 && position > runLast + 1)
                flush();
            if (runFirst < 0)
                runFirst = position;
            runLast = position;
            for (int role : std::as_const(changed)) {
                if (!runRoles.contains(role))
                    runRoles.append(role);
            }
        }
        flush();
    }
    void updateRow(int position, Row value) { updateRows({{position, std::move(value)}}); }

    // Puts a record in a row's place and announces the row as changed, also when the new record
    // compares equal to the old one (another object under the same key).
    void replaceAt(int position, Row value)
    {
        if (!at(position))
            return;
        m_rows[std::size_t(position)] = std::move(value);
        emit dataChanged(index(position), index(position));
    }
    // Moves one row so that it ends at `to`, announced as a row move.
    void moveRow(int from, int to)
    {
        if (from == to || !at(from) || !at(to))
            return;
        beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
        // The rows between shift by one place: moves, which cost less than the swaps of a rotation.
        const auto first = m_rows.begin();
        Row moving = std::move(m_rows[std::size_t(from)]);
        if (to > from)
            std::move(first + from + 1, first + to + 1, first + from);
        else
            std::move_backward(first + to, first + from, first + from + 1);
        m_rows[std::size_t(to)] = std::move(moving);
        endMoveRows();
    }
    // Reorders the rows (stable for rows that compare equal) as one layout change.
    template <typename Less>
    void sortRows(Less less)
    {
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        const QModelIndexList before = persistentIndexList();
        std::vector<Row> previous = m_rows;
        std::stable_sort(m_rows.begin(), m_rows.end(), less);
        QModelIndexList after;
        for (const QModelIndex &old : before) {
            const Row &moved = previous[std::size_t(old.row())];
            const auto found = std::find(m_rows.cbegin(), m_rows.cend(), moved);
            after.append(found == m_rows.cend() ? QModelIndex() : index(int(found - m_rows.cbegin())));
        }
        changePersistentIndexList(before, after);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

protected:
    virtual QVariant roleValue(const Row &row, int role) const = 0;

private:
    std::vector<Row> m_rows;
};
