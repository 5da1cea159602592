#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "skins/SkinMetrics.h"

// What the QML skins read: density-dependent sizes, the edition's choice of drawing, the captions
// of the two toggle switches, and the theme's colours and style names by slot name.
class Skins : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int popUpsButtonHeight READ popUpsButtonHeight CONSTANT)
    Q_PROPERTY(bool gradientChrome READ gradientChrome CONSTANT)
    Q_PROPERTY(bool blueTheme READ blueTheme CONSTANT)
    Q_PROPERTY(int iconBucket READ iconBucket CONSTANT)

public:
    explicit Skins(QObject *parent = nullptr);

    int popUpsButtonHeight() const;
    bool gradientChrome() const;
    bool blueTheme() const;
    int iconBucket() const;

    // A colour slot ("SolidColor_BGRECT"), or transparent for an unknown name.
    Q_INVOKABLE QColor color(const QString &slot) const;
    // Entry 0 or 1 of a colour-pair slot ("COLOR_ALT_ARR").
    Q_INVOKABLE QColor pairColor(const QString &slot, int entry) const;
    // A style-name slot ("Style14Bld").
    Q_INVOKABLE QString style(const QString &slot) const;
    // The picture of an icon role in the bucket of this screen's density.
    Q_INVOKABLE QString icon(const QString &role) const;
    Q_INVOKABLE QString iconInBucket(const QString &role, int bucket) const;
    // The switch captions, read when a switch is created.
    Q_INVOKABLE QString streamingCaption(bool on) const;
    Q_INVOKABLE QString onOffCaption(bool on) const;
};
