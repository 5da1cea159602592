#include "bl/trading/MWRObject.h"

#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"

MWRObject::MWRObject()
{
    const User *user = ApplicationSessionLink::instance().currentUser();
    if (user && user->isNewAllowed())
        m_sNewsCondition = Constants::C_V_NEWS_DEFAULT_INDICATOR_COLOUR;
}
