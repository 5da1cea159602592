#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <functional>

#include "ui/components/SelectorItemModel.h"

// The pop-up list of the index drop-down: the indices by label, and a button that opens the index
// selection, whose save runs the drop-down's close callback. A new list is made each time the
// drop-down opens; a pick is passed on as `indexChosen`.
class IndexDropdownListGCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SelectorItemModel *dataProvider READ dataProvider WRITE setDataProvider NOTIFY dataProviderChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)

public:
    using CloseCallback = std::function<void()>;

    explicit IndexDropdownListGCB(QQuickItem *parent = nullptr);

    SelectorItemModel *dataProvider() const { return m_dataProvider; }
    void setDataProvider(SelectorItemModel *items);
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    void CloseCallBackSetter(CloseCallback callback) { m_closeCallBack = std::move(callback); }
    CloseCallback CloseCallBackGetter() const { return m_closeCallBack; }

    // The list's selection changed to the row at `index`.
    Q_INVOKABLE void selectIndex(int index);
    // The edit button: the index selection, which runs the close callback once it is saved.
    Q_INVOKABLE void btnEdit_clickHandler();

signals:
    void dataProviderChanged();
    void selectedIndexChanged();
    void indexChosen(int index);
    void editStarted();

private:
    QPointer<SelectorItemModel> m_dataProvider;
    int m_selectedIndex = -1;
    CloseCallback m_closeCallBack;
};
