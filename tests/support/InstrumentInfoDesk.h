#pragma once

#include <QString>

namespace standin {

class SessionBroker;

// The broker's answers to the security information (-11, 17 fields) and the contract information
// (-12, 31 fields). Field k reads "Caption k$" followed by value(k), so a value shown at a
// position tells which field it came from. install() makes them the standing web replies.
struct InstrumentInfoDesk
{
    static QString value(int iField);
    static QString reply(int iFields);
    static QString securityInfo() { return reply(17); }
    static QString contractInfo() { return reply(31); }

    static void install(SessionBroker &broker);
};

} // namespace standin
