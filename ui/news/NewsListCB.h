#pragma once

#include <QQuickItem>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

#include "ui/news/NewsRows.h"

class Scrip;

// What the news-history page is asked for: one instrument's news, or all news when empty.
struct NewsFilter
{
    QString sISIN;
    QString sSegment; // mapped segment id
    QString sToken;
    QString sAssetToken; // empty when the instrument has no underlying (0, or unset)
    QString sDesc;

    static NewsFilter of(Scrip &oScrip);
};

// The content of a news screen: a busy indicator, the list of stories or "No data found", exactly
// one of them at a time. Fetches are never cancelled; only the reply to the latest one is shown,
// so a slow answer to an earlier filter cannot replace the current one.
class NewsListCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("NewsListCB is the base of the news screens")
    Q_PROPERTY(bool isBusy READ busy NOTIFY stateChanged)
    Q_PROPERTY(bool isData READ hasData NOTIFY stateChanged)
    Q_PROPERTY(bool isNoData READ noData NOTIFY stateChanged)
    Q_PROPERTY(NewsRows *aNews READ rows CONSTANT)

public:
    explicit NewsListCB(QQuickItem *parent = nullptr);

    static const QString C_S_NO_DATA;

    bool busy() const { return m_state == State::Busy; }
    bool hasData() const { return m_state == State::Data; }
    bool noData() const { return m_state == State::NoData; }
    NewsRows *rows() { return &m_rows; }

    // The reply, or the failure, of the latest fetch.
    Q_INVOKABLE void SuccessCallBack(const QString &sReply) { onReply(m_iLatestFetch, sReply); }
    Q_INVOKABLE void FailCallBack() { onFailure(m_iLatestFetch); }

signals:
    void stateChanged();

protected:
    // The module's layout `sLayout` made in the QML context of `host` and placed in it, with its
    // initial properties; nullptr (traced) when the host has no QML context or the layout fails.
    static QQuickItem *createInHost(const QString &sLayout, QQuickItem *host, const QVariantMap &properties);

    // Shows the busy indicator and asks for `iRecords` stories of the filter; without a logged-in
    // user nothing is asked and "No data found" is shown.
    void fetchNews(const NewsFilter &filter, int iRecords);
    // The rows to list for the stories of a usable reply; none shows "No data found".
    virtual std::vector<std::shared_ptr<News>> rowsFor(const QList<std::shared_ptr<News>> &stories) const;

private:
    enum class State
    {
        None,
        Busy,
        Data,
        NoData
    };
    void setState(State state);
    void onReply(int iFetch, const QString &sReply);
    void onFailure(int iFetch);

    State m_state = State::None;
    int m_iLatestFetch = 0;
    NewsRows m_rows;
};
