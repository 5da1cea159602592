/*
 * Supplies a complete settings reply as a list whose index is the field's position, with tagged
 * entries after the last position. Each call builds a new list, so a test can blank or change
 * fields without affecting others.
 */
#pragma once

#include <QStringList>

#include "common/BrokerSettings.h"
#include "common/Constants.h"

namespace registration_fixture {

// A settings reply with every positional field 1 to 71 filled, most of them padded with white
// space so that the trimming rules show, followed by all tagged extras.
inline QStringList fullReply()
{
    // Starts as 72 empty strings, making indexes 0 to 71 assignable; the tagged extras are
    // appended behind them.
    QStringList f(72);
    f[0] = QStringLiteral("0");
    f[1] = QStringLiteral(" http://web.example/AJAX ");
    f[2] = QStringLiteral("ON");
    f[3] = QStringLiteral("OFF");
    f[4] = QStringLiteral("OFF");
    f[5] = QStringLiteral("7");
    f[6] = QStringLiteral("25");
    // The texts at 7, 8, 15, 16 and 29 carry their own index, so one that turns up in a setting
    // shows where it came from.
    f[7] = QStringLiteral("unread7");
    f[8] = QStringLiteral("unread8");
    f[9] = QStringLiteral("14");
    f[10] = QStringLiteral("6");
    f[11] = QStringLiteral(" Lite Mode ");
    f[12] = QStringLiteral(" Stream Mode ");
    f[13] = QStringLiteral(" 5.1.0 ");
    f[14] = QStringLiteral(" Broker Trade ");
    f[15] = QStringLiteral("unread15");
    f[16] = QStringLiteral("unread16");
    f[17] = QStringLiteral(" Broker Ltd ");
    f[18] = QStringLiteral(" About the broker ");
    f[19] = QStringLiteral(" Cipher label ");
    f[20] = QStringLiteral(" Cipher field ");
    f[21] = QStringLiteral(" Make cipher ");
    f[22] = QStringLiteral(" Send cipher ");
    f[23] = QStringLiteral(" Cipher blank ");
    f[24] = QStringLiteral(" Cipher tip ");
    // The fractions tell conversions apart: cutting off gives 12 and -3 for these two fields,
    // rounding gives 13 and -4.
    f[25] = QStringLiteral(" 12.9 ");
    f[26] = QStringLiteral("-3.7");
    f[27] = QStringLiteral("1");
    f[28] = QStringLiteral("OFF");
    f[29] = QStringLiteral("unread29");
    f[30] = QStringLiteral(" 1 ");
    // The four colour fields differ in padding and case: spaces on both sides, a capital without
    // spaces, a trailing space, and plain.
    f[31] = QStringLiteral(" yellow ");
    f[32] = QStringLiteral("Black");
    f[33] = QStringLiteral("grey ");
    f[34] = QStringLiteral("pink");
    f[35] = QStringLiteral(" http://news.example ");
    f[36] = QStringLiteral(" http://pelmo.example ");
    // Several key=value pairs share one position, split by "$". Only the outer ends are padded.
    f[37] = QStringLiteral(" 4=http://fund.example$33=http://transfer.example$34=http://payout.example ");
    f[38] = QStringLiteral(" http://forgot.example ");
    f[39] = QStringLiteral(" 23:55:00 ");
    f[40] = QStringLiteral(" PTN label ");
    f[41] = QStringLiteral(" PTN invalid ");
    f[42] = QStringLiteral(" ON ");
    f[43] = QStringLiteral(" Terms text ");
    f[44] = QStringLiteral(" http://terms.example ");
    f[45] = QStringLiteral(" 9.1.0.5 ");
    f[46] = QStringLiteral(" Y ");
    f[47] = QStringLiteral(" SSO menu ");
    // Nine fields in three groups of three: the digit names the group and the letter the place in
    // it, so a swapped index shows. Only the last is padded.
    f[48] = QStringLiteral("Y1");
    f[49] = QStringLiteral("T1");
    f[50] = QStringLiteral("L1");
    f[51] = QStringLiteral("Y2");
    f[52] = QStringLiteral("T2");
    f[53] = QStringLiteral("L2");
    f[54] = QStringLiteral("Y3");
    f[55] = QStringLiteral("T3");
    f[56] = QStringLiteral(" L3 ");
    f[57] = QStringLiteral(" Y ");
    f[58] = QStringLiteral(" N ");
    f[59] = QStringLiteral(" Index failed ");
    f[60] = QStringLiteral(" Server failed ");
    f[61] = QStringLiteral(" Login failed ");
    f[62] = QStringLiteral(" Session over ");
    f[63] = QStringLiteral(" Other terminal ");
    f[64] = QStringLiteral(" Reconnecting ");
    f[65] = QStringLiteral(" Order not sent ");
    f[66] = QStringLiteral(" No server ");
    f[67] = QStringLiteral(" http://policy.example ");
    f[68] = QStringLiteral("30000");
    // Two bare switches come before the keyed parts, so this field mixes values known by place
    // with values known by key.
    f[69] = QStringLiteral(" ON$OFF$9=Gateway$65=Holdings$66=Transactions ");
    f[70] = QStringLiteral("ON");
    f[71] = QStringLiteral(" Starting up ");
    // These land at indexes 72 to 78. The tags skip -86 and -87, so -88 sits at 77 and not at the
    // 79 that counting on from -81 would give; the tag, not the index, identifies an extra.
    f << QStringLiteral("-81=5") << QStringLiteral("-82=Retrying soon") << QStringLiteral("-83=Try later")
      << QStringLiteral("-84=Again") << QStringLiteral("-85=Dismiss") << QStringLiteral("-88=D") << QStringLiteral("-89=M");
    return f;
}

} // namespace registration_fixture
