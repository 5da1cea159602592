#pragma once

#include "common/MessageText.h"

// The static helper library, assembled from one base per group of helpers.
struct Utilities : MessageText
{
    Utilities() = delete;
};
