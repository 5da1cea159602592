/*
 * Builds an icon's address: "add", bucket 48 and a blue look give
 * "qrc:/Tavix/assets/icons/blue/48/add.png".
 */
#include "ui/components/IconSet.h"

QString IconSet::picture(QStringView role, int bucket, ThemeLook look)
{
    const QLatin1String folder = Edition::isBlue(look) ? QLatin1String("blue") : QLatin1String("default");
    return QStringLiteral("qrc:/Tavix/assets/icons/%1/%2/%3.png").arg(folder).arg(bucket).arg(role);
}
