#include "ui/components/QmlForms.h"

#include <QDirIterator>
#include <QHash>

namespace {

// Every QML file of the module by its base name, read once from the module's resources; a
// screen or form added in any folder is found without a list of folders.
QHash<QString, QString> indexModuleFiles()
{
    QHash<QString, QString> files;
    QDirIterator it(QStringLiteral(":/Tavix"), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = it.fileInfo().completeBaseName();
        // Two files of one name would make the address depend on the walk; the first one stays.
        if (!files.contains(name))
            files.insert(name, path);
    }
    return files;
}

} // namespace

QUrl QmlForms::locate(const QString &sName)
{
    static const QHash<QString, QString> files = indexModuleFiles();
    const auto found = files.constFind(sName);
    if (sName.isEmpty() || found == files.cend())
        return {};
    return QUrl(QStringLiteral("qrc") + *found);
}
