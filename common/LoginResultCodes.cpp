/*
 * Defines the fixed login texts declared in LoginResultCodes; each is a complete English sentence
 * or phrase without placeholders, so it can be used unformatted.
 */
#include "common/LoginResultCodes.h"

#include "common/InitFirst.h"

const QString LoginResultCodes::C_S_LOGIN_EXCHANGES_NOT_ALLOW TAVIX_INIT_FIRST =
    QStringLiteral("Exchanges not allowed for the user");
const QString LoginResultCodes::C_S_LOGIN_STREAMING_NOT_ALLOW TAVIX_INIT_FIRST =
    QStringLiteral("Streaming not allowed for the user");
const QString LoginResultCodes::C_S_STREAMING_LOGIN_FAILED TAVIX_INIT_FIRST =
    QStringLiteral("Failed to login in Streaming mode. Continuing in Lite mode.");
