/*
 * Logs a user on with a chosen brokerage text, opens the exchange master screen and checks which
 * rows it makes of that text. logOn plants the text in the login reply, lets the User process it
 * and hands the user to app.user. The screen fills its rows and its no-data flag in
 * creationCompleteHandler, so the user has to be in place before that call.
 */
#include <gtest/gtest.h>

#include "support/CheckedModel.h"
#include "support/ScreenFixture.h"
#include "ui/reports/ExchangeMasterGCB.h"

namespace {

using C = Constants;

// The exchange master of a user whose login reply carries the given brokerage text.
class ExchangeMaster : public standin::ScreenTest
{
protected:
    // Runs before the base fixture is destroyed, so app.user lets go of the user while the
    // inherited members still exist.
    ~ExchangeMaster() override { app.user.reset(); }
    void logOn(const QString &sBrokerage)
    {
        standin::LoginReplyFixture reply;
        reply.settings[26] = sBrokerage;
        // The result of new is not kept here: the next lines reach the user through link.oUser,
        // and release() passes ownership on, which leaves app.user as the one owner.
        new User(QStringLiteral("U1"), QStringLiteral("secret"), QString(), QStringLiteral("G1"), QString(),
                 C::C_V_MODE_STREAMING, C::C_S_LOGIN_HALVO_MOBILE_STREAMING, true, link);
        link.oUser->processLoginResponse(reply.text());
        app.user = std::shared_ptr<User>(link.oUser.release());
    }
};

TEST_F(ExchangeMaster, ListsTheBrokerageRecordsInTableOrderOnEveryOpening)
{
    // Records end at # and the row is the part after the first $. So "x" and "tail" are ignored,
    // and "bad,record" gives no row because it has two fields instead of six.
    logOn(QStringLiteral("x$32,ADX,0.5,0,10,ADX#$31,DFM,0.25,5,10,DFM$tail#$bad,record"));
    ExchangeMasterGCB screen;
    CheckedModel checked(*screen.rows());
    // The same screen is opened twice: rows appended instead of replaced would make four on the
    // second pass.
    for (int opening = 0; opening < 2; ++opening) {
        screen.creationCompleteHandler();
        EXPECT_FALSE(screen.noData());
        EXPECT_EQ(screen.rows()->rows(), (std::vector<QStringList>{{"32", "ADX", "0.5", "0", "10", "ADX"},
                                                                   {"31", "DFM", "0.25", "5", "10", "DFM"}}))
            << "opening " << opening;
    }
}

TEST_F(ExchangeMaster, NoRecordShowsTheNoDataLabel)
{
    struct Case
    {
        bool bUser;
        const char *brokerage;
    };
    // No user, a reply without a brokerage record, a text of one character.
    const Case cases[] = {{false, ""}, {true, "BRK-RATES"}, {true, "#"}};
    for (const Case &row : cases) {
        // Without this the user of the previous case would still be there.
        app.user.reset();
        if (row.bUser)
            logOn(QString::fromUtf8(row.brokerage));
        ExchangeMasterGCB screen;
        screen.creationCompleteHandler();
        EXPECT_TRUE(screen.noData()) << row.brokerage;
        EXPECT_EQ(screen.rows()->count(), 0) << row.brokerage;
    }
}

} // namespace
