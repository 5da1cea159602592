#pragma once

#include <QPointer>
#include <QString>
#include <QStringView>

// The one check of a web reply's code before the reply is read as an answer, for every screen
// and request that reads one. The code is the reply's whole leading field when that is a sign
// and digits (ReplyCode), so a figure such as "-100.25", a word or an HTML page is no code and
// never passes for one. -100 ends the session; -101 is the server's failure; a reply that is a
// code alone (the channel's "-102", an HTTP status such as "404") is a failure of its own code,
// never data.
struct ReportReplyCheck
{
    enum Fault
    {
        None,
        SessionExpired,
        Failure
    };

    static ReportReplyCheck of(QStringView sReply);

    // The application's handler of the fault: the session end, or the popup of the code.
    void report() const;
    bool isFault() const { return fault != None; }
    bool isServerFailure() const;
    // For a reader of an answer's own status (a notice answer, a PTN change): the session end
    // and the server's failure are reported here, and true; any other reply, a bare code
    // included, is left to that reading, which takes it as no success.
    bool reportedSessionOrServerFault() const;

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
