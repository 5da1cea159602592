#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <QTimer>

#include <memory>
#include <vector>

#include "bl/trading/MWRObject.h"
#include "common/QuoteRecord.h"
#include "common/RowListModel.h"

class Profile;
class ProfileRecord;

// The quote rows of the shown watch list, in profile order, with the table that finds the rows of
// an instrument by one lookup. Touchline records change the rows in place; the changed roles are
// collected per row and announced on the next turn of the event loop, so that every record of one
// socket read goes out together, as dataChanged over each run of adjacent changed rows with the
// roles changed in it. Only a new profile resets the list.
class WatchListRows : public RowListModel<std::shared_ptr<MWRObject>>
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    // One role per field of the row record; `row` is the record itself.
    enum Roles
    {
        RowRole = Qt::UserRole + 1,
        ScripRole,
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
        LifeTimeHighRole,
        LifeTimeLowRole,
        PerChangeRole,
        IndexRole,
        B5ObjRole,
        ReorderScripsVisibleRole,
        DeleteScripVisibleRole,
        OrientationRole,
        NewsConditionRole,
        AlertConditionRole,
    };

    explicit WatchListRows(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    // Segment id and token in decimal joined by "$".
    static QString rowKey(int iMarketSegmentId, int iTokenNo);

    // Replaces the rows with one fresh row per instrument of the profile (none without a profile
    // or instruments) and gives the touchline list: "1=<segment>$7=<token>|" per instrument, in
    // profile order, a repeated instrument repeated.
    QString load(const ProfileRecord *oProfile);
    void clear();
    // Edits of the shown list (profile editing): a fresh row for an instrument at the end, a row
    // removed, a row moved to another place. The lookup table and row numbers follow.
    std::shared_ptr<MWRObject> appendInstrument(const std::shared_ptr<Scrip> &oScrip);
    bool removeInstrumentRow(int iPosition);
    void moveInstrumentRow(int iFrom, int iTo);
    // The instruments of the rows, in row order.
    QList<std::shared_ptr<Scrip>> instruments() const;
    // Every row of the instrument, in list order; a repeated instrument has several.
    QList<std::shared_ptr<MWRObject>> rowsOf(int iMarketSegmentId, int iTokenNo) const;

    // Applies a touchline reply (records separated by "#") to the rows of its instruments.
    void processMarketWatchResponse(const QString &sMessage);
    // One record of a touchline reply as the rows read it: its row key and the fields they show.
    static QuoteRecord touchlineRecord(QStringView sRecord);

    // Announces the collected changes now; the announcement timer calls it.
    void flushChanges();
    bool hasPendingChanges() const { return m_bPending; }
    // The longest a change waits for its announcement, in milliseconds. By default none beyond the
    // current turn of the event loop: a wait here comes on top of the wait for the next frame.
    void setAnnouncementDelay(int iMilliseconds) { m_announceTimer.setInterval(iMilliseconds); }

protected:
    QVariant roleValue(const std::shared_ptr<MWRObject> &row, int role) const override;

private:
    void markChanged(int iPosition, quint32 roleBits);
    void markChanged(const MWRObject *oRow, int iRole);
    void watchRecordFields(const std::shared_ptr<MWRObject> &row);
    void reindex();

    // Each key to the positions of its rows.
    QHash<QString, QList<int>> oMWMap;
    // The changed roles of each row since the last announcement, one bit per role.
    std::vector<quint32> m_pendingRoles;
    bool m_bPending = false;
    QTimer m_announceTimer;
    // The role list of the last announcement, kept for the next run with the same roles.
    quint32 m_announcedBits = 0;
    QList<int> m_announcedRoles;
};
