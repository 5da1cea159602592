/*
 * Defines the two text constants of WireTags; its integer constants need no definition outside the
 * header.
 */
#include "common/WireTags.h"

#include "common/InitFirst.h"

const QString WireTags::C_V_TAG_APP_CONFIG_EQ_PARAMNAME TAVIX_INIT_FIRST = QStringLiteral("TAVIX_DEFAULT_EQ_PRODUCTTYPE");
const QString WireTags::C_V_TAG_APP_CONFIG_DER_PARAMNAME TAVIX_INIT_FIRST = QStringLiteral("TAVIX_DEFAULT_DER_PRODUCTTYPE");
