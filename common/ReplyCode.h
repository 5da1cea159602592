#pragma once

#include <QStringView>
#include <optional>

// A web reply's status code: its whole leading field (the text before the first "|") when that
// field is an optional sign and decimal digits. Anything else (a figure such as "-100.25", a word,
// an HTML page, an empty reply, a field with blanks) is no code at all, so a caller can never read
// text that is not a code as the success code 0.
class ReplyCode
{
public:
    ReplyCode() = delete;

    // The code, or nothing when the leading field is not a code or does not fit an int.
    static std::optional<int> of(QStringView sReply);

    // True when the reply's leading field is exactly the code `iCode`.
    static bool is(QStringView sReply, int iCode) { return of(sReply) == iCode; }
};
