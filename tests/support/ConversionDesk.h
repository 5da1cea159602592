#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

namespace standin {

// The broker's position-conversion desk on the interactive socket: each request 250 is answered
// by an acknowledgement 251 and a result 252, whose tag 19 is blank unless an error text is
// queued for them. A trade push 124 goes out on demand. (The Lite 250 is a web request: the web
// server answers it, "0" unless a reply is queued for "250".)
class ConversionDesk
{
public:
    using Push = std::function<void(const QString &)>;

    struct Answer
    {
        QString sAckError;    // tag 19 of the 251
        QString sResultError; // tag 19 of the 252
    };

    void setPush(Push push) { this->push = std::move(push); }
    void queueAnswer(const Answer &answer) { answers.push_back(answer); }

    // The 251 and 252 of a socket request 250; none for any other request.
    std::optional<QStringList> answerSocket(const QString &sRequest);
    // A trade 124 pushed now on the interactive socket.
    void pushTrade();

    // Every 250 received on the socket, as received.
    const QStringList &requests() const { return received; }

private:
    Push push;
    std::deque<Answer> answers;
    QStringList received;
};

} // namespace standin
