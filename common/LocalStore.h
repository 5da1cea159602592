#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>

// One named local key-value store ("setting", "toolssetting", "user", "links", "indexlist"):
// typed values under text keys, kept in one file per store in the application-data folder.
// Opening reads the whole store into memory; changes stay there until commit(), which replaces
// the file as a whole (new file first, then a rename over the old one), so a failed or
// interrupted write leaves the previous contents intact.
class LocalStore
{
public:
    // A record of a list: named fields, e.g. a link's "text" and "URL".
    using Record = QVariantMap;

    explicit LocalStore(const QString &sStoreName);

    const QString &storeName() const { return m_sStoreName; }
    QString filePath() const;

    // False when the file exists but could not be read as a store; the store then starts empty.
    bool wasReadable() const { return m_bReadable; }

    bool isEmpty() const { return m_values.isEmpty(); }
    bool contains(const QString &sKey) const { return m_values.contains(sKey); }
    QStringList keys() const { return m_values.keys(); }
    void clear() { m_values.clear(); }
    void remove(const QString &sKey) { m_values.remove(sKey); }

    void setText(const QString &sKey, const QString &sValue);
    void setInteger(const QString &sKey, int iValue);
    void setFlag(const QString &sKey, bool bValue);
    void setRecords(const QString &sKey, const QList<Record> &aRecords);

    // Nothing when the key is absent or holds a value of another kind. text() also gives an
    // integer as its decimal text, and integer() a text that is a whole decimal number.
    std::optional<QString> text(const QString &sKey) const;
    std::optional<int> integer(const QString &sKey) const;
    std::optional<bool> flag(const QString &sKey) const;
    std::optional<QList<Record>> records(const QString &sKey) const;

    // Writes the whole store at once. False when the new contents could not be written; the file
    // then still holds what it held before.
    bool commit();

    // Folder of the store files: the folder set for tests, else $TAVIX_STORE_DIR, else the
    // platform's application-data folder.
    static QString directory();
    // Tests only: redirects every store to `sDirectory` (an empty text undoes it).
    static void setDirectoryForTests(const QString &sDirectory);

    // Tests only: consulted before each key is written and once before the new file replaces
    // the old one (sKey empty then); answering false makes the commit fail at that point.
    using CommitProbe = std::function<bool(const QString &sKey)>;
    static void setCommitProbeForTests(CommitProbe probe);

private:
    void load();

    QString m_sStoreName;
    QVariantMap m_values;
    bool m_bReadable = true;
};
