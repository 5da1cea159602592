#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

// One entry of the links screen: the caption and the address opened in the system browser.
struct LinkRecord
{
    QString text;
    QString URL;

    friend bool operator==(const LinkRecord &, const LinkRecord &) = default;

    QVariantMap toVariant() const;
    static LinkRecord fromVariant(const QVariant &value);
};

// The built-in links and the reading of the broker's links reply.
struct LinksList
{
    LinksList() = delete;

    // NSE, BSE and SEBI, in this order.
    static QList<LinkRecord> defaults();

    // The records of a links reply: "caption$address" fields joined by "|", the text after the
    // last "|" never being a record. A record without "$" is skipped. Nothing for a reply that
    // is not a list: three characters or fewer, or a bare reply code or HTTP status.
    static std::optional<QList<LinkRecord>> parseReply(const QString &sReply);

    // Only web pages go to the system browser.
    static bool isBrowsable(const QString &sUrl);
};
