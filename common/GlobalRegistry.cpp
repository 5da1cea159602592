/*
 * Keeps one process-wide list of named captures and builds snapshots from it. Taking a snapshot
 * calls each capture, which returns the function that later puts its value back. Captures made by
 * the reference overload of join require the value to outlive the registry's use of it.
 */
#include "common/GlobalRegistry.h"

#include <QtGlobal>
#include <utility>

namespace {

struct Member
{
    std::string sName;
    GlobalRegistry::Capture capture;
};

// Made on first use: holders join from static initialisers in any order.
std::vector<Member> &members()
{
    static std::vector<Member> joined;
    return joined;
}

} // namespace

bool GlobalRegistry::join(std::string sName, Capture capture)
{
    // Names are not checked for duplicates; both entries are kept and restored.
    members().push_back({sName, std::move(capture)});
    return true;
}

GlobalRegistry::Snapshot GlobalRegistry::take()
{
    Snapshot snapshot;
    snapshot.m_restores.reserve(members().size());
    for (const Member &member : members())
        snapshot.m_restores.push_back(member.capture());
    return snapshot;
}

void GlobalRegistry::Snapshot::restore() const
{
    for (const Restore &restore : m_restores)
        restore();
}

std::vector<std::string> GlobalRegistry::names()
{
    std::vector<std::string> result;
    result.reserve(members().size());
    for (const Member &member : members())
        result.push_back(member.sName);
    return result;
}

std::vector<std::string> GlobalRegistry::splitNames(const char *sNames, std::size_t count)
{
    std::vector<std::string> names;
    std::string name;
    // "A, B" gives "A" and "B"; the terminator closes the last name.
    for (const char *c = sNames;; ++c) {
        if (*c == ',' || *c == '\0') {
            names.push_back(std::exchange(name, {}));
            if (*c == '\0')
                break;
        } else if (*c != ' ' && *c != '\n') {
            name += *c;
        }
    }
    Q_ASSERT(names.size() == count);
    // Where the assertion is compiled out, this still gives joinEach one entry per value.
    names.resize(count);
    return names;
}
