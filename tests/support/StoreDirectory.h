#pragma once

#include <QTemporaryDir>

#include "common/LocalStore.h"

namespace standin {

// Points every local store at a fresh temporary folder for the life of the object.
class StoreDirectory
{
public:
    StoreDirectory() { LocalStore::setDirectoryForTests(folder.path()); }
    ~StoreDirectory()
    {
        LocalStore::setCommitProbeForTests({});
        LocalStore::setDirectoryForTests(QString());
    }
    StoreDirectory(const StoreDirectory &) = delete;
    StoreDirectory &operator=(const StoreDirectory &) = delete;

    QString path() const { return folder.path(); }

private:
    QTemporaryDir folder;
};

} // namespace standin
