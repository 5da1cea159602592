#include "communication/ZlibInflater.h"

#include "communication/FrameInflater.h"

std::optional<QByteArray> ZlibInflater::inflate(QByteArrayView data, qsizetype maxInflatedSize)
{
    // A one-off stream: the socket's reusable inflater does exactly this work.
    FrameInflater inflater(maxInflatedSize);
    return inflater.inflate(data);
}
