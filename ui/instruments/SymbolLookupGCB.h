/*
 * Declares a QML search form and the model holding its result rows. Properties are grouped by
 * notify signal, so one emission refreshes a whole group, such as the three list indexes or the
 * paging flags. The list models are members exposed through constant pointers: their contents
 * change, the pointers do not. The indexes are read-only to QML, and a choice has to go through
 * the change handlers, which keep the dependent lists, the inputs and the segment id in step.
 * Tests can replace the user, the segments, the sender and the message display.
 */
#pragma once

#include <QJSValue>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

#include "bl/trading/Scrip.h"
#include "common/EventTarget.h"
#include "common/RowListModel.h"
#include "ui/components/SelectorItemModel.h"

class CustomEvent;
class User;

// The instruments of the lookup page shown, best first as the reply lists them.
class LookupRecordModel : public RowListModel<std::shared_ptr<Scrip>>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The lookup form fills its result list")
public:
    // Numbering starts above Qt::UserRole to stay clear of Qt's built-in roles. A new role also
    // needs an entry in roleNames() and a branch in roleValue().
    enum Roles
    {
        ScripRole = Qt::UserRole + 1,
        DescriptionRole
    };
    explicit LookupRecordModel(QObject *parent = nullptr) : RowListModel(parent) {}
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleValue(const std::shared_ptr<Scrip> &row, int role) const override;
};

// The instrument search: exchange, instrument type and the typed inputs, the paged lookup
// request, the result rows and the choice raised towards the screen that opened the lookup.
class SymbolLookupGCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int Activity READ Activity WRITE setActivity NOTIFY openingChanged)
    Q_PROPERTY(int Mode READ Mode WRITE setMode NOTIFY openingChanged)
    Q_PROPERTY(int Side READ Side WRITE setSide NOTIFY openingChanged)
    Q_PROPERTY(int ProfileId READ ProfileId WRITE setProfileId NOTIFY openingChanged)
    Q_PROPERTY(bool OrderEntryActive READ OrderEntryActive WRITE setOrderEntryActive NOTIFY openingChanged)
    Q_PROPERTY(QJSValue closeCallback READ closeCallback WRITE setCloseCallback NOTIFY openingChanged)

    Q_PROPERTY(SelectorItemModel *exchangeItems READ exchangeItems CONSTANT)
    Q_PROPERTY(SelectorItemModel *instrumentItems READ instrumentItems CONSTANT)
    Q_PROPERTY(SelectorItemModel *optionTypeItems READ optionTypeItems CONSTANT)
    Q_PROPERTY(int exchangeIndex READ exchangeIndex NOTIFY selectionChanged)
    Q_PROPERTY(int instrumentIndex READ instrumentIndex NOTIFY selectionChanged)
    Q_PROPERTY(int optionTypeIndex READ optionTypeIndex NOTIFY selectionChanged)

    Q_PROPERTY(QString symbolText READ symbolText WRITE setSymbolText NOTIFY inputsChanged)
    Q_PROPERTY(QString codeText READ codeText WRITE setCodeText NOTIFY inputsChanged)
    Q_PROPERTY(QString expiryText READ expiryText WRITE setExpiryText NOTIFY inputsChanged)
    Q_PROPERTY(QString strikeText READ strikeText WRITE setStrikeText NOTIFY inputsChanged)
    Q_PROPERTY(bool expiryEnabled READ expiryEnabled NOTIFY fieldsChanged)
    Q_PROPERTY(bool strikeEnabled READ strikeEnabled NOTIFY fieldsChanged)
    Q_PROPERTY(bool optionTypeEnabled READ optionTypeEnabled NOTIFY fieldsChanged)

    Q_PROPERTY(LookupRecordModel *alRecords READ alRecords CONSTANT)
    Q_PROPERTY(int iCurrentPage READ iCurrentPage NOTIFY resultChanged)
    Q_PROPERTY(int iTotalPages READ iTotalPages NOTIFY resultChanged)
    Q_PROPERTY(bool bResultList READ bResultList NOTIFY resultChanged)
    Q_PROPERTY(bool bPreviousVisible READ bPreviousVisible NOTIFY resultChanged)
    Q_PROPERTY(bool bNextVisible READ bNextVisible NOTIFY resultChanged)
    Q_PROPERTY(bool bPagingEnabled READ bPagingEnabled NOTIFY busyChanged)
    Q_PROPERTY(bool bListEnabled READ bListEnabled NOTIFY busyChanged)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY busyChanged)
    Q_PROPERTY(QString pageIndicator READ pageIndicator NOTIFY resultChanged)
    Q_PROPERTY(bool bBuySellRows READ bBuySellRows NOTIFY openingChanged)

public:
    explicit SymbolLookupGCB(QQuickItem *parent = nullptr);
    ~SymbolLookupGCB() override;

    int Activity() const { return m_iActivity; }
    void setActivity(int value);
    int Mode() const { return m_iMode; }
    void setMode(int value);
    int Side() const { return m_iSide; }
    void setSide(int value);
    int ProfileId() const { return m_iProfileId; }
    void setProfileId(int value);
    bool OrderEntryActive() const { return m_bOrderEntry; }
    void setOrderEntryActive(bool value);
    QJSValue closeCallback() const { return m_jsClose; }
    // Reached from QML through the closeCallback property; the overload below takes a C++ function
    // and wins when both are set.
    void setCloseCallback(const QJSValue &callback);
    void setCloseCallback(std::function<void()> callback);

    // The models are members of the form, so these pointers are valid only as long as it lives.
    SelectorItemModel *exchangeItems() { return &m_exchanges; }
    SelectorItemModel *instrumentItems() { return &m_instruments; }
    SelectorItemModel *optionTypeItems() { return &m_optionTypes; }
    int exchangeIndex() const { return m_iExchange; }
    int instrumentIndex() const { return m_iInstrument; }
    int optionTypeIndex() const { return m_iOptionType; }
    QString exchangeText() const;
    QString instrumentText() const;
    QString optionTypeText() const;

    QString symbolText() const { return m_sSymbol; }
    void setSymbolText(const QString &value);
    QString codeText() const { return m_sCode; }
    void setCodeText(const QString &value);
    QString expiryText() const { return m_sExpiry; }
    void setExpiryText(const QString &value);
    QString strikeText() const { return m_sStrike; }
    void setStrikeText(const QString &value);
    bool expiryEnabled() const { return m_bExpiry; }
    bool strikeEnabled() const { return m_bStrike; }
    bool optionTypeEnabled() const { return m_bOptionType; }
    // -1 until showFields has run; afterwards it follows the exchange and instrument chosen.
    int iMarketSegmentId() const { return m_iMarketSegmentId; }

    LookupRecordModel *alRecords() { return &m_records; }
    int iCurrentPage() const { return m_iCurrentPage; }
    int iTotalPages() const { return m_iTotalPages; }
    bool bResultList() const { return m_bResultList; }
    bool bPreviousVisible() const { return m_bPreviousVisible; }
    bool bNextVisible() const { return m_bNextVisible; }
    bool bPagingEnabled() const { return m_bPagingEnabled; }
    bool bListEnabled() const { return m_bListEnabled; }
    bool isBusy() const { return m_bBusy; }
    QString pageIndicator() const;
    bool bBuySellRows() const { return m_bOrderEntry; }
    // The criteria of the last submit, null before the first one. They do not follow later edits
    // of the fields.
    const std::shared_ptr<Scrip> &oInputScrip() const { return m_inputScrip; }
    bool isLoaded() const { return m_bLoaded; }

    // A choice on a drop-down (the user's or Clear's); the same index again changes nothing.
    Q_INVOKABLE void ddlExch_changeHandler(int index);
    Q_INVOKABLE void ddlInstrument_changeHandler(int index);
    // Unlike the two handlers above, this one keeps the typed inputs.
    Q_INVOKABLE void ddlOptionType_changeHandler(int index);
    // Sends only when validateData accepts the inputs.
    Q_INVOKABLE void btnSubmit_clickHandler();
    // Returns to the first entries and empties inputs and results. No request is sent.
    Q_INVOKABLE void btnClear_clickHandler();
    Q_INVOKABLE void btnClose_clickHandler();
    // The page number is not range-checked on the way to the request; bPreviousVisible and
    // bNextVisible tell the view when a neighbouring page exists.
    Q_INVOKABLE void btnPrevious_clickHandler();
    Q_INVOKABLE void btnNext_clickHandler();
    // Stops answering rows; the popup calls it as it closes.
    Q_INVOKABLE void removeEventListners();

    // Fills the lists and starts listening for rows; run when the layout has completed.
    void buildForm();
    // Shows the message of the first failed test and answers false.
    bool validateData();
    // Takes the raw reply text. Called without a stored request, it parses with segment -1.
    void processMessage(const QString &sResponse);
    // Handles a pick from the rows now shown and ignores any other Scrip.
    void onScripSelect(CustomEvent &event);

    // --- Seams of the tests; the application's by default.
    using Sender = std::function<void(const Scrip &oInputScrip, int iPageNo, Scrip::ResultCallback onResult,
                                      Scrip::FailureCallback onFailure)>;
    using MessageSink = std::function<void(const QString &sMessage, int iType)>;
    // The pointer is borrowed, so the user must outlive its use here. Null goes back to the
    // session's user. Set it before buildForm, which reads the permitted exchanges.
    void setUser(const User *user) { m_user = user; }
    // The allowed segments in place of the user's.
    void setAllowedSegments(QList<int> aSegments) { m_allowedSegments = std::move(aSegments); }
    // With a sender installed no user is needed for the request. It has to call one of its two
    // callbacks, or the form stays busy.
    void setSender(Sender sender) { m_sender = std::move(sender); }
    // The sink receives the text and type of each message, and no popup opens.
    void setMessageSink(MessageSink sink) { m_messages = std::move(sink); }

    static const QString LoadFailedText;
    static const QString ResponseFailedText;
    static const QString NoScripText;
    static const QString DuplicateText;
    static const QString CodeTooLargeText;

signals:
    // Also announces bBuySellRows, which follows OrderEntryActive.
    void openingChanged();
    // Emitted once the lists and indexes are consistent with each other.
    void selectionChanged();
    void inputsChanged();
    void fieldsChanged();
    void resultChanged();
    void busyChanged();

protected:
    void componentComplete() override;

private:
    const User *currentUser() const;
    // The presence, expiry and strike messages hand the focus back to no control on their OK.
    void showMessage(const QString &sMessage, int iType, bool bResetFocus = false) const;
    // Needs m_sExchangeInst and m_iExchange to be set beforehand.
    void fillInstruments();
    // Call after fillInstruments, since it reads the selected instrument.
    void fillOptionTypes();
    void emptyInputs();
    void disableDerivativeFields();
    // Call last after a change of selection; it stores the segment id as well as the field flags.
    void showFields();
    bool expiryPasses(const QString &sExpiry);
    bool strikePasses(const QString &sStrike);
    // What the strike is multiplied by on the wire; 0 where it goes as typed.
    int strikeMultiplier() const;
    // Returns the text unchanged where strikeMultiplier() is 0.
    QString scaledStrike(const QString &sStrike) const;
    void sendRequest();
    // bPaging is true for Previous and Next, which disables those buttons until the answer comes.
    void requestPage(int iPageNo, bool bPaging);
    // The paging argument matters only when busy is true; leaving the busy state enables
    // everything.
    void setBusy(bool busy, bool paging);
    void close();

    int m_iActivity = 0;
    int m_iMode = 0;
    int m_iSide = 0;
    // -1 stands for no profile given yet.
    int m_iProfileId = -1;
    bool m_bOrderEntry = false;
    QJSValue m_jsClose;
    std::function<void()> m_close;

    SelectorItemModel m_exchanges;
    SelectorItemModel m_instruments;
    SelectorItemModel m_optionTypes;
    // The permitted exchanges with their instruments as one text, kept so that fillInstruments can
    // read the chosen exchange's part again.
    QString m_sExchangeInst;
    // -1 in these indexes means nothing is selected, and the matching text is then empty.
    int m_iExchange = -1;
    int m_iInstrument = -1;
    int m_iOptionType = -1;
    int m_iMarketSegmentId = -1;

    // Kept as typed; trimming and upper-casing happen on copies during the checks and the request.
    QString m_sSymbol;
    QString m_sCode;
    QString m_sExpiry;
    QString m_sStrike;
    // These flags only tell the view what to enable. validateData decides from the segment and
    // instrument instead.
    bool m_bExpiry = false;
    bool m_bStrike = false;
    bool m_bOptionType = false;

    LookupRecordModel m_records;
    // Replaced as a whole by each submit and reused for every page of that search.
    std::shared_ptr<Scrip> m_inputScrip;
    // Counts from zero, so the last page is m_iTotalPages - 1.
    int m_iCurrentPage = 0;
    int m_iTotalPages = 0;
    bool m_bResultList = false;
    bool m_bPreviousVisible = false;
    bool m_bNextVisible = false;
    bool m_bPagingEnabled = true;
    bool m_bListEnabled = true;
    bool m_bBusy = false;
    // True only after buildForm has run to its end.
    bool m_bLoaded = false;

    // Valid only while the form listens for picks; buildForm and removeEventListners both test it.
    EventListenerToken m_selectListener;
    const User *m_user = nullptr;
    // Unset and empty differ: once set, even an empty list is used in place of the user's
    // segments.
    std::optional<QList<int>> m_allowedSegments;
    Sender m_sender;
    MessageSink m_messages;
};
