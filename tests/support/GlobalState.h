#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <QtGlobal>

#include <optional>

#include "common/BrokerSettings.h"
#include "ui/components/Edition.h"

namespace standin {

// Keeps what a test changes of the process-wide state from reaching the next test. Taken when
// constructed and put back when destroyed, also after a failed assertion: the broker settings
// and the switches the tests set among the configuration globals (the other session globals go
// back to their start values), the fixed clock, the density overrides (tests begin without any)
// and the theme that was written.
class GlobalState
{
public:
    GlobalState();
    ~GlobalState();
    Q_DISABLE_COPY_MOVE(GlobalState)

private:
    BrokerSettings broker;
    QString sWebServerUrl;
    bool bEncryptionOn;
    bool bInitialRequest;
    bool bCompression;
    bool bEncryption;
    int iKeepAliveTimer;
    int iUserNoticeCount;
    QString sAcceptCaption;
    QString sRejectCaption;
    std::optional<QDateTime> fixedNow;
    std::optional<QTimeZone> fixedZone;
    ThemeLook look;
};

} // namespace standin
