#pragma once

#include <QPointer>
#include <QString>

// What the start of a report reply says before any record is read. -100 at the start ends the
// session. -101 at the start is the server's failure; a reply that is a bare number (the
// channel's "-102", an HTTP status such as "404") is a failure of its own code, never data.
struct ReportReplyCheck
{
    enum Fault { None, SessionExpired, Failure };

    static ReportReplyCheck of(const QString &sReply);

    // The application's handler of the fault: the session end, or the popup of the code.
    void report() const;
    bool isFault() const { return fault != None; }

    Fault fault = None;
    int iCode = 0;
};

// The reply callback of a report screen that the host may drop before the answer comes: the
// screen gets the reply while it lives; after that a fault is still reported (a session that
// ended must end here too), and records go nowhere.
template <typename Form>
auto reportReplyWhileAlive(Form *form, void (Form::*onReply)(const QString &))
{
    return [self = QPointer<Form>(form), onReply](const QString &sReply) {
        if (self)
            (self.data()->*onReply)(sReply);
        else
            ReportReplyCheck::of(sReply).report();
    };
}
