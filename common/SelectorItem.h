#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

// One choice of a selector: the text shown and the value behind it (a text or a number).
struct SelectorItem
{
    QString label;
    QVariant data;

    bool operator==(const SelectorItem &other) const { return label == other.label && data == other.data; }
    QVariantMap toMap() const;
    static SelectorItem fromVariant(const QVariant &value);
};
