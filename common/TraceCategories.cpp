/*
 * Defines the seven logging categories with QtInfoMsg as the lowest enabled level, so info,
 * warning and critical messages pass by default.
 */
#include "common/TraceCategories.h"

Q_LOGGING_CATEGORY(lcCommon, "tavix.common", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCommunication, "tavix.communication", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCrypto, "tavix.crypto", QtInfoMsg)
Q_LOGGING_CATEGORY(lcBl, "tavix.bl", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUi, "tavix.ui", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSkins, "tavix.skins", QtInfoMsg)
Q_LOGGING_CATEGORY(lcApp, "tavix.app", QtInfoMsg)
