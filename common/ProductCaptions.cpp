#include "common/ProductCaptions.h"

#include "common/GlobalRegistry.h"
#include "common/InitFirst.h"

QString ProductCaptions::C_S_PRODUCTTYPE_MARGIN_TEXT TAVIX_INIT_FIRST = QStringLiteral("MARGIN");
QString ProductCaptions::C_S_PRODUCTTYPE_INTRADAY_TEXT TAVIX_INIT_FIRST = QStringLiteral("INTRADAY");
QString ProductCaptions::C_S_PRODUCTTYPE_OFS_TEXT TAVIX_INIT_FIRST = QStringLiteral("OFS");
QString ProductCaptions::C_S_PRODUCTTYPE_DELIVERY_TEXT TAVIX_INIT_FIRST = QStringLiteral("DELIVERY");
QString ProductCaptions::C_S_PRODUCTTYPE_CARRYFORWARD_TEXT TAVIX_INIT_FIRST = QStringLiteral("CARRYFORWARD");
QString ProductCaptions::C_S_PRODUCTTYPE_MTF_TEXT TAVIX_INIT_FIRST = QStringLiteral("MTF");
QString ProductCaptions::C_S_PRODUCTTYPE_MP_TEXT TAVIX_INIT_FIRST = QStringLiteral("MARGINPLUS");
QString ProductCaptions::C_S_PRODUCTTYPE_PTST_TEXT TAVIX_INIT_FIRST = QStringLiteral("PTST");
QString ProductCaptions::C_S_PRODUCTTYPE_AMO_MARGIN_TEXT TAVIX_INIT_FIRST = QStringLiteral("AMO MARGIN");
QString ProductCaptions::C_S_PRODUCTTYPE_AMO_INTRADAY_TEXT TAVIX_INIT_FIRST = QStringLiteral("AMO INTRADAY");
QString ProductCaptions::C_S_PRODUCTTYPE_AMO_DELIVERY_TEXT TAVIX_INIT_FIRST = QStringLiteral("AMO DELIVERY");
QString ProductCaptions::C_S_PRODUCTTYPE_AMO_CARRYFORWARD_TEXT TAVIX_INIT_FIRST = QStringLiteral("AMO CARRYFORWARD");
const bool ProductCaptions::bJoinedGlobalRegistry = joinGlobalRegistry();

bool ProductCaptions::joinGlobalRegistry()
{
    return TAVIX_JOIN(C_S_PRODUCTTYPE_MARGIN_TEXT, C_S_PRODUCTTYPE_INTRADAY_TEXT, C_S_PRODUCTTYPE_OFS_TEXT,
                      C_S_PRODUCTTYPE_DELIVERY_TEXT, C_S_PRODUCTTYPE_CARRYFORWARD_TEXT, C_S_PRODUCTTYPE_MTF_TEXT,
                      C_S_PRODUCTTYPE_MP_TEXT, C_S_PRODUCTTYPE_PTST_TEXT, C_S_PRODUCTTYPE_AMO_MARGIN_TEXT,
                      C_S_PRODUCTTYPE_AMO_INTRADAY_TEXT, C_S_PRODUCTTYPE_AMO_DELIVERY_TEXT,
                      C_S_PRODUCTTYPE_AMO_CARRYFORWARD_TEXT);
}
