#pragma once

#include <QPointer>
#include <QQuickItem>
#include <optional>

#include "ui/components/SelectorItemModel.h"

// The one selector control of all screens: a toggle button showing `text` that opens a modal
// list of the choices. While the list is open the device back key closes it and reaches no
// other handler. `change` is the change event the screens handle; it is raised only when the
// user or `selectedItem` picks another item, never by the silent setters.
class DropdownCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SelectorItemModel *dataProvider READ dataProvider WRITE setDataProvider NOTIFY dataProviderChanged)
    Q_PROPERTY(QVariant selectedItem READ selectedItem WRITE setSelectedItem NOTIFY selectedItemChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedItemChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool listOpen READ isListOpen NOTIFY listOpenChanged)
    // The items of the open list; none while it is closed.
    Q_PROPERTY(SelectorItemModel *listItems READ listItems NOTIFY listOpenChanged)

public:
    explicit DropdownCB(QQuickItem *parent = nullptr);
    ~DropdownCB() override;

    SelectorItemModel *dataProvider() const { return m_dataProvider; }
    void setDataProvider(SelectorItemModel *items);

    QVariant selectedItem() const;
    void setSelectedItem(const QVariant &item);
    void setSelectedItem(const std::optional<SelectorItem> &item);
    const std::optional<SelectorItem> &selected() const { return m_selected; }
    int selectedIndex() const;

    QString text() const { return m_text; }
    void setText(const QString &text);

    bool isListOpen() const { return m_listOpen; }
    SelectorItemModel *listItems() const { return m_listOpen ? m_dataProvider.data() : nullptr; }

    Q_INVOKABLE void setSelectedItemByLabel(const QString &label);
    Q_INVOKABLE void setSelectedItemByData(const QVariant &value);
    // An index outside the list selects nothing and changes nothing.
    Q_INVOKABLE void setSelectedItemByIndex(int index);

    // The toggle button was tapped.
    Q_INVOKABLE void openList();
    // The list's selection changed to the item at `index` of the open list.
    Q_INVOKABLE void chooseItem(int index);
    // A tap outside the list, the back key, or a choice.
    Q_INVOKABLE void closeList();

signals:
    void dataProviderChanged();
    void selectedItemChanged();
    void textChanged();
    void listOpenChanged();
    void change();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void selectSilently(const SelectorItem &item);
    void stopKeyListening();

    QPointer<SelectorItemModel> m_dataProvider;
    std::optional<SelectorItem> m_selected;
    QString m_text;
    bool m_listOpen = false;
    QPointer<QQuickWindow> m_keyWindow;
};
