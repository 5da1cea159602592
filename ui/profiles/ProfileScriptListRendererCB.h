#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "bl/trading/Scrip.h"

// An instrument of an open profile row: its description and a delete image that asks first. A
// confirmed delete bubbles to the profile row.
class ProfileScriptListRendererCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Scrip *scrip READ scrip WRITE setScrip NOTIFY scripChanged REQUIRED)

public:
    static const QString MsgDeleteQuestion;

    explicit ProfileScriptListRendererCB(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    Scrip *scrip() const { return m_scrip; }
    void setScrip(Scrip *value);

    Q_INVOKABLE void btnScripDelete_clickHandler();
    void confirmSuccessCallback();
    void confirmFailCallback();

signals:
    void scripChanged();

private:
    QPointer<Scrip> m_scrip;
};
