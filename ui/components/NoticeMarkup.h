#pragma once

#include <QString>

// The notice body as the rich text of the notice pager: the simple mark-up of the notices reply,
// reduced to the tags that only format text (b, i, u, br, p, font with colour, size and face, and
// lists). Every other tag is dropped with its attributes, so nothing is loaded from an address
// (no images), and script and style content is dropped whole; the text between tags stays.
struct NoticeMarkup
{
    NoticeMarkup() = delete;
    static QString toStyledText(const QString &sMarkup);
};
