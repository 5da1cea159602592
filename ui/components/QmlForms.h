#pragma once

#include <QString>
#include <QUrl>

// Finds the QML file of a screen or popup form by its class name anywhere in the module, so that
// the shell can open forms that other parts of the program bring along in their own folders.
struct QmlForms
{
    QmlForms() = delete;

    // qrc:/Tavix/<folder>/<name>.qml, or an empty address when the module has no such file.
    static QUrl locate(const QString &sName);
};
