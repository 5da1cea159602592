#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>
#include <stdexcept>

#include "common/BrokerSettings.h"

// A settings reply that lacks a field that must be read.
class RegistrationError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Fetches a broker's settings by its broker code, applies them to the configuration globals and
// keeps them in the store "setting" for the next start.
class Registration
{
public:
    Registration() = delete;

    using ResultCallback = std::function<void(const QString &sResponse)>;
    using FailureCallback = std::function<void()>;

    // Posts the settings request to the settings address through a communicator of its own,
    // which is the application's communicator only while the request is sent, and returns. The
    // reply text (deciphered when it deciphers), the HTTP status text when it is not 200, or
    // "-102" at once when the monitor reports no network reaches onResult; a transport failure
    // calls onFailure when given. The communicator is let go once the request has ended.
    static void downloadBrokerSetting(const QString &sBrokerURL, const QString &sBrokerCode, int iAppCode,
                                      ResultCallback onResult, FailureCallback onFailure = {});

    // The request text of the settings download: broker code, code version and application code.
    // While web-request enciphering is on the broker code goes enciphered; the communicator then
    // enciphers the whole text again.
    static QString brokerSettingRequest(const QString &sBrokerCode, int iAppCode);

    // Reads a reply already cut at "|" (field 0 "0") into a copy of `current`. Throws
    // RegistrationError when a field that must be read is missing; `current` is then untouched.
    static BrokerSettings parseRegistrationResponse(const QStringList &aFields, BrokerSettings current);

    // Applies a reply to the globals and stores them, all or nothing: a malformed reply throws
    // RegistrationError and leaves globals and store as they were. Answers whether the store
    // was written.
    static bool processRegistrationResponse(const QStringList &aFields);

    // Replaces the store "setting" by `settings`, and writes the two default product texts into
    // the store "toolssetting" unless `keepTools` is set or that store already holds anything.
    // Then refreshes the application's links list. False when a store could not be written; a
    // store that failed keeps its previous contents.
    static bool saveRegistrationSetting(const BrokerSettings &settings, bool keepTools = false);

    // The stored settings laid over `base`: each stored key replaces its field, decoded as it was
    // stored. Nothing when the store "setting" is empty.
    static std::optional<BrokerSettings> readRegistrationSetting(const BrokerSettings &base);
};
