#pragma once

#include <QLoggingCategory>

// One logging category per source folder, for Utilities::writeTrace and writeDebugTrace. Their
// debug traces are off unless enabled, e.g. QT_LOGGING_RULES="tavix.communication.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcCommon)
Q_DECLARE_LOGGING_CATEGORY(lcCommunication)
Q_DECLARE_LOGGING_CATEGORY(lcCrypto)
Q_DECLARE_LOGGING_CATEGORY(lcBl)
Q_DECLARE_LOGGING_CATEGORY(lcUi)
Q_DECLARE_LOGGING_CATEGORY(lcSkins)
Q_DECLARE_LOGGING_CATEGORY(lcApp)
