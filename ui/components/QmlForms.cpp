#include "ui/components/QmlForms.h"

#include <QFile>
#include <QHash>
#include <QStringView>

namespace {

// The module's folder among the resources.
const QString kModuleFolder = QStringLiteral(":/Tavix/");

// Every QML file of the module by its base name, read once from the module's own listing of its
// files (its qmldir): a screen or form added in any folder is found without a list of folders,
// and without walking the resources, whose every entry costs a look-up.
QHash<QString, QString> indexModuleFiles()
{
    QHash<QString, QString> files;
    QFile listing(kModuleFolder + QStringLiteral("qmldir"));
    if (!listing.open(QIODevice::ReadOnly))
        return files;
    const QString sListing = QString::fromUtf8(listing.readAll());
    for (QStringView line : QStringView(sListing).split(u'\n')) {
        // A file's line ends with its path in the module: "Login 1.0 ui/login/Login.qml".
        const QList<QStringView> words = line.trimmed().split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty() || !words.last().endsWith(u".qml"))
            continue;
        const QStringView path = words.last();
        const QStringView fileName = path.sliced(path.lastIndexOf(u'/') + 1);
        const QString name = fileName.chopped(4).toString();
        // Two files of one name would make the address depend on the listing; the first one stays.
        if (!files.contains(name))
            files.insert(name, kModuleFolder + path.toString());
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
