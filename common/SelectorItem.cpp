/*
 * Turns a choice into a label/data map and back; a missing key gives an empty label or invalid
 * data.
 */
#include "common/SelectorItem.h"

QVariantMap SelectorItem::toMap() const
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("data"), data}};
}

SelectorItem SelectorItem::fromVariant(const QVariant &value)
{
    const QVariantMap map = value.toMap();
    return {map.value(QStringLiteral("label")).toString(), map.value(QStringLiteral("data"))};
}
