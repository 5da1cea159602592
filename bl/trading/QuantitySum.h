#pragma once

#include <QtGlobal>

#include <algorithm>
#include <climits>

// Order quantities off the wire can be as large as an int holds: the books' sums and differences
// of them saturate at the int limits instead of overflowing.
inline int saturatedQuantity(qint64 iValue)
{
    return int(std::clamp<qint64>(iValue, INT_MIN, INT_MAX));
}
