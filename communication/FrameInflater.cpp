#include "communication/FrameInflater.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

struct FrameInflater::Stream
{
    z_stream z{};
    bool valid = false;
    bool used = false;
};

namespace {

constexpr qsizetype ChunkSize = 64 * 1024;

} // namespace

FrameInflater::FrameInflater(qsizetype maxInflatedSize)
    : stream(std::make_unique<Stream>()), maxInflatedSize(maxInflatedSize)
{
    stream->valid = inflateInit(&stream->z) == Z_OK;
}

FrameInflater::~FrameInflater()
{
    if (stream->valid)
        inflateEnd(&stream->z);
}

std::optional<QByteArray> FrameInflater::inflate(QByteArrayView data)
{
    const std::optional<QByteArrayView> inflated = inflateInPlace(data);
    if (!inflated)
        return std::nullopt;
    return inflated->toByteArray();
}

std::optional<QByteArrayView> FrameInflater::inflateInPlace(QByteArrayView data)
{
    if (!stream->valid || data.size() > std::numeric_limits<uInt>::max())
        return std::nullopt;
    z_stream &z = stream->z;
    if (stream->used && inflateReset(&z) != Z_OK)
        return std::nullopt;
    stream->used = true;
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());

    QByteArray &out = buffer;
    out.resize(0); // keeps its capacity
    for (;;) {
        // One byte beyond the cap tells a stream that reaches it from one that exceeds it.
        const qsizetype room = std::min(ChunkSize, maxInflatedSize - out.size() + 1);
        const qsizetype start = out.size();
        out.resize(start + room);
        z.next_out = reinterpret_cast<Bytef *>(out.data() + start);
        z.avail_out = static_cast<uInt>(room);
        // The whole stream is here: with Z_FINISH zlib does not keep a copy of what it wrote
        // as its window, unless the room runs out first, when it goes on as without.
        const int result = ::inflate(&z, Z_FINISH);
        out.resize(start + room - z.avail_out);
        if (out.size() > maxInflatedSize)
            return std::nullopt;
        if (result == Z_STREAM_END)
            return QByteArrayView(out);
        // Z_BUF_ERROR only says the room ran out (go on with more) or the input did (a cut stream).
        if (result != Z_OK && result != Z_BUF_ERROR)
            return std::nullopt;
        if (z.avail_out != 0)
            return std::nullopt; // the input ended inside the stream
    }
}
