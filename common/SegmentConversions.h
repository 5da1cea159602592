#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// The market segment table read both ways, and the tests whether the logged-in user may see or
// trade a segment.
struct SegmentConversions
{
    SegmentConversions() = delete;

    struct Segment
    {
        int iMarketSegmentId;
        int iMappedMarketSegmentId;
        // Whether getNormalMarketSegmentId turns the mapped id back into this segment.
        bool bReverse;
        QString sExchangeText;
        // Empty for segments that the segment pickers do not offer.
        QString sPickerText;
    };
    // Every segment in segment-id order.
    static const QList<Segment> &segmentTable();

    // Exchange text of the segment; "" for any other id and for GBOT spot.
    static QString getExchangeName(int iMarketSegmentId);
    static QString getExchangeNameFromMapMktSegId(int iMapMarketSegmentId);
    // -1 for ids that name no segment.
    static int getMappedMarketSegmentId(int aMarketSegmentId);
    // -1 for mapped ids without a reverse row (DGCX, BFX, offers for sale, GBOT spot) and others.
    static int getNormalMarketSegmentId(int aMappedMarketSegmentId);
    // Exact comparison with the picker texts; -1 for any other text.
    static int getMarketSegmentIDfromExchangeName(QStringView sPickerText);

    // The decimal text of a mapped id is in the user's exchange-allowed list.
    static bool validateExchangeAllowed(QStringView sMappedMarketSegmentId);
    // The mapped id of the segment given as decimal text is in the user's login-allowed list.
    // Without a user or without any login-allowed list the answer is a refusal.
    static bool validateLoginAllowed(QStringView sMarketSegmentId);

    // Name of a market session (market type, and the auction session number of BSE cash).
    static QString GetMarketName(int iMarketType, int iSessionNumber = 0);
};
