#pragma once

#include <QString>

// Short texts and kinds that both the wire vocabulary and the configuration use.
struct SharedFixedSettings
{
    static constexpr double BusyIndicator_Timeout = 30000; // ms until the busy indicator closes itself
    static constexpr int DEVICE_OS_IOS = 1;
    static constexpr int DEVICE_OS_ANDROID = 2;
    static constexpr int DEVICE_OS_QNX = 3;
    static constexpr int TAVIX_HALVO_MOBILE = 2;
    static constexpr int TAVIX_HALVO_TABLET = 3;

    static inline const QString C_S_EMPTY;
    static inline const QString C_S_SPACE = QStringLiteral(" ");
    static inline const QString C_S_HYPHEN = QStringLiteral("-");
    static inline const QString C_S_ZERO = QStringLiteral("0");
    static inline const QString C_S_ZERO_DOT_2ZERO = QStringLiteral("0.00");
    static inline const QString C_S_ZERO_DOT_4ZERO = QStringLiteral("0.0000");
};
