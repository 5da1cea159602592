#include "common/ApplicationLink.h"

namespace {

ApplicationLink *s_link = nullptr;

} // namespace

ApplicationLink *ApplicationLink::installed()
{
    return s_link;
}

void ApplicationLink::install(ApplicationLink *link)
{
    s_link = link;
}

void ApplicationLink::uninstall(ApplicationLink *link)
{
    if (s_link == link)
        s_link = nullptr;
}
