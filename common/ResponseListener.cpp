/*
 * Ends a listener's bus registrations last, after the derived destructors have run.
 */
#include "common/ResponseListener.h"

#include "common/DataManager.h"

ResponseListener::~ResponseListener()
{
    DataManager::unsubscribeAll(this);
}
