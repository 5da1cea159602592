/*
 * Keeps a named set of typed values in memory and moves it to and from one binary file. The
 * constructor loads the file, the setters and getters touch only the map, and commit() writes the
 * whole map back. load() and commit() must agree on the field order, the layout version and the
 * stream version. The folder and the commit probe are shared by all stores in the process and are
 * looked up at each use, so changing the folder between load and commit sends the write to the new
 * place.
 */
#include "common/LocalStore.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include "common/GlobalRegistry.h"

namespace {

// File layout: magic, layout version, then the number of entries and each key with its value.
constexpr quint32 StoreMagic = 0x54565853; // "TVXS"
// Raise this when the layout changes: load() accepts the exact number only, so files with another
// version count as unreadable.
constexpr quint16 StoreLayoutVersion = 1;
// Pins how QDataStream encodes QString and QVariant. Without it the encoding would follow the Qt
// version in use, and files could stop being readable after an upgrade.
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_6_4;

// A function-local static is built on first call, so the registration below can use it during
// static initialisation.
QString &directoryForTests()
{
    static QString sDirectory;
    return sDirectory;
}

LocalStore::CommitProbe &commitProbe()
{
    static LocalStore::CommitProbe probe;
    return probe;
}

[[maybe_unused]] const bool bJoinedGlobalRegistry = GlobalRegistry::join("LocalStore directory", directoryForTests()) &&
                                                    GlobalRegistry::join("LocalStore commit probe", commitProbe());

bool probeAllows(const QString &sKey)
{
    return !commitProbe() || commitProbe()(sKey);
}

// Takes one optional sign and then ASCII digits only: "-12" passes, while "+", "" and " 12" do
// not. It is stricter than QString::toInt(), which ignores surrounding white space.
bool isWholeDecimal(QStringView text)
{
    QStringView digits = text;
    if (digits.startsWith(u'-') || digits.startsWith(u'+'))
        digits = digits.mid(1);
    if (digits.isEmpty())
        return false;
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

LocalStore::LocalStore(const QString &sStoreName) : m_sStoreName(sStoreName)
{
    load();
}

QString LocalStore::directory()
{
    if (!directoryForTests().isEmpty())
        return directoryForTests();
    const QString sFromEnvironment = qEnvironmentVariable("TAVIX_STORE_DIR");
    if (!sFromEnvironment.isEmpty())
        return sFromEnvironment;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void LocalStore::setDirectoryForTests(const QString &sDirectory)
{
    directoryForTests() = sDirectory;
}

void LocalStore::setCommitProbeForTests(CommitProbe probe)
{
    commitProbe() = std::move(probe);
}

QString LocalStore::filePath() const
{
    return QDir(directory()).filePath(m_sStoreName + QStringLiteral(".store"));
}

void LocalStore::load()
{
    QFile file(filePath());
    // A missing file is a normal first start: the store is empty and still counts as readable.
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        m_bReadable = false;
        return;
    }
    QDataStream in(&file);
    in.setVersion(StreamVersion);
    quint32 magic = 0;
    quint16 layoutVersion = 0;
    quint32 count = 0;
    in >> magic >> layoutVersion >> count;
    if (in.status() != QDataStream::Ok || magic != StoreMagic || layoutVersion != StoreLayoutVersion) {
        m_bReadable = false;
        return;
    }
    // Entries go into a local map first, so a failure part-way leaves m_values untouched.
    QVariantMap values;
    // The status test also ends the loop early when a damaged count promises more entries than the
    // file holds.
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString sKey;
        QVariant value;
        in >> sKey >> value;
        values.insert(sKey, value);
    }
    // A truncated or padded file is not a store this code wrote: start empty rather than half-read.
    if (in.status() != QDataStream::Ok || !in.atEnd()) {
        m_bReadable = false;
        return;
    }
    m_values = std::move(values);
}

bool LocalStore::commit()
{
    if (!QDir().mkpath(directory()))
        return false;
    QSaveFile file(filePath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setVersion(StreamVersion);
    // The count must equal the number of entries written below, since load() reads exactly that
    // many and then expects the end of the file.
    out << StoreMagic << StoreLayoutVersion << quint32(m_values.size());
    for (auto entry = m_values.cbegin(); entry != m_values.cend(); ++entry) {
        if (!probeAllows(entry.key())) {
            // Drops the temporary file, so the old store file stays as it was.
            file.cancelWriting();
            return false;
        }
        out << entry.key() << entry.value();
    }
    if (out.status() != QDataStream::Ok || !probeAllows(QString())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void LocalStore::setText(const QString &sKey, const QString &sValue)
{
    m_values.insert(sKey, sValue);
}

void LocalStore::setInteger(const QString &sKey, int iValue)
{
    m_values.insert(sKey, iValue);
}

void LocalStore::setFlag(const QString &sKey, bool bValue)
{
    m_values.insert(sKey, bValue);
}

void LocalStore::setRecords(const QString &sKey, const QList<Record> &aRecords)
{
    QVariantList list;
    list.reserve(aRecords.size());
    for (const Record &record : aRecords)
        list.append(record);
    m_values.insert(sKey, list);
}

// A flag is not turned into text: the result is then nothing, as for a missing key.
std::optional<QString> LocalStore::text(const QString &sKey) const
{
    const auto found = m_values.constFind(sKey);
    if (found == m_values.cend())
        return std::nullopt;
    switch (found->typeId()) {
    case QMetaType::QString:
        return found->toString();
    case QMetaType::Int:
        return QString::number(found->toInt());
    default:
        return std::nullopt;
    }
}

std::optional<int> LocalStore::integer(const QString &sKey) const
{
    const auto found = m_values.constFind(sKey);
    if (found == m_values.cend())
        return std::nullopt;
    if (found->typeId() == QMetaType::Int)
        return found->toInt();
    if (found->typeId() == QMetaType::QString && isWholeDecimal(found->toString())) {
        bool bOk = false;
        // The digits may still exceed the int range: "2147483647" converts, "2147483648" fails and
        // yields nothing.
        const int iValue = found->toString().toInt(&bOk);
        if (bOk)
            return iValue;
    }
    return std::nullopt;
}

std::optional<bool> LocalStore::flag(const QString &sKey) const
{
    const auto found = m_values.constFind(sKey);
    // No conversion here, so neither the integer 1 nor the text "true" counts as a flag.
    if (found == m_values.cend() || found->typeId() != QMetaType::Bool)
        return std::nullopt;
    return found->toBool();
}

std::optional<QList<LocalStore::Record>> LocalStore::records(const QString &sKey) const
{
    const auto found = m_values.constFind(sKey);
    if (found == m_values.cend() || found->typeId() != QMetaType::QVariantList)
        return std::nullopt;
    QList<Record> aRecords;
    for (const QVariant &item : found->toList()) {
        // One item that is not a map voids the whole list. A stored empty list is different and
        // comes back as an empty list.
        if (item.typeId() != QMetaType::QVariantMap)
            return std::nullopt;
        aRecords.append(item.toMap());
    }
    return aRecords;
}
