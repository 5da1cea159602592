// Screenshot scenes of the user settings, the exchange master and the security and contract
// information, with values as the login reply and the broker give them.
#include "SceneRegistry.h"

#include <cstdio>

#include "bl/trading/Scrip.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "ui/account/UserSettingsGCB.h"
#include "ui/instruments/SecurityNContractInfoGCB.h"
#include "ui/reports/ExchangeMasterGCB.h"

using C = Constants;

namespace {

// Returns the first pane of the type at any depth, or null after a message on stderr. Each caller
// checks the result before it fills the pane.
template <typename Pane>
Pane *paneOf(QQuickItem *root)
{
    Pane *pane = root->findChild<Pane *>();
    if (!pane)
        std::fprintf(stderr, "scene: no %s\n", Pane::staticMetaObject.className());
    return pane;
}

void showUserSettings(QQuickItem *root)
{
    auto *pane = paneOf<UserSettingsGCB>(root);
    if (!pane)
        return;
    // Both settings are static members shared by the whole program, so their values are copied
    // here and put back below. Without that, scenes run later would start from this scene's
    // values.
    const QString sEquity = C::C_S_DEFAULT_EQUITY_PRODUCT_TYPE;
    const bool bShowPTN = C::bShowChangePTN;
    C::C_S_DEFAULT_EQUITY_PRODUCT_TYPE = QStringLiteral("DELIVERY");
    C::bShowChangePTN = true;
    // Each list entry holds several product names parted by "$". The two statics must be set
    // before this call, as they are put back right after it.
    pane->fillControls(QStringList{QStringLiteral("MARGIN$DELIVERY$MTF"), QStringLiteral("NRML$MIS")}, true, true);
    C::C_S_DEFAULT_EQUITY_PRODUCT_TYPE = sEquity;
    C::bShowChangePTN = bShowPTN;
}

void showExchangeMaster(QQuickItem *root)
{
    // Records are parted by "#". Each starts with an id and "$", and its comma-separated fields
    // begin with the same id again, so both places change together.
    if (auto *pane = paneOf<ExchangeMasterGCB>(root))
        pane->showBrokerage(QStringLiteral("1$1,NSE Capital Market,0.05,0,20,NSE#2$2,NSE Futures and Options,0.03,0,20,NSE#"
                                           "3$3,BSE Capital Market,0.05,0,20,BSE#5$5,MCX Commodity Futures,0.02,10,25,MCX#"
                                           "32$32,Abu Dhabi Securities Exchange,0.15,0,30,ADX"));
}

// A reply field: the server's caption, "$", the value.
QString contractReply()
{
    // The position in this list is the field's number in the reply: 31 values become fields 0 to
    // 30. Inserting or removing one shifts all that follow.
    const QStringList values = {"GOLD",
                                "GOLD",
                                "Rs / 10 Gms",
                                "1",
                                "1.00",
                                "06-Oct-2013",
                                "05-Apr-2014",
                                "05-Apr-2014",
                                "05-Apr-2014",
                                "1",
                                "5.00",
                                "NA",
                                "01-Apr-2014",
                                "05-Apr-2014",
                                "28-Mar-2014",
                                "03-Apr-2014",
                                "4.00",
                                "8.00",
                                "5.00",
                                "2.50",
                                "0.00",
                                "10.00",
                                "1 KG",
                                "Ahmedabad",
                                "100 Qtl",
                                "0",
                                "0",
                                "0",
                                "0",
                                "0",
                                "0"};
    QStringList fields;
    // The index is filled into the caption before the value is appended, so a "%" in a value could
    // not be taken for a placeholder. For i = 2 the field is "F2$Rs / 10 Gms".
    for (int i = 0; i < values.size(); ++i)
        fields.append(QStringLiteral("F%1$").arg(i) + values[i]);
    // Joining puts "|" between the fields only, with none after the last, so no empty field is
    // added at the end.
    return fields.join(QLatin1Char('|'));
}

void showContractInfo(QQuickItem *root)
{
    auto *pane = paneOf<SecurityNContractInfoGCB>(root);
    if (!pane)
        return;
    // The contract is held by this local until the function returns. The event below carries only
    // a plain pointer to it, which is valid through both pane calls. Its expiry, 05APR2014, agrees
    // with the dates in the reply.
    auto gold = Scrip::createScripFromDetails(C::C_V_MCX_DERIVATIVES, 222, QStringLiteral("GOLD"), QString(),
                                              QStringLiteral("05APR2014"), QString(), QString(), QStringLiteral("FUTCOM"));
    CustomEvent chosen(CustomEvent::SCRIP_ADD);
    // The activity names the screen that the choice is meant for, and the scrip travels as a
    // QObject pointer inside the variant map.
    chosen.oData = QVariantMap{{QStringLiteral("Activity"), C::ScripLookup_Activity_SecurityNContractInfo},
                               {QStringLiteral("Scrip"), QVariant::fromValue<QObject *>(gold.get())}};
    // The order follows real use: a contract is chosen first, then the reply about it arrives.
    pane->onAddScrip(chosen);
    pane->successCallBack(contractReply());
}

} // namespace

TAVIX_SCENES(table)
{
    // Each entry gives a scene name, its layout and the function that fills it; the function gets
    // the root of the loaded layout.
    addInEveryLook(table, {
                              {"usersettings", "ui/account/scenes/UserSettingsGScene.qml", &showUserSettings},
                              {"exchangemaster", "ui/reports/scenes/ExchangeMasterGScene.qml", &showExchangeMaster},
                              {"contractinfo", "ui/instruments/scenes/SecurityNContractInfoGScene.qml", &showContractInfo},
                          });
}
