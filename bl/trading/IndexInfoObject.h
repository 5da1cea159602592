/*
 * Holds the display state of one index for property bindings. The setters share one template that
 * compares, stores and then emits the field's own change signal, so a binding is woken only by a
 * real difference. During an update these signals fire one by one, and a slot on one of them can
 * still see old values in fields not yet written. A receiver that needs all fields to belong to
 * the same update should listen to `published` instead.
 */
#pragma once

#include <QObject>
#include <QString>

// The bindable display record of an index ticker: value and change as texts, the value line,
// the direction of the last tick and the side of the previous close. The ticker that owns it
// rewrites the fields on every update of its index and then announces `published`.
class IndexInfoObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString strIndexExchName READ strIndexExchName WRITE setStrIndexExchName NOTIFY strIndexExchNameChanged)
    Q_PROPERTY(QString strExchangeName READ strExchangeName WRITE setStrExchangeName NOTIFY strExchangeNameChanged)
    Q_PROPERTY(QString strIndexExchValue READ strIndexExchValue WRITE setStrIndexExchValue NOTIFY strIndexExchValueChanged)
    Q_PROPERTY(
        QString strIndexExchChange READ strIndexExchChange WRITE setStrIndexExchChange NOTIFY strIndexExchChangeChanged)
    Q_PROPERTY(
        QString strIndexDataString READ strIndexDataString WRITE setStrIndexDataString NOTIFY strIndexDataStringChanged)
    Q_PROPERTY(int iIndexExchColor READ iIndexExchColor WRITE setIIndexExchColor NOTIFY iIndexExchColorChanged)
    Q_PROPERTY(int iIndexExchArrow READ iIndexExchArrow WRITE setIIndexExchArrow NOTIFY iIndexExchArrowChanged)
    Q_PROPERTY(bool bIndexExchDisplay READ bIndexExchDisplay WRITE setBIndexExchDisplay NOTIFY bIndexExchDisplayChanged)
    Q_PROPERTY(bool bIsChart READ bIsChart WRITE setBIsChart NOTIFY bIsChartChanged)

public:
    // A parent, when given, deletes this record along with itself under Qt's ownership rules;
    // without one the creator has to delete it.
    explicit IndexInfoObject(QObject *parent = nullptr) : QObject(parent) {}

    QString strIndexExchName() const { return m_strIndexExchName; }
    void setStrIndexExchName(const QString &v) { assign(m_strIndexExchName, v, &IndexInfoObject::strIndexExchNameChanged); }
    QString strExchangeName() const { return m_strExchangeName; }
    void setStrExchangeName(const QString &v) { assign(m_strExchangeName, v, &IndexInfoObject::strExchangeNameChanged); }
    QString strIndexExchValue() const { return m_strIndexExchValue; }
    void setStrIndexExchValue(const QString &v)
    {
        assign(m_strIndexExchValue, v, &IndexInfoObject::strIndexExchValueChanged);
    }
    QString strIndexExchChange() const { return m_strIndexExchChange; }
    void setStrIndexExchChange(const QString &v)
    {
        assign(m_strIndexExchChange, v, &IndexInfoObject::strIndexExchChangeChanged);
    }
    QString strIndexDataString() const { return m_strIndexDataString; }
    void setStrIndexDataString(const QString &v)
    {
        assign(m_strIndexDataString, v, &IndexInfoObject::strIndexDataStringChanged);
    }
    int iIndexExchColor() const { return m_iIndexExchColor; }
    void setIIndexExchColor(int v) { assign(m_iIndexExchColor, v, &IndexInfoObject::iIndexExchColorChanged); }
    int iIndexExchArrow() const { return m_iIndexExchArrow; }
    void setIIndexExchArrow(int v) { assign(m_iIndexExchArrow, v, &IndexInfoObject::iIndexExchArrowChanged); }
    bool bIndexExchDisplay() const { return m_bIndexExchDisplay; }
    void setBIndexExchDisplay(bool v) { assign(m_bIndexExchDisplay, v, &IndexInfoObject::bIndexExchDisplayChanged); }
    bool bIsChart() const { return m_bIsChart; }
    void setBIsChart(bool v) { assign(m_bIsChart, v, &IndexInfoObject::bIsChartChanged); }

signals:
    // The change signals carry no value, so a receiver reads the new one back through the getter.
    void strIndexExchNameChanged();
    void strExchangeNameChanged();
    void strIndexExchValueChanged();
    void strIndexExchChangeChanged();
    void strIndexDataStringChanged();
    void iIndexExchColorChanged();
    void iIndexExchArrowChanged();
    void bIndexExchDisplayChanged();
    void bIsChartChanged();
    // After an update has written every field, also when no field changed (the same tick twice).
    void published();

private:
    // The member pointer selects the signal that belongs to the field. With the arrow at 0,
    // setting 1 stores it and emits iIndexExchArrowChanged; setting 1 again returns early, which
    // also stops a two-way binding from looping. Field and value must have the same type T for the
    // call to compile.
    template <typename T>
    void assign(T &field, const T &value, void (IndexInfoObject::*changed)())
    {
        if (field == value)
            return;
        // Stored before the signal goes out, because directly connected slots run inside the emit
        // and read the property at once.
        field = value;
        emit(this->*changed)();
    }

    // Both names start as null strings, which compare equal to empty ones, so writing an empty
    // name first emits nothing.
    QString m_strIndexExchName;
    QString m_strExchangeName;
    // The three texts start as a dash, giving a bound view something to show before the first
    // update.
    QString m_strIndexExchValue = QStringLiteral("-");
    QString m_strIndexExchChange = QStringLiteral("-");
    QString m_strIndexDataString = QStringLiteral("-");
    int m_iIndexExchColor = 0;
    int m_iIndexExchArrow = 0;
    bool m_bIndexExchDisplay = false;
    bool m_bIsChart = false;
};
