#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <utility>

// The chart server's packing of historical bars: a fixed table in which each of 28 marker
// characters stands for a short piece of number text. Expanding replaces every marker by its
// piece and leaves every other character; packing is its inverse for texts of digits, ",", "+"
// and "-". The table is a resource file shared with the server, checked when it is read.
class HistoryPacking
{
public:
    static constexpr qsizetype MarkerCount = 28;
    static constexpr qsizetype MaxPieceLength = 9;
    static const QString ResourcePath;

    // The table of the text: one "<marker>=<piece>" line per marker, "#" lines and blank lines
    // ignored. Nothing, with the reason in `sFault`, unless there are exactly 28 distinct markers,
    // each one character that is no digit, ",", "+", "-", "=", "#" or white space, and each piece is
    // 1 to 9 digits, ",", "+" or "-".
    static std::optional<HistoryPacking> fromText(QStringView sText, QString *sFault = nullptr);
    // The chart server's table from the resources, read once. A file that fails its check gives an
    // empty table, which expands nothing (and is traced).
    static const HistoryPacking &chartServer();

    bool isEmpty() const { return m_pieces.isEmpty(); }
    const QList<std::pair<QChar, QString>> &pieces() const { return m_pieces; }

    QString expand(QStringView sPacked) const;
    // The longest piece that fits at each place, the character itself where none does.
    QString pack(QStringView sPlain) const;

private:
    // In file order; the file lists longer pieces first.
    QList<std::pair<QChar, QString>> m_pieces;
};
