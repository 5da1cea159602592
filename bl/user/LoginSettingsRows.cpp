#include "bl/user/LoginSettingsRows.h"

#include <QDateTime>

#include <limits>
#include <stdexcept>

#include "bl/user/RequestText.h"
#include "bl/user/User.h"
#include "common/Clock.h"
#include "common/Constants.h"
#include "common/LocalStore.h"
#include "common/Utilities.h"

namespace {

using C = Constants;

const QString sIndexListKey = QStringLiteral("aIndexList");

QStringList listOf(const QString &sText, const QString &sDelimiter)
{
    if (sText.isEmpty())
        return {};
    return sText.split(sDelimiter);
}

// A whole number made only of digits (and a sign); the server clock accepts nothing looser.
std::optional<int> strictInteger(const QString &sText)
{
    bool ok = false;
    const int value = sText.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

LoginSettingsRows::LoginSettingsRows(User &oUser, const QStringList &aRows, qsizetype iMarketStatusRow)
    : oUser(oUser), aRows(aRows), iMarketStatusRow(iMarketStatusRow)
{
}

int LoginSettingsRows::integer(int k) const
{
    return leadingInteger(trimmed(k));
}

void LoginSettingsRows::read()
{
    readSecondFactor();
    if (has(2))
        C::bORDER_VIA_SOCKET_FOR_TAVIX = trimmed(2) != QLatin1StringView("N");
    if (has(4))
        C::iAdminSquareOffAllowed = integer(4);
    if (has(5)) {
        QList<int> allowed;
        for (const QString &entry : listOf(row(5), C::C_S_FIELD_DELIMITER))
            allowed.append(leadingInteger(entry));
        oUser.iLoginAllowed = allowed;
    }
    if (has(6))
        oUser.saProductAllowedForUser = listOf(row(6), C::C_S_FIELD_DELIMITER);
    // Rows 7, 8, 16 and 20 to 24 keep their places; nothing acts on them.
    if (has(9) && !row(9).isEmpty())
        C::C_V_INDEXSUBSCRIPTION_MODE = integer(9);
    oUser.sNSXDERVParticipantID = has(10) ? trimmed(10) : QString();
    if (has(11) && !row(11).isEmpty())
        oUser.saCRPProductTypeAllowedForUser = row(11).split(C::C_S_FIELD_DELIMITER);
    C::STOPLOSS_ENHANCEMENT_ALLOWED = has(12) && trimmed(12) == C::C_S_ON;
    C::NSECALLAUCTION2_ALLOWED = has(13) && trimmed(13) == C::C_S_ON;
    if (has(14))
        C::C_V_MCXSX_EQ_DQPERC = integer(14);
    if (has(15))
        C::C_V_MCXSX_FAO_DQPERC = integer(15);
    oUser.sNewsVendorId = has(17) ? listOf(trimmed(17), C::C_S_COMMA_DELIMITER) : QStringList();
    oUser.sNewsCategories = has(18) ? listOf(trimmed(18), C::C_S_COMMA_DELIMITER) : QStringList();
    if (has(19))
        oUser.sIISSessionId = trimmed(19);
    readServerClock();
    oUser.setDGCXDERVParticipantID(has(26) ? trimmed(26) : QString());
    if (has(27))
        oUser.setBrokerageDetails(trimmed(27));
    if (has(28))
        oUser.setMarketProtection(trimmed(28));
    if (has(29))
        oUser.setBannedScripStatusUserConfig(trimmed(29) != C::C_S_ZERO);
    else
        oUser.bBannedScripSettings = false;
    oUser.setIndexListString(has(30) && trimmed(30).size() > 5 ? row(30) : QString());
    if (has(31) && integer(31) > 0)
        C::ZURODOZUDA_NOS_OF_INDEX_DISPLAY = integer(31);
    if (has(32))
        C::C_V_ADXQTY_FORDQ = integer(32);
    if (has(33))
        C::C_V_ADX_MAXDQ = integer(33);
    if (has(34))
        C::C_V_ADX_MINDQ = integer(34);
    oUser.setCOLToolTipMessage(has(35) ? trimmed(35) : QString());
    oUser.setBSECDXParticipantID(has(36) ? trimmed(36) : QString());
    if (has(37))
        C::C_V_BSECDSDQ_ALLOWED = integer(37);
    if (has(38)) {
        if (trimmed(38) == QLatin1StringView("True"))
            oUser.bNSEFAOCOLAllowed = true;
        else if (trimmed(38) == QLatin1StringView("False"))
            oUser.bNSEFAOCOLAllowed = false;
    }
    if (has(39))
        oUser.setOrderDetailsMessage(trimmed(39) == C::C_S_NOTICE_DATA_DELIMITER ? QString() : trimmed(39));
    if (has(40))
        C::VERSION_IS_SP16B = trimmed(40) == C::C_S_ON;
    readNotices();
}

void LoginSettingsRows::readSecondFactor()
{
    // Rows R+1 and R+3: the status row counts only with a vendor row.
    if (!has(3))
        return;
    oUser.iVendorID = integer(3);
    if (oUser.iVendorID == C::C_V_VENDOR_PTN)
        C::bShowChangePTN = true;
    const QStringList fields = row(1).split(C::C_S_FIELD_DELIMITER);
    if (fields.size() < 2)
        throw std::runtime_error("second-factor status row holds fewer than two fields");
    oUser.b2FALoginEnabled = leadingInteger(fields.at(0)) == 1;
    oUser.b2FATransEnabled = leadingInteger(fields.at(1)) == 1;
    if (oUser.iVendorID != C::C_V_VENDOR_CIPHER)
        return;
    if (fields.size() > 7)
        oUser.bIsCipherLnkEnabled = leadingInteger(fields.at(7)) == 1;
    if (fields.size() > 8)
        oUser.iClipherValidity = leadingInteger(fields.at(8));
    if (fields.size() > 9) {
        QString sMessage = fields.at(9);
        sMessage.replace(C::C_S_RECORD_DELIMITER, C::C_S_FIELD_DELIMITER);
        oUser.strCipherLoginMessage = sMessage;
    }
}

void LoginSettingsRows::readServerClock()
{
    // Row R+25: year, month, day, hour, minute, second and millisecond of the server, local time.
    if (!has(25))
        return;
    const QStringList parts = row(25).split(QLatin1Char('@'));
    std::optional<int> numbers[7];
    bool bComplete = parts.size() >= 7;
    for (int i = 0; bComplete && i < 7; ++i) {
        numbers[i] = strictInteger(parts.at(i));
        bComplete = numbers[i].has_value();
    }
    QDateTime serverTime;
    if (bComplete) {
        serverTime = QDateTime(QDate(*numbers[0], *numbers[1], *numbers[2]),
                               QTime(*numbers[3], *numbers[4], *numbers[5], *numbers[6]), Clock::timeZone());
    }
    if (!serverTime.isValid()) {
        C::iServerTimeDifference = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    C::iServerTimeDifference = static_cast<double>(Clock::now().toMSecsSinceEpoch() - serverTime.toMSecsSinceEpoch());
}

void LoginSettingsRows::readNotices()
{
    // Row R+41: count, accept caption, reject caption.
    if (!has(41))
        return;
    const QStringList fields = trimmed(41).split(C::C_S_FIELD_DELIMITER);
    C::C_V_USER_NOTICE_COUNT = leadingInteger(fields.at(0));
    C::C_S_ACCEPT_BUTTON_CAPTION = fields.size() > 1 ? fields.at(1) : QString();
    C::C_S_REJECT_BUTTON_CAPTION = fields.size() > 2 ? fields.at(2) : QString();
}

void LoginSettingsRows::getIndexListDetails(User &oUser)
{
    LocalStore store(C::SAVED_INDEX_LIST);
    const QList<LocalStore::Record> stored = store.records(sIndexListKey).value_or(QList<LocalStore::Record>());
    QList<IndexObject> chosen;
    if (!stored.isEmpty()) {
        QList<QStringList> allowed;
        for (const QString &entry : listOf(oUser.getIndexListString(), C::C_S_MULTIRESP_DELIMITER))
            allowed.append(entry.split(C::C_S_COMMA_DELIMITER));
        for (const LocalStore::Record &record : stored) {
            const IndexObject index = IndexObject::fromRecord(record);
            for (const QStringList &offer : allowed) {
                if (offer.size() >= 2 && offer.at(0) == index.MarketSegmentId && offer.at(1) == index.Token) {
                    chosen.append(index);
                    break;
                }
            }
        }
    } else {
        for (const Utilities::DefaultIndex &entry : Utilities::defaultIndexTable()) {
            if (!*entry.pFlag)
                continue;
            IndexObject index;
            index.MarketSegmentId = QString::number(entry.iListedMappedId);
            index.Token = QString::number(entry.iToken);
            index.Symbol = entry.sExchangeText;
            index.Description = entry.sName;
            index.ExchangeName = entry.sExchangeText;
            index.IsDefault = QStringLiteral("1");
            index.Selected = 1;
            chosen.append(index);
        }
    }
    QList<LocalStore::Record> records;
    for (const IndexObject &index : chosen)
        records.append(index.toRecord());
    store.setRecords(sIndexListKey, records);
    if (!store.commit())
        throw std::runtime_error("index list could not be stored");
    oUser.setIndexListArray(chosen);
}
