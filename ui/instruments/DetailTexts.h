#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// An observable list of value texts read by position. Several layouts can hold the same list
// object and read the same positions; a position not yet written reads empty.
class DetailTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens own their value lists")
    Q_PROPERTY(QStringList texts READ texts NOTIFY textsChanged)

public:
    using QObject::QObject;

    const QStringList &texts() const { return m_texts; }
    Q_INVOKABLE QString at(int iPosition) const { return m_texts.value(iPosition); }
    int count() const { return int(m_texts.size()); }

    // Writes the values from position 0 on; later positions keep what they hold.
    void write(const QStringList &values)
    {
        if (m_texts.size() < values.size())
            m_texts.resize(values.size());
        for (qsizetype i = 0; i < values.size(); ++i)
            m_texts[i] = values[i];
        emit textsChanged();
    }

signals:
    void textsChanged();

private:
    QStringList m_texts;
};
