#include "ui/components/DatePickerEvent.h"
#include "common/InitFirst.h"

const QString DatePickerEvent::DATE_PICKER_SET TAVIX_INIT_FIRST = QStringLiteral("datePickerSet");
const QString DatePickerEvent::DATE_PICKER_CANCEL TAVIX_INIT_FIRST = QStringLiteral("datePickerCancel");

QString DatePickerEvent::dateText(const QDate &date)
{
    // The server reads the month counted from 0 (January is 0).
    return QStringLiteral("%1/%2/%3").arg(date.day()).arg(date.month() - 1).arg(date.year());
}
