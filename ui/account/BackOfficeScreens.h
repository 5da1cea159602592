#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "ui/components/SelectorItemModel.h"

class User;

// What the back-office screens share: their buttons (caption as label, action as data), made when
// creation completes, and the opening of an address in the browser.
class BackOfficeButtonsCB : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(SelectorItemModel *aButtons READ buttons CONSTANT)

public:
    SelectorItemModel *buttons() { return &m_buttons; }
    virtual void creationComplete() {}
    // A button of the screen, told apart by its action.
    Q_INVOKABLE virtual void btn_clickHandler(const QString &) {}

protected:
    using QQuickItem::QQuickItem;
    void componentComplete() override;
    static const User *sessionUser();
    static bool open(const QString &sAddress);
    // The single-sign-on page under the base as the screen joins them.
    static bool openSingleSignOn(const QString &sPage, const QString &sLink);
    static bool isAllowed(const QString &sCode);

    SelectorItemModel m_buttons;
};

// The broker's useful links, one label per entry of the application's links list.
class LinksGCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList aLinkTexts READ linkTexts NOTIFY linksChanged)

public:
    explicit LinksGCB(QQuickItem *parent = nullptr);
    void creationComplete();
    // Opens, in list order, every entry whose text is the label's.
    Q_INVOKABLE void navigateToLink(const QString &sText);
    QStringList linkTexts() const { return m_aTexts; }

signals:
    void linksChanged();

protected:
    void componentComplete() override;

private:
    QStringList m_aTexts;
};

// Funds management: fund transfer and payout pages (enciphered query) and the third
// single-sign-on page.
class PGGCB : public BackOfficeButtonsCB
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PGGCB(QQuickItem *parent = nullptr) : BackOfficeButtonsCB(parent) {}
    void creationComplete() override;
    void btn_clickHandler(const QString &sAction) override;
    static bool openPelmoURL(const QString &sMenuId);
    static bool openPelmoBacOfficeURL(const QString &sLink);
};

// DP gateway: the holding view and transaction report pages, plain query.
class DPGCB : public BackOfficeButtonsCB
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DPGCB(QQuickItem *parent = nullptr) : BackOfficeButtonsCB(parent) {}
    void creationComplete() override;
    void btn_clickHandler(const QString &sAction) override;
    static bool openPelmoURL(const QString &sMenuId);
};

// My accounts: the first and second single-sign-on pages.
class MyAccountsCB : public BackOfficeButtonsCB
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MyAccountsCB(QQuickItem *parent = nullptr) : BackOfficeButtonsCB(parent) {}
    void creationComplete() override;
    void btn_clickHandler(const QString &sAction) override;
    static bool openPelmoBacOfficeURL(const QString &sLink);
};
