#include <QObject>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

#include "common/CustomEventBL.h"
#include "common/EventTarget.h"
#include "common/CustomEvent.h"

namespace {

struct NamedCode
{
    const char *name;
    const QString &constant;
    const char *code;
};

// Every name with the exact text it must carry.
const NamedCode kCodes[] = {
    {"PROFILE_DELETE", CustomEvent::PROFILE_DELETE, "1"},
    {"PROFILE_BUSY_START", CustomEvent::PROFILE_BUSY_START, "2"},
    {"PROFILE_BUSY_STOP", CustomEvent::PROFILE_BUSY_STOP, "3"},
    {"SCRIP_DELETE", CustomEvent::SCRIP_DELETE, "4"},
    {"SCRIP_ADD", CustomEvent::SCRIP_ADD, "5"},
    {"SCRIP_SELECT", CustomEvent::SCRIP_SELECT, "6"},
    {"NEW_PROFILE_FAIL", CustomEvent::NEW_PROFILE_FAIL, "7"},
    {"UPDATE_PROFILE", CustomEvent::UPDATE_PROFILE, "8"},
    {"BEST_FIVE_START", CustomEvent::BEST_FIVE_START, "9"},
    {"BEST_FIVE_STOP", CustomEvent::BEST_FIVE_STOP, "10"},
    {"NEW_ORDER", CustomEvent::NEW_ORDER, "12"},
    {"MODIFY_ORDER", CustomEvent::MODIFY_ORDER, "13"},
    {"CANCEL_ORDER", CustomEvent::CANCEL_ORDER, "14"},
    {"ORDERBOOK_REFRESH", CustomEvent::ORDERBOOK_REFRESH, "15"},
    {"TRADEBOOK_REFRESH", CustomEvent::TRADEBOOK_REFRESH, "16"},
    {"MARKETWATCH_UPDATE", CustomEvent::MARKETWATCH_UPDATE, "17"},
    {"SECONDLEVELAUTH_LOGIN", CustomEvent::SECONDLEVELAUTH_LOGIN, "18"},
    {"SECONDLEVELAUTH_CHANGE_PWD", CustomEvent::SECONDLEVELAUTH_CHANGE_PWD, "19"},
    {"SECONDLEVELAUTH_ORDREQ", CustomEvent::SECONDLEVELAUTH_ORDREQ, "20"},
    {"SECONDLEVELAUTH_CANCEL_ORDREQ", CustomEvent::SECONDLEVELAUTH_CANCEL_ORDREQ, "21"},
    {"ORDER_SUBMIT", CustomEvent::ORDER_SUBMIT, "22"},
    {"REFRESH", CustomEvent::REFRESH, "23"},
    {"ORDER_BOOK_REFRESH", CustomEvent::ORDER_BOOK_REFRESH, "23"},
    {"MODIFY_ORDER_NAVIGATION_HANDLER", CustomEvent::MODIFY_ORDER_NAVIGATION_HANDLER, "24"},
    {"CHARTS", CustomEvent::CHARTS, "25"},
    {"CHANGE_SCRIP_ORDERENTRY", CustomEvent::CHANGE_SCRIP_ORDERENTRY, "26"},
    {"DELETE_SCRIP_MW", CustomEvent::DELETE_SCRIP_MW, "27"},
    {"MW_DATAMANAGER_SUBSCRIBE", CustomEvent::MW_DATAMANAGER_SUBSCRIBE, "28"},
    {"MW_DATAMANAGER_UNSUBSCRIBE", CustomEvent::MW_DATAMANAGER_UNSUBSCRIBE, "29"},
    {"NEW_PROFILE", CustomEvent::NEW_PROFILE, "30"},
    {"SET_DEFAULT_PROFILE", CustomEvent::SET_DEFAULT_PROFILE, "31"},
    {"NETWORK_AVAILABLE", CustomEvent::NETWORK_AVAILABLE, "32"},
    {"NETWORK_NOT_AVAILABLE", CustomEvent::NETWORK_NOT_AVAILABLE, "33"},
    {"FOCUS_CHANGE", CustomEvent::FOCUS_CHANGE, "34"},
};

} // namespace

TEST(CustomEventCodes, EveryNameCarriesItsExactCodeAndElevenIsMissing)
{
    QSet<QString> codes;
    for (const NamedCode &entry : kCodes) {
        EXPECT_EQ(entry.constant, QString::fromLatin1(entry.code)) << entry.name;
        codes.insert(entry.constant);
    }
    QSet<QString> expected;
    for (int code = 1; code <= 34; ++code) {
        if (code != 11)
            expected.insert(QString::number(code));
    }
    EXPECT_EQ(codes, expected);
    EXPECT_FALSE(codes.contains(QStringLiteral("11")));
    EXPECT_EQ(CustomEventBL::MARKET_STATUS_CHANGE, QStringLiteral("BL1"));
}

TEST(CustomEventCodes, OnlyTheNetworkEventsStayPutAndAreCancelable)
{
    for (const NamedCode &entry : kCodes) {
        const bool network = entry.constant == QLatin1String("32") || entry.constant == QLatin1String("33");
        CustomEvent event(entry.constant);
        EXPECT_EQ(event.type(), entry.constant) << entry.name;
        EXPECT_EQ(event.bubbles(), !network) << entry.name;
        EXPECT_EQ(event.cancelable(), network) << entry.name;
    }
    // The raiser's own flags win.
    CustomEvent told(CustomEvent::NEW_ORDER, false, true);
    EXPECT_FALSE(told.bubbles());
    EXPECT_TRUE(told.cancelable());
    CustomEventBL status(CustomEventBL::MARKET_STATUS_CHANGE);
    EXPECT_TRUE(status.bubbles());
    EXPECT_FALSE(status.cancelable());
}

TEST(CustomEventCodes, BothNamesOfTwentyThreeReachTheSameListener)
{
    QObject target;
    QStringList heard;
    EventTarget::addEventListener(&target, CustomEvent::ORDER_BOOK_REFRESH, [&](CustomEvent &e) { heard.append(e.type()); });
    CustomEvent refresh(CustomEvent::REFRESH);
    EventTarget::dispatchEvent(&target, refresh);
    EXPECT_EQ(heard, QStringList({"23"}));
    EXPECT_TRUE(EventTarget::hasEventListener(&target, CustomEvent::REFRESH));
}

TEST(CustomEventPayload, SlotsStartEmptyAndCarryWhatTheRaiserPuts)
{
    QObject displayRoot;
    auto *row = new QObject(&displayRoot);
    auto *sellButton = new QObject(row);

    CustomEvent untouched(CustomEvent::PROFILE_BUSY_START);
    EXPECT_FALSE(untouched.oData.isValid());
    EXPECT_FALSE(untouched.oSource.isValid());
    EXPECT_FALSE(untouched.oAdditionalData.isValid());
    EXPECT_FALSE(untouched.oObject.isValid());

    QVariantMap heard;
    QObject *heardSource = nullptr;
    EventTarget::addEventListener(&displayRoot, CustomEvent::NEW_ORDER, [&](CustomEvent &e) {
        heard = e.oObject.toMap();
        heardSource = e.oSource.value<QObject *>();
        heard.insert("price", e.oAdditionalData);
        heard.insert("scrip", e.oData);
    });
    CustomEvent order(CustomEvent::NEW_ORDER);
    order.oData = QStringLiteral("scrip");
    order.oSource = QVariant::fromValue<QObject *>(sellButton);
    order.oAdditionalData = QStringLiteral("101.25");
    order.oObject = QVariantMap{{"RequestType", 4}, {"ProductType", "CNC"}};
    EventTarget::dispatchEvent(sellButton, order);

    EXPECT_EQ(heardSource, sellButton);
    EXPECT_EQ(heard.value("price").toString(), QStringLiteral("101.25"));
    EXPECT_EQ(heard.value("scrip").toString(), QStringLiteral("scrip"));
    EXPECT_EQ(heard.value("RequestType").toInt(), 4);
}

TEST(CustomEventPayload, TypedListenersIgnoreTheOtherEventClassUnderTheSameText)
{
    QObject displayRoot;
    int uiEvents = 0;
    int modelEvents = 0;
    int anyEvents = 0;
    EventTarget::addEventListener(&displayRoot, QStringLiteral("BL1"), [&](CustomEvent &) { ++uiEvents; });
    EventTarget::addEventListener(&displayRoot, QStringLiteral("BL1"), [&](CustomEventBL &) { ++modelEvents; });
    EventTarget::addEventListener(&displayRoot, QStringLiteral("BL1"), [&](EventBase &) { ++anyEvents; });

    CustomEventBL status(CustomEventBL::MARKET_STATUS_CHANGE);
    EventTarget::dispatchEvent(&displayRoot, status);
    EXPECT_EQ(uiEvents, 0);
    EXPECT_EQ(modelEvents, 1);
    EXPECT_EQ(anyEvents, 1);
}
