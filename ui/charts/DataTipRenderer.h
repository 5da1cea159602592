#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The tip window's content for one hit of a chart: the hit's display text, reduced from its simple
// mark-up to the rich text a Text shows, and the x and y values of the hit point as texts. It keeps
// the record it was given but hands nothing back through `data`.
class DataTipRenderer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY dataChanged)
    Q_PROPERTY(QString sText READ text NOTIFY dataChanged)
    Q_PROPERTY(QString sXValue READ xValue NOTIFY dataChanged)
    Q_PROPERTY(QString sYValue READ yValue NOTIFY dataChanged)

public:
    using QObject::QObject;

    QVariant data() const { return {}; }
    // A hit record of AreaChartExtendedCB::findDataPoints (a map with "displayText", "xValue"
    // and "yValue"); anything else clears the texts.
    void setData(const QVariant &hit);

    QString text() const { return m_sText; }
    QString xValue() const { return m_sXValue; }
    QString yValue() const { return m_sYValue; }
    const QVariantMap &hit() const { return m_hit; }

signals:
    void dataChanged();

private:
    QVariantMap m_hit;
    QString m_sText;
    QString m_sXValue;
    QString m_sYValue;
};
