/*
 * Passes currency futures, index futures and index options without a test, and checks commodity
 * futures by gathering findings in the member sbErrMsg.
 */
#include "bl/trading/GBOT.h"

#include "bl/trading/ExchangeChecks.h"
#include "common/Constants.h"

namespace {

using C = Constants;

} // namespace

QString GBOT::isValidFUTCUROrder(IOrder &)
{
    return ExchangeChecks::passed();
}

QString GBOT::isValidFUTIDXOrder(IOrder &)
{
    return ExchangeChecks::passed();
}

QString GBOT::isValidOPTIDXOrder(IOrder &)
{
    return ExchangeChecks::passed();
}

QString GBOT::isValidFUTCOMOrder(IOrder &aOrder)
{
    // The returned int is dropped because the answer is read from sbErrMsg, so this call has to
    // come first.
    isValidGulfCommodityOrder(aOrder);
    return ExchangeChecks::answer(sbErrMsg);
}

int GBOT::isValidGulfCommodityOrder(IOrder &aOrder)
{
    return ExchangeChecks::run(sbErrMsg, [&] {
        ExchangeChecks::disclosedShareTests(aOrder, C::OE48, 0, QString(), sbErrMsg);
        ExchangeChecks::locatorPriceTests(aOrder, C::C_S_GBOT_EXCHANGE_TEXT, sbErrMsg);
    });
}
