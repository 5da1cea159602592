/*
 * Drives an instrument search from the drop-downs to the picked row. buildForm loads the permitted
 * exchanges and fills the lists in order, exchange, instrument, option type, and showFields
 * derives the market segment id that the checks and the request read. Submit runs validateData,
 * then sendRequest stores the criteria in m_inputScrip and requestPage sends them with a page
 * number; processMessage turns the reply into rows and paging flags. A picked row returns as an
 * event to onScripSelect, which raises SCRIP_ADD. Until buildForm succeeds, m_bLoaded keeps Submit
 * and row picks without effect.
 */
#include "ui/instruments/SymbolLookupGCB.h"

#include <QRegularExpression>
#include <QVariantMap>

#include <exception>
#include <initializer_list>

#include "app/TavixCB.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/LoginReplySections.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/AlertsCB.h"
#include "common/InitFirst.h"

const QString SymbolLookupGCB::LoadFailedText TAVIX_INIT_FIRST = QStringLiteral("Failed to load screen");
const QString SymbolLookupGCB::ResponseFailedText TAVIX_INIT_FIRST = QStringLiteral("Failed to process response.");
const QString SymbolLookupGCB::NoScripText TAVIX_INIT_FIRST = QStringLiteral("No Scrip found.");
const QString SymbolLookupGCB::DuplicateText TAVIX_INIT_FIRST = QStringLiteral("Scrip already exists in profile.");
const QString SymbolLookupGCB::CodeTooLargeText TAVIX_INIT_FIRST = QStringLiteral("Scrip Code is too large.");

namespace {

// Whole strings are compared and case counts, so "optidx" does not match "OPTIDX".
bool isOneOf(QStringView text, std::initializer_list<QStringView> list)
{
    for (QStringView item : list)
        if (text == item)
            return true;
    return false;
}

bool isOneOf(int value, std::initializer_list<int> list)
{
    for (int item : list)
        if (value == item)
            return true;
    return false;
}

const QString kClassName = QStringLiteral("SymbolLookupGCB");
const QString kDateFormatText = QStringLiteral("Please enter date in DDMMMYYYY format, e.g, 12JAN2014.");
const QString kInvalidDateText = QStringLiteral("Invalid Date.Please enter date in DDMMMYYYY format, e.g, 12JAN2014.");
// Shown both for a malformed strike and for one with too many decimals.
const QString kStrikeInvalidText = QStringLiteral("Strike Price is invalid.");

// Instruments whose typed expiry goes into the request.
bool sendsExpiry(QStringView instrument)
{
    return isOneOf(instrument,
                   {u"FUTIDX", u"FUTIVX", u"FUTSTK", u"OPTIDX", u"OPTSTK", u"FUTCOM", u"FUTCUR", u"OPTCUR", u"SPTCOM",
                    u"AUCBI", u"AUCSO", u"AUCTBI", u"AUCTSO", u"FUTIRD", u"FUTIRT", u"FUTIRC", u"FUTIRF"});
}

} // namespace

QHash<int, QByteArray> LookupRecordModel::roleNames() const
{
    return {{ScripRole, "scrip"}, {DescriptionRole, "sScripDesc"}};
}

// Hands out the bare pointer while the model's shared_ptr keeps ownership. onScripSelect later
// finds the row by this same pointer, so a copy of the Scrip would not be recognised. An unknown
// role gives an invalid QVariant.
QVariant LookupRecordModel::roleValue(const std::shared_ptr<Scrip> &row, int role) const
{
    if (role == ScripRole)
        return QVariant::fromValue(row.get());
    if (role == DescriptionRole)
        return row->getScripDescText();
    return {};
}

SymbolLookupGCB::SymbolLookupGCB(QQuickItem *parent) : QQuickItem(parent) {}

// The listener is bound to this object, so it has to go before the object does.
SymbolLookupGCB::~SymbolLookupGCB()
{
    removeEventListners();
}

// The opening setters emit without comparing, unlike the text setters further down, which stay
// quiet when the value is unchanged.
void SymbolLookupGCB::setActivity(int value)
{
    m_iActivity = value;
    emit openingChanged();
}

void SymbolLookupGCB::setMode(int value)
{
    m_iMode = value;
    emit openingChanged();
}

void SymbolLookupGCB::setSide(int value)
{
    m_iSide = value;
    emit openingChanged();
}

void SymbolLookupGCB::setProfileId(int value)
{
    m_iProfileId = value;
    emit openingChanged();
}

// bBuySellRows reads the same flag and is notified by the same signal.
void SymbolLookupGCB::setOrderEntryActive(bool value)
{
    m_bOrderEntry = value;
    emit openingChanged();
}

// The script callback and the C++ one are stored side by side; close() tries the C++ one first.
void SymbolLookupGCB::setCloseCallback(const QJSValue &callback)
{
    m_jsClose = callback;
    emit openingChanged();
}

void SymbolLookupGCB::setCloseCallback(std::function<void()> callback)
{
    m_close = std::move(callback);
    emit openingChanged();
}

// An index with no item, such as the initial -1, reads as empty text, which the callers treat as
// nothing selected. The two methods below work the same way.
QString SymbolLookupGCB::exchangeText() const
{
    const SelectorItem *item = m_exchanges.at(m_iExchange);
    return item ? item->label : QString();
}

QString SymbolLookupGCB::instrumentText() const
{
    const SelectorItem *item = m_instruments.at(m_iInstrument);
    return item ? item->label : QString();
}

QString SymbolLookupGCB::optionTypeText() const
{
    const SelectorItem *item = m_optionTypes.at(m_iOptionType);
    return item ? item->label : QString();
}

// The equality test stops a two-way binding from echoing the same text back and forth.
void SymbolLookupGCB::setSymbolText(const QString &value)
{
    if (m_sSymbol == value)
        return;
    m_sSymbol = value;
    emit inputsChanged();
}

void SymbolLookupGCB::setCodeText(const QString &value)
{
    if (m_sCode == value)
        return;
    m_sCode = value;
    emit inputsChanged();
}

void SymbolLookupGCB::setExpiryText(const QString &value)
{
    if (m_sExpiry == value)
        return;
    m_sExpiry = value;
    emit inputsChanged();
}

void SymbolLookupGCB::setStrikeText(const QString &value)
{
    if (m_sStrike == value)
        return;
    m_sStrike = value;
    emit inputsChanged();
}

// Pages count from zero inside and from one on screen: current page 0 of 3 reads "Page 1 of 3".
// With no pages the text is empty.
QString SymbolLookupGCB::pageIndicator() const
{
    if (m_iTotalPages <= 0)
        return QString();
    return QStringLiteral("Page %1 of %2").arg(m_iCurrentPage + 1).arg(m_iTotalPages);
}

// The base class call comes first. QML has assigned the declared properties by now, so the form is
// built with them in place.
void SymbolLookupGCB::componentComplete()
{
    QQuickItem::componentComplete();
    buildForm();
}

// A user given through setUser takes precedence over the session's; the result can still be null,
// and callers test for that.
const User *SymbolLookupGCB::currentUser() const
{
    return m_user ? m_user : ApplicationSessionLink::instance().currentUser();
}

void SymbolLookupGCB::showMessage(const QString &sMessage, int iType, bool bResetFocus) const
{
    // An installed sink replaces the popup entirely, and the focus reset with it.
    if (m_messages) {
        m_messages(sMessage, iType);
        return;
    }
    TavixCB *app = TavixCB::getInstance();
    if (!app)
        return;
    AlertsCB::Callback onOk;
    // The application is fetched again when OK is pressed, since the popup can be answered long
    // after this call has returned.
    if (bResetFocus)
        onOk = [](QObject *) {
            if (TavixCB *current = TavixCB::getInstance())
                current->setFocusToUIComp(nullptr);
        };
    app->displayPopup(sMessage, iType, onOk);
}

// Can be run again: it drops the loaded state first and sets it only at the very end, so an
// exception or an empty instrument list leaves the form inert after the error message.
void SymbolLookupGCB::buildForm()
{
    m_bLoaded = false;
    try {
        // Without a user, or with no exchange allowed, the lists hold one empty exchange.
        const User *user = currentUser();
        if (m_allowedSegments)
            m_sExchangeInst = Utilities::getAllowedExchInst(true, true, true, true, *m_allowedSegments);
        else
            m_sExchangeInst =
                user ? Utilities::getAllowedExchInst(true, true, true, true, user->getExchangeAllowed()) : QString();
        std::vector<SelectorItem> exchanges;
        // The text is read as exchanges split by |, each with a colon and then instruments split
        // by $. From "NSE:FUTIDX$OPTIDX|BSE:OPTSTK" this loop takes NSE and BSE.
        for (const QString &entry : m_sExchangeInst.split(u'|')) {
            const QString exchange = entry.section(u':', 0, 0);
            exchanges.push_back({exchange, exchange});
        }
        m_exchanges.replaceAll(std::move(exchanges));
        // The index must be set before the fill calls: fillInstruments looks up the entry by it,
        // and fillOptionTypes reads the instrument chosen there.
        m_iExchange = 0;
        fillInstruments();
        fillOptionTypes();
        emit selectionChanged();
        if (instrumentText().isEmpty()) {
            showMessage(LoadFailedText, AlertsCB::ALERTYPE_ERROR);
            return;
        }
        showFields();
        // A valid token means an earlier run already registered, and a second registration would
        // handle one pick twice.
        if (!m_selectListener.isValid())
            m_selectListener =
                EventTarget::addEventListener(this, CustomEvent::SCRIP_SELECT, this, &SymbolLookupGCB::onScripSelect);
        m_bLoaded = true;
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClassName, QStringLiteral("buildForm"), QString::fromUtf8(e.what()));
        showMessage(LoadFailedText, AlertsCB::ALERTYPE_ERROR);
    }
}

void SymbolLookupGCB::fillInstruments()
{
    // The exchange list was built from the same split, so its index also picks the entry here;
    // value() gives an empty string when the index is out of range.
    const QString entry = m_sExchangeInst.split(u'|').value(m_iExchange);
    // Everything after the first colon is the instrument list: "NSE:FUTIDX$OPTIDX" leaves
    // "FUTIDX$OPTIDX", which becomes two items.
    const QString instruments = entry.section(u':', 1);
    std::vector<SelectorItem> items;
    if (!instruments.isEmpty())
        for (const QString &name : instruments.split(u'$'))
            items.push_back({name, name});
    m_instruments.replaceAll(std::move(items));
    // -1 marks an empty list and makes instrumentText() empty, which buildForm reports as a failed
    // load.
    m_iInstrument = m_instruments.count() > 0 ? 0 : -1;
}

// Depends on both the exchange and the instrument, so it runs after either changes. The choice
// always returns to the first type, because the old index may mean something else in the new list.
void SymbolLookupGCB::fillOptionTypes()
{
    const QString instrument = instrumentText();
    const QString exchange = exchangeText();
    QStringList types;
    // OPTIDX gets CE and PE on any exchange, while OPTSTK gets them only on the three named here;
    // OPTSTK elsewhere falls through to the single empty entry.
    if ((instrument == u"OPTSTK" && isOneOf(exchange, {u"NSE", u"BSE", u"MCXSX"})) || instrument == u"OPTIDX")
        types = {QStringLiteral("CE"), QStringLiteral("PE")};
    else if (instrument == u"OPTCUR")
        types = isOneOf(exchange, {u"MCXSX", u"BSECDS", u"NSECDS"})
                    ? QStringList{QStringLiteral("CE"), QStringLiteral("PE")}
                    : QStringList{QStringLiteral("CA"), QStringLiteral("PA"), QStringLiteral("CE"), QStringLiteral("PE")};
    else
        types = {QString()};
    std::vector<SelectorItem> items;
    for (const QString &type : std::as_const(types))
        items.push_back({type, type});
    m_optionTypes.replaceAll(std::move(items));
    m_iOptionType = 0;
}

void SymbolLookupGCB::emptyInputs()
{
    m_sSymbol.clear();
    m_sCode.clear();
    m_sExpiry.clear();
    m_sStrike.clear();
    emit inputsChanged();
}

void SymbolLookupGCB::disableDerivativeFields()
{
    m_bExpiry = m_bStrike = m_bOptionType = false;
    emit fieldsChanged();
}

// Recomputes the segment id and the enabled fields from the current selection. Every change of
// exchange or instrument has to end here, since validateData, strikeMultiplier and sendRequest all
// read the stored id.
void SymbolLookupGCB::showFields()
{
    disableDerivativeFields();
    const QString instrument = instrumentText();
    m_iMarketSegmentId = Utilities::getMarketSegmentID(exchangeText(), instrument);
    const int seg = m_iMarketSegmentId;
    bool expiry = false;
    bool options = false;
    // An option needs expiry, strike and type, a future only the expiry. In segment 2, OPTIDX
    // turns on all three and FUTIDX just the expiry; an instrument named in no branch leaves all
    // of them off.
    if (isOneOf(seg, {2, 4, 16})) {
        options = isOneOf(instrument, {u"OPTIDX", u"OPTSTK"});
        expiry = options || isOneOf(instrument, {u"FUTIDX", u"FUTIVX", u"FUTSTK"});
    } else if (isOneOf(seg, {5, 7, 9, 10, 11, 13, 18, 27, 38})) {
        options = instrument == u"OPTCUR";
        expiry = options || isOneOf(instrument, {u"FUTCOM", u"FUTCUR", u"COM", u"AUCBI", u"AUCSO", u"AUCTBI", u"AUCTSO",
                                                 u"FUTIRD", u"FUTIRT", u"FUTIRC", u"FUTIRF"});
    } else if (isOneOf(seg, {21, 25})) {
        options = isOneOf(instrument, {u"OPTIDX", u"OPTCOM", u"OPTCUR"});
        expiry = options || isOneOf(instrument, {u"FUTCOM", u"FUTCUR", u"FUTIDX"});
    }
    m_bExpiry = expiry;
    m_bStrike = m_bOptionType = options;
    emit fieldsChanged();
}

// Choosing another exchange invalidates everything below it, so the typed inputs are cleared and
// both dependent lists refilled. selectionChanged waits until all three indexes agree, so that
// bindings do not read a new exchange beside an old instrument index.
void SymbolLookupGCB::ddlExch_changeHandler(int index)
{
    if (index == m_iExchange || index < 0 || index >= m_exchanges.count())
        return;
    m_iExchange = index;
    emptyInputs();
    disableDerivativeFields();
    fillInstruments();
    fillOptionTypes();
    emit selectionChanged();
    showFields();
}

// The exchange stays, so only the option types are refilled. Inputs are cleared because an expiry
// or strike typed for one instrument need not suit the next.
void SymbolLookupGCB::ddlInstrument_changeHandler(int index)
{
    if (index == m_iInstrument || index < 0 || index >= m_instruments.count())
        return;
    m_iInstrument = index;
    emptyInputs();
    disableDerivativeFields();
    fillOptionTypes();
    emit selectionChanged();
    showFields();
}

// The typed inputs survive here, as the type does not affect which fields apply.
void SymbolLookupGCB::ddlOptionType_changeHandler(int index)
{
    if (index == m_iOptionType || index < 0 || index >= m_optionTypes.count())
        return;
    m_iOptionType = index;
    emit selectionChanged();
    disableDerivativeFields();
    showFields();
}

// Expects trimmed upper-case text. Empty passes, since the expiry is optional. A length under 8
// gets the format hint at once; "1JAN2014" has exactly 8 characters and goes on to validDate.
bool SymbolLookupGCB::expiryPasses(const QString &sExpiry)
{
    if (sExpiry.isEmpty())
        return true;
    if (sExpiry.size() < 8) {
        showMessage(kDateFormatText, AlertsCB::ALERTYPE_INFO, true);
        return false;
    }
    if (!Utilities::validDate(sExpiry)) {
        showMessage(kInvalidDateText, AlertsCB::ALERTYPE_INFO, true);
        return false;
    }
    return true;
}

// Expects trimmed text; an empty strike passes as not given. The pattern must be tested first,
// because the later steps rely on plain digits with at most one point.
bool SymbolLookupGCB::strikePasses(const QString &sStrike)
{
    if (sStrike.isEmpty())
        return true;
    // Digits with at most one point: anything else would add fields to the request.
    static const QRegularExpression decimal(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!decimal.match(sStrike).hasMatch()) {
        showMessage(kStrikeInvalidText, AlertsCB::ALERTYPE_INFO, true);
        return false;
    }
    if (Utilities::ConvertToFloat(sStrike, false).toLongLong() <= 0) {
        showMessage(QStringLiteral("Strike Price should be greater than zero."), AlertsCB::ALERTYPE_INFO, true);
        return false;
    }
    // More decimals than the multiplier moves into the whole number would change the value sent.
    const qsizetype point = sStrike.indexOf(u'.');
    const qsizetype decimals = point < 0 ? 0 : sStrike.size() - point - 1;
    const int multiplier = strikeMultiplier();
    // Counts the zeros of a power of ten: a multiplier of 100 has three digits and so allows two
    // decimals, passing "12.50" and refusing "12.505". A multiplier of 0 means the strike goes as
    // typed, and the limit is skipped.
    const qsizetype allowed = QString::number(multiplier).size() - 1;
    if (multiplier != 0 && decimals > allowed) {
        showMessage(kStrikeInvalidText, AlertsCB::ALERTYPE_INFO, true);
        return false;
    }
    return true;
}

// Tests run from the presence of a name or code to the strike and stop at the first failure, so at
// most one message appears. An unloaded form is refused without a message.
bool SymbolLookupGCB::validateData()
{
    try {
        if (!m_bLoaded)
            return false;
        // Upper-casing comes before the character test, which lists only capitals; typed "abc" is
        // therefore accepted.
        const QString symbol = m_sSymbol.trimmed().toUpper();
        const QString code = m_sCode.trimmed();
        if (symbol.isEmpty() && code.isEmpty()) {
            showMessage(QStringLiteral("Please enter Name or Symbol or Code."), AlertsCB::ALERTYPE_INFO, true);
            return false;
        }
        if (!symbol.isEmpty()) {
            for (QChar c : symbol) {
                const bool ok = (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || c == u'&' || c == u'-' || c == u' ';
                if (!ok) {
                    showMessage(QStringLiteral("Only alphanumeric, & and - character are allowed in Symbol."),
                                AlertsCB::ALERTYPE_INFO);
                    return false;
                }
            }
            // Measured after trimming, so a letter followed by a blank still counts as one
            // character.
            if (symbol.size() < 2) {
                showMessage(QStringLiteral("Please enter atleast 2 characters in Symbol."), AlertsCB::ALERTYPE_INFO);
                return false;
            }
        }
        if (!code.isEmpty()) {
            bool fits = false;
            // Only the fits flag matters here: 3000000000 exceeds a 32-bit int and is stopped.
            // sendRequest can then convert the same trimmed text without testing again.
            code.toInt(&fits);
            if (!fits) {
                showMessage(CodeTooLargeText, AlertsCB::ALERTYPE_INFO);
                return false;
            }
        }
        const int seg = m_iMarketSegmentId;
        const QString instrument = instrumentText();
        const QString expiry = m_sExpiry.trimmed().toUpper();
        const QString strike = m_sStrike.trimmed();
        bool expiryTest = false;
        bool strikeTest = false;
        // This test and the next are separate on purpose of overlap: segments 11, 13 and 38 are in
        // both lists. In segment 13, OPTCUR gets both checks here, while FUTCUR gets its expiry
        // check from the second test.
        if (isOneOf(seg, {2, 4, 11, 13, 16, 38})) {
            strikeTest = isOneOf(instrument, {u"OPTIDX", u"OPTSTK", u"OPTCUR"});
            expiryTest = strikeTest || isOneOf(instrument, {u"FUTIDX", u"FUTIVX", u"FUTSTK"});
        }
        if (isOneOf(seg, {5, 7, 9, 11, 13, 18, 21, 25, 27, 38}) &&
            isOneOf(instrument, {u"FUTCOM", u"FUTCUR", u"SPTCOM", u"AUCBI", u"AUCSO", u"AUCTBI", u"AUCTSO", u"FUTIRF",
                                 u"FUTIRD", u"FUTIRT"}))
            expiryTest = true;
        // An expiry that goes out unchecked must still not add fields to the request.
        if (sendsExpiry(instrument) && (expiry.contains(u'|') || expiry.contains(u'='))) {
            showMessage(kDateFormatText, AlertsCB::ALERTYPE_INFO, true);
            return false;
        }
        if (expiryTest && !expiryPasses(expiry))
            return false;
        if (strikeTest && !strikePasses(strike))
            return false;
        return true;
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClassName, QStringLiteral("validateData"), QString::fromUtf8(e.what()));
        return false;
    }
}

// Used both by strikePasses to limit the decimals and by scaledStrike to convert, so the check and
// the value sent follow the same factor. Currency options in segments 11, 13 and 38 have their own
// factors.
int SymbolLookupGCB::strikeMultiplier() const
{
    const int seg = m_iMarketSegmentId;
    if (seg == 16)
        return 0;
    const bool currencyOption = instrumentText() == u"OPTCUR";
    if (seg == 11 && currencyOption)
        return Constants::C_V_CURRENCY_DECIMALLOCATOR;
    if ((seg == 13 || seg == 38) && currencyOption)
        return Constants::C_V_NSE_CURRENCY_DECIMALLOCATOR;
    return Constants::C_V_NORMAL_DECIMALlOCATOR;
}

QString SymbolLookupGCB::scaledStrike(const QString &sStrike) const
{
    const int multiplier = strikeMultiplier();
    return multiplier == 0 ? sStrike : Utilities::convertToWholeNumberWithoutDecimal(sStrike, multiplier);
}

void SymbolLookupGCB::btnSubmit_clickHandler()
{
    if (validateData())
        sendRequest();
}

// Expects that validateData has just passed. Builds a fresh Scrip for each submit and starts at
// page 0.
void SymbolLookupGCB::sendRequest()
{
    auto scrip = std::make_shared<Scrip>();
    const int seg = m_iMarketSegmentId;
    const QString instrument = instrumentText();
    scrip->setMarketSegmentId(seg);
    scrip->setInstrumentId(Utilities::getInstrumentId(instrument, seg));
    QString symbol = m_sSymbol;
    const qsizetype space = symbol.indexOf(u' ');
    // Only the first space is removed: "ABC DEF GH" becomes "ABCDEF GH". The security description
    // below keeps the text with its spaces.
    if (space >= 0)
        symbol.remove(space, 1);
    scrip->setSymbol(symbol.toUpper());
    scrip->setSeries(QString());
    const QString code = m_sCode.trimmed();
    // Without a code the token is left as the new Scrip has it, rather than being set to zero; the
    // strike is handled likewise.
    if (!code.isEmpty())
        scrip->setTokenNo(code.toInt());
    scrip->setSecurityDesc(m_sSymbol.toUpper());
    if (sendsExpiry(instrument))
        scrip->setExpiryDate(m_sExpiry.trimmed().toUpper());
    const QString strike = m_sStrike.trimmed();
    if (!strike.isEmpty())
        scrip->setStrikePrice(scaledStrike(strike));
    const bool optionType = isOneOf(seg, {2, 4, 11, 13, 16, 38}) && isOneOf(instrument, {u"OPTIDX", u"OPTSTK", u"OPTCUR"});
    scrip->setOptionType(optionType ? optionTypeText() : QString());
    // Only the name is swapped; the instrument id above was looked up with the selected text, SPOT
    // included.
    scrip->setInstrumentName((instrument == u"SPOT" && (seg == 22 || seg == 26)) ? QStringLiteral("COM") : instrument);
    scrip->setExchangeName(exchangeText());
    // Paging resends this stored object, so editing the fields after a submit does not alter what
    // Next and Previous ask for.
    m_inputScrip = std::move(scrip);
    requestPage(0, false);
}

void SymbolLookupGCB::setBusy(bool busy, bool paging)
{
    m_bBusy = busy;
    m_bListEnabled = !busy;
    // A new search leaves the paging buttons as they are while it waits; a page request disables
    // them. The end of either enables them again.
    if (!busy || paging)
        m_bPagingEnabled = !busy;
    emit busyChanged();
}

// Sends the stored criteria for one page, and does nothing before the first submit. Exactly the
// failures thrown during sending are caught here and go down the same path as a transport failure.
void SymbolLookupGCB::requestPage(int iPageNo, bool bPaging)
{
    if (!m_inputScrip)
        return;
    setBusy(true, bPaging);
    // The reply may arrive after the form is destroyed; the QPointer then reads null and the
    // callbacks do nothing.
    QPointer<SymbolLookupGCB> self(this);
    auto onResult = [self](const QString &sResponse) {
        if (self)
            self->processMessage(sResponse);
    };
    // A transport failure ends the waiting as a failed reply does.
    auto onFailure = [self]() {
        if (!self)
            return;
        self->setBusy(false, true);
        self->showMessage(ResponseFailedText, AlertsCB::ALERTYPE_INFO);
    };
    try {
        if (m_sender) {
            m_sender(*m_inputScrip, iPageNo, onResult, onFailure);
            return;
        }
        const User *user = currentUser();
        // The throw lands in the catch below, so a missing user also ends the busy state and shows
        // the failure message.
        if (!user)
            throw std::runtime_error("no user");
        const UserInfo &info = user->getUserInfo();
        Scrip::sendLookupRequest(info.getQJProfileDBConString(), info.getOMConString(), *m_inputScrip, user->getQJToken(),
                                 iPageNo, onResult, onFailure);
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClassName, QStringLiteral("requestPage"), QString::fromUtf8(e.what()));
        onFailure();
    }
}

void SymbolLookupGCB::processMessage(const QString &sResponse)
{
    // Released before parsing, so that every return and exception below leaves the form usable.
    setBusy(false, true);
    try {
        const int seg = m_inputScrip ? m_inputScrip->getMarketSegmentId() : -1;
        Scrip::LookupReply reply = Scrip::processLookUpResponse(sResponse, seg);
        if (reply.kind == Scrip::LookupReply::Kind::Failed) {
            showMessage(ResponseFailedText, AlertsCB::ALERTYPE_INFO);
            return;
        }
        // Ends quietly, leaving the previous rows and page numbers in place.
        if (reply.kind == Scrip::LookupReply::Kind::SessionExpired)
            return;
        std::vector<std::shared_ptr<Scrip>> rows(reply.aRecords.cbegin(), reply.aRecords.cend());
        // The returned value is dropped; the call is made for its effect on the row, before the
        // model shows it.
        for (const auto &row : rows)
            row->getScripDesc();
        m_records.replaceAll(std::move(rows));
        // toInt() gives 0 for text that is not a number, so an unreadable page total ends in the
        // "No Scrip found." branch.
        m_iCurrentPage = reply.sPageNo.toInt();
        m_iTotalPages = reply.sTotalPages.toInt();
        if (m_iTotalPages > 1) {
            m_bResultList = true;
            // With three pages, page 0 shows only Next, page 1 shows both buttons, and page 2
            // shows only Previous because 2 + 1 equals the total.
            m_bPreviousVisible = m_iCurrentPage != 0;
            m_bNextVisible = m_iCurrentPage + 1 != m_iTotalPages;
        } else if (m_iTotalPages == 1) {
            m_bResultList = true;
            m_bPreviousVisible = m_bNextVisible = false;
        } else {
            m_bResultList = false;
            emit resultChanged();
            showMessage(NoScripText, AlertsCB::ALERTYPE_INFO);
            return;
        }
        emit resultChanged();
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClassName, QStringLiteral("processMessage"), QString::fromUtf8(e.what()));
    }
}

void SymbolLookupGCB::btnPrevious_clickHandler()
{
    requestPage(m_iCurrentPage - 1, true);
}

void SymbolLookupGCB::btnNext_clickHandler()
{
    requestPage(m_iCurrentPage + 1, true);
}

// The handlers ignore an index that is already current, so with the first entries selected they
// clear nothing; emptyInputs therefore runs here in any case.
void SymbolLookupGCB::btnClear_clickHandler()
{
    ddlExch_changeHandler(0);
    ddlInstrument_changeHandler(0);
    if (m_bOptionType)
        ddlOptionType_changeHandler(0);
    emptyInputs();
    m_records.replaceAll({});
    m_bResultList = false;
    emit resultChanged();
}

void SymbolLookupGCB::close()
{
    if (m_close)
        m_close();
    else if (m_jsClose.isCallable())
        m_jsClose.call();
}

void SymbolLookupGCB::btnClose_clickHandler()
{
    if (TavixCB *app = TavixCB::getInstance())
        app->popUpCallBack();
    close();
}

// Resetting the token makes a second call harmless, as when the popup calls this and the
// destructor follows.
void SymbolLookupGCB::removeEventListners()
{
    if (m_selectListener.isValid())
        EventTarget::removeEventListener(m_selectListener);
    m_selectListener = EventListenerToken();
}

void SymbolLookupGCB::onScripSelect(CustomEvent &event)
{
    // The cast gives null when the event carries something other than a Scrip. The pointer is then
    // matched by identity against the rows now shown, so a pick from a page already replaced is
    // ignored.
    auto *chosen = qobject_cast<Scrip *>(event.oData.value<QObject *>());
    const int row = m_records.indexWhere([chosen](const std::shared_ptr<Scrip> &s) { return s.get() == chosen; });
    if (!m_bLoaded || row < 0)
        return;
    // A shared copy keeps the picked row alive until this method returns, even if a listener
    // causes the model to be refilled; the event itself carries only a bare pointer.
    const std::shared_ptr<Scrip> scrip = *m_records.at(row);
    auto raise = [this, &scrip]() {
        CustomEvent added(CustomEvent::SCRIP_ADD);
        added.oData = QVariantMap{{QStringLiteral("Activity"), m_iActivity},
                                  {QStringLiteral("Scrip"), QVariant::fromValue<QObject *>(scrip.get())}};
        added.oSource = m_iSide;
        EventTarget::dispatchEvent(this, added);
    };
    // Single select outside order entry raises the choice once and closes. close() comes last, and
    // nothing in this method reads the form afterwards.
    if (m_iMode == Constants::ScripLookup_Mode_Single_Select && !m_bOrderEntry) {
        raise();
        close();
        return;
    }
    // With order entry active the form stays open, and a scrip already in the profile's watch list
    // is refused. Without a user or a matching profile there is nothing to compare with, and the
    // choice is raised. Other modes skip the comparison.
    if (m_iMode == Constants::ScripLookup_Mode_Single_Select) {
        const User *user = currentUser();
        const std::shared_ptr<ProfileRecord> profile = user ? user->getProfile(QString::number(m_iProfileId)) : nullptr;
        if (profile && Scrip::isScripExistsInList(profile->watchListScrips(), *scrip)) {
            showMessage(DuplicateText, AlertsCB::ALERTYPE_INFO);
            return;
        }
    }
    raise();
}
