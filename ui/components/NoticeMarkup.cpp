/*
 * Rewrites mark-up in one pass from left to right. Text is copied, while a tag is either left out
 * or written anew from its lower-case name, so no tag of the input reaches the output as it stood.
 * Only font keeps attributes, and fontTag filters those. Pairing is not checked: a closing tag
 * without its opening one still comes out.
 */
#include "ui/components/NoticeMarkup.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const QStringList kFormattingTags = {QStringLiteral("b"),  QStringLiteral("i"),  QStringLiteral("u"),
                                     QStringLiteral("br"), QStringLiteral("p"),  QStringLiteral("font"),
                                     QStringLiteral("ul"), QStringLiteral("ol"), QStringLiteral("li")};
const QStringList kFontAttributes = {QStringLiteral("color"), QStringLiteral("size"), QStringLiteral("face")};
const QStringList kDroppedWithContent = {QStringLiteral("script"), QStringLiteral("style")};

// A font attribute value that is a plain word, number or colour: nothing that could address
// anything.
bool isPlainValue(const QString &sValue)
{
    // Quotes, colons, slashes and dots are outside this set, so a value holding one of them fails.
    // An empty value matches.
    static const QRegularExpression plain(QStringLiteral("^[#A-Za-z0-9 ,+\\-]*$"));
    return plain.match(sValue).hasMatch();
}

QString fontTag(const QString &sAttributes)
{
    // Groups 2, 3 and 4 hold a value in double quotes, in single quotes or without quotes. A group
    // that took no part is empty, hence the fallbacks below. From color=red size='2' onclick="x"
    // the result keeps color="red" size="2", quoted alike.
    static const QRegularExpression attribute(
        QStringLiteral("([A-Za-z]+)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s\"'>]+))"));
    QString sTag = QStringLiteral("<font");
    auto it = attribute.globalMatch(sAttributes);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString sName = match.captured(1).toLower();
        QString sValue = match.captured(2);
        if (sValue.isEmpty())
            sValue = match.captured(3);
        if (sValue.isEmpty())
            sValue = match.captured(4);
        if (kFontAttributes.contains(sName) && isPlainValue(sValue))
            sTag += QStringLiteral(" %1=\"%2\"").arg(sName, sValue);
    }
    return sTag + QLatin1Char('>');
}

} // namespace

QString NoticeMarkup::toStyledText(const QString &sMarkup)
{
    // Captures the closing slash, the name and the rest up to the bracket. The name must begin
    // with a letter, so a tag that starts with an exclamation mark does not match.
    static const QRegularExpression tag(QStringLiteral("^<\\s*(/?)\\s*([A-Za-z][A-Za-z0-9]*)([^>]*)>"));
    QString sOut;
    sOut.reserve(sMarkup.size());
    qsizetype i = 0;
    while (i < sMarkup.size()) {
        const QChar c = sMarkup.at(i);
        if (c != QLatin1Char('<')) {
            sOut += c;
            ++i;
            continue;
        }
        // At the end of the input this is a null character, which makes a last "<" plain text.
        const QChar next = i + 1 < sMarkup.size() ? sMarkup.at(i + 1) : QChar();
        // In "a < b" a space follows the sign, so it is text. A sign followed by a letter but with
        // no ">" after it ends up as text too.
        const bool bOpensTag = next.isLetter() || next == QLatin1Char('/') || next == QLatin1Char('!');
        const qsizetype close = bOpensTag ? sMarkup.indexOf(QLatin1Char('>'), i) : -1;
        if (close < 0) {
            // A "<" that opens no tag is text.
            sOut += QStringLiteral("&lt;");
            ++i;
            continue;
        }
        const QString sTag = sMarkup.mid(i, close - i + 1);
        // Moved past the tag before the checks, so a continue below drops the tag alone and the
        // text after it is still read.
        i = close + 1;
        const QRegularExpressionMatch match = tag.match(sTag);
        if (!match.hasMatch())
            continue; // comments, declarations and broken tags
        const bool bClosing = !match.captured(1).isEmpty();
        const QString sName = match.captured(2).toLower();
        if (!bClosing && kDroppedWithContent.contains(sName)) {
            // Skips from the opening tag to the end of its closing tag, whatever the case of the
            // letters. If the closing tag is absent or unfinished, the rest of the input is
            // dropped.
            const qsizetype end = sMarkup.indexOf(QStringLiteral("</") + sName, i, Qt::CaseInsensitive);
            if (end < 0) {
                i = sMarkup.size();
            } else {
                const qsizetype endClose = sMarkup.indexOf(QLatin1Char('>'), end);
                i = endClose < 0 ? sMarkup.size() : endClose + 1;
            }
            continue;
        }
        if (!kFormattingTags.contains(sName))
            continue;
        // Closing and plain tags lose whatever followed the name: a BR with a trailing slash comes
        // out as a simple br.
        if (bClosing)
            sOut += QStringLiteral("</") + sName + QLatin1Char('>');
        else if (sName == QLatin1String("font"))
            sOut += fontTag(match.captured(3));
        else
            sOut += QLatin1Char('<') + sName + QLatin1Char('>');
    }
    return sOut;
}
