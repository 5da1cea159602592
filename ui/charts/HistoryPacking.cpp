/*
 * Reads the marker table from text, checks it, and translates number text between its packed and
 * plain forms. fromText accepts a table whole or not at all, chartServer keeps the one read from
 * the resources, and expand and pack walk the same list of pairs in opposite directions. Both
 * translations rely on the checks of fromText: no piece is empty, and no marker can be mistaken
 * for number text.
 */
#include "ui/charts/HistoryPacking.h"

#include <QFile>
#include <QSet>

#include <algorithm>

#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "common/InitFirst.h"

const QString HistoryPacking::ResourcePath TAVIX_INIT_FIRST = QStringLiteral(":/Tavix/assets/charts/HistoryPacking.txt");

namespace {

bool isNumberCharacter(QChar c)
{
    return c.isDigit() || c == u',' || c == u'+' || c == u'-';
}

bool isUsableMarker(QChar c)
{
    return !isNumberCharacter(c) && c != u'=' && c != u'#' && !c.isSpace();
}

std::optional<HistoryPacking> fail(QString *sFault, const QString &sReason)
{
    if (sFault)
        *sFault = sReason;
    return std::nullopt;
}

} // namespace

std::optional<HistoryPacking> HistoryPacking::fromText(QStringView sText, QString *sFault)
{
    HistoryPacking table;
    QSet<QChar> markers;
    for (QStringView line : sText.split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Three characters at least, after trimming, means that a piece is never empty. pack()
        // advances by the length of the matched piece and would loop forever on an empty one.
        if (line.size() < 3 || line[1] != u'=')
            return fail(sFault, QStringLiteral("not a marker line: ") + line.toString());
        const QChar marker = line[0];
        const QStringView piece = line.mid(2);
        if (!isUsableMarker(marker))
            return fail(sFault, QStringLiteral("unusable marker ") + marker);
        if (markers.contains(marker))
            return fail(sFault, QStringLiteral("repeated marker ") + marker);
        if (piece.size() > MaxPieceLength)
            return fail(sFault, QStringLiteral("piece too long: ") + piece.toString());
        if (!std::all_of(piece.begin(), piece.end(), isNumberCharacter))
            return fail(sFault, QStringLiteral("piece with other characters: ") + piece.toString());
        markers.insert(marker);
        table.m_pieces.append({marker, piece.toString()});
    }
    if (table.m_pieces.size() != MarkerCount)
        return fail(sFault, QStringLiteral("%1 markers instead of %2").arg(table.m_pieces.size()).arg(MarkerCount));
    return table;
}

const HistoryPacking &HistoryPacking::chartServer()
{
    static const HistoryPacking table = [] {
        // This reason stands if the file does not open; once it does, fromText replaces it with
        // its own when a check fails.
        QFile file(ResourcePath);
        QString sFault = QStringLiteral("cannot read ") + ResourcePath;
        if (file.open(QIODevice::ReadOnly)) {
            if (std::optional<HistoryPacking> read = fromText(QString::fromUtf8(file.readAll()), &sFault))
                return *read;
        }
        Utilities::writeTrace(lcUi(), QStringLiteral("HistoryPacking"), QStringLiteral("chartServer"), sFault);
        return HistoryPacking();
    }();
    return table;
}

// Goes through the text once and does not look at the inserted pieces again. With an empty table
// the text comes back unchanged.
QString HistoryPacking::expand(QStringView sPacked) const
{
    QString sExpanded;
    sExpanded.reserve(sPacked.size() * 3);
    for (QChar c : sPacked) {
        const auto found =
            std::find_if(m_pieces.begin(), m_pieces.end(), [c](const auto &entry) { return entry.first == c; });
        if (found != m_pieces.end())
            sExpanded += found->second;
        else
            sExpanded += c;
    }
    return sExpanded;
}

QString HistoryPacking::pack(QStringView sPlain) const
{
    QString sPacked;
    qsizetype i = 0;
    while (i < sPlain.size()) {
        const std::pair<QChar, QString> *best = nullptr;
        // Every entry is tried, so the result does not depend on longer pieces coming first; of
        // equal lengths the earlier entry wins. With pieces "10" and "100", the text "1005"
        // becomes the marker of "100" followed by "5".
        for (const auto &entry : m_pieces) {
            if ((!best || entry.second.size() > best->second.size()) && sPlain.mid(i).startsWith(entry.second))
                best = &entry;
        }
        if (best) {
            sPacked += best->first;
            i += best->second.size();
        } else {
            sPacked += sPlain[i];
            ++i;
        }
    }
    return sPacked;
}
