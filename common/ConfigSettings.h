#pragma once

#include <QString>

// Deployment settings read once from "config.ini" in the application's configuration folder.
// Built-in keys and passwords are only defaults here, so a broker deployment can replace them
// without a rebuild. The folder can be redirected (tests, side-by-side installs) with the
// TAVIX_CONFIG_DIR environment variable.
class ConfigSettings
{
public:
    ConfigSettings() = delete;

    // The configured value of `key`, or `defaultValue` when the file or the key is absent.
    static QString value(const QString &key, const QString &defaultValue);

    // Where config.ini is looked for.
    static QString filePath();
};
