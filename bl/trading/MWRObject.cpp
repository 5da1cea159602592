/*
 * Starts the news marker of a new row from the logged-in user's rights; without a user it stays
 * empty.
 */
#include "bl/trading/MWRObject.h"

#include "bl/user/SessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"

MWRObject::MWRObject()
{
    const User *user = SessionLink::application().currentUser();
    if (user && user->isNewAllowed())
        m_sNewsCondition = Constants::C_V_NEWS_DEFAULT_INDICATOR_COLOUR;
}
