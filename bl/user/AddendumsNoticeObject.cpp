#include "bl/user/AddendumsNoticeObject.h"

#include <QList>

#include "common/Constants.h"

AddendumsNoticeObject AddendumsNoticeObject::fromRecord(QStringView sRecord)
{
    const QList<QStringView> fields = sRecord.split(Constants::C_S_NOTICE_DATA_DELIMITER);
    const auto field = [&fields](qsizetype i) { return i < fields.size() ? fields.at(i).toString() : QString(); };
    return AddendumsNoticeObject{field(0), field(1), field(2), field(3), field(4), field(5), field(6)};
}
