#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <utility>

#include "bl/user/LoginReplySections.h"
#include "common/EventTarget.h"

// The user's watch-list profiles in login-reply order. The screens that change a profile raise
// the profile-changed event on this object, and the market-watch screen listens here.
class ProfileList : public QObject
{
    Q_OBJECT
public:
    using Record = std::shared_ptr<ProfileRecord>;

    qsizetype size() const { return aProfiles.size(); }
    bool isEmpty() const { return aProfiles.isEmpty(); }
    const Record &at(qsizetype i) const { return aProfiles.at(i); }
    Record &operator[](qsizetype i) { return aProfiles[i]; }
    void append(const Record &oProfile) { aProfiles.append(oProfile); }
    void clear() { aProfiles.clear(); }
    // Removes every record the predicate holds for; the number removed.
    template <typename Predicate>
    qsizetype removeIf(Predicate &&pred)
    {
        return aProfiles.removeIf(std::forward<Predicate>(pred));
    }
    const QList<Record> &records() const { return aProfiles; }
    QList<Record>::const_iterator begin() const { return aProfiles.cbegin(); }
    QList<Record>::const_iterator end() const { return aProfiles.cend(); }
    QList<Record>::iterator begin() { return aProfiles.begin(); }
    QList<Record>::iterator end() { return aProfiles.end(); }

    template <typename... Args>
    EventListenerToken addEventListener(const QString &type, Args &&...args)
    {
        return EventTarget::addEventListener(this, type, std::forward<Args>(args)...);
    }
    bool removeEventListener(const EventListenerToken &token);
    bool dispatchEvent(EventBase &event);
    bool hasEventListener(const QString &type) const;

private:
    QList<Record> aProfiles;
};
