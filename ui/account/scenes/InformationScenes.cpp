// Screenshot scenes of the information screens, the message lists and the back-office pages, with
// answers as the broker gives them.
#include "SceneRegistry.h"

#include <cstdio>

#include "app/TavixCB.h"
#include "common/Constants.h"
#include "common/CustomEventBL.h"
#include "ui/account/BackOfficeScreens.h"
#include "ui/account/MembershipDetailsGCB.h"
#include "ui/reports/MarketStatusGCB.h"
#include "ui/reports/MessagesBrokerMsgGCB.h"
#include "ui/reports/MessagesExchangeMsgGCB.h"
#include "ui/reports/MessagesOrderMsgGCB.h"

using C = Constants;

namespace {

// Being in the unnamed namespace, this template is private to its source file, so scene files can
// each have one of the same name. The result is null when the scene's QML holds no pane of the
// type, and callers must check it.
template <typename Pane>
Pane *paneOf(QQuickItem *root)
{
    Pane *pane = root->findChild<Pane *>();
    if (!pane)
        std::fprintf(stderr, "scene: no %s\n", Pane::staticMetaObject.className());
    return pane;
}

void showMarketStatus(QQuickItem *root)
{
    // withApplication turns a function that takes the application into one that takes the scene's
    // root, and the result is called here at once. The inner function receives only the
    // application, so the root has to be captured.
    withApplication([root](TavixCB &app) {
        // The list is filled before the pane is told of the change, because the event made below
        // carries only its type and none of these rows.
        app.alMarketStatus = {{"NSE EQUITY", "Normal", "Open"},
                              {"NSE DERIVATIVES", "Extended Market", "Open"},
                              {"BSE EQUITY", "SPOS PreOpen", "Close"},
                              {"MCX FUTCOM", "Normal", "Pre-Open"},
                              {"NSECDS FUTCUR", "Normal", "Post Closing"}};
        if (auto *pane = paneOf<MarketStatusGCB>(root)) {
            // The event is a local object and is valid only while statusChange runs.
            CustomEventBL changed(CustomEventBL::MARKET_STATUS_CHANGE);
            pane->statusChange(changed);
        }
    })(root);
}

void showOrderMessages(QQuickItem *root)
{
    // The records differ in shape on purpose of coverage: the first and third have 13 fields,
    // while the second ends after its status and has 12. The equity record leaves the date field
    // empty, and the two futures records leave the field after the symbol empty instead.
    if (auto *pane = paneOf<MessagesOrderMsgGCB>(root))
        pane->successOrderCallBack(QStringLiteral(
            "1$EQUITIES$RELIANCE$EQ$2885$$0$XX$Order placed at 2450.00$1100000001$09:15:02$Pending$100|"
            "2$FUTIDX$NIFTY$$35001$27MAR2014$0$XX$Order modified$1100000002$09:20:45$Open|"
            "13$FUTCUR$USDINR$$1234$29JAN2014$0$XX$Order cancelled by user$1100000003$10:02:10$Cancelled$10000|"));
}

void showExchangeMessages(QQuickItem *root)
{
    if (auto *pane = paneOf<MessagesExchangeMsgGCB>(root)) {
        // The exchange list must have entries before one can be chosen: index 0 below refers to
        // the "NSE CASH" item appended here. The messages are delivered last, when the choice is
        // already made.
        pane->exchanges()->append(QStringLiteral("NSE CASH"), QStringLiteral("NSE CASH"));
        pane->exchanges()->append(QStringLiteral("NSE DERIVATIVES"), QStringLiteral("NSE DERIVATIVES"));
        pane->chooseExchange(0);
        // Each record has three fields: time, message and exchange. The first message holds "~"
        // between its parts, while the other two are plain sentences, so both forms appear in one
        // picture.
        pane->successExchangeMessagesCallBack(
            QStringLiteral("05-03-2014 09:00:01$Trading in XYZ halted~resumes at 10:00~see circular 123$NSE|"
                           "05-03-2014 09:30:00$Market open for normal session$NSE|"
                           "05-03-2014 11:12:40$Price band of ABC revised to 10%$NSE|"));
    }
}

void showBrokerMessages(QQuickItem *root)
{
    // Both records have six fields and differ in the last one, so the list is shown with a new
    // message as well as a read one.
    if (auto *pane = paneOf<MessagesBrokerMsgGCB>(root))
        pane->successBrokerMsgCallBack(
            QStringLiteral("Margin call$05-03-2014 10:00$Please top up your margin before 15:00.$Risk desk$Alert$New|"
                           "Holiday$04-03-2014 18:30$Markets remain closed on Friday.$Operations$Notice$Read|"));
}

void showLinks(QQuickItem *root)
{
    withApplication([root](TavixCB &app) {
        // This replaces the application's whole link list, and it has to happen before
        // creationComplete is called on the pane. The fourth caption is far longer than the
        // others, which shows how a long caption is laid out beside short ones.
        app.aLinks = {{QStringLiteral("NSE"), QStringLiteral("https://www.nseindia.com")},
                      {QStringLiteral("BSE"), QStringLiteral("https://www.bseindia.com")},
                      {QStringLiteral("SEBI"), QStringLiteral("https://www.sebi.gov.in")},
                      {QStringLiteral("Research reports and daily market commentary"), QStringLiteral("https://x.example")}};
        if (auto *pane = paneOf<LinksGCB>(root))
            pane->creationComplete();
    })(root);
}

void showMembership(QQuickItem *root)
{
    // Three fields to a record, with "|" ending each one. NSE comes twice with different segments,
    // so the exchange name alone does not identify a row.
    if (auto *pane = paneOf<MembershipDetailsGCB>(root))
        pane->SuccessCallBack(
            QStringLiteral("NSE$Capital Market$INB231234567|NSE$Futures & Options$INF231234567|"
                           "BSE$Capital Market$INB011234567|MCX$Commodity Derivatives$MCX/TCM/CORP/0123|"));
}

// Writes static members of Constants, which the whole process shares: the values stay set after
// the scene until something else overwrites them. It takes no root and touches no pane, unlike the
// show functions above. The three back-office scenes use the same set, so changing a caption here
// changes the data behind all of them.
void backOfficeSettings()
{
    C::C_S_TAVIX_PELMO_URL = QStringLiteral("https://bo.example.com");
    C::C_S_TRANSFER_FUND = QStringLiteral("Fund Transfer");
    C::C_S_PAYOUT = QStringLiteral("Payout Request");
    C::C_S_SSO3_ALLOWED = QStringLiteral("3");
    C::C_S_SSO3_TITLE = QStringLiteral("Bank Details");
    C::C_S_SSO3_LINK = QStringLiteral("bank");
    C::C_S_HOLDING_VIEW = QStringLiteral("Holding View");
    C::C_S_TRANSACTION_REPORT = QStringLiteral("Transaction Report");
    C::C_S_SSO1_ALLOWED = QStringLiteral("1");
    C::C_S_SSO1_TITLE = QStringLiteral("Ledger");
    C::C_S_SSO1_LINK = QStringLiteral("ledger");
    C::C_S_SSO2_ALLOWED = QStringLiteral("3");
    C::C_S_SSO2_TITLE = QStringLiteral("Contract Notes");
    C::C_S_SSO2_LINK = QStringLiteral("notes");
}

} // namespace

TAVIX_SCENES(table)
{
    // A row holds the scene's name and its QML file, then optionally a function that fills the
    // loaded root. The back-office rows pass nullptr in that place, because their function takes
    // no root and belongs in the fourth one. "about" needs neither.
    addInEveryLook(table, {
                              {"about", "ui/account/scenes/AboutGScene.qml"},
                              {"marketstatus", "ui/reports/scenes/MarketStatusGScene.qml", &showMarketStatus},
                              {"ordermessages", "ui/reports/scenes/MessagesOrderMsgGScene.qml", &showOrderMessages},
                              {"exchangemessages", "ui/reports/scenes/MessagesExchangeMsgGScene.qml", &showExchangeMessages},
                              {"brokermessages", "ui/reports/scenes/MessagesBrokerMsgGScene.qml", &showBrokerMessages},
                              {"links", "ui/account/scenes/LinksUIScene.qml", &showLinks},
                              {"fundsmanagement", "ui/account/scenes/PGUIScene.qml", nullptr, &backOfficeSettings},
                              {"dpgateway", "ui/account/scenes/DPGUIScene.qml", nullptr, &backOfficeSettings},
                              {"myaccounts", "ui/account/scenes/MyAccountsScene.qml", nullptr, &backOfficeSettings},
                              {"membership", "ui/account/scenes/MembershipDetailsGScene.qml", &showMembership},
                          });
}
