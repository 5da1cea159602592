#include "bl/user/MessageManager.h"

#include <exception>
#include <stdexcept>

#include "bl/user/LoginReplySections.h"
#include "bl/user/RequestText.h"
#include "bl/user/SessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/DataManager.h"
#include "common/Utilities.h"

namespace {

using C = Constants;

// The tag of a field as an integer; nothing when the text before its first "=" is no number.
std::optional<int> tagOf(QStringView sField)
{
    const qsizetype at = sField.indexOf(C::C_S_NAMEVALUE_DELIMITER);
    bool ok = false;
    const int tag = (at < 0 ? sField : sField.first(at)).toInt(&ok);
    return ok ? std::optional<int>(tag) : std::nullopt;
}

QString triggeredAlertText(const QString &sSubject, const QString &sText)
{
    QString sPacket = sSubject;
    if (sSubject.contains(C::C_S_MULTIRESP_DELIMITER)) {
        sPacket = sSubject + sText;
        sPacket.remove(C::C_S_MULTIRESP_DELIMITER);
    }
    const QStringList fields = sPacket.split(QLatin1Char('@'));
    if (fields.size() < 9)
        throw std::runtime_error("alert packet too short");
    const bool bUseValue = leadingInteger(fields.at(8)) == C::C_V_SETALERTS_USEVALUE;
    if (bUseValue && fields.size() < 10)
        throw std::runtime_error("alert packet without its value");
    const QString sCondition = Utilities::getParamString(fields.at(6)) + C::C_S_SPACE +
                               Utilities::getOperatorString(fields.at(7)) + C::C_S_SPACE +
                               (bUseValue ? fields.at(9) : Utilities::getParamString(fields.at(8)));
    if (leadingInteger(fields.at(3)) <= 0)
        return QString();
    return QStringLiteral("Alert for ") + fields.at(5) + QStringLiteral(" for ") + sCondition +
           QStringLiteral(" is triggered");
}

bool isShownAdminCode(const QString &sCode)
{
    static const QStringList codes = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5"),
                                      QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("9")};
    return codes.contains(sCode);
}

} // namespace

MessageManager::MessageManager(SessionLink &oLink) : oLink(oLink)
{
    DataManager::subscribe(this, C::C_V_MSGCODES_PARTICIPANT_ID);
    DataManager::subscribe(this, C::C_V_MSGCODES_MARKETSTATUS_REPONSE);
    DataManager::subscribe(this, C::C_V_MSGCODES_ADMINMESSAGE);
}

QString MessageManager::GetAdminMessage(const QString &sField)
{
    const qsizetype at = sField.indexOf(C::C_S_NAMEVALUE_DELIMITER);
    return at < 0 ? QString() : sField.sliced(at + 1);
}

void MessageManager::processMessage(const QString &sMessage)
{
    bool ok = false;
    const int iCode = Utilities::FindValueInString(sMessage, C::C_V_TAG_MSGCODE).toInt(&ok);
    if (!ok)
        return;
    try {
        if (iCode == C::C_V_MSGCODES_PARTICIPANT_ID.toInt()) {
            processParticipantIds(sMessage);
        } else if (iCode == C::C_V_MSGCODES_MARKETSTATUS_REPONSE.toInt()) {
            processMarketStatus(sMessage);
        } else if (iCode == C::C_V_MSGCODES_ADMINMESSAGE.toInt()) {
            const QString sText = adminMessageText(sMessage);
            if (!sText.isEmpty())
                oLink.showTriggeredAlert(sText);
        }
    } catch (const std::exception &) {
        // A pushed message that cannot be applied changes nothing more and shows nothing.
    }
}

void MessageManager::processParticipantIds(const QString &sMessage)
{
    User *user = oLink.currentUser();
    if (!user)
        return;
    for (const QString &field : sMessage.split(C::C_S_FIELD_DELIMITER)) {
        const QStringList pieces = field.split(C::C_S_NAMEVALUE_DELIMITER);
        bool ok = false;
        const int tag = pieces.at(0).toInt(&ok);
        if (!ok || pieces.size() < 2)
            continue;
        if (tag == C::C_V_TAG_NSEEQ_PARTCODE)
            user->setNSEEQParticipantID(pieces.at(1));
        else if (tag == C::C_V_TAG_NSEDERV_PARTCODE)
            user->setNSEDERVParticipantID(pieces.at(1));
        else if (tag == C::C_V_TAG_BSE_PARTTYPE)
            user->setBSEPartType(pieces.at(1));
    }
}

void MessageManager::processMarketStatus(const QString &sMessage)
{
    LoginReplySections *sections = oLink.loginReplySections();
    if (sections && sections->parsesMarketStatus())
        sections->setMarketStatusData(sMessage);
    else if (User *user = oLink.currentUser())
        user->setUnparsedMarketStatus(sMessage);
}

QString MessageManager::adminMessageText(const QString &sMessage)
{
    QString sText;
    QString sSubject;
    QString sCode;
    for (const QString &field : sMessage.split(C::C_S_FIELD_DELIMITER)) {
        const std::optional<int> tag = tagOf(field);
        if (tag == C::C_V_TAG_ERRSTRING)
            sText = GetAdminMessage(field);
        else if (tag == C::C_V_TAG_ALERT_SUBJECT)
            sSubject = GetAdminMessage(field);
        else if (tag == C::C_V_TAG_ALERTERRORCODE)
            sCode = GetAdminMessage(field);
    }
    if (sCode == QString::number(C::C_V_ALERTERRORCODEVALUE))
        return triggeredAlertText(sSubject, sText);
    if (isShownAdminCode(sCode) && C::DISABLE_ADMIN_MSG_POPUP == QLatin1StringView("Off"))
        return QStringLiteral("Admin Message Subject: ") + sSubject + QStringLiteral(" Message: ") + sText;
    return QString();
}
