#pragma once

#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

#include "ui/components/DropdownCB.h"
#include "ui/indices/IndexDropdownListGCB.h"

// The index selector above the watch list: the shared selector's rules (silent setters, change
// event on a new choice, back key closes the open list without a choice) with a pop-up list that
// also opens the index selection. The host's close callback runs when that selection is saved.
class IndexDropDownGCB : public DropdownCB
{
    Q_OBJECT
    QML_ELEMENT
    // Kept for the host; the list opens the same way either way.
    Q_PROPERTY(bool PopUpOrientation READ popUpOrientation WRITE setPopUpOrientation NOTIFY popUpOrientationChanged)
    // The pop-up list's file while the list is open, so that each opening makes a new list.
    Q_PROPERTY(QUrl listSource READ listSource NOTIFY listOpenChanged)

public:
    using CloseCallback = std::function<void()>;

    explicit IndexDropDownGCB(QQuickItem *parent = nullptr);

    bool popUpOrientation() const { return m_popUpOrientation; }
    void setPopUpOrientation(bool value);
    QUrl listSource() const;
    void CloseCallBackSetter(CloseCallback callback) { m_closeCallBack = std::move(callback); }
    CloseCallback CloseCallBackGetter() const { return m_closeCallBack; }

    // Gives a new pop-up list the items, the selection and the close callback, and hears its pick.
    Q_INVOKABLE void prepareList(IndexDropdownListGCB *list);

signals:
    void popUpOrientationChanged();

private:
    bool m_popUpOrientation = false;
    CloseCallback m_closeCallBack;
};
