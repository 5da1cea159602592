/*
 * Passes creation of the QML singleton on to ConstantsNotifier's own create.
 */
#include "ui/components/LowerLayerTypes.h"

ConstantsNotifier *ConstantsNotifierForeign::create(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    return ConstantsNotifier::create(engine, scriptEngine);
}
