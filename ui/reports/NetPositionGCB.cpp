/*
 * Requests the net position report for the chosen position kind and product type and turns the
 * reply into rows. The constructor subscribes to three message codes and fills both selectors, so
 * a request has choices to read from the start. SubmitNetPositionRequest locks the controls;
 * successCallBack or failCallBack unlocks them. processMessage feeds the same path, so a trade
 * repeats the request with whatever is selected at that moment.
 */
#include "ui/reports/NetPositionGCB.h"

#include <exception>

#include "app/TavixCB.h"
#include "bl/trading/ReportsBL.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/DataManager.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/AlertsCB.h"
#include "ui/components/GuardedCallbacks.h"
#include "ui/components/ReportReplyCheck.h"

namespace {

using C = Constants;

const QString kClass = QStringLiteral("NetPositionGCB");
const QString kSelectOptions = QStringLiteral("Select desired options.");
const QString kNoDataFound = QStringLiteral("No data found.");

// Rows of the reply, each closed by "|"; the piece after the last "|" is none. Rows too short
// to name their instrument and product are left out.
std::vector<QStringList> netPositionRows(QStringView sReply)
{
    std::vector<QStringList> rows;
    const QList<QStringView> elements = sReply.split(C::C_S_FIELD_DELIMITER);
    // The loop stops one short to skip the piece after the last delimiter: "a|b|" splits into
    // three pieces, of which two are looked at. Rows are cut by C_S_FIELD_DELIMITER and their
    // fields by C_S_RECORD_DELIMITER, so the two must not be swapped to match their names.
    for (qsizetype i = 0; i + 1 < elements.size(); ++i) {
        QStringList fields;
        for (const QStringView field : elements[i].split(C::C_S_RECORD_DELIMITER))
            fields.append(field.toString());
        if (fields.size() >= NetPositionGCB::kRowFields)
            rows.push_back(std::move(fields));
    }
    return rows;
}

} // namespace

NetPositionGCB::NetPositionGCB(QQuickItem *parent) : QQuickItem(parent), m_sNoDataMessage(kSelectOptions)
{
    DataManager::subscribe(this, C::C_V_MSGCODES_TRADE_RESPONSE);
    DataManager::subscribe(this, C::C_V_MSGCODES_POSITION_CONVERSION_ACK);
    DataManager::subscribe(this, C::C_V_MSGCODES_POSITION_CONVERSION_RESPONSE);
    // Nothing outside can be connected yet, so signals sent from here go unheard;
    // componentComplete repeats selectionChanged for that reason.
    NetPositionG_creationCompleteHandler();
}

void NetPositionGCB::componentComplete()
{
    QQuickItem::componentComplete();
    // The layout binds the selections after the lists are filled.
    emit selectionChanged();
}

void NetPositionGCB::setFlags(bool bBusy, bool bData, bool bNoData, bool bControlsEnabled)
{
    m_bBusy = bBusy;
    m_bData = bData;
    m_bNoData = bNoData;
    m_bControlsEnabled = bControlsEnabled;
    emit stateChanged();
}

void NetPositionGCB::NetPositionG_creationCompleteHandler()
{
    // The number is the value sent with the request: Daily sends 0, Expiry sends 1.
    m_positionTypes.replaceAll({{QStringLiteral("Daily"), 0}, {QStringLiteral("Expiry"), 1}});
    // The captions are the current ones: the login reply may rename them.
    m_productTypes.replaceAll({
        {C::C_S_PRODUCTTYPE_MARGIN_TEXT + QStringLiteral(" / ") + C::C_S_PRODUCTTYPE_INTRADAY_TEXT,
         C::C_S_PRODUCTTYPE_MARGIN_VALUE},
        {C::C_S_PRODUCTTYPE_DELIVERY_TEXT + QStringLiteral(" / ") + C::C_S_PRODUCTTYPE_CARRYFORWARD_TEXT,
         C::C_S_PRODUCTTYPE_DELIVERY_VALUE},
        {C::C_S_PRODUCTTYPE_MTF_TEXT, C::C_S_PRODUCTTYPE_MTF_VALUE},
        {C::C_S_PRODUCTTYPE_PTST_TEXT, C::C_S_PRODUCTTYPE_PTST_VALUE},
        {C::C_S_PRODUCTTYPE_MP_TEXT, C::C_S_PRODUCTTYPE_MP_VALUE},
    });
    m_iPositionType = 0;
    m_iProductType = 0;
    emit selectionChanged();
    setFlags(false, false, true, true);
}

void NetPositionGCB::choosePositionType(int index)
{
    // An index outside the list or equal to the current one is ignored. A new choice sends no
    // request; it takes effect with the next one.
    if (index < 0 || index >= m_positionTypes.count() || index == m_iPositionType)
        return;
    m_iPositionType = index;
    emit selectionChanged();
}

void NetPositionGCB::chooseProductType(int index)
{
    if (index < 0 || index >= m_productTypes.count() || index == m_iProductType)
        return;
    m_iProductType = index;
    emit selectionChanged();
}

void NetPositionGCB::SubmitNetPositionRequest()
{
    const SelectorItem *position = m_positionTypes.at(m_iPositionType);
    const SelectorItem *product = m_productTypes.at(m_iProductType);
    const User *oUser = ApplicationSessionLink::instance().currentUser();
    // Leaves flags, message and rows untouched, so the controls stay as they were when no request
    // can be made.
    if (!position || !product || !oUser) {
        Utilities::writeDebugTrace(lcUi(), kClass, QStringLiteral("SubmitNetPositionRequest"), QStringLiteral("no session"));
        return;
    }
    // Replaces the opening prompt from the first request on. It is set before setFlags because
    // stateChanged also announces the message.
    m_sNoDataMessage = kNoDataFound;
    setFlags(true, false, false, false);
    try {
        const User &user = *oUser;
        const UserInfo &info = user.getUserInfo();
        ReportsBL::getNetPosition(user.getUserId(), user.getGroupId(), user.getUserCode(), user.getGroupCode(),
                                  user.getQJToken(), position->data.toInt(), product->data.toString(),
                                  info.getQJProfileDBConString(), info.getOMConString(), info.getRMSMsmqpath(),
                                  info.getOFConString(), reportReplyWhileAlive(this, &NetPositionGCB::successCallBack),
                                  whileAlive(this, &NetPositionGCB::failCallBack));
    } catch (const std::exception &) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("getNetPosition"), QStringLiteral("not sent"));
        // Without this the list would stay busy with its controls off, since no callback follows a
        // request that was not sent.
        failCallBack();
    }
}

void NetPositionGCB::successCallBack(const QString &sReply)
{
    const ReportReplyCheck check = ReportReplyCheck::of(sReply);
    // The rows are not cleared here, unlike for an empty reply; isData being false is what marks
    // them as not current.
    if (check.isFault()) {
        // A reply code is no list: the no-data message, whatever the code.
        setFlags(false, false, true, true);
        check.report();
        return;
    }
    if (sReply.isEmpty()) {
        m_rows.replaceAll({});
        setFlags(false, false, true, true);
        return;
    }
    // The rows go in before the data flag is raised, so a listener to stateChanged finds them in
    // place.
    m_rows.replaceAll(netPositionRows(sReply));
    setFlags(false, true, false, true);
}

void NetPositionGCB::failCallBack()
{
    // The data flag is passed through, not cleared. SubmitNetPositionRequest has already set it to
    // false when it sent the request.
    setFlags(false, m_bData, true, true);
}

void NetPositionGCB::processMessage(const QString &sMessage)
{
    const QString sCode = Utilities::FindValueInString(sMessage, C::C_V_TAG_MSGCODE);
    if (sCode == C::C_V_MSGCODES_TRADE_RESPONSE) {
        SubmitNetPositionRequest();
        return;
    }
    if (sCode != C::C_V_MSGCODES_POSITION_CONVERSION_ACK && sCode != C::C_V_MSGCODES_POSITION_CONVERSION_RESPONSE)
        return;
    const QString sError =
        Utilities::FindValue(QStringView(sMessage).split(C::C_S_FIELD_DELIMITER), C::C_V_TAG_ERRSTRING).trimmed();
    // An error text on either conversion code is shown and ends the handling, so a failed
    // conversion does not reload the report.
    if (!sError.isEmpty()) {
        if (TavixCB *app = TavixCB::getInstance())
            app->displayPopup(sError, AlertsCB::ALERTYPE_ERROR);
        return;
    }
    // An acknowledgement without an error does nothing; only the final response reloads the
    // report.
    if (sCode == C::C_V_MSGCODES_POSITION_CONVERSION_RESPONSE)
        SubmitNetPositionRequest();
}
