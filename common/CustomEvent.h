#pragma once

#include <QString>

#include "common/EventBase.h"

// The UI event by which screens, list rows and popups tell their hosts what the user did.
// Raised with EventTarget::dispatchEvent; it bubbles to the host unless it is a network event.
class CustomEvent : public EventBase
{
public:
    // Takes the flags of the code: the network events "32" and "33" do not bubble and are
    // cancelable, every other code bubbles and is not cancelable.
    explicit CustomEvent(const QString &type);
    CustomEvent(const QString &type, bool bubbles, bool cancelable = false);

    static bool bubblesByDefault(const QString &type);
    static bool cancelableByDefault(const QString &type);

    // Type codes. There is no "11"; "23" has two names.
    static inline const QString PROFILE_DELETE = QStringLiteral("1");
    static inline const QString PROFILE_BUSY_START = QStringLiteral("2");
    static inline const QString PROFILE_BUSY_STOP = QStringLiteral("3");
    static inline const QString SCRIP_DELETE = QStringLiteral("4");
    static inline const QString SCRIP_ADD = QStringLiteral("5");
    static inline const QString SCRIP_SELECT = QStringLiteral("6");
    static inline const QString NEW_PROFILE_FAIL = QStringLiteral("7");
    static inline const QString UPDATE_PROFILE = QStringLiteral("8");
    static inline const QString BEST_FIVE_START = QStringLiteral("9");
    static inline const QString BEST_FIVE_STOP = QStringLiteral("10");
    static inline const QString NEW_ORDER = QStringLiteral("12");
    static inline const QString MODIFY_ORDER = QStringLiteral("13");
    static inline const QString CANCEL_ORDER = QStringLiteral("14");
    static inline const QString ORDERBOOK_REFRESH = QStringLiteral("15");
    static inline const QString TRADEBOOK_REFRESH = QStringLiteral("16");
    static inline const QString MARKETWATCH_UPDATE = QStringLiteral("17");
    static inline const QString SECONDLEVELAUTH_LOGIN = QStringLiteral("18");
    static inline const QString SECONDLEVELAUTH_CHANGE_PWD = QStringLiteral("19");
    static inline const QString SECONDLEVELAUTH_ORDREQ = QStringLiteral("20");
    static inline const QString SECONDLEVELAUTH_CANCEL_ORDREQ = QStringLiteral("21");
    static inline const QString ORDER_SUBMIT = QStringLiteral("22");
    static inline const QString REFRESH = QStringLiteral("23");
    static inline const QString ORDER_BOOK_REFRESH = QStringLiteral("23");
    static inline const QString MODIFY_ORDER_NAVIGATION_HANDLER = QStringLiteral("24");
    static inline const QString CHARTS = QStringLiteral("25");
    static inline const QString CHANGE_SCRIP_ORDERENTRY = QStringLiteral("26");
    static inline const QString DELETE_SCRIP_MW = QStringLiteral("27");
    static inline const QString MW_DATAMANAGER_SUBSCRIBE = QStringLiteral("28");
    static inline const QString MW_DATAMANAGER_UNSUBSCRIBE = QStringLiteral("29");
    static inline const QString NEW_PROFILE = QStringLiteral("30");
    static inline const QString SET_DEFAULT_PROFILE = QStringLiteral("31");
    static inline const QString NETWORK_AVAILABLE = QStringLiteral("32");
    static inline const QString NETWORK_NOT_AVAILABLE = QStringLiteral("33");
    static inline const QString FOCUS_CHANGE = QStringLiteral("34");
};
