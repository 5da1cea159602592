#include "common/CustomEvent.h"

#include "common/InitFirst.h"

const QString CustomEvent::PROFILE_DELETE TAVIX_INIT_FIRST = QStringLiteral("1");
const QString CustomEvent::PROFILE_BUSY_START TAVIX_INIT_FIRST = QStringLiteral("2");
const QString CustomEvent::PROFILE_BUSY_STOP TAVIX_INIT_FIRST = QStringLiteral("3");
const QString CustomEvent::SCRIP_DELETE TAVIX_INIT_FIRST = QStringLiteral("4");
const QString CustomEvent::SCRIP_ADD TAVIX_INIT_FIRST = QStringLiteral("5");
const QString CustomEvent::SCRIP_SELECT TAVIX_INIT_FIRST = QStringLiteral("6");
const QString CustomEvent::NEW_PROFILE_FAIL TAVIX_INIT_FIRST = QStringLiteral("7");
const QString CustomEvent::UPDATE_PROFILE TAVIX_INIT_FIRST = QStringLiteral("8");
const QString CustomEvent::BEST_FIVE_START TAVIX_INIT_FIRST = QStringLiteral("9");
const QString CustomEvent::BEST_FIVE_STOP TAVIX_INIT_FIRST = QStringLiteral("10");
const QString CustomEvent::NEW_ORDER TAVIX_INIT_FIRST = QStringLiteral("12");
const QString CustomEvent::MODIFY_ORDER TAVIX_INIT_FIRST = QStringLiteral("13");
const QString CustomEvent::CANCEL_ORDER TAVIX_INIT_FIRST = QStringLiteral("14");
const QString CustomEvent::ORDERBOOK_REFRESH TAVIX_INIT_FIRST = QStringLiteral("15");
const QString CustomEvent::TRADEBOOK_REFRESH TAVIX_INIT_FIRST = QStringLiteral("16");
const QString CustomEvent::MARKETWATCH_UPDATE TAVIX_INIT_FIRST = QStringLiteral("17");
const QString CustomEvent::SECONDLEVELAUTH_LOGIN TAVIX_INIT_FIRST = QStringLiteral("18");
const QString CustomEvent::SECONDLEVELAUTH_CHANGE_PWD TAVIX_INIT_FIRST = QStringLiteral("19");
const QString CustomEvent::SECONDLEVELAUTH_ORDREQ TAVIX_INIT_FIRST = QStringLiteral("20");
const QString CustomEvent::SECONDLEVELAUTH_CANCEL_ORDREQ TAVIX_INIT_FIRST = QStringLiteral("21");
const QString CustomEvent::ORDER_SUBMIT TAVIX_INIT_FIRST = QStringLiteral("22");
const QString CustomEvent::REFRESH TAVIX_INIT_FIRST = QStringLiteral("23");
const QString CustomEvent::ORDER_BOOK_REFRESH TAVIX_INIT_FIRST = QStringLiteral("23");
const QString CustomEvent::MODIFY_ORDER_NAVIGATION_HANDLER TAVIX_INIT_FIRST = QStringLiteral("24");
const QString CustomEvent::CHARTS TAVIX_INIT_FIRST = QStringLiteral("25");
const QString CustomEvent::CHANGE_SCRIP_ORDERENTRY TAVIX_INIT_FIRST = QStringLiteral("26");
const QString CustomEvent::DELETE_SCRIP_MW TAVIX_INIT_FIRST = QStringLiteral("27");
const QString CustomEvent::MW_DATAMANAGER_SUBSCRIBE TAVIX_INIT_FIRST = QStringLiteral("28");
const QString CustomEvent::MW_DATAMANAGER_UNSUBSCRIBE TAVIX_INIT_FIRST = QStringLiteral("29");
const QString CustomEvent::NEW_PROFILE TAVIX_INIT_FIRST = QStringLiteral("30");
const QString CustomEvent::SET_DEFAULT_PROFILE TAVIX_INIT_FIRST = QStringLiteral("31");
const QString CustomEvent::NETWORK_AVAILABLE TAVIX_INIT_FIRST = QStringLiteral("32");
const QString CustomEvent::NETWORK_NOT_AVAILABLE TAVIX_INIT_FIRST = QStringLiteral("33");
const QString CustomEvent::FOCUS_CHANGE TAVIX_INIT_FIRST = QStringLiteral("34");

CustomEvent::CustomEvent(const QString &type) : EventBase(type, bubblesByDefault(type), cancelableByDefault(type)) {}

CustomEvent::CustomEvent(const QString &type, bool bubbles, bool cancelable) : EventBase(type, bubbles, cancelable) {}

// The network events go to the application object alone, and a screen may stop them there.
static bool isNetworkEvent(const QString &type)
{
    return type == CustomEvent::NETWORK_AVAILABLE || type == CustomEvent::NETWORK_NOT_AVAILABLE;
}

bool CustomEvent::bubblesByDefault(const QString &type)
{
    return !isNetworkEvent(type);
}

bool CustomEvent::cancelableByDefault(const QString &type)
{
    return isNetworkEvent(type);
}
