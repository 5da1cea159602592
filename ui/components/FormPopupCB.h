#pragma once

#include <QtQml/qqmlregistration.h>

#include "ui/components/PopupCB.h"

// A modal popup that only hosts one form: the form gets the popup's closePopUp as its close
// operation. The heading height follows the screen height.
class FormPopupCB : public PopupCB
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int nHeadingHeight READ headingHeight NOTIFY headingHeightChanged)

public:
    explicit FormPopupCB(QQuickItem *parent = nullptr);

    int headingHeight() const { return m_nHeadingHeight; }
    // The share of the application's screen height the heading takes, its fraction cut off.
    void setHeadingShare(double nShare);

signals:
    void headingHeightChanged();

private:
    int m_nHeadingHeight = 0;
};
