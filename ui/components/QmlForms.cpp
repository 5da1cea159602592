#include "ui/components/QmlForms.h"

#include <QFile>
#include <QStringList>

QUrl QmlForms::locate(const QString &sName)
{
    static const QStringList folders = {
        QStringLiteral("ui/components"), QStringLiteral("ui/login"),   QStringLiteral("ui/setting"),
        QStringLiteral("ui/trading"),    QStringLiteral("ui/charts"), QStringLiteral("ui/renderers")};
    if (sName.isEmpty())
        return {};
    for (const QString &folder : folders) {
        const QString path = QStringLiteral(":/Tavix/%1/%2.qml").arg(folder, sName);
        if (QFile::exists(path))
            return QUrl(QStringLiteral("qrc") + path);
    }
    return {};
}
