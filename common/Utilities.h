#pragma once

#include "common/MessageText.h"
#include "communication/SocketFraming.h"

// The static helper library, assembled from one base per group of helpers.
struct Utilities : MessageText, SocketFraming
{
    Utilities() = delete;
};
