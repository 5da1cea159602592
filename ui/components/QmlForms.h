#pragma once

#include <QString>
#include <QUrl>

// Finds the QML file of a screen or popup form by its class name among the folders of the
// module, so that the shell can open forms that other parts of the program bring along.
struct QmlForms
{
    QmlForms() = delete;

    // qrc:/Tavix/<folder>/<name>.qml of the first folder that has it, or an empty address.
    static QUrl locate(const QString &sName);
};
