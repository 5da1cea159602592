#pragma once

#include <QStringView>

// Character-class checks of typed and received text. ASCII only: letters A-Z and a-z, digits 0-9,
// and as special characters the printable characters 33-126 that are neither.
struct InputChecks
{
    InputChecks() = delete;

    // Every character a digit; the empty text passes (callers guard it before reading a number).
    // A missing text raises MissingTextError; every other check gives false for it.
    static bool IsInteger(QStringView text);
    // Every character a digit; the empty text fails.
    static bool IsNumeric(QStringView text);
    static bool IsAlpha(QStringView text);
    // Letters and digits; with bPassword also special characters (any printable ASCII but space).
    static bool IsAlphaNumeric(QStringView text, bool bPassword = false);
    // Letters, digits, "&" and "-".
    static bool IsAlphaNumericForProfile(QStringView text);
    static bool IsSpecialChars(QStringView text);
    // The text begins with a decimal number (optionally after white space); anything may follow.
    static bool IsFloat(QStringView text);
};
