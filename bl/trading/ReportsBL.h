#pragma once

#include <QString>

#include <functional>

// The writers and senders of the report and utility requests of the web server. Each caller
// passes its own result and failure callbacks and reads the reply itself.
class ReportsBL
{
public:
    ReportsBL() = delete;

    using ResultCallback = std::function<void(const QString &sResponse)>;
    using FailureCallback = std::function<void()>;

    // The exchange timings -37 and the membership details -34: the message-code field alone. Both
    // are asked before login too, so the application's communicator is made when there is none.
    // Without an application object nothing can be sent: std::logic_error.
    static void getExchangeTimings(ResultCallback onResult, FailureCallback onFailure = {});
    static void getMemberShipDetails(ResultCallback onResult, FailureCallback onFailure = {});

    static QString createExchangeTimingsRequest();
    static QString createMemberShipDetailsRequest();

private:
    static void sendBeforeLogin(const QString &sRequest, ResultCallback onResult, FailureCallback onFailure);
};
