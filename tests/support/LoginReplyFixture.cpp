#include "support/LoginReplyFixture.h"

namespace standin {

QStringList LoginReplyFixture::streamingSettings()
{
    return {
        QStringLiteral("1|0|0|0|0|0|0|1|2|Cipher$login$now$"),      // R+1 second-factor status
        QStringLiteral("Y"),                                        // R+2 orders over the socket
        QStringLiteral("4"),                                        // R+3 vendor: cipher
        QStringLiteral("0"),                                        // R+4 administrator square-off
        QStringLiteral("1|8"),                                      // R+5 login-allowed segments
        QStringLiteral("MARGIN|DELIVERY"),                          // R+6 products
        QStringLiteral("1"),                                        // R+7 not used
        QStringLiteral("5000"),                                     // R+8 not used
        QStringLiteral("1"),                                        // R+9 index subscription mode
        QStringLiteral(" NSX1 "),                                   // R+10
        QStringLiteral("1:MARGIN$DELIVERY"),                        // R+11 CRP products
        QStringLiteral("ON"),                                       // R+12 stop-loss enhancement
        QStringLiteral("OFF"),                                      // R+13 second call auction
        QStringLiteral(""),                                         // R+14 MCX-SX cash DQ: empty gives 0
        QStringLiteral("15"),                                       // R+15
        QStringLiteral("1"),                                        // R+16 not used
        QStringLiteral("V1,V2"),                                    // R+17 news vendors
        QStringLiteral("C1"),                                       // R+18 news categories
        QStringLiteral(" IIS-9 "),                                  // R+19
        QStringLiteral(""),                                         // R+20 not used
        QStringLiteral(""),                                         // R+21 not used
        QStringLiteral(""),                                         // R+22 not used
        QStringLiteral(""),                                         // R+23 not used
        QStringLiteral(""),                                         // R+24 not used
        QStringLiteral("2014@3@5@9@7@1@500"),                       // R+25 server clock
        QStringLiteral("DGCX1"),                                    // R+26
        QStringLiteral("BRK-RATES"),                                // R+27
        QStringLiteral("8=150.5#16=200"),                           // R+28 market protection
        QStringLiteral("1"),                                        // R+29 banned-scrip warning
        QStringLiteral("1,26000,NSE,NIFTY,1#8,19000,BSE,SENSEX,1"), // R+30 allowed indices
        QStringLiteral("6"),                                        // R+31 indices to choose
        QStringLiteral("100"),                                      // R+32
        QStringLiteral("50"),                                       // R+33
        QStringLiteral("10"),                                       // R+34
        QStringLiteral("COL tip"),                                  // R+35
        QStringLiteral("BCDX1"),                                    // R+36
        QStringLiteral("12"),                                       // R+37
        QStringLiteral("True"),                                     // R+38
        QStringLiteral("~"),                                        // R+39 no order-details message
        QStringLiteral("ON"),                                       // R+40 SP16B
        QStringLiteral("2|I Agree|Decline"),                        // R+41 notices
    };
}

QString LoginReplyFixture::text() const
{
    QStringList rows = {status,
                        endpoints.join(QLatin1Char('|')),
                        userName,
                        groupCode,
                        nseEquityParticipant,
                        nseDerivativesParticipant,
                        bseParticipantType,
                        streamingAllowed,
                        exchangesAllowed,
                        instrumentsAllowed,
                        nseOrdersAllowed,
                        managerVersion,
                        defaultProductType,
                        profileCount.value_or(QString::number(profiles.size()))};
    rows += profiles;
    rows.append(productCaptions);
    rows.append(orderCount.value_or(QString::number(orders.size())));
    rows += orders;
    rows.append(tradeCount.value_or(QString::number(trades.size())));
    rows += trades;
    if (marketStatus) {
        rows.append(*marketStatus);
        rows += settings;
    }
    return rows.join(QStringLiteral("^^"));
}

} // namespace standin
