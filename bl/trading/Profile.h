#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "bl/trading/Scrip.h"
#include "bl/user/LoginReplySections.h"

class ProfileList;
class User;

// A watch list: a named, ordered list of instruments kept per user on the web server. The
// records are shared: the user's profile list owns them, screens and copies refer to them.
class Profile : public QObject, public ProfileRecord
{
    Q_OBJECT
    Q_PROPERTY(QString sProfileId READ getProfileId WRITE setProfileId NOTIFY sProfileIdChanged)
    Q_PROPERTY(QString sProfileName READ getProfileName WRITE setProfileName NOTIFY sProfileNameChanged)
    Q_PROPERTY(bool bDefault READ isDefault WRITE setDefault NOTIFY bDefaultChanged)
    Q_PROPERTY(QString sUserCode READ getUserCode WRITE setUserCode NOTIFY sUserCodeChanged)

public:
    using ScripList = QList<std::shared_ptr<Scrip>>;
    using ResultCallback = std::function<void(const QString &sResponse)>;
    using FailureCallback = std::function<void()>;

    QString getProfileId() const override { return sProfileId; }
    void setProfileId(const QString &sValue);
    QString getProfileName() const { return sProfileName; }
    void setProfileName(const QString &sValue);
    bool isDefault() const { return bDefault; }
    void setDefault(bool bValue);
    QString getUserCode() const { return sUserCode; }
    void setUserCode(const QString &sValue);
    // No list at all is not the same as an empty one: a copy keeps that difference.
    const std::optional<ScripList> &getScripList() const { return alScripList; }
    ScripList watchListScrips() const override { return alScripList.value_or(ScripList()); }
    void setScripList(const std::optional<ScripList> &aValue);
    bool getIsSystemDefinedProfile() const { return isSystemDefined; }
    void setIsSystemDefinedProfile(bool bValue) { isSystemDefined = bValue; }

    // One profile row ("|" between the tagged fields and the last N instrument records). A count
    // beyond the row's fields or a broken instrument record throws.
    static std::shared_ptr<Profile> createProfile(const QString &sRow);
    // The first default profile's id, else the first profile's; "" for an empty list.
    static QString getDefaultProfileId(const QList<std::shared_ptr<ProfileRecord>> &aProfiles);
    // Same id, name, default flag and user code; a new list of the same instrument records.
    static std::shared_ptr<Profile> copyProfile(const Profile &oSource);

    // The save request -15 of the profile, without the version trailer (it carries the version
    // fields itself). An empty id becomes "-1" on the record before the text is built.
    static QString createUpdateProfileRequest(const QString &sSessionToken, const QString &sUserCode, Profile &oProfile,
                                              const QString &sProfileDBCon, int iAppMode);
    // The remove request -14; the communicator appends the version trailer.
    static QString createRemoveProfileRequest(const QString &sSessionToken, const QString &sUserCode,
                                              const QString &sProfileDBCon, const Profile &oProfile);
    // Both send on the application's communicator; building errors (no communicator) pass to the
    // caller and nothing is sent.
    static void updateProfileServer(const QString &sSessionToken, const QString &sUserCode, Profile &oProfile,
                                    const QString &sProfileDBCon, ResultCallback onResult, FailureCallback onFailure = {});
    static void removeProfileServer(const QString &sSessionToken, const QString &sUserCode, const QString &sProfileDBCon,
                                    const Profile &oProfile, ResultCallback onResult, FailureCallback onFailure = {});

    // What a save reply means. Only a reply whose second row reads as a profile with an id is a
    // save: codes of the transport ("-101", "-102") and HTTP status texts carry no record.
    struct SaveReply
    {
        enum class Kind
        {
            Saved,
            Failed,
            SessionExpired
        };
        Kind kind = Kind::Failed;
        std::shared_ptr<Profile> oSaved; // set for Saved
    };
    static SaveReply readSaveReply(const QString &sReply);
    enum class RemoveReply
    {
        Deleted,
        NotDeleted,
        SessionExpired
    };
    // Only a reply that begins with the number 0 is a deletion.
    static RemoveReply readRemoveReply(const QString &sReply);

    // The merge of a saved record into the user's list: placeholders ("-1") go, a default record
    // becomes the only default, the record replaces its namesake by id or is appended. Its id.
    static QString updateProfile(User &oUser, const std::shared_ptr<Profile> &oSaved);

signals:
    void sProfileIdChanged();
    void sProfileNameChanged();
    void bDefaultChanged();
    void sUserCodeChanged();
    void alScripListChanged();

private:
    QString sProfileId;
    QString sProfileName;
    bool bDefault = false;
    std::optional<ScripList> alScripList;
    QString sUserCode;
    bool isSystemDefined = false;
};
