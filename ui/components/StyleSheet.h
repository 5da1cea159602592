#pragma once

#include <QColor>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "ui/components/StyleRules.h"

// The style sheet as QML sees it: the rules resolved for this screen's density class and OS,
// fixed when the singleton is created (the conditions do not change while the program runs).
// A layout writes `font.pixelSize: StyleSheet.fontSize("fcW txtbd fs14")`.
class StyleSheet : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int densityClass READ densityClass CONSTANT)
    Q_PROPERTY(int screenDpi READ screenDpi CONSTANT)
    Q_PROPERTY(bool isIOS READ isIOS CONSTANT)
    Q_PROPERTY(int defaultFontSize READ defaultFontSize CONSTANT)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)

public:
    explicit StyleSheet(QObject *parent = nullptr);
    StyleSheet(const StyleEnvironment &environment, QObject *parent = nullptr);

    int densityClass() const { return m_environment.densityClass; }
    int screenDpi() const { return m_screenDpi; }
    bool isIOS() const { return m_environment.os == DeviceOSFamily::IOS; }
    int defaultFontSize() const;
    QString fontFamily() const { return family(); }
    // The family that the sheet's rules name.
    static QString family() { return QStringLiteral("Verdana"); }

    Q_INVOKABLE QVariantMap resolve(const QString &styleName, const QString &kind = QStringLiteral("Label")) const;
    Q_INVOKABLE QVariant value(const QString &styleName, const QString &property,
                               const QString &kind = QStringLiteral("Label"), const QVariant &fallback = QVariant()) const;
    // Font size in pixels; the toolkit's default where the sheet sets none.
    Q_INVOKABLE int fontSize(const QString &styleName, const QString &kind = QStringLiteral("Label")) const;
    // Text colour; the label rule's white where nothing more particular applies.
    Q_INVOKABLE QColor color(const QString &styleName, const QString &kind = QStringLiteral("Label")) const;
    Q_INVOKABLE bool bold(const QString &styleName, const QString &kind = QStringLiteral("Label")) const;
    // Qt.AlignLeft, Qt.AlignHCenter ... for textAlign; the fallback when the sheet sets none.
    Q_INVOKABLE int horizontalAlignment(const QString &styleName, int fallback,
                                        const QString &kind = QStringLiteral("Label")) const;
    // "top", "bottom", "left" or "right"; 0 where the sheet sets none.
    Q_INVOKABLE int padding(const QString &styleName, const QString &side,
                            const QString &kind = QStringLiteral("Label")) const;
    // The background colour that a class sets, or transparent.
    Q_INVOKABLE QColor backgroundColor(const QString &styleName, const QString &kind = QStringLiteral("Label")) const;
    // Push-button height for this density, or the fallback where the sheet sets none.
    Q_INVOKABLE int buttonHeight(int fallback) const;

private:
    StyleEnvironment m_environment;
    int m_screenDpi = 160;
};
