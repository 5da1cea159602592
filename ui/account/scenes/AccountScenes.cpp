// Screenshot scenes of the account reports with answers as the broker gives them: the funds view
// with its lines, the purchase power figures (a gain and a loss), the holdings of two exchanges.
#include "SceneRegistry.h"

#include <cstdio>

#include "ui/account/FundsViewGCB.h"
#include "ui/account/HoldingsGCB.h"
#include "ui/account/PurcahsePowerGCB.h"

namespace {

// Searches all levels below the root but not the root itself. When no such pane exists it prints
// the wanted class name and returns null, so each caller tests the result and leaves the scene
// unfilled instead of crashing.
template <typename Pane>
Pane *paneOf(QQuickItem *root)
{
    Pane *pane = root->findChild<Pane *>();
    if (!pane)
        std::fprintf(stderr, "scene: no %s\n", Pane::staticMetaObject.className());
    return pane;
}

void showFunds(QQuickItem *root)
{
    if (auto *pane = paneOf<FundsViewGCB>(root)) {
        // The answers go straight into the pane's success handlers, so no request has to be sent.
        // Both texts end each entry with "|" and put "$" between its two parts.
        pane->successPeriodicitiesCallBack(QStringLiteral("Daily$1|Weekly$2|Monthly$3|"));
        pane->successFundsViewCallBack(QStringLiteral(
            "Opening Balance$125000.00|Payin$25000.00|Payout$0.00|Margin Utilised$48250.75|"
            "Realised Profit / Loss$-1250.40|Unrealised Profit / Loss$3100.00|Available Margin for Trading$100499.25|"));
    }
}

void showPurchasePower(QQuickItem *root)
{
    // Eleven figures divided by "|", some with thousands commas, so the text also covers grouped
    // numbers such as 50,000 + 150 = 50,150.
    if (auto *pane = paneOf<PurcahsePowerGCB>(root))
        pane->successPurchasePowerCallBack(QStringLiteral("50,000|150|50,150|3|0|1,250.50|12,000|8,500|-0.01|0|0"));
}

void showHoldings(QQuickItem *root)
{
    // Two full records of 21 fields and a last one that stops after its name. The figures agree
    // with each other: 100 at 250.10 is 25010, which less 24500 gives the gain of 510; 10 at
    // 3550.00 is 35500, which less 36000 gives the loss of -500.
    if (auto *pane = paneOf<HoldingsGCB>(root))
        pane->successCallBack(
            QStringLiteral("1|2885|NSE|RELIANCE|24500|100|245.00|0|0|0|0|0|0|100|0|100|250.10|25010|24500|25010|510$"
                           "3|532540|BSE|TCS|36000|10|3600.00|0|0|0|0|0|0|10|0|10|3550.00|35500|36000|35500|-500$"
                           "1|1594|NSE|INFOSYS|"));
}

} // namespace

TAVIX_SCENES(table)
{
    addInEveryLook(table, {
                              {"fundsview", "ui/account/scenes/FundsViewScene.qml", &showFunds},
                              {"purchasepower", "ui/account/scenes/PurchasePowerScene.qml", &showPurchasePower},
                              {"holdings", "ui/account/scenes/HoldingsScene.qml", &showHoldings},
                          });
}
