#include "common/ConfigSettings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

QString ConfigSettings::filePath()
{
    QString dir = qEnvironmentVariable("TAVIX_CONFIG_DIR");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return QDir(dir).filePath(QStringLiteral("config.ini"));
}

QString ConfigSettings::value(const QString &key, const QString &defaultValue)
{
    const QSettings settings(filePath(), QSettings::IniFormat);
    return settings.value(key, defaultValue).toString();
}
