#include "communication/ZlibInflater.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace {

class InflateStream
{
public:
    InflateStream() { valid = inflateInit(&stream) == Z_OK; }
    ~InflateStream()
    {
        if (valid)
            inflateEnd(&stream);
    }
    InflateStream(const InflateStream &) = delete;
    InflateStream &operator=(const InflateStream &) = delete;

    z_stream stream{};
    bool valid = false;
};

constexpr qsizetype ChunkSize = 64 * 1024;

} // namespace

std::optional<QByteArray> ZlibInflater::inflate(QByteArrayView data, qsizetype maxInflatedSize)
{
    // zlib counts in uInt; larger inputs are not replies this terminal receives.
    if (data.size() > std::numeric_limits<uInt>::max())
        return std::nullopt;
    InflateStream inflater;
    if (!inflater.valid)
        return std::nullopt;
    z_stream &stream = inflater.stream;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());

    QByteArray out;
    for (;;) {
        const qsizetype room = std::min(ChunkSize, maxInflatedSize - out.size() + 1);
        const qsizetype start = out.size();
        out.resize(start + room);
        stream.next_out = reinterpret_cast<Bytef *>(out.data() + start);
        stream.avail_out = static_cast<uInt>(room);
        const int result = ::inflate(&stream, Z_NO_FLUSH);
        out.resize(start + room - stream.avail_out);
        if (out.size() > maxInflatedSize)
            return std::nullopt;
        if (result == Z_STREAM_END)
            return out;
        // Z_BUF_ERROR with input left means no progress was possible: a truncated stream.
        if (result != Z_OK)
            return std::nullopt;
        if (stream.avail_in == 0 && stream.avail_out != 0)
            return std::nullopt; // input used up before the end of the stream
    }
}
