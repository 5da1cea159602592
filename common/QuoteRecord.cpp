#include "common/QuoteRecord.h"

bool QuoteRecord::generalReadTag(QStringView name, int &tag)
{
    bool bTag = false;
    const int read = name.trimmed().toInt(&bTag);
    if (bTag)
        tag = read;
    return bTag;
}
