/*
 * Builds the list of selectable indices from the saved list and the session user's offered text,
 * and saves the ticked ones. Loading takes the stored rows first and appends the offered ones not
 * among them. The reorder button copies the ticked rows to a second list and, pressed again, puts
 * them back at the head of the first. Save takes its rows from whichever list is in use, writes
 * the store, then the session user, then calls the close callback.
 */
#include "ui/indices/IndexSelectionSettingsGCB.h"

#include <algorithm>

#include "app/TavixCB.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/LocalStore.h"
#include "common/NumberText.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/AlertsCB.h"
#include "common/InitFirst.h"

// Loading and saving share this key; a changed text would leave lists saved earlier unread.
const QString IndexSelectionSettingsGCB::sIndexListKey TAVIX_INIT_FIRST = QStringLiteral("aIndexList");
const QString IndexSelectionSettingsGCB::MsgSelectTwo TAVIX_INIT_FIRST = QStringLiteral("Select atleast two Indices first");

namespace {

using C = Constants;

bool sameIndex(const IndexObject &a, const IndexObject &b)
{
    // Names and the tick are left out of the comparison, so a ticked row matches the unticked
    // offer of the same index.
    return a.MarketSegmentId == b.MarketSegmentId && a.Token == b.Token;
}

User *sessionUser()
{
    return ApplicationSessionLink::instance().currentUser();
}

// The offered-index text is only worth reading when it has more than one character.
bool hasOffered()
{
    const User *user = sessionUser();
    return user && user->getIndexListString().size() > 1;
}

int leadingInteger(const QString &sText)
{
    // Text without a leading number gives 0.
    return int(NumberText::leadingWholeNumber(sText).value_or(0));
}

} // namespace

IndexSelectionSettingsGCB::IndexSelectionSettingsGCB(QQuickItem *parent) : QQuickItem(parent) {}

void IndexSelectionSettingsGCB::setCloseCallback(const QJSValue &function)
{
    m_closeCallback.set(function);
    emit callbacksChanged();
}

void IndexSelectionSettingsGCB::setCloseWithoutSave(const QJSValue &function)
{
    m_closeWithoutSave.set(function);
    emit callbacksChanged();
}

void IndexSelectionSettingsGCB::componentComplete()
{
    QQuickItem::componentComplete();
    SelectedIndexList_CreationComplete();
}

int IndexSelectionSettingsGCB::limit()
{
    return C::ZURODOZUDA_NOS_OF_INDEX_DISPLAY;
}

void IndexSelectionSettingsGCB::SelectedIndexList_CreationComplete()
{
    setHeader(QStringLiteral("Select upto ") + QString::number(limit()) + QStringLiteral(" Indices"), false);
    // Without an offered text the store is not read and both lists stay as they are.
    if (!hasOffered())
        return;
    std::vector<IndexObject> rows;
    const LocalStore store(C::SAVED_INDEX_LIST);
    for (const LocalStore::Record &record : store.records(sIndexListKey).value_or(QList<LocalStore::Record>()))
        rows.emplace_back(record);
    appendOffered(rows);
    aIndexListCollection.replaceAll(std::move(rows));
    // Reloading must leave the reorder view, or Save would still take the rows of the old order.
    setReArrangeVisible(false);
}

void IndexSelectionSettingsGCB::appendOffered(std::vector<IndexObject> &rows)
{
    const User *user = sessionUser();
    if (!user)
        return;
    for (const QString &entry : user->getIndexListString().split(C::C_S_MULTIRESP_DELIMITER)) {
        const QStringList fields = entry.split(C::C_S_COMMA_DELIMITER);
        // Segment and token are the least an entry needs: with a comma as delimiter, "1" is
        // skipped, while "1,5" is kept with its other fields empty.
        if (fields.size() < 2)
            continue;
        // A short entry's missing fields read empty.
        const auto field = [&fields](int i) { return i < fields.size() ? fields.at(i) : QString(); };
        IndexObject offered(field(0), field(1), field(2), field(3),
                            Utilities::getExchangeNameFromMapMktSegId(leadingInteger(field(0))), field(4), 0);
        // Rows already present win, so a saved index keeps its tick and place. Entries added by
        // this loop are checked too, which drops an index offered twice.
        if (std::none_of(rows.cbegin(), rows.cend(), [&](const IndexObject &row) { return sameIndex(row, offered); }))
            rows.push_back(std::move(offered));
    }
}

void IndexSelectionSettingsGCB::lstIndex_clickHandler()
{
    if (aIndexListCollection.count() == 0)
        return;
    // Reaching the limit is enough: with a limit of 4, the fourth tick turns the header red and
    // shows the message. Going back to three clears the red.
    if (aIndexListCollection.selectedCount() >= limit()) {
        setHeader(m_sHeader, true);
        showInfo(QStringLiteral("Only ") + QString::number(limit()) + QStringLiteral(" selections are allowed"));
    } else {
        setHeader(m_sHeader, false);
    }
}

void IndexSelectionSettingsGCB::lstIndex_tapped()
{
    QMetaObject::invokeMethod(this, &IndexSelectionSettingsGCB::lstIndex_clickHandler, Qt::QueuedConnection);
}

void IndexSelectionSettingsGCB::btnReOrder()
{
    if (aIndexListCollection.selectedCount() < 2) {
        showInfo(MsgSelectTwo);
        return;
    }
    if (bReArrangeVisible) {
        // On the second press the reordered rows return: ticked C, A with A, B, C offered give C,
        // A, B, and B is unticked.
        setReArrangeVisible(false);
        getListFromOrderedToSelection();
        return;
    }
    if (aIndexListCollection.count() == 0)
        return;
    std::vector<IndexObject> ticked;
    for (const IndexObject &row : aIndexListCollection.rows()) {
        if (row.Selected == 1)
            ticked.push_back(row);
    }
    // Only ticked rows go in, so getIndexListTobeSaved() can take this list whole.
    aIndexListSelected.replaceAll(std::move(ticked));
    setReArrangeVisible(true);
}

void IndexSelectionSettingsGCB::getListFromOrderedToSelection()
{
    std::vector<IndexObject> rows;
    if (hasOffered()) {
        rows = aIndexListSelected.rows();
        appendOffered(rows);
    }
    aIndexListCollection.replaceAll(std::move(rows));
}

void IndexSelectionSettingsGCB::moveRearranged(int from, int to)
{
    const int last = aIndexListSelected.count() - 1;
    if (last < 0 || from < 0 || from > last)
        return;
    // In a list of three, a drop at 7 becomes 2 and one at -4 becomes 0; only an empty list or a
    // `from` outside it is refused.
    aIndexListSelected.moveRow(from, std::clamp(to, 0, last));
}

QList<IndexObject> IndexSelectionSettingsGCB::getIndexListTobeSaved() const
{
    QList<IndexObject> chosen;
    if (bReArrangeVisible) {
        for (const IndexObject &row : aIndexListSelected.rows())
            chosen.append(row);
        return chosen;
    }
    for (const IndexObject &row : aIndexListCollection.rows()) {
        if (row.Selected == 1)
            chosen.append(row);
    }
    return chosen;
}

void IndexSelectionSettingsGCB::btnSave()
{
    const QList<IndexObject> chosen = getIndexListTobeSaved();
    QList<LocalStore::Record> records;
    for (const IndexObject &index : chosen)
        records.append(index.toRecord());
    LocalStore store(C::SAVED_INDEX_LIST);
    if (!store.isEmpty())
        store.clear();
    store.setRecords(sIndexListKey, records);
    if (!store.commit()) {
        // The strip rebuilds from the store: without the write it would show the old list as saved.
        Utilities::writeTrace(lcUi(), QStringLiteral("IndexSelectionSettingsGCB"), QStringLiteral("btnSave"),
                              QStringLiteral("index list could not be stored"));
        showInfo(QStringLiteral("Failed to save index list"));
        return;
    }
    if (User *user = sessionUser())
        user->setIndexListArray(chosen);
    // Called last, and only after a successful write: a failed commit returns earlier, so the
    // close callback does not run and the session keeps its list.
    m_closeCallback();
}

void IndexSelectionSettingsGCB::btnClose()
{
    m_closeWithoutSave();
}

void IndexSelectionSettingsGCB::setReArrangeVisible(bool bVisible)
{
    if (bVisible == bReArrangeVisible)
        return;
    bReArrangeVisible = bVisible;
    emit bReArrangeVisibleChanged();
}

void IndexSelectionSettingsGCB::setHeader(const QString &sText, bool bLimitReached)
{
    if (sText == m_sHeader && bLimitReached == m_bLimitReached)
        return;
    m_sHeader = sText;
    m_bLimitReached = bLimitReached;
    emit headerChanged();
}

void IndexSelectionSettingsGCB::showInfo(const QString &sMessage)
{
    if (TavixCB *app = TavixCB::getInstance())
        app->displayPopup(sMessage, AlertsCB::ALERTYPE_INFO);
}
