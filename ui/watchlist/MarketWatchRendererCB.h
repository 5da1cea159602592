#pragma once

#include <QColor>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "bl/trading/B5Object.h"
#include "bl/trading/MWRObject.h"

class ShellTimer;

// One row of the watch list: the instrument with its quote and tick direction, the news
// indicator, the item menu (Buy, Sell, Best Five, Chart, News, Close) and the depth holder under
// the row, which shows the depth panel or the mini news panel. The row speaks to the screen only
// by bubbling events; the rows of one list keep one open item menu and one open depth panel
// between them by closing each other's.
class MarketWatchRendererCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MWRObject *row READ row WRITE setRow NOTIFY rowChanged REQUIRED)
    // The list whose rows close each other's menus and panels; none for a row on its own.
    Q_PROPERTY(QQuickItem *list READ list WRITE setList NOTIFY listChanged)
    Q_PROPERTY(bool itemMenuVisible READ isItemMenuVisible NOTIFY itemMenuVisibleChanged)
    Q_PROPERTY(bool b5Visible READ isBestFiveVisible NOTIFY b5VisibleChanged)
    Q_PROPERTY(bool newsVisible READ isNewsVisible NOTIFY newsVisibleChanged)
    Q_PROPERTY(bool bRed READ bRed NOTIFY tickChanged)
    Q_PROPERTY(bool bGreen READ bGreen NOTIFY tickChanged)
    Q_PROPERTY(QColor conditionColor READ conditionColor NOTIFY conditionColorChanged)
    Q_PROPERTY(bool b5Enabled READ isB5Enabled NOTIFY b5EnabledChanged)
    Q_PROPERTY(bool newsAllowed READ isNewsAllowed NOTIFY newsAllowedChanged)
    Q_PROPERTY(int mainMinimumHeight READ mainMinimumHeight NOTIFY sizesChanged)
    Q_PROPERTY(int nB5Height READ nB5Height NOTIFY sizesChanged)
    // The depth panel's file while the depth panel is open; empty otherwise.
    Q_PROPERTY(QUrl depthPanelSource READ depthPanelSource NOTIFY b5VisibleChanged)
    // The news panel's file while the news panel is open; empty otherwise, and while the module
    // has no news panel.
    Q_PROPERTY(QUrl newsPanelSource READ newsPanelSource NOTIFY newsVisibleChanged)
    // The depth record the open depth panel shows; none while no depth panel is open.
    Q_PROPERTY(B5Object *b5Data READ b5Data NOTIFY b5DataChanged)
    // Whether the depth panel keeps its open-interest and execution-range lines.
    Q_PROPERTY(bool openInterestShown READ openInterestShown NOTIFY rowChanged)
    Q_PROPERTY(bool terShown READ terShown NOTIFY rowChanged)

public:
    explicit MarketWatchRendererCB(QQuickItem *parent = nullptr);
    ~MarketWatchRendererCB() override;

    MWRObject *row() const { return m_row; }
    void setRow(MWRObject *value);
    QQuickItem *list() const { return m_list; }
    void setList(QQuickItem *value);

    Q_INVOKABLE bool isItemMenuVisible() const { return m_itemMenuVisible; }
    Q_INVOKABLE bool isBestFiveVisible() const { return m_b5Visible; }
    Q_INVOKABLE bool isNewsVisible() const { return m_newsVisible; }
    bool bRed() const { return m_bRed; }
    bool bGreen() const { return m_bGreen; }
    QColor conditionColor() const { return m_conditionColor; }
    bool isB5Enabled() const { return m_b5Enabled; }
    bool isNewsAllowed() const { return m_newsAllowed; }
    // Read from the logged-on user when the row is made; tests set it.
    void setNewsAllowed(bool value);
    int mainMinimumHeight() const { return m_mainMinimumHeight; }
    int nB5Height() const { return m_nB5Height; }
    QUrl depthPanelSource() const;
    QUrl newsPanelSource() const;
    B5Object *b5Data() const;
    bool openInterestShown() const;
    bool terShown() const;

    Q_INVOKABLE void openItemMenu();
    Q_INVOKABLE void closeItemMenu();
    // Opens the depth panel and raises the depth start with the tapped control as its source.
    Q_INVOKABLE void openBestFive(QObject *source);
    // Closes an open depth panel, with the depth stop when asked; the screen asks without.
    Q_INVOKABLE void closeBestFive(bool bRaiseStop);
    Q_INVOKABLE void openNews();
    Q_INVOKABLE void closeNews();
    // On every row of the list: the open depth panels with their stops, or the open news panels.
    Q_INVOKABLE void closeALLBestFive();
    Q_INVOKABLE void closeALLNews();

    // Controls of the row.
    Q_INVOKABLE void vGrpMainHolder_clickHandler();
    Q_INVOKABLE void btnBuy_clickHandler();
    Q_INVOKABLE void btnSell_clickHandler();
    Q_INVOKABLE void btnB5_clickHandler(QObject *source);
    Q_INVOKABLE void btnChart_clickHandler();
    Q_INVOKABLE void btnNews_clickHandler();
    Q_INVOKABLE void btnClose_clickHandler();
    Q_INVOKABLE void closeIcon_clickHandler();
    // Ends of the layout's panel openings.
    Q_INVOKABLE void ob5ResizeEndHandler();
    Q_INVOKABLE void oNewsResizeEndHandler();

    static const QString SellRefusedText;
    static const QString BestFiveRefusedText;
    static const QString ChartRefusedText;
    static constexpr int ScrollDelayMs = 100;

signals:
    void rowChanged();
    void listChanged();
    void itemMenuVisibleChanged();
    void b5VisibleChanged();
    void newsVisibleChanged();
    void tickChanged();
    void conditionColorChanged();
    void b5EnabledChanged();
    void newsAllowedChanged();
    void sizesChanged();
    void b5DataChanged();
    // The layout makes the row its list's current row, or scrolls the row fully into view.
    void selectRequested();
    void scrollRequested();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    // The other rows of the list, in item order.
    QList<MarketWatchRendererCB *> rowViews() const;
    void showRecord();
    void showTick();
    void showNewsCondition();
    void measure();
    void hidden();
    // Whether the row's instrument is of the segment that refuses the action; shows the refusal.
    bool refused(const QString &sRefusal) const;
    void raiseNewOrder(const QString &sSide, const QString &sPriceHint);
    void setItemMenuVisible(bool value);
    void setB5Visible(bool value);
    void setNewsVisible(bool value);
    void setB5Enabled(bool value);
    int segment() const;

    QPointer<MWRObject> m_row;
    QList<QMetaObject::Connection> m_rowConnections;
    QPointer<QQuickItem> m_list;
    bool m_itemMenuVisible = false;
    bool m_b5Visible = false;
    bool m_newsVisible = false;
    bool m_isFirstTime = true;
    bool m_bRed = false;
    bool m_bGreen = false;
    bool m_b5Enabled = true;
    bool m_newsAllowed = false;
    int m_mainMinimumHeight = 0;
    int m_nB5Height = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    QColor m_conditionColor;
    ShellTimer *m_timer = nullptr;
};
