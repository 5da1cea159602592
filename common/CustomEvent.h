#pragma once

#include <QString>

#include "common/EventBase.h"

// The UI event by which screens, list rows and popups tell their hosts what the user did.
// Raised with EventTarget::dispatchEvent; it bubbles to the host unless it is a network event.
// Its text and list members are defined in CustomEvent.cpp (see common/InitFirst.h).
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
    static const QString PROFILE_DELETE;
    static const QString PROFILE_BUSY_START;
    static const QString PROFILE_BUSY_STOP;
    static const QString SCRIP_DELETE;
    static const QString SCRIP_ADD;
    static const QString SCRIP_SELECT;
    static const QString NEW_PROFILE_FAIL;
    static const QString UPDATE_PROFILE;
    static const QString BEST_FIVE_START;
    static const QString BEST_FIVE_STOP;
    static const QString NEW_ORDER;
    static const QString MODIFY_ORDER;
    static const QString CANCEL_ORDER;
    static const QString ORDERBOOK_REFRESH;
    static const QString TRADEBOOK_REFRESH;
    static const QString MARKETWATCH_UPDATE;
    static const QString SECONDLEVELAUTH_LOGIN;
    static const QString SECONDLEVELAUTH_CHANGE_PWD;
    static const QString SECONDLEVELAUTH_ORDREQ;
    static const QString SECONDLEVELAUTH_CANCEL_ORDREQ;
    static const QString ORDER_SUBMIT;
    static const QString REFRESH;
    static const QString ORDER_BOOK_REFRESH;
    static const QString MODIFY_ORDER_NAVIGATION_HANDLER;
    static const QString CHARTS;
    static const QString CHANGE_SCRIP_ORDERENTRY;
    static const QString DELETE_SCRIP_MW;
    static const QString MW_DATAMANAGER_SUBSCRIBE;
    static const QString MW_DATAMANAGER_UNSUBSCRIBE;
    static const QString NEW_PROFILE;
    static const QString SET_DEFAULT_PROFILE;
    static const QString NETWORK_AVAILABLE;
    static const QString NETWORK_NOT_AVAILABLE;
    static const QString FOCUS_CHANGE;
};
