#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

class QQuickItem;
class QQuickWindow;

// The drag mode of a list whose rows the user moves: from a press on a row's handle the list no
// longer flicks and its scroller shows no bars, until the next release anywhere in the window;
// the list itself moves the row. Touch comes back at once on that release, the former scroller
// one frame later. A row holds one; a mode still on when it goes is undone.
class ListDragMode : public QObject
{
    Q_OBJECT

public:
    explicit ListDragMode(QQuickItem *row);
    ~ListDragMode() override;

    bool isActive() const { return m_active; }
    // Nothing while already on. Without a list only the release is awaited.
    void begin(QQuickItem *list);
    // Nothing while off.
    void restoreTouchMode();

    // The scroller given to the list while a row is dragged.
    static QUrl dragModeScrollerSkin();

signals:
    void activeChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void swapScroller();
    void restoreScroller();
    void stopReleaseListening();

    QQuickItem *m_row;
    QPointer<QQuickItem> m_list;
    bool m_active = false;
    QPointer<QQuickWindow> m_releaseWindow;
    // The list's scroller before the drag, and the one without bars that stands in for it.
    QPointer<QObject> m_initialScrollerSkin;
    QPointer<QObject> m_dragScroller;
    bool m_scrollerSwapped = false;
};
