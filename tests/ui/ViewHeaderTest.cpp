/*
 * Shows real QML views in a window and measures where the parts of their action bar end up. The
 * fixture sets the density overrides, builds a view from a module file or from inline QML, gives
 * it an edition and waits until it has been laid out. The tests then search the item tree for the
 * title, logo and buttons and compare their rectangles in scene coordinates. Everything runs at
 * 160 and at 320 dpi, so limits are either relative to other items or scaled by the density.
 */
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "bl/trading/MWRObject.h"
#include "bl/trading/Scrip.h"
#include "common/Constants.h"
#include "common/LocalStore.h"
#include "common/CustomEvent.h"
#include "support/ScreenFixture.h"
#include "ui/components/BaseViewCB.h"
#include "ui/components/DPITestClass.h"
#include "ui/watchlist/MarketWatchCB.h"

namespace {

// Views of the module in a phone-sized window at 160 and 320 dpi, with the edition's logo in
// their action bars.
class ViewHeader : public standin::ScreenTest, public ::testing::WithParamInterface<int>
{
protected:
    // The overrides have to be in place before a view is created, because sizes are taken from
    // them while it is built.
    void SetUp() override
    {
        DPITestClass::setRuntimeDPI(GetParam());
        DPITestClass::setScreenDPI(GetParam());
        DPITestClass::setDeviceOS(DeviceOSFamily::Android);
        engine.addImportPath(QStringLiteral("qrc:/"));
    }
    // Views go first, while the window and the engine they depend on still exist. The density
    // overrides are process-wide and must not reach other tests.
    void TearDown() override
    {
        views.clear();
        DPITestClass::resetOverrides();
    }

    // The view of `source` (a file of the module or QML text) shown in a window of 360 x 640 dp.
    BaseViewCB *show(const QString &source)
    {
        // A string starting with "qrc:" is loaded as a file; anything else is compiled as QML text
        // under a made-up URL.
        QQmlComponent component(&engine);
        if (source.startsWith(QLatin1String("qrc:")))
            component.loadUrl(QUrl(source));
        else
            component.setData(source.toUtf8(), QUrl(QStringLiteral("qrc:/test/HeaderView.qml")));
        // create() hands the object to the caller, and views keeps it from here on. The returned
        // pointer is valid until views.clear(). If the QML does not compile or its root is no
        // BaseViewCB, the result is null and the caller must check it.
        auto *view = qobject_cast<BaseViewCB *>(component.create());
        EXPECT_TRUE(view) << component.errorString().toStdString();
        if (!view)
            return nullptr;
        views.emplace_back(view);
        view->setEditionCode(Constants::CLIENT_TAVIX);
        // One dp is one pixel at 160 dpi, so the window is 360 x 640 pixels there and 720 x 1280
        // at 320 dpi.
        const double scale = GetParam() / 160.0;
        const QSize size(int(360 * scale), int(640 * scale));
        window.resize(size);
        // This sets the visual parent, which makes the view appear in the window but does not pass
        // on ownership.
        view->setParentItem(window.contentItem());
        view->setSize(size);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Gives the event loop a moment for pending layout work, since the tests read geometry
        // right after this.
        QTest::qWait(20);
        return view;
    }
    // Searches breadth first, starting with the item itself, and returns the match nearest the
    // root or null. Hidden items do not match, so finding something also proves that it is shown.
    static QQuickItem *find(QQuickItem *from, const std::function<bool(QQuickItem *)> &match)
    {
        QList<QQuickItem *> pending{from};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            if (item->isVisible() && match(item))
                return item;
            pending.append(item->childItems());
        }
        return nullptr;
    }
    static QQuickItem *named(QQuickItem *from, const char *name)
    {
        return find(from, [&](QQuickItem *item) { return item->objectName() == QLatin1String(name); });
    }
    static QQuickItem *textItem(QQuickItem *from, const QString &text)
    {
        return find(from, [&](QQuickItem *item) {
            return item->inherits("QQuickText") && item->property("text").toString() == text;
        });
    }
    // Recognises the logo by its picture's source, not by a name. A view without a header logo
    // gives null, so that an image with an empty source is not taken for it.
    static QQuickItem *logo(BaseViewCB *view)
    {
        return find(view, [&](QQuickItem *item) {
            return item->inherits("QQuickImage") && !view->headerLogo().isEmpty() &&
                   item->property("source").toUrl().toString() == view->headerLogoSource();
        });
    }
    // Items under different parents have different local coordinates; in scene coordinates their
    // edges can be compared directly.
    static QRectF sceneRect(const QQuickItem *item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    QQmlEngine engine;
    QQuickWindow window;
    // Declared after the engine and the window, so it is destroyed before them.
    std::vector<std::unique_ptr<QQuickItem>> views;
};

// Two things must hold together: the text is not cut short, and it starts no further left than the
// logo ends. Either alone could be met by giving up the other.
TEST_P(ViewHeader, TheTitleHasTheRoomBetweenTheLogoAndTheActionButtons)
{
    const struct
    {
        const char *title;
        QString source;
    } titled[] = {
        {"Market Watch", QStringLiteral("qrc:/Tavix/ui/watchlist/MarketWatch.qml")},
        {"Option Calculator",
         QStringLiteral("import Tavix\nBaseView { title: \"Option Calculator\"; menuBarVisible: true }")},
        {"Order Entry", QStringLiteral("import Tavix\nBaseView { title: \"Order Entry\"; menuBarVisible: true }")},
    };
    for (const auto &v : titled) {
        BaseViewCB *view = show(v.source);
        ASSERT_TRUE(view) << v.title;
        QQuickItem *title = textItem(view, QString::fromLatin1(v.title));
        ASSERT_TRUE(title) << v.title;
        QQuickItem *picture = logo(view);
        ASSERT_TRUE(picture) << v.title;
        EXPECT_FALSE(title->property("truncated").toBool())
            << v.title << " shows " << title->width() << " of " << title->implicitWidth() << " px";
        EXPECT_GE(sceneRect(title).left(), sceneRect(picture).right()) << v.title;
        // Takes the view out of the shared window before the next one is put in.
        views.clear();
    }
}

TEST_P(ViewHeader, TheLogoShowsTheEditionsPictureAtItsOwnSize)
{
    // A view of a plain engine: the view gives the engine what its logo needs, both for the
    // logo chosen when it is made and for the one of an edition set afterwards.
    for (const QString &source :
         {QStringLiteral("import Tavix\nBaseView {}"), QStringLiteral("qrc:/Tavix/ui/setting/RegisterSetting.qml")}) {
        BaseViewCB *view = show(source);
        ASSERT_TRUE(view) << source.toStdString();
        QQuickItem *picture = logo(view);
        ASSERT_TRUE(picture) << source.toStdString();
        // Dropping the three letters "qrc" leaves the ":/" path that QImage reads. The file's own
        // size is then the yardstick for what the Image element loaded.
        const QImage file(view->headerLogo().mid(int(std::strlen("qrc"))));
        ASSERT_FALSE(file.isNull()) << view->headerLogo().toStdString();
        EXPECT_EQ(picture->property("status").toInt(), 1) << "Image.Ready";
        // Equal sizes mean the picture was decoded without scaling, at either density.
        EXPECT_EQ(picture->property("sourceSize").toSize(), file.size());
        views.clear();
    }
}

// A view without the menu must not contain the button even in hidden form, so its tree is walked
// by hand: find() passes over hidden items and would miss it.
TEST_P(ViewHeader, OnlyAViewWithTheMainMenuHasItsToggleAtTheBarsRightEndBesideTheTitle)
{
    const auto toggle = [](QQuickItem *view) {
        return find(view, [](QQuickItem *item) { return item->inherits("QQuickToolButton"); });
    };
    BaseViewCB *plain = show(QStringLiteral("import Tavix\nBaseView { title: \"Option Calculator\" }"));
    ASSERT_TRUE(plain);
    // Not made at all, hidden or shown.
    QList<QQuickItem *> pending{plain};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        EXPECT_FALSE(item->inherits("QQuickToolButton"));
        pending.append(item->childItems());
    }
    views.clear();

    BaseViewCB *view = show(QStringLiteral("import Tavix\nBaseView { title: \"Option Calculator\"; menuBarVisible: true }"));
    ASSERT_TRUE(view);
    QQuickItem *menu = toggle(view);
    ASSERT_TRUE(menu);
    QQuickItem *title = textItem(view, QStringLiteral("Option Calculator"));
    ASSERT_TRUE(title);
    const double scale = GetParam() / 160.0;
    // The button's right edge has to lie in the last 20 dp of the bar. At 320 dpi that is above
    // 680 and at most 720 pixels.
    EXPECT_GT(sceneRect(menu).right(), 340 * scale) << "at the bar's right end";
    EXPECT_LE(sceneRect(menu).right(), 360 * scale);
    EXPECT_LE(sceneRect(title).right(), sceneRect(menu).left());
}

TEST_P(ViewHeader, TheRegistrationsBackButtonLiesClearOfTheLogo)
{
    // A broker registered before: the screen offers Back to the login screen.
    LocalStore setting(Constants::BROKER_SETTING_RMS);
    // Stored and committed before the view is made, so that the setting is there when the screen
    // first looks for it.
    setting.setText(QStringLiteral("sBrokerCode"), QStringLiteral("1"));
    ASSERT_TRUE(setting.commit());
    BaseViewCB *view = show(QStringLiteral("qrc:/Tavix/ui/setting/RegisterSetting.qml"));
    ASSERT_TRUE(view);
    QQuickItem *back = named(view, "btnBack");
    QQuickItem *picture = logo(view);
    ASSERT_TRUE(back && picture);
    EXPECT_FALSE(sceneRect(back).intersects(sceneRect(picture)))
        << "Back from " << sceneRect(back).left() << ", the logo up to " << sceneRect(picture).right();
    // The Close button is optional here: the checks on it run when the screen shows one. Back must
    // then stand to its left without overlap.
    if (QQuickItem *close = named(view, "btnClose")) {
        EXPECT_FALSE(sceneRect(back).intersects(sceneRect(close)));
        EXPECT_LT(sceneRect(back).left(), sceneRect(close).left()) << "Back, then Close";
    }
}

TEST_P(ViewHeader, TheChartsBackControlLeavesTheInstrumentTitleUncovered)
{
    auto *watch = qobject_cast<MarketWatchCB *>(show(QStringLiteral("qrc:/Tavix/ui/watchlist/MarketWatch.qml")));
    ASSERT_TRUE(watch);
    // The event below carries the address of this stack object, so the row must exist as long as
    // the charts use it. The handler at the end of the test leaves the charts while it does.
    MWRObject row;
    row.setOScrip(Scrip::createScrip(QStringLiteral("1=1$7=22$31=ACC$32=EQ"), QStringLiteral("$")));
    CustomEvent chart(CustomEvent::CHARTS);
    chart.oSource = Constants::C_S_CHARTS_SCRIP_AREACHART;
    chart.oData = QVariant::fromValue<QObject *>(&row);
    watch->btnCharts_clickHandler(chart);
    // The names looked up below belong to the charts state, and named() finds visible items only,
    // so the state has to be reached first.
    ASSERT_EQ(watch->viewState(), MarketWatchCB::StateCharts);
    QTest::qWait(20);
    QQuickItem *title = named(watch, "lblScrip");
    QQuickItem *back = named(watch, "btnChartsBack");
    ASSERT_TRUE(title && back);
    EXPECT_FALSE(sceneRect(back).intersects(sceneRect(title)))
        << "back " << sceneRect(back).right() << " title from " << sceneRect(title).left();
    watch->btnChartsBack_clickHandler();
}

// Runs each TEST_P above once per value. GetParam() is the density in dpi.
INSTANTIATE_TEST_SUITE_P(Densities, ViewHeader, ::testing::Values(160, 320));

} // namespace
