#pragma once

#include <stdexcept>
#include <string>

namespace des {

// Raised when a buffer handed to the block-chaining cipher is not a whole number of blocks.
class CryptoPayloadException : public std::runtime_error
{
public:
    explicit CryptoPayloadException(const std::string &message) : std::runtime_error(message) {}
};

} // namespace des
