#include "common/AllowedListVocabulary.h"

#include "common/InitFirst.h"

const QString AllowedListVocabulary::C_S_NSE_EQUITY_TEXT TAVIX_INIT_FIRST = QStringLiteral("NSE EQUITY");
const QString AllowedListVocabulary::C_S_BSE_EQUITY_TEXT TAVIX_INIT_FIRST = QStringLiteral("BSE EQUITY");
const QString AllowedListVocabulary::C_S_MCX_FUTCOM_TEXT TAVIX_INIT_FIRST = QStringLiteral("MCX FUTCOM");
const QString AllowedListVocabulary::C_S_MCX_COM_TEXT TAVIX_INIT_FIRST = QStringLiteral("MCX COM");
const QString AllowedListVocabulary::C_S_NCDEX_FUTCOM_TEXT TAVIX_INIT_FIRST = QStringLiteral("NCDEX FUTCOM");
const QString AllowedListVocabulary::C_S_NCDEX_COM_TEXT TAVIX_INIT_FIRST = QStringLiteral("NCDEX COM");
const QString AllowedListVocabulary::C_S_MCXSX_FUTCUR_TEXT TAVIX_INIT_FIRST = QStringLiteral("MCXSX FUTCUR");
const QString AllowedListVocabulary::C_S_MCXSX_CUR_TEXT TAVIX_INIT_FIRST = QStringLiteral("MCXSX CUR");
const QString AllowedListVocabulary::C_S_MISC_EQUITY_TEXT TAVIX_INIT_FIRST = QStringLiteral("NSE-OTS EQUITY");
const QString AllowedListVocabulary::C_S_SP_CNX_NIFTY TAVIX_INIT_FIRST = QStringLiteral("NIFTY");
const QString AllowedListVocabulary::C_S_SENSEX TAVIX_INIT_FIRST = QStringLiteral("SENSEX");
const QString AllowedListVocabulary::C_S_MCX_COMDEX TAVIX_INIT_FIRST = QStringLiteral("MCX");
const QString AllowedListVocabulary::C_S_MCXSX10 TAVIX_INIT_FIRST = QStringLiteral("SX40");
const QString AllowedListVocabulary::C_S_NCDEX_AGRI TAVIX_INIT_FIRST = QStringLiteral("DHAANYA");
const QString AllowedListVocabulary::C_S_FSX40 TAVIX_INIT_FIRST = QStringLiteral("FSX40");
