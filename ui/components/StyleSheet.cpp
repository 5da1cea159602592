/*
 * Answers style queries for one environment fixed at construction, converting the sheet's variants
 * to sizes, colours, flags and alignments. The typed getters go through value(), which asks
 * StyleRules and puts in a fallback where no rule sets the property. Nothing is cached, so each
 * query resolves the rules again.
 */
#include "ui/components/StyleSheet.h"

#include <QFontInfo>
#include <QGuiApplication>

StyleSheet::StyleSheet(QObject *parent) : StyleSheet(StyleEnvironment::current(), parent) {}

// The screen DPI comes from the device even when the caller supplies the environment, so the two
// need not agree.
StyleSheet::StyleSheet(const StyleEnvironment &environment, QObject *parent)
    : QObject(parent), m_environment(environment), m_screenDpi(qRound(DPITestClass::screenDPI()))
{
}

int StyleSheet::defaultFontSize() const
{
    // QFontInfo reports the size in pixels of the font actually in use; QFont::pixelSize() would
    // give -1 for a font sized in points.
    return QFontInfo(QGuiApplication::font()).pixelSize();
}

QVariantMap StyleSheet::resolve(const QString &styleName, const QString &kind) const
{
    return StyleRules::resolve(kind, styleName, m_environment);
}

QVariant StyleSheet::value(const QString &styleName, const QString &property, const QString &kind,
                           const QVariant &fallback) const
{
    const QVariant found = StyleRules::value(kind, styleName, property, m_environment);
    // Validity decides, not truth: a stored 0 or false is returned as found.
    return found.isValid() ? found : fallback;
}

int StyleSheet::fontSize(const QString &styleName, const QString &kind) const
{
    return value(styleName, QStringLiteral("fontSize"), kind, defaultFontSize()).toInt();
}

QColor StyleSheet::color(const QString &styleName, const QString &kind) const
{
    return QColor(value(styleName, QStringLiteral("color"), kind, QStringLiteral("#FFFFFF")).toString());
}

bool StyleSheet::bold(const QString &styleName, const QString &kind) const
{
    return value(styleName, QStringLiteral("fontWeight"), kind).toString() == QLatin1String("bold");
}

int StyleSheet::horizontalAlignment(const QString &styleName, int fallback, const QString &kind) const
{
    const QString align = value(styleName, QStringLiteral("textAlign"), kind).toString();
    if (align == QLatin1String("center"))
        return Qt::AlignHCenter;
    if (align == QLatin1String("left"))
        return Qt::AlignLeft;
    if (align == QLatin1String("right"))
        return Qt::AlignRight;
    return fallback;
}

int StyleSheet::padding(const QString &styleName, const QString &side, const QString &kind) const
{
    QString property = QStringLiteral("padding") + side;
    // "top" gives "paddingtop" and then "paddingTop". Index 7 is the first character after
    // "padding", and it exists just when side has text.
    if (!side.isEmpty())
        property[7] = side.at(0).toUpper();
    return value(styleName, property, kind, 0).toInt();
}

QColor StyleSheet::backgroundColor(const QString &styleName, const QString &kind) const
{
    const QVariant found = value(styleName, QStringLiteral("backgroundColor"), kind);
    return found.isValid() ? QColor(found.toString()) : QColor(Qt::transparent);
}

int StyleSheet::buttonHeight(int fallback) const
{
    return value(QString(), QStringLiteral("height"), QStringLiteral("Button"), fallback).toInt();
}
