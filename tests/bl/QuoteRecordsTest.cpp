/*
 * Checks the two quote records through Qt's property system, so that a display bound to them is
 * told of each change. One helper walks all the properties a class declares, writes a new value to
 * each writable one and counts the signals, while a second helper picks that value by type.
 * Separate checks cover the alias names, the shared depth record and the initial values.
 */
#include <QMetaProperty>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "bl/trading/B5Object.h"
#include "bl/trading/MWRObject.h"
#include "common/Constants.h"
#include "support/TestHelpers.h"

namespace {

// A value of the property's type that differs from its initial value.
QVariant otherValue(const QMetaProperty &property, const QVariant &current)
{
    // An int 0 becomes 7, a bool is inverted and a text gains an "x". A type not listed gives an
    // invalid value, which stops the caller at its isValid() check, so a property of a new type
    // needs a case here.
    switch (property.metaType().id()) {
    case QMetaType::Int:
        return current.toInt() + 7;
    case QMetaType::Bool:
        return !current.toBool();
    case QMetaType::QString:
        return current.toString() + QStringLiteral("x");
    case QMetaType::QVariant:
        return QVariant(current.toString() + QStringLiteral("x"));
    default:
        return QVariant();
    }
}

// Every writable property announces a change through its own signal, and only a change.
void expectEveryPropertyObservable(QObject &record)
{
    // Starting at propertyOffset() leaves out properties inherited from QObject, such as
    // objectName. Read-only properties must have a notify signal too, but are not written.
    const QMetaObject *meta = record.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        SCOPED_TRACE(property.name());
        ASSERT_TRUE(property.hasNotifySignal());
        if (!property.isWritable())
            continue;
        const QVariant value = otherValue(property, property.read(&record));
        ASSERT_TRUE(value.isValid());
        QSignalSpy spy(&record, property.notifySignal());
        ASSERT_TRUE(property.write(&record, value));
        EXPECT_EQ(property.read(&record), value);
        // This repeats the same value, so the count must stay at the one signal of the first
        // write.
        property.write(&record, value);
        EXPECT_EQ(spy.count(), 1);
    }
}

} // namespace

TEST(QuoteRecords, EveryFieldIsObservable)
{
    B5Object depth;
    expectEveryPropertyObservable(depth);
    MWRObject row;
    expectEveryPropertyObservable(row);

    // The two second names reach the same fields.
    MWRObject other;
    QSignalSpy news(&other, &MWRObject::sNewsConditionChanged);
    other.setProperty("NewsIndicatorCondition", QStringLiteral("BLUE"));
    EXPECT_EQ(other.sNewsCondition(), QStringLiteral("BLUE"));
    EXPECT_EQ(news.count(), 1);
    other.setProperty("alertIndicatorCondition", 3);
    EXPECT_EQ(other.sAlertCondition(), 3);

    // The row's instrument and depth record are shared objects, announced when replaced.
    QSignalSpy depthChanged(&other, &MWRObject::oB5ObjChanged);
    EXPECT_EQ(other.property("oB5Obj").value<B5Object *>(), nullptr);
    auto record = std::make_shared<B5Object>();
    other.setOB5Obj(record);
    EXPECT_EQ(other.property("oB5Obj").value<B5Object *>(), record.get());
    // Setting the record and then clearing it are two replacements, hence two signals. The
    // property hands out a plain pointer, while the setter takes the shared one.
    other.setOB5Obj(nullptr);
    EXPECT_EQ(depthChanged.count(), 2);
}

TEST(QuoteRecords, InitialValues)
{
    const B5Object depth;
    EXPECT_EQ(depth.iBQ5(), 0);
    EXPECT_EQ(depth.sTradeExecRange(), QString());
    // A null string compares equal to an empty one, so the line above cannot tell them apart; this
    // one asks for empty but not null.
    EXPECT_FALSE(depth.sTradeExecRange().isNull());
    EXPECT_TRUE(depth.sBP1().isEmpty());
    const MWRObject row;
    EXPECT_EQ(row.oScrip(), nullptr);
    EXPECT_EQ(row.oB5Obj(), nullptr);
    EXPECT_EQ(row.iChange(), 0);
    EXPECT_FALSE(row.bDeleteScripVisible());
}
