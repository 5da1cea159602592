#pragma once

#include <QString>
#include <QStringView>

// One notice that the user must accept or reject after login, as the notices reply gives it:
// seven "~"-separated fields in this order; a missing field is empty.
struct AddendumsNoticeObject
{
    QString sAddendumsNoticeId;
    QString sAddendumsNoticeTitle;
    QString sAddendumsNoticeText;
    QString sAddendumsNoticeRejectionAction;
    QString sAddendumsNoticeLogOfMsg;
    QString sAddendumsNoticeChkBoxVisible;
    QString sAddendumsNoticeChkCaption;

    friend bool operator==(const AddendumsNoticeObject &, const AddendumsNoticeObject &) = default;

    static AddendumsNoticeObject fromRecord(QStringView sRecord);
};
