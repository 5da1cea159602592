#pragma once

#include <QString>

class LocalStore;
struct EditionDetails;

// The broker settings that the start screen puts in place before the first view, and which
// first view that is. The cases are tried in order and the first that applies is taken.
struct StartupSettings
{
    StartupSettings() = delete;

    enum class Case
    {
        EditionRow,       // the edition carries its own settings address
        StoredSettings,   // the store "setting" holds the settings of an earlier download
        FallbackSettings, // the edition names a settings page to use until something is stored
        Registration      // nothing tells which broker: the user registers one
    };

    static Case firstViewCase(const EditionDetails *edition, const LocalStore &setting);
    // Applies the settings of the case and answers it.
    static Case apply(const EditionDetails *edition, const LocalStore &setting);
    // The class name of the case's first view.
    static QString firstView(Case startCase);

    // Every key of the store "setting" that start-up reads back, each by its own rule.
    static void restoreStoredSettings(const LocalStore &setting);

    // The config.ini keys of the edition's settings page and broker code. The edition's own
    // (built-in or fallback) are their defaults; a key left empty keeps the edition's value.
    static const QString SettingsUrlKey;
    static const QString BrokerCodeKey;
    struct SettingsPage
    {
        QString sUrl;
        QString sCode;
    };
    // The settings page the deployment gives in place of the edition's address and code.
    static SettingsPage deployedSettingsPage(const QString &sEditionUrl, const QString &sEditionCode);
};
