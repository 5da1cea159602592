/*
 * Gives tests two ways into an exchange's order checks. The probe template derives from a real
 * exchange and republishes its protected hooks, so a test calls the exchange's own code directly.
 * The scripted exchange does the reverse: its overrides ignore the order and pass a hook name to
 * one shared method, which counts the call, remembers the name and returns the answer given at
 * construction. A test can thus see which hook the common code chose and what it did with the
 * reply.
 */
#pragma once

#include "bl/trading/Exchange.h"

// Opens an exchange's hooks to the tests; each answers what the exchange itself answers.
template <typename E>
struct HookProbe : E
{
    using E::isValidEquityOrder;
    using E::isValidFUTCOMOrder;
    using E::isValidFUTCUROrder;
    using E::isValidFUTIDXOrder;
    using E::isValidFUTSTKOrder;
    using E::isValidOPTCOMOrder;
    using E::isValidOPTIDXOrder;
    using E::isValidOPTSTKOrder;
    using E::isValidScrip;
    using E::isValidSPTCOMOrder;
    using E::saveOrder;
};

// An exchange whose every hook gives one scripted answer, to test the common part alone.
class ScriptedExchange : public Exchange
{
public:
    // Within the parentheses the name means the parameter, which hides the member of the same
    // name.
    explicit ScriptedExchange(QString sAnswer) : sAnswer(std::move(sAnswer)) {}
    int iCalls = 0;
    QString sLastHook;

protected:
    // Counts before replying, so iCalls still at 0 means no overridden hook was asked.
    QString answer(const char *hook)
    {
        ++iCalls;
        sLastHook = QString::fromLatin1(hook);
        return sAnswer;
    }
    QString isValidEquityOrder(IOrder &) override { return answer("Equity"); }
    QString isValidFUTIDXOrder(IOrder &) override { return answer("FUTIDX"); }
    QString isValidFUTSTKOrder(IOrder &) override { return answer("FUTSTK"); }
    QString isValidOPTIDXOrder(IOrder &) override { return answer("OPTIDX"); }
    QString isValidOPTSTKOrder(IOrder &) override { return answer("OPTSTK"); }
    QString isValidFUTCOMOrder(IOrder &) override { return answer("FUTCOM"); }
    QString isValidSPTCOMOrder(IOrder &) override { return answer("SPTCOM"); }
    QString isValidAUCTIONBUYINOrder(IOrder &) override { return answer("AUCBI"); }
    QString isValidAUCTIONSELLOUTOrder(IOrder &) override { return answer("AUCSO"); }
    QString isValidAUCTIONTRADINGBUYINOrder(IOrder &) override { return answer("AUCTBI"); }
    QString isValidAUCTIONTRADINGSELLOUTOrder(IOrder &) override { return answer("AUCTSO"); }
    QString isValidFUTCUROrder(IOrder &) override { return answer("FUTCUR"); }
    QString isValidOPTCOMOrder(IOrder &) override { return answer("OPTCOM"); }

private:
    QString sAnswer;
};
