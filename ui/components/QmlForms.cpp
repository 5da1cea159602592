#include "ui/components/QmlForms.h"

#include <QHash>
#include <QResource>

namespace {

// A folder of the resources with its entry names, which QResource keeps to its subclasses.
struct ResourceFolder : QResource
{
    using QResource::children;
    using QResource::QResource;
};

// Adds the QML files under one folder of the module's resources, and those of its subfolders.
// The walk reads the folders' entry names only: every stat of a resource path searches all
// registered resources, and a stat per entry cost more than the first view's own creation.
void indexFolder(const QString &folder, QHash<QString, QString> &files)
{
    const QStringList entries = ResourceFolder(folder).children();
    for (const QString &entry : entries) {
        const QString path = folder + QLatin1Char('/') + entry;
        if (entry.endsWith(QLatin1String(".qml"))) {
            const QString name = entry.chopped(4);
            // Two files of one name would make the address depend on the walk; the first one stays.
            if (!files.contains(name))
                files.insert(name, path);
        } else if (!entry.contains(QLatin1Char('.'))) {
            // A folder, or a file without a suffix (qmldir), which has no entries.
            indexFolder(path, files);
        }
    }
}

// Every QML file of the module by its base name, read once from the module's resources; a
// screen or form added in any folder is found without a list of folders.
QHash<QString, QString> indexModuleFiles()
{
    QHash<QString, QString> files;
    indexFolder(QStringLiteral(":/Tavix"), files);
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
