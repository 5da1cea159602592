/*
 * Declares the order-check texts as static members, so that callers name a message by its code and
 * need no object. The struct body only declares them, because a plain static const QString cannot
 * take its value here; a member that is used but has no definition in the source file fails at
 * link time. Each member is const, so adding a value to a text means building a new string while
 * the shared one stays as it is.
 */
#pragma once

#include <QString>

// The fixed texts of the order checks, one per failed check. A few end with a blank because a
// value follows them directly (the price tick, the market lot); NNSL62 and NNSL63 enclose the
// price tick in paise.
// Its text and list members are defined in OrderValidationMessages.cpp (see common/InitFirst.h).
struct OrderValidationMessages
{
    static const QString OE1;
    static const QString OE2;
    static const QString OE3;
    // The numbering has gaps, OE4 here and OE34, OE44 and OE49 further down among others. The
    // number is a name and not a position, so a member cannot be found by counting.
    static const QString OE5;
    static const QString OE6;
    static const QString OE7;
    static const QString OE8;
    static const QString OE9;
    static const QString OE10;
    static const QString OE11;
    static const QString OE12;
    static const QString OE13;
    static const QString OE14;
    static const QString OE15;
    static const QString OE16;
    static const QString OE17;
    static const QString OE18;
    static const QString OE19;
    static const QString OE20;
    static const QString OE21;
    static const QString OE22;
    static const QString OE23;
    static const QString OE24;
    static const QString OE25;
    static const QString OE26;
    static const QString OE27;
    static const QString OE28;
    static const QString OE29;
    static const QString OE30;
    static const QString OE31;
    static const QString OE32;
    static const QString OE33;
    static const QString OE35;
    static const QString OE36;
    static const QString OE37;
    static const QString OE38;
    static const QString OE39;
    static const QString OE40;
    static const QString OE41;
    static const QString OE42;
    static const QString OE43;
    static const QString OE45;
    static const QString OE46;
    static const QString OE47;
    static const QString OE48;
    static const QString OE50;
    static const QString OE51;
    static const QString OE52;
    static const QString OE53;
    static const QString OE54;
    static const QString OE55;
    static const QString OE56;
    static const QString OE57;
    static const QString OE58;
    static const QString OE59;
    static const QString OE60;
    static const QString OE61;
    static const QString OE62;
    static const QString OE63;
    static const QString OE64;
    static const QString OE65;
    static const QString OE66;
    static const QString OE67;
    static const QString OE68;
    static const QString OE69;
    static const QString OE70;
    static const QString OE71;
    static const QString OE72;
    static const QString OE73;
    static const QString OE74;
    static const QString OE75;
    static const QString OE76;
    // Several texts from here on say of lots what earlier ones say of quantities: OE77 beside
    // OE63, OE80 beside OE18, OE91 beside OE19. The right one depends on the unit in which the
    // order is entered.
    static const QString OE77;
    static const QString OE78;
    static const QString OE79;
    static const QString OE80;
    static const QString OE81;
    static const QString OE82;
    static const QString OE83;
    static const QString OE84;
    static const QString OE91;
    static const QString OE93;
    static const QString OE98;
    static const QString OE99;
    static const QString OE102;
    static const QString NNSL62;
    static const QString NNSL63;
    static const QString NNSL216;
    static const QString NNSL217;
    static const QString NNSL220;
    static const QString NNSL347;
    static const QString NNSL348;
    static const QString OE_VALIDATION_ERROR;
};
