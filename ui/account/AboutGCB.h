#pragma once

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The about screen: product line, version line and the broker's vendor and trademark lines. It
// sends nothing and works before login too, with a version line of its own then.
class AboutGCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sProductName READ productName NOTIFY detailsChanged)
    Q_PROPERTY(QString sMgrVersion READ mgrVersion NOTIFY detailsChanged)
    Q_PROPERTY(bool bUserVisible READ userVisible NOTIFY detailsChanged)

public:
    explicit AboutGCB(QQuickItem *parent = nullptr);

    Q_INVOKABLE void setAboutDetails();

    QString productName() const { return m_sProductName; }
    QString mgrVersion() const { return m_sMgrVersion; }
    bool userVisible() const { return m_bUserVisible; }

signals:
    void detailsChanged();

protected:
    void componentComplete() override;

private:
    void showOnLabel(const char *pLabel, const QString &sText);

    QString m_sProductName;
    QString m_sMgrVersion;
    bool m_bUserVisible = false;
};
