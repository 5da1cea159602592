/*
 * Compresses a whole buffer in one zlib call and refuses a stream over the caller's limit.
 */
#include "communication/ZlibDeflater.h"

#include <zlib.h>

#include <limits>

std::optional<QByteArray> ZlibDeflater::deflate(QByteArrayView data, qsizetype maxStreamSize)
{
    if (data.size() > std::numeric_limits<uInt>::max() || maxStreamSize < 0)
        return std::nullopt;
    // Holds the worst-case capacity going in; compress2 overwrites it with the real stream length,
    // which the limit check and the truncation then use.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(data.data()),
                  static_cast<uLong>(data.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        return std::nullopt;
    if (static_cast<qsizetype>(size) > maxStreamSize)
        return std::nullopt;
    out.truncate(static_cast<qsizetype>(size));
    return out;
}
