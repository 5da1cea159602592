/*
 * Takes the QML files found under the resource root one by one, creates them in a window of their
 * own and fails when the engine or Qt's message handler reports a warning or worse. The listing
 * gives paths relative to the root, and the same relative path is the key into a table of initial
 * properties and the tail of the component's URL. One application object serves the whole run,
 * while engine, window and recorder are new for each file. A smaller test checks the listing for a
 * few known files and for the files that the table names.
 */
#include <QDirIterator>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

#include "ShellFixture.h"
#include "bl/trading/MWRObject.h"
#include "bl/trading/Profile.h"
#include "ui/components/BaseViewCB.h"

using namespace shell_fixture;

namespace {

// The listing cuts this prefix off and the loading test puts it back in URL form as "qrc:/Tavix/",
// so the two must change together.
const QString kModuleRoot = QStringLiteral(":/Tavix");

// Every QML file that the module compiles in, found in its resources, so a new file is covered
// without being listed here.
QStringList moduleQmlFiles()
{
    QStringList files;
    QDirIterator it(kModuleRoot, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    // The root has 7 characters and the slash after it one more, so mid(8) turns
    // ":/Tavix/ui/login/Login.qml" into "ui/login/Login.qml", the form used as a key in the
    // properties table.
    while (it.hasNext())
        files << it.next().mid(kModuleRoot.size() + 1);
    // QDirIterator promises no order; sorting keeps the order of loading the same from run to run.
    files.sort();
    return files;
}

// What a file needs before it can exist: its required properties, built inside the host item
// (which lives as long as the created object). Files that need nothing have no row.
using InitialProperties = std::function<QVariantMap(QQuickItem *host)>;

// A row of a list of text records, as the list view gives it.
QVariantMap listRow(QQuickItem *)
{
    // These are plain values, so nothing has to be owned by the host and the parameter stays
    // unnamed.
    return {{QStringLiteral("rowData"), QStringList{QStringLiteral("NSE"), QStringLiteral("CASH")}},
            {QStringLiteral("index"), 0}};
}
// An order-message row with the instrument its fields name.
QVariantMap orderMessageRow(QQuickItem *host)
{
    QVariantMap row = listRow(host);
    row.insert(QStringLiteral("scripDesc"), QStringLiteral("NSE RELIANCE EQ"));
    return row;
}
// A row of the watch list, as the list view gives it.
QVariantMap watchListRow(QQuickItem *host)
{
    // The variant carries just the pointer, so the row needs an owner. Parented to the host, it
    // lives until the window's content item goes, which is after the created object has been
    // destroyed.
    auto *row = new MWRObject;
    row->setParent(host);
    return {{QStringLiteral("row"), QVariant::fromValue(row)}, {QStringLiteral("index"), 0}};
}

// A row of an index list, as the list view gives it.
QVariantMap indexRow(QQuickItem *)
{
    return {{QStringLiteral("aData"), QVariantMap{{QStringLiteral("Description"), QStringLiteral("NIFTY 50")}}},
            {QStringLiteral("index"), 0}};
}

// Returns a reference to the one static map. The caller compares an iterator from one call with
// end() from another, which is valid only because both calls give the same container.
const std::map<QString, InitialProperties> &initialPropertiesTable()
{
    // The map is built at the first call, when a test is already running. A key that matches no
    // file is simply not looked up while loading; the first test is what reports it.
    static const std::map<QString, InitialProperties> table{
        {QStringLiteral("ui/components/ViewActionBar.qml"),
         [](QQuickItem *host) {
             return QVariantMap{{QStringLiteral("view"), QVariant::fromValue(new BaseViewCB(host))}};
         }},
        {QStringLiteral("ui/components/MainMenuPanel.qml"),
         [](QQuickItem *host) {
             return QVariantMap{{QStringLiteral("view"), QVariant::fromValue(new BaseViewCB(host))}};
         }},
        {QStringLiteral("ui/login/ExchangeTimingsRenderer.qml"), &listRow},
        {QStringLiteral("ui/account/MemberDetailsRenderer.qml"), &listRow},
        {QStringLiteral("ui/reports/MarketStatusRenderer.qml"), &listRow},
        {QStringLiteral("ui/reports/ExchangeMasterRenderer.qml"), &listRow},
        {QStringLiteral("ui/reports/ReportsExchangeMsgesRenderer.qml"), &listRow},
        {QStringLiteral("ui/reports/ReportsBrokerMsgRenderer.qml"), &listRow},
        {QStringLiteral("ui/reports/ReportsOrderMessagesRenderer.qml"), &orderMessageRow},
        {QStringLiteral("ui/account/FundsViewRenderer.qml"), &listRow},
        {QStringLiteral("ui/account/HoldingsRenderer.qml"), &listRow},
        {QStringLiteral("ui/reports/NetPositionRenderer.qml"), &listRow},
        {QStringLiteral("ui/reports/StockViewRenderer.qml"),
         [](QQuickItem *) {
             // A list within a list: the outer one holds a single record, and that record is
             // itself a list of one text.
             return QVariantMap{{QStringLiteral("groupData"), QVariantList{QStringList{QStringLiteral("COMBINED")}}},
                                {QStringLiteral("index"), 0}};
         }},
        {QStringLiteral("ui/watchlist/MarketWatchRenderer.qml"), &watchListRow},
        {QStringLiteral("ui/watchlist/MWEditRenderer.qml"), &watchListRow},
        {QStringLiteral("ui/indices/IndexListSelectionRenderer.qml"), &indexRow},
        {QStringLiteral("ui/indices/IndexListEditRenderer.qml"), &indexRow},
        {QStringLiteral("ui/profiles/ProfileListRenderer.qml"),
         [](QQuickItem *host) {
             auto *profile = new Profile;
             profile->setParent(host);
             profile->setProfileName(QStringLiteral("MAIN"));
             return QVariantMap{{QStringLiteral("profile"), QVariant::fromValue(profile)}, {QStringLiteral("index"), 0}};
         }},
        {QStringLiteral("ui/profiles/ProfileScriptListRenderer.qml"),
         [](QQuickItem *host) {
             auto *scrip = new Scrip;
             scrip->setParent(host);
             scrip->setSymbol(QStringLiteral("ACC"));
             // The template argument stores the pointer as a plain QObject pointer, unlike the
             // profile rows, whose variants keep the type deduced from the argument.
             return QVariantMap{{QStringLiteral("scrip"), QVariant::fromValue<QObject *>(scrip)},
                                {QStringLiteral("index"), 0}};
         }},
        {QStringLiteral("ui/profiles/PrListRenderer.qml"),
         [](QQuickItem *host) {
             auto *profile = new Profile;
             profile->setParent(host);
             profile->setProfileName(QStringLiteral("Main"));
             return QVariantMap{{QStringLiteral("profile"), QVariant::fromValue(profile)}, {QStringLiteral("index"), 0}};
         }},
        {QStringLiteral("ui/components/Alerts.qml"),
         [](QQuickItem *) {
             return QVariantMap{{QStringLiteral("message"), QStringLiteral("A message")}};
         }},
        {QStringLiteral("ui/components/AlertsScrollable.qml"),
         [](QQuickItem *) {
             return QVariantMap{{QStringLiteral("message"), QStringLiteral("A message")}};
         }},
        {QStringLiteral("ui/components/ConfirmationAlerts.qml"),
         [](QQuickItem *) {
             return QVariantMap{{QStringLiteral("message"), QStringLiteral("A message")}};
         }},
        {QStringLiteral("ui/components/ProgessIndicator.qml"),
         [](QQuickItem *) {
             return QVariantMap{{QStringLiteral("message"), QStringLiteral("A message")}};
         }},
        {QStringLiteral("ui/login/SecondLevelAuthPopup.qml"),
         [](QQuickItem *) {
             return QVariantMap{{QStringLiteral("sUserId"), QStringLiteral("U1")},
                                {QStringLiteral("sGroupId"), QStringLiteral("G1")},
                                {QStringLiteral("iMode"), 1},
                                {QStringLiteral("iVenderId"), 4},
                                {QStringLiteral("bSecondLevelAuthVisible"), false},
                                {QStringLiteral("bCipherLnkEnabled"), true},
                                {QStringLiteral("iCipherValidity"), 0},
                                {QStringLiteral("sCipherLoginMessage"), QString()}};
         }},
        {QStringLiteral("ui/instruments/SymbolLookupPopup.qml"),
         [](QQuickItem *) {
             return QVariantMap{{QStringLiteral("iActivity"), 1},
                                {QStringLiteral("iMode"), 1},
                                {QStringLiteral("iSide"), 0},
                                {QStringLiteral("iProfileId"), -1},
                                {QStringLiteral("bOrderEntryVisible"), true}};
         }},
    };
    return table;
}

// Collects what the engine and Qt report while a file is created and drawn once.
class MessageRecorder
{
public:
    // Only one recorder may live at a time. A nested one would, on leaving, set s_current to null,
    // and the outer one would then miss whatever came later.
    MessageRecorder()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&MessageRecorder::record);
    }
    ~MessageRecorder()
    {
        // The reverse of construction: the former handler is back in place before the pointer that
        // record uses is cleared.
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    QStringList messages;

private:
    // Qt takes a plain function pointer as its handler, hence a static member that finds its
    // object through s_current. Texts are not passed on to the former handler, so they appear only
    // in the failure output of the test.
    static void record(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        // Debug and info output is dropped; warnings and critical messages are kept and make the
        // file fail.
        if (type != QtDebugMsg && type != QtInfoMsg && s_current)
            s_current->messages << text;
    }
    static inline MessageRecorder *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
};

// Puts one error on each line for the failure output; an empty list gives an empty text.
QString joined(const QList<QQmlError> &errors)
{
    QStringList texts;
    for (const QQmlError &error : errors)
        texts << error.toString();
    return texts.join(QLatin1Char('\n'));
}

} // namespace

// The known names catch a listing that is empty or reads the wrong root. The second loop catches a
// row left behind by a renamed file, which would otherwise go unused without notice.
TEST(QmlModuleFiles, TheModuleShipsItsFormsAndSkins)
{
    const QStringList files = moduleQmlFiles();
    for (const char *expected : {"Main.qml", "ui/components/BaseView.qml", "ui/login/Login.qml", "skins/PopupSkin.qml"})
        EXPECT_TRUE(files.contains(QLatin1String(expected))) << expected << " not found under " << qPrintable(kModuleRoot);
    for (const auto &[file, properties] : initialPropertiesTable())
        EXPECT_TRUE(files.contains(file)) << qPrintable(file) << " has initial properties but is no longer in the module";
}

// Each file is created inside a shown window, with the application object present (the window
// file and the popup forms reach it), and must come up without an error or a warning.
TEST_F(ShellTest, EveryModuleQmlFileLoadsWithoutWarnings)
{
    // The edition is filled in first because the application is constructed from these services on
    // the next line.
    services.pEdition = EditionTable::currentEdition();
    TavixMobile app(services);
    {
        // No recorder exists yet, so notices that come with the first window go to the usual
        // handler. The window itself is gone before the loop starts.
        QQuickWindow warmUp; // the platform's one-time notices are not the files' warnings
        warmUp.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&warmUp));
    }

    const QStringList files = moduleQmlFiles();
    // With an empty listing the loop would run zero times and the test would pass without having
    // loaded anything.
    ASSERT_FALSE(files.isEmpty());
    for (const QString &file : files) {
        // Names the file in each failure below. The ASSERT lines leave the whole test, so a file
        // that cannot be created also ends the run for those after it; the EXPECT lines at the
        // bottom let the loop go on.
        SCOPED_TRACE(file.toStdString());
        // A new engine per file keeps types and singletons loaded by one file from hiding a
        // missing import in the next.
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.setOutputWarningsToStandardError(false); // reported once, below
        QStringList engineWarnings;
        QObject::connect(&engine, &QQmlEngine::warnings,
                         [&](const QList<QQmlError> &warnings) { engineWarnings << joined(warnings); });
        QQuickWindow window;
        window.resize(480, 800);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

        // Starts after the window is exposed, so the window's own start is not charged to the
        // file, and lives to the end of the pass, so messages during destruction count too.
        MessageRecorder recorder;
        std::unique_ptr<QObject> object;
        {
            // The path comes from local resources, so the component can be checked for readiness
            // at once, without waiting for a signal. Its scope ends before the window is drawn;
            // the created object lives on without it.
            QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Tavix/") + file));
            ASSERT_TRUE(component.isReady()) << qPrintable(joined(component.errors()));
            // A file without a row gets an empty map. If it does have a required property, its
            // creation ends in an error and the check after completeCreate reports it.
            const auto row = initialPropertiesTable().find(file);
            QVariantMap properties;
            if (row != initialPropertiesTable().end())
                properties = row->second(window.contentItem());
            // Creation is split in two because initial properties and the visual parent must be in
            // place before completeCreate evaluates the bindings. With a plain create() the
            // bindings would run first without a window to refer to.
            object.reset(component.beginCreate(engine.rootContext()));
            ASSERT_TRUE(object) << qPrintable(joined(component.errors()));
            component.setInitialProperties(object.get(), properties);
            // The cast gives null for a root that is a window or a non-visual object; such a root
            // is created without a visual parent.
            if (auto *item = qobject_cast<QQuickItem *>(object.get()))
                item->setParentItem(window.contentItem()); // popups find their overlay through the window
            component.completeCreate();
            ASSERT_FALSE(component.isError()) << qPrintable(joined(component.errors()));
        }
        QTest::qWait(20); // bindings settle, layouts polish, the window draws once
        // A file whose root is itself a window may have put it on screen, so it is closed before
        // being deleted.
        if (auto *ownWindow = qobject_cast<QWindow *>(object.get()))
            ownWindow->close();
        object.reset();
        // Carries out pending deleteLater calls now, while the recorder still listens, so that a
        // warning from them is counted against this file and not the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_TRUE(engineWarnings.isEmpty()) << qPrintable(engineWarnings.join(QLatin1Char('\n')));
        EXPECT_TRUE(recorder.messages.isEmpty()) << qPrintable(recorder.messages.join(QLatin1Char('\n')));
    }
    app.closeAllOpenPopup();
}
