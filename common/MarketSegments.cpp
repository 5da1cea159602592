/*
 * Gives the text constants of MarketSegments their values, while the numeric segment ids live
 * entirely in the header. The texts fall into groups: exchange names, segment-picker names,
 * session names, status words and switch words. Comparisons with them must match letter for
 * letter, including case, blanks and hyphens. Every definition carries TAVIX_INIT_FIRST, and a new
 * one should do the same.
 */
#include "common/MarketSegments.h"

#include "common/InitFirst.h"

const QString MarketSegments::C_S_NSE_EXCHANGE_TEXT TAVIX_INIT_FIRST = QStringLiteral("NSE");
const QString MarketSegments::C_S_BSE_EXCHANGE_TEXT TAVIX_INIT_FIRST = QStringLiteral("BSE");
const QString MarketSegments::C_S_MCX_EXCHANGE_TEXT TAVIX_INIT_FIRST = QStringLiteral("MCX");
const QString MarketSegments::C_S_NCDEX_EXCHANGE_TEXT TAVIX_INIT_FIRST = QStringLiteral("NCDEX");
const QString MarketSegments::C_S_NSEL_EXCHANGE_TEXT TAVIX_INIT_FIRST = QStringLiteral("NSEL");
// The text differs from the name: MSX stands for "MCXSX" here, and likewise NSX for "NSECDS" and
// BSECDX for "BSECDS" below. Searching the code for the visible text will therefore not lead to
// the constant's uses.
const QString MarketSegments::C_S_MSX_EXCHANGE_TEXT TAVIX_INIT_FIRST = QStringLiteral("MCXSX");
const QString MarketSegments::C_S_NSX_EXCHANGE_TEXT TAVIX_INIT_FIRST = QStringLiteral("NSECDS");
const QString MarketSegments::C_S_BSECDX_EXCHANGE_TEXT TAVIX_INIT_FIRST = QStringLiteral("BSECDS");
const QString MarketSegments::C_S_NMCE_EXCHANGE_TEXT TAVIX_INIT_FIRST = QStringLiteral("NMCE");
const QString MarketSegments::C_S_DGCX_EXCHANGE_TEXT TAVIX_INIT_FIRST = QStringLiteral("DGCX");
const QString MarketSegments::C_S_BFX_EXCHANGE_TEXT TAVIX_INIT_FIRST = QStringLiteral("BFX");
// Both GBOT names must keep the same text, "BA"; edit them together.
const QString MarketSegments::C_S_GBOT_FUTURES_DESC TAVIX_INIT_FIRST = QStringLiteral("BA");
const QString MarketSegments::C_S_GBOT_EXCHANGE_TEXT TAVIX_INIT_FIRST = QStringLiteral("BA");
const QString MarketSegments::C_S_DFM_EXCHANGE_TEXT TAVIX_INIT_FIRST = QStringLiteral("DFM");
const QString MarketSegments::C_S_ADX_EXCHANGE_TEXT TAVIX_INIT_FIRST = QStringLiteral("ADX");
// The one exchange text with a hyphen. It begins with "NSE", so a prefix test for NSE would
// wrongly match it, as it would "NSECDS".
const QString MarketSegments::C_S_MISC_EXCHANGE_TEXT TAVIX_INIT_FIRST = QStringLiteral("NSE-OTS");
// Picker texts add the market to the exchange name, so "NSE CASH" never equals the plain exchange
// text "NSE". Code that needs the exchange has to map one to the other.
const QString MarketSegments::C_S_NSECASH_EXCHANGE_TEXT TAVIX_INIT_FIRST = QStringLiteral("NSE CASH");
const QString MarketSegments::C_S_NSEDER_EXCHANGE_TEXT TAVIX_INIT_FIRST = QStringLiteral("NSE DERIVATIVES");
const QString MarketSegments::C_S_BSECASH_EXCHANGE_TEXT TAVIX_INIT_FIRST = QStringLiteral("BSE CASH");
const QString MarketSegments::C_S_BSEDER_EXCHANGE_TEXT TAVIX_INIT_FIRST = QStringLiteral("BSE DERIVATIVES");
const QString MarketSegments::C_S_MCXFUT_EXCHANGE_TEXT TAVIX_INIT_FIRST = QStringLiteral("MCX FUTURES");
const QString MarketSegments::C_S_NCDEXFUT_EXCHANGE_TEXT TAVIX_INIT_FIRST = QStringLiteral("NCDEX FUTURES");
const QString MarketSegments::C_S_NSELFUT_EXCHANGE_TEXT TAVIX_INIT_FIRST = QStringLiteral("NSEL FUTURES");
// MCXSX has three picker texts, this one and the "CASH" and "DERIVATIVES" ones below, so the
// exchange name alone does not settle the segment.
const QString MarketSegments::C_S_MCXSXFUT_EXCHANGE_TEXT TAVIX_INIT_FIRST = QStringLiteral("MCXSX FUTURES");
const QString MarketSegments::C_S_NSXFUT_EXCHANGE_TEXT TAVIX_INIT_FIRST = QStringLiteral("NSECDS FUTURES");
const QString MarketSegments::C_S_MSX_CASH_EXCHANGE_TEXT TAVIX_INIT_FIRST = QStringLiteral("MCXSX CASH");
const QString MarketSegments::C_S_MSX_FAO_EXCHANGE_TEXT TAVIX_INIT_FIRST = QStringLiteral("MCXSX DERIVATIVES");
// The name ends in FUT, yet the text says "DERIVATIVES", unlike the "FUTURES" of its neighbours.
const QString MarketSegments::C_S_NMCEFUT_EXCHANGE_TEXT TAVIX_INIT_FIRST = QStringLiteral("NMCE DERIVATIVES");
const QString MarketSegments::C_S_BSXFUT_EXCHANGE_TEXT TAVIX_INIT_FIRST = QStringLiteral("BSECDS FUTURES");
const QString MarketSegments::C_S_NORMAL_MARKET TAVIX_INIT_FIRST = QStringLiteral("Normal");
const QString MarketSegments::C_S_EXTENDEDMARKET_TEXT TAVIX_INIT_FIRST = QStringLiteral("Extended Market");
const QString MarketSegments::C_S_AMO_TEXT TAVIX_INIT_FIRST = QStringLiteral("AMO");
const QString MarketSegments::C_S_SPOS_PREOPEN_MARKET TAVIX_INIT_FIRST = QStringLiteral("SPOS PreOpen");
// Also the beginning of "PCA Matching", so test for the whole text and not for a prefix.
const QString MarketSegments::C_S_PCA_TEXT TAVIX_INIT_FIRST = QStringLiteral("PCA");
const QString MarketSegments::C_S_SPOS_MATCHING_TEXT TAVIX_INIT_FIRST = QStringLiteral("SPOS Matching");
const QString MarketSegments::C_S_PCA_MATCHING_TEXT TAVIX_INIT_FIRST = QStringLiteral("PCA Matching");
const QString MarketSegments::C_S_SPOS_CONTINUOS_TEXT TAVIX_INIT_FIRST = QStringLiteral("SPOS Continuos");
// "Open" is also contained in "Pre-Open" and in the session name "SPOS PreOpen"; a substring
// search would take a market before its opening for an open one.
const QString MarketSegments::C_S_OPEN_TEXT TAVIX_INIT_FIRST = QStringLiteral("Open");
const QString MarketSegments::C_S_CLOSE_TEXT TAVIX_INIT_FIRST = QStringLiteral("Close");
const QString MarketSegments::C_S_PRE_OPEN_TEXT TAVIX_INIT_FIRST = QStringLiteral("Pre-Open");
// Upper case matters: "On" or "on" does not equal this value.
const QString MarketSegments::C_S_ON TAVIX_INIT_FIRST = QStringLiteral("ON");
const QString MarketSegments::C_S_OFF TAVIX_INIT_FIRST = QStringLiteral("OFF");
// A text and not a number, unlike the segment ids, so comparing it with an int needs a conversion
// first.
const QString MarketSegments::C_S_CONNECTIONTYPE TAVIX_INIT_FIRST = QStringLiteral("4");
