#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Instrument texts to instrument ids, and (exchange text, instrument text) pairs to segments.
// Texts are compared exactly: case and blanks count, nothing is trimmed.
struct InstrumentConversions
{
    InstrumentConversions() = delete;

    struct SegmentInstruments
    {
        QString sExchangeText;
        QStringList aInstrumentTexts;
        int iMarketSegmentId;
    };
    // The pairs that name a segment; every other pair names none. "FUTINT" on MCX-SX counts with
    // the other MCX-SX currency futures, so a lookup of it searches a real segment.
    static const QList<SegmentInstruments> &segmentInstrumentTable();

    // "SPOT" and "COM" give the spot id, or the NCDEX spot id on segment 8; an unknown text gives 0.
    static int getInstrumentId(QStringView sInstrumentText, int iMarketSegmentId);
    // -1 for a pair that names no segment.
    static int getMarketSegmentID(QStringView sExchangeText, QStringView sInstrumentText);
};
