#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <memory>

#include "bl/trading/MWRObject.h"
#include "ui/components/RowListModel.h"

class Profile;

// The quote rows of the shown watch list, in profile order, with the table that finds the rows of
// an instrument by one lookup. Touchline records change the rows in place and are announced as
// dataChanged over the changed roles of the rows they reach; only a new profile resets the list.
class WatchListRows : public RowListModel<std::shared_ptr<MWRObject>>
{
    Q_OBJECT

public:
    enum Roles {
        RowRole = Qt::UserRole + 1,
        LTPRole,
        LTQRole,
        NetChgRole,
        OpenRole,
        CloseRole,
        HighRole,
        LowRole,
        ChangeRole,
        BuyQtyRole,
        BuyPriceRole,
        SellQtyRole,
        SellPriceRole,
        ATPRole,
        VolumeRole,
        IndexRole,
    };

    using RowListModel::RowListModel;

    QHash<int, QByteArray> roleNames() const override;

    // Segment id and token in decimal joined by "$".
    static QString rowKey(int iMarketSegmentId, int iTokenNo);

    // Replaces the rows with one fresh row per instrument of the profile (none without a profile
    // or instruments) and gives the touchline list: "1=<segment>$7=<token>|" per instrument, in
    // profile order, a repeated instrument repeated.
    QString load(const Profile *oProfile);
    void clear();
    // Every row of the instrument, in list order; a repeated instrument has several.
    QList<std::shared_ptr<MWRObject>> rowsOf(int iMarketSegmentId, int iTokenNo) const;

    // Applies a touchline reply (records separated by "#") to the rows of its instruments.
    void processMarketWatchResponse(const QString &sMessage);

protected:
    QVariant roleValue(const std::shared_ptr<MWRObject> &row, int role) const override;

private:
    // Each key to the positions of its rows.
    QHash<QString, QList<int>> oMWMap;
};
