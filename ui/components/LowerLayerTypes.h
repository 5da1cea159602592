/*
 * Declares small wrapper gadgets that enter existing C++ classes into QML's type system without
 * changing those classes. QML_FOREIGN in a wrapper names the class it stands for, and the macros
 * beside it decide whether QML gets a singleton, a named type it cannot create, or a type without
 * a name.
 */
#pragma once

#include <QtQml/qqml.h>

#include "bl/trading/B5Object.h"
#include "bl/trading/IndexInfoObject.h"
#include "bl/trading/MWRObject.h"
#include "bl/trading/News.h"
#include "bl/trading/OrderListManager.h"
#include "bl/trading/Scrip.h"
#include "common/ConstantsNotifier.h"

class QJSEngine;
class QQmlEngine;

// The QML names of the types of the business logic and the common layer, which know nothing of
// QML: the module registers them from here.

struct ConstantsNotifierForeign
{
    Q_GADGET
    QML_FOREIGN(ConstantsNotifier)
    QML_NAMED_ELEMENT(ConstantsNotifier)
    QML_SINGLETON
public:
    // The QML engine takes the singleton from a static create with this signature, so name and
    // parameters must stay as they are.
    static ConstantsNotifier *create(QQmlEngine *engine, QJSEngine *scriptEngine);
};

struct ScripForeign
{
    Q_GADGET
    QML_FOREIGN(Scrip)
    QML_NAMED_ELEMENT(Scrip)
    QML_UNCREATABLE("Instrument records come from the parser or createScripFromDetails")
};

struct MWRObjectForeign
{
    Q_GADGET
    QML_FOREIGN(MWRObject)
    QML_NAMED_ELEMENT(MWRObject)
    QML_UNCREATABLE("Watch-list rows are made by the watch list")
};

struct B5ObjectForeign
{
    Q_GADGET
    QML_FOREIGN(B5Object)
    QML_NAMED_ELEMENT(B5Object)
    QML_UNCREATABLE("Depth records come from the depth parser")
};

struct IndexInfoObjectForeign
{
    Q_GADGET
    QML_FOREIGN(IndexInfoObject)
    QML_NAMED_ELEMENT(IndexInfoObject)
    QML_UNCREATABLE("An index ticker owns its display record")
};

struct NewsForeign
{
    Q_GADGET
    QML_FOREIGN(News)
    QML_NAMED_ELEMENT(News)
    QML_UNCREATABLE("News rows come from the news-history reply")
};

// Without a name QML cannot declare this type, yet it can use the properties of a model that it is
// handed.
struct OrderBookModelForeign
{
    Q_GADGET
    QML_FOREIGN(OrderBookModel)
    QML_ANONYMOUS
};
