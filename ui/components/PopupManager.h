#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariantMap>
#include <functional>

#include "ui/components/InputShield.h"

class PopupCB;

// How a popup kind is opened: centred popups stack above the earlier ones; a kind that can be
// open only once closes its earlier popup first.
struct PopupPlacement
{
    bool centred = true;
    bool replacesEarlier = false;
};

// The popups open on the display, oldest first, and the one place that makes them. A popup
// opened later lies above the earlier ones; the layer item is where the popups live in the
// window (none in tests without a window).
class PopupManager : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    void setLayer(QQuickItem *layer) { m_layer = layer; }
    QQuickItem *layer() const { return m_layer; }
    // The density the centred forms size themselves by when they open.
    void setDensitySource(std::function<int()> dpi) { m_dpi = std::move(dpi); }

    // A form made in C++ only, or a stand-in in tests, for a kind that has no QML file (or when
    // there is no engine). Such a form receives the properties as plain object properties.
    void registerForm(const QString &sKind, std::function<PopupCB *()> creator);

    // Makes the form of `sKind` with its initial properties. The QML form declares the names it
    // needs as `required`, so a missing or misspelt name is a creation error: nothing is made,
    // the error is traced and kept in lastError(). The popup is owned by the manager's parent.
    PopupCB *create(const QString &sKind, const QVariantMap &properties = {});
    // create() and open: the one opener of every popup.
    PopupCB *open(const QString &sKind, const QVariantMap &properties = {}, PopupPlacement placement = {});
    // As open(), with a step on the form's own interface between creation and opening (the
    // callbacks that properties cannot carry). A form without the interface opens as it is.
    template <typename Form, typename Prepare>
    PopupCB *open(const QString &sKind, const QVariantMap &properties, PopupPlacement placement, Prepare &&prepare)
    {
        PopupCB *popup = createPlaced(sKind, properties, placement);
        if (!popup)
            return nullptr;
        if (auto *form = dynamic_cast<Form *>(popup))
            prepare(*form);
        show(popup, placement);
        return popup;
    }
    QString lastError() const { return m_lastError; }

    // Called by PopupCB when it opens and when it closes or dies.
    void add(PopupCB *popup);
    void forget(PopupCB *popup);

    // Closes every open popup, newest first, however many are stacked.
    void closeAll();

    QList<PopupCB *> openPopups() const;
    qsizetype count() const { return m_open.size(); }
    // The newest open popup of the class, or null.
    template <typename T>
    T *top() const
    {
        for (auto it = m_open.crbegin(); it != m_open.crend(); ++it) {
            if (auto *popup = qobject_cast<T *>(it->data()))
                return popup;
        }
        return nullptr;
    }

signals:
    void countChanged();

private:
    PopupCB *createPlaced(const QString &sKind, const QVariantMap &properties, PopupPlacement placement);
    PopupCB *createFromQml(const QString &sKind, const QVariantMap &properties, bool &bTried);
    void show(PopupCB *popup, PopupPlacement placement);
    void fail(const QString &sKind, const QString &sError);
    // Modal: only the newest popup takes pointer input; what lies beneath it in the layer (the
    // views, the earlier popups) takes none until it closes.
    void shieldBeneathNewest();

    QList<QPointer<PopupCB>> m_open;
    QPointer<QQuickItem> m_layer;
    QHash<QString, std::function<PopupCB *()>> m_forms;
    // The latest popup of each kind that can be open only once.
    QHash<QString, QPointer<PopupCB>> m_single;
    std::function<int()> m_dpi;
    QString m_lastError;
    InputShield m_shield;
};
