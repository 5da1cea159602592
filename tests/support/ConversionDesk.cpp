/*
 * Answers a socket request only when one of its fields is exactly 64=250, using up one queued pair
 * of error texts for it.
 */
#include "support/ConversionDesk.h"

namespace standin {

std::optional<QStringList> ConversionDesk::answerSocket(const QString &sRequest)
{
    // Whole fields are compared, so 64=2500 does not match.
    if (!sRequest.split(u'|').contains(QStringLiteral("64=250")))
        return std::nullopt;
    received.append(sRequest);
    Answer answer{QStringLiteral(" "), QStringLiteral(" ")};
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    return QStringList{QStringLiteral("64=251|19=") + answer.sAckError, QStringLiteral("64=252|19=") + answer.sResultError};
}

void ConversionDesk::pushTrade()
{
    if (push)
        push(QStringLiteral("64=124|1=2|7=35001|11=1|12=50|17=GW90001|18=EX90001|20=T1"));
}

} // namespace standin
