/*
 * Guards the way global state is put back between tests, from two sides. The first test changes
 * globals of several kinds, restores a snapshot and compares; the second reads the product's
 * headers as text, picks out static data members with regular expressions and looks them up among
 * the names the registry knows. A new static member that has not been registered therefore fails
 * the second test, which reports its header and name.
 */
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/Clock.h"
#include "common/Constants.h"
#include "common/GlobalRegistry.h"
#include "ui/components/DPITestClass.h"

// The registry over the whole program: globals of every layer, and a scan of every layer's headers.
namespace {

using C = Constants;

TEST(GlobalRegistry, ASnapshotPutsBackEveryKindOfGlobalAndABindableAnnouncesIt)
{
    const GlobalRegistry::Snapshot before = GlobalRegistry::take();
    const QString sProduct = C::C_S_PRODUCT_NAME;
    const QString sWebServer = C::C_S_WEBSERVER_URL;
    const QString sCaption = C::C_S_PRODUCTTYPE_MARGIN_TEXT;
    const QString sLoginFailed = C::C_S_LOGIN_FAILED;
    const QString sStyle = C::Style16;
    const ThemeSlots::ColourList rows = C::COLOR_ALT_ARR;
    const int iDensity = DPITestClass::runtimeDPI();

    C::C_S_PRODUCT_NAME = QStringLiteral("Changed");
    C::C_S_WEBSERVER_URL = QStringLiteral("http://changed/");
    C::C_S_PRODUCTTYPE_MARGIN_TEXT = QStringLiteral("NRML");
    C::C_S_LOGIN_FAILED = QStringLiteral("changed");
    C::Style16 = QStringLiteral("changed");
    C::COLOR_ALT_ARR = {1, 2};
    Clock::setNow(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), QTimeZone::utc()));
    // Picks a density that differs from the current one, 480 giving 320 and anything else 480, so
    // the restore has something to undo.
    DPITestClass::setRuntimeDPI(iDensity == 480 ? 320 : 480);

    // The spy starts after the name was changed, so it counts the announcement of the restore
    // alone.
    QSignalSpy announced(ConstantsNotifier::instance(), &ConstantsNotifier::C_S_PRODUCT_NAMEChanged);
    before.restore();

    EXPECT_EQ(C::C_S_PRODUCT_NAME, sProduct);
    EXPECT_EQ(announced.count(), 1) << "screens bound to a bindable global see it go back";
    EXPECT_EQ(C::C_S_WEBSERVER_URL, sWebServer);
    EXPECT_EQ(C::C_S_PRODUCTTYPE_MARGIN_TEXT, sCaption);
    EXPECT_EQ(C::C_S_LOGIN_FAILED, sLoginFailed);
    EXPECT_EQ(C::Style16, sStyle);
    EXPECT_EQ(C::COLOR_ALT_ARR, rows);
    // The snapshot held no fixed time, so restoring has to remove the one set above and not just
    // swap in another.
    EXPECT_FALSE(Clock::fixedNow().has_value());
    EXPECT_EQ(DPITestClass::runtimeDPI(), iDensity);

    // Putting back what did not change announces nothing.
    before.restore();
    EXPECT_EQ(announced.count(), 1);
}

// A changed global that has not joined reaches every later test: each static data member of the
// product's headers joins, under its own name or "Class::name". Only pointers to live objects
// stay out; their owners end them.
TEST(GlobalRegistry, EveryStaticDataMemberOfTheProductHeadersJoins)
{
    const std::set<QString> objects = {QStringLiteral("NetworkMonitor::monitorHTTP"),
                                       QStringLiteral("NetworkMonitor::oTimer"),
                                       QStringLiteral("IndexTickerObjGCB::s_running"), QStringLiteral("TavixCB::s_instance"),
                                       QStringLiteral("InstalledLink::s_link")};
    std::set<QString> joined;
    for (const std::string &name : GlobalRegistry::names())
        joined.insert(QString::fromStdString(name));

    // From "static inline int a = 1, b = 2;" this captures "int a = 1, b = 2". Members with
    // constexpr right after static are passed over, since they cannot change.
    const QRegularExpression statement(QStringLiteral(R"(\bstatic\s+(?!constexpr\b)(?:inline\s+)?([^;]*);)"));
    // Needs an opening brace before any semicolon or bracket, so a forward declaration such as
    // "class X;" gives no owner.
    const QRegularExpression owner(QStringLiteral(R"((?:class|struct)\s+(\w+)[^;{()]*\{)"));
    const QRegularExpression name(QStringLiteral(R"((\w+)\s*$)"));
    int iMembers = 0;
    const QDir source(QStringLiteral(TAVIX_SOURCE_DIR));
    QStringList headers = source.entryList({QStringLiteral("*.h")}, QDir::Files);
    for (const char *folder : {"common", "communication", "crypto", "bl", "ui", "skins", "app"}) {
        QDirIterator files(source.filePath(QString::fromLatin1(folder)), {QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext())
            headers << source.relativeFilePath(files.next());
    }
    for (const QString &header : std::as_const(headers)) {
        if (header.contains(QLatin1String("/scenes/")))
            continue;
        QFile file(source.filePath(header));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << header.toStdString();
        // Without the comments, which speak of statics too.
        const QString text =
            QString::fromUtf8(file.readAll())
                .remove(QRegularExpression(QStringLiteral(R"((?:^|(?<=\s))//[^\n]*)"), QRegularExpression::MultilineOption));
        for (const QRegularExpressionMatch &m : statement.globalMatch(text)) {
            // The declarators, split at the commas outside brackets; a function has a bracket
            // before its first '=' or '{'.
            QStringList declarators{QString()};
            // In "QMap<int, int> a, b" the first comma stands at depth 1 and the second at depth
            // 0, which gives "QMap<int, int> a" and " b".
            int iDepth = 0;
            for (const QChar c : m.captured(1)) {
                if (c == u'(' || c == u'{' || c == u'<')
                    ++iDepth;
                else if (c == u')' || c == u'}' || c == u'>')
                    --iDepth;
                if (c == u',' && iDepth == 0)
                    declarators.append(QString());
                else
                    declarators.last() += c;
            }
            // "int f(int)" keeps its bracket here and is skipped as a function; "int a = g(1)" is
            // cut at the '=' and stays a member.
            const QString head = declarators.first().section(QRegularExpression(QStringLiteral("[={]")), 0, 0);
            if (head.contains(u'('))
                continue;
            // A const value cannot change and need not join, but in "const char *p" the const
            // belongs to the text pointed at, and p itself can still be changed.
            const bool bConstPointer = head.contains(u'*');
            if (head.trimmed().startsWith(QLatin1String("const ")) && !bConstPointer)
                continue;
            QString sOwner;
            // The loop runs to the end, so the last class or struct opened before the member is
            // taken as its owner.
            for (const QRegularExpressionMatch &o : owner.globalMatch(text.left(m.capturedStart())))
                sOwner = o.captured(1);
            for (const QString &declarator : std::as_const(declarators)) {
                const QString sMember =
                    name.match(declarator.section(QRegularExpression(QStringLiteral("[={]")), 0, 0)).captured(1);
                const QString qualified = sOwner + QStringLiteral("::") + sMember;
                ++iMembers;
                if (objects.count(qualified))
                    continue;
                EXPECT_TRUE(joined.count(sMember) || joined.count(qualified))
                    << header.toStdString() << ": " << qualified.toStdString() << " has not joined";
            }
        }
    }
    // Without a floor, a moved folder or an expression that matches nothing would let the test
    // pass with no member checked.
    EXPECT_GT(iMembers, 300) << "the scan found the holders";
}

} // namespace
