#include "common/QuoteRecord.h"

std::optional<int> QuoteRecord::generalTagOf(QStringView name)
{
    bool bTag = false;
    const int tag = name.trimmed().toInt(&bTag);
    if (!bTag)
        return std::nullopt;
    return tag;
}
