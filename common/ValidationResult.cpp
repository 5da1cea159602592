/*
 * Gathers the outcomes of several checks and writes them as one delimited text, which merge() can
 * read back into another object. No method here clears the failed flag, so a later success cannot
 * hide an earlier failure.
 */
#include "common/ValidationResult.h"

#include "common/Constants.h"

void ValidationResult::addError(const QString &sMessage)
{
    m_bFailed = true;
    m_aMessages.append(sMessage);
}

void ValidationResult::addMessage(const QString &sMessage)
{
    m_aMessages.append(sMessage);
}

void ValidationResult::merge(QStringView sResult)
{
    if (sResult.isEmpty())
        return;
    const QList<QStringView> parts = sResult.split(Constants::C_S_FIELD_DELIMITER);
    if (parts.first() != QString::number(Constants::E_OK))
        m_bFailed = true;
    // Starts at 1 because element 0 is the code. A clean "0|" splits into "0" and "", and skipping
    // the empty part keeps it from adding a blank message.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (!parts[i].isEmpty())
            m_aMessages.append(parts[i].toString());
    }
}

QString ValidationResult::toString() const
{
    const QString code = QString::number(m_bFailed ? Constants::E_ERROR : Constants::E_OK);
    if (m_aMessages.isEmpty())
        return code + Constants::C_S_FIELD_DELIMITER;
    return code + Constants::C_S_FIELD_DELIMITER + m_aMessages.join(Constants::C_S_FIELD_DELIMITER);
}

bool ValidationResult::isSuccess(QStringView sResult)
{
    return sResult.split(Constants::C_S_FIELD_DELIMITER).first() == QString::number(Constants::E_OK);
}

QString ValidationResult::firstMessage(QStringView sResult)
{
    const QList<QStringView> parts = sResult.split(Constants::C_S_FIELD_DELIMITER);
    return parts.size() > 1 ? parts[1].toString() : QString();
}
