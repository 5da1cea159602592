#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <cstdint>

#include "FuzzEntries.h"
#include "support/LogWatch.h"

// Every committed seed and regression input, whole and cut short at every length, through the
// fuzz body it belongs to. A broken property aborts the program with its description.
namespace {

std::string caseName(const ::testing::TestParamInfo<FuzzEntries::Entry> &info)
{
    return info.param.name;
}

QStringList filesIn(const QString &folder)
{
    QStringList paths;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
        paths.append(dir.filePath(name));
    return paths;
}

// Long inputs are cut at a stride, so the replay stays fast; short ones at every length.
qsizetype strideFor(qsizetype size)
{
    return size <= 4096 ? 1 : size / 1024;
}

void replay(const FuzzEntries::Entry &entry, const QString &path)
{
    // Cut-short inputs are what the parsers must reject, and they trace each rejection.
    const standin::AllowWarning rejections{QString()};
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    const auto *data = reinterpret_cast<const std::uint8_t *>(bytes.constData());
    const qsizetype stride = strideFor(bytes.size());
    for (qsizetype length = 0; length < bytes.size(); length += stride)
        entry.run(data, static_cast<std::size_t>(length));
    entry.run(data, static_cast<std::size_t>(bytes.size()));
}

class FuzzReplay : public ::testing::TestWithParam<FuzzEntries::Entry>
{
protected:
    static void SetUpTestSuite() { FuzzEntries::initialise(); }
    QString folder(const char *root) const
    {
        return QDir(QString::fromUtf8(root)).filePath(QString::fromLatin1(GetParam().name));
    }
};

} // namespace

TEST_P(FuzzReplay, SeedsAndTheirTruncationsKeepEveryProperty)
{
    const QStringList seeds = filesIn(folder(TAVIX_FUZZ_CORPUS_DIR));
    ASSERT_FALSE(seeds.isEmpty()) << "no seeds in " << folder(TAVIX_FUZZ_CORPUS_DIR).toStdString();
    for (const QString &path : seeds) {
        SCOPED_TRACE(path.toStdString());
        replay(GetParam(), path);
    }
}

TEST_P(FuzzReplay, InputsThatOnceBrokeAPropertyKeepIt)
{
    for (const QString &path : filesIn(folder(TAVIX_FUZZ_REGRESSION_DIR))) {
        SCOPED_TRACE(path.toStdString());
        replay(GetParam(), path);
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, FuzzReplay,
                         ::testing::ValuesIn(FuzzEntries::entries().begin(), FuzzEntries::entries().end()), caseName);
