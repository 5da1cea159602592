#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The answer of an order check: the code (0 when no check failed, 1 when one did) followed by
// the messages in the order the checks ran, each preceded by "|"; with no message a single "|",
// so that a clean result reads exactly "0|". Readers show the first message.
class ValidationResult
{
public:
    // A failed check and its message.
    void addError(const QString &sMessage);
    // A message that is no failure, such as the one that reports a submitted order.
    void addMessage(const QString &sMessage);
    // Takes over the code and the messages of another validator's result text. The empty text
    // (a validator that checked nothing) adds nothing.
    void merge(QStringView sResult);

    bool failed() const { return m_bFailed; }
    const QStringList &messages() const { return m_aMessages; }
    QString toString() const;

    // Whether a result text reports success: its first element is "0".
    static bool isSuccess(QStringView sResult);
    // The message a screen shows: element 1 of the result text, "" when there is none.
    static QString firstMessage(QStringView sResult);

private:
    bool m_bFailed = false;
    QStringList m_aMessages;
};
