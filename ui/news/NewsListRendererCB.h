#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "bl/trading/News.h"

// A story row of the news screen: its headline opens the story's address in the system browser
// when it has one (web pages only); without one the headline is plain and does nothing.
class NewsListMainRendererCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(News *news READ news WRITE setNews NOTIFY newsChanged)
    Q_PROPERTY(bool bLinked READ linked NOTIFY newsChanged)
    Q_PROPERTY(QString sHeadline READ headline NOTIFY newsChanged)

public:
    explicit NewsListMainRendererCB(QQuickItem *parent = nullptr);

    News *news() const { return m_news; }
    void setNews(News *value);
    virtual bool linked() const;
    // The headline as styled text that formats only: no tag that loads anything survives.
    QString headline() const;

    Q_INVOKABLE virtual void lnkHeadline_clickHandler();

signals:
    void newsChanged();

protected:
    bool hasLink() const { return m_news && !m_news->link().trimmed().isEmpty(); }

private:
    QPointer<News> m_news;
};

// A row of the mini news list: a story as above, or the closing "More.." row, which opens the
// news pop-up of the instrument.
class NewsListRendererCB : public NewsListMainRendererCB
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool bMore READ more NOTIFY newsChanged)

public:
    explicit NewsListRendererCB(QQuickItem *parent = nullptr);

    bool more() const;
    bool linked() const override;
    void lnkHeadline_clickHandler() override;
};
