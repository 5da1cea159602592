#include "common/TraceCategories.h"

Q_LOGGING_CATEGORY(lcCommon, "tavix.common")
Q_LOGGING_CATEGORY(lcCommunication, "tavix.communication")
Q_LOGGING_CATEGORY(lcCrypto, "tavix.crypto")
Q_LOGGING_CATEGORY(lcBl, "tavix.bl")
Q_LOGGING_CATEGORY(lcUi, "tavix.ui")
Q_LOGGING_CATEGORY(lcSkins, "tavix.skins")
Q_LOGGING_CATEGORY(lcApp, "tavix.app")
