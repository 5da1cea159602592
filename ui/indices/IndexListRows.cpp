/*
 * Serves an index list to QML by role and lets other code count ticked rows, find a row by its
 * record and change a tick through a changed copy of the row.
 */
#include "ui/indices/IndexListRows.h"

#include <algorithm>

QHash<int, QByteArray> IndexListRows::roleNames() const
{
    return {{DataRole, QByteArrayLiteral("aData")}, {SelectedRole, QByteArrayLiteral("selected")}};
}

QVariant IndexListRows::roleValue(const IndexObject &row, int role) const
{
    switch (role) {
    case DataRole:
        return row.toRecord();
    case SelectedRole:
        return row.Selected;
    default:
        return {};
    }
}

int IndexListRows::selectedCount() const
{
    return int(std::count_if(rows().cbegin(), rows().cend(), [](const IndexObject &row) { return row.Selected == 1; }));
}

int IndexListRows::positionOf(const QVariantMap &record) const
{
    const IndexObject wanted = IndexObject::fromRecord(record);
    return indexWhere([&wanted](const IndexObject &row) {
        // Only segment and token decide, so a record whose Selected is out of date still finds its
        // row.
        return row.MarketSegmentId == wanted.MarketSegmentId && row.Token == wanted.Token;
    });
}

void IndexListRows::setSelected(int position, int iSelected)
{
    const IndexObject *row = at(position);
    // A position for which at() gives no row changes nothing.
    if (!row)
        return;
    IndexObject changed = *row;
    changed.Selected = iSelected;
    updateRow(position, changed);
}
