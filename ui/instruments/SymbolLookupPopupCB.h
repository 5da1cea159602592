#pragma once

#include <QtQml/qqmlregistration.h>

#include "ui/components/PopupCB.h"

// The modal popup of the instrument search. It holds the five opening values for its form and,
// as it closes, stops the form answering rows and tells the application a popup has gone.
class SymbolLookupPopupCB : public PopupCB
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int iActivity MEMBER iActivity NOTIFY fieldsChanged)
    Q_PROPERTY(int iMode MEMBER iMode NOTIFY fieldsChanged)
    Q_PROPERTY(int iSide MEMBER iSide NOTIFY fieldsChanged)
    Q_PROPERTY(int iProfileId MEMBER iProfileId NOTIFY fieldsChanged)
    Q_PROPERTY(bool bOrderEntryVisible MEMBER bOrderEntryVisible NOTIFY fieldsChanged)

public:
    explicit SymbolLookupPopupCB(QQuickItem *parent = nullptr);

    int iActivity = 0;
    int iMode = 0;
    int iSide = 0;
    int iProfileId = -1;
    bool bOrderEntryVisible = false;

signals:
    void fieldsChanged();
};
