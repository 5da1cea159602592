/*
 * Gives the instrument text constants their values, once for the whole program: a constant that is
 * declared in the struct and used, but has no definition, fails at link time. Every definition
 * carries TAVIX_INIT_FIRST, so a new one should carry it too. Several names share one text, so a
 * text read back does not tell which constant, or which exchange, it came from.
 */
#include "common/InstrumentKinds.h"

#include "common/InitFirst.h"

// The plural and the singular are two different texts. QString comparison is exact and
// case-sensitive, so code that must accept both has to test for both.
const QString InstrumentKinds::C_S_INSTRUMENT_EQUITIES_TEXT TAVIX_INIT_FIRST = QStringLiteral("EQUITIES");
const QString InstrumentKinds::C_S_INSTRUMENT_EQUITY_TEXT TAVIX_INIT_FIRST = QStringLiteral("EQUITY");
const QString InstrumentKinds::C_S_INSTRUMENT_FUTIDX_TEXT TAVIX_INIT_FIRST = QStringLiteral("FUTIDX");
const QString InstrumentKinds::C_S_INSTRUMENT_FUTSTK_TEXT TAVIX_INIT_FIRST = QStringLiteral("FUTSTK");
const QString InstrumentKinds::C_S_INSTRUMENT_OPTIDX_TEXT TAVIX_INIT_FIRST = QStringLiteral("OPTIDX");
const QString InstrumentKinds::C_S_INSTRUMENT_OPTSTK_TEXT TAVIX_INIT_FIRST = QStringLiteral("OPTSTK");
const QString InstrumentKinds::C_S_INSTRUMENT_FUTCOM_TEXT TAVIX_INIT_FIRST = QStringLiteral("FUTCOM");
// FUTSPT, DGCXSPOT, BFXSPOT and GBOTSPT all hold "SPOT". Changing just one of them would break its
// equality with the other three.
const QString InstrumentKinds::C_S_INSTRUMENT_FUTSPT_TEXT TAVIX_INIT_FIRST = QStringLiteral("SPOT");
const QString InstrumentKinds::C_S_INSTRUMENT_DGCXSPOT_TEXT TAVIX_INIT_FIRST = QStringLiteral("SPOT");
const QString InstrumentKinds::C_S_INSTRUMENT_BFXSPOT_TEXT TAVIX_INIT_FIRST = QStringLiteral("SPOT");
const QString InstrumentKinds::C_S_INSTRUMENT_GBOTSPT_TEXT TAVIX_INIT_FIRST = QStringLiteral("SPOT");
// The name does not foretell the text: NCDEXSPOT holds "COM" while DGCXSPOT holds "SPOT", and
// MCXFUTSPT holds "COM" while FUTSPT holds "SPOT". Check the value here before choosing a
// constant.
const QString InstrumentKinds::C_S_INSTRUMENT_MCXFUTSPT_TEXT TAVIX_INIT_FIRST = QStringLiteral("COM");
const QString InstrumentKinds::C_S_INSTRUMENT_NCDEXSPOT_TEXT TAVIX_INIT_FIRST = QStringLiteral("COM");
const QString InstrumentKinds::C_S_INSTRUMENT_DGCXFUTSPT_TEXT TAVIX_INIT_FIRST = QStringLiteral("COM");
const QString InstrumentKinds::C_S_INSTRUMENT_BFXFUTSPT_TEXT TAVIX_INIT_FIRST = QStringLiteral("COM");
const QString InstrumentKinds::C_S_INSTRUMENT_GBOTFUTSPT_TEXT TAVIX_INIT_FIRST = QStringLiteral("COM");
// A text of its own, equal to neither "SPOT" nor "COM". Compare whole texts: a search for "COM"
// inside a text would also hit "SPTCOM", "FUTCOM" and "COMDTY".
const QString InstrumentKinds::C_S_INSTRUMENT_NSELSPTCOM_TEXT TAVIX_INIT_FIRST = QStringLiteral("SPTCOM");
const QString InstrumentKinds::C_S_INSTRUMENT_FUTCUR_TEXT TAVIX_INIT_FIRST = QStringLiteral("FUTCUR");
const QString InstrumentKinds::C_S_INSTRUMENT_CUR_TEXT TAVIX_INIT_FIRST = QStringLiteral("CUR");
const QString InstrumentKinds::C_S_INSTRUMENT_FUTINT_TEXT TAVIX_INIT_FIRST = QStringLiteral("FUTINT");
const QString InstrumentKinds::C_S_INSTRUMENT_OPTCUR_TEXT TAVIX_INIT_FIRST = QStringLiteral("OPTCUR");
// One letter separates the two auction pairs: "AUCBI" and "AUCSO" here, "AUCTBI" and "AUCTSO"
// below.
const QString InstrumentKinds::C_S_INSTRUMENT_AUCTIONBUYIN_TEXT TAVIX_INIT_FIRST = QStringLiteral("AUCBI");
const QString InstrumentKinds::C_S_INSTRUMENT_AUCTIONSELLOUT_TEXT TAVIX_INIT_FIRST = QStringLiteral("AUCSO");
const QString InstrumentKinds::C_S_INSTRUMENT_AUCTIONTRADINGBUYIN_TEXT TAVIX_INIT_FIRST = QStringLiteral("AUCTBI");
const QString InstrumentKinds::C_S_INSTRUMENT_AUCTIONTRADINGSELLOUT_TEXT TAVIX_INIT_FIRST = QStringLiteral("AUCTSO");
const QString InstrumentKinds::C_S_INSTRUMENT_FUTIRD_TEXT TAVIX_INIT_FIRST = QStringLiteral("FUTIRD");
const QString InstrumentKinds::C_S_INSTRUMENT_FUTIRT_TEXT TAVIX_INIT_FIRST = QStringLiteral("FUTIRT");
const QString InstrumentKinds::C_S_INSTRUMENT_INDEX_TEXT TAVIX_INIT_FIRST = QStringLiteral("INDEX");
const QString InstrumentKinds::C_S_INSTRUMENT_UNDCUR_TEXT TAVIX_INIT_FIRST = QStringLiteral("UNDCUR");
const QString InstrumentKinds::C_S_INSTRUMENT_UNDIRD_TEXT TAVIX_INIT_FIRST = QStringLiteral("UNDIRD");
const QString InstrumentKinds::C_S_INSTRUMENT_UNDIRT_TEXT TAVIX_INIT_FIRST = QStringLiteral("UNDIRT");
const QString InstrumentKinds::C_S_INSTRUMENT_OPTCOM_TEXT TAVIX_INIT_FIRST = QStringLiteral("OPTCOM");
const QString InstrumentKinds::C_S_INSTRUMENT_COMCFD_TEXT TAVIX_INIT_FIRST = QStringLiteral("COMCFD");
const QString InstrumentKinds::C_S_INSTRUMENT_CURCFD_TEXT TAVIX_INIT_FIRST = QStringLiteral("CURCFD");
const QString InstrumentKinds::C_S_INSTRUMENT_FUTIRC_TEXT TAVIX_INIT_FIRST = QStringLiteral("FUTIRC");
const QString InstrumentKinds::C_S_INSTRUMENT_FUTIRF_TEXT TAVIX_INIT_FIRST = QStringLiteral("FUTIRF");
const QString InstrumentKinds::C_S_INSTRUMENT_FUTIVX_TEXT TAVIX_INIT_FIRST = QStringLiteral("FUTIVX");
const QString InstrumentKinds::C_S_INSTRUMENT_NCDEXCOMDTY_TEXT TAVIX_INIT_FIRST = QStringLiteral("COMDTY");
