/*
 * Drives the index selection form from opening to save or close and compares three places
 * afterwards: the form's own lists, the local store and the logged-on user's index list. Opening
 * merges the stored indices with those offered in the user's index list string, so both have to be
 * set before SelectedIndexList_CreationComplete is called. Ticks and moves change the form's lists
 * alone; btnSave carries them to store and user, while btnClose drops them. The last test runs the
 * same form inside its popup and follows the popup's callback and lifetime.
 */
#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <gtest/gtest.h>

#include "bl/IndexObject.h"
#include "common/Constants.h"
#include "common/LocalStore.h"
#include "common/Utilities.h"
#include "support/CheckedModel.h"
#include "support/QmlHarness.h"
#include "support/ScreenFixture.h"
#include "ui/components/PopupManager.h"
#include "ui/components/QmlForms.h"
#include "ui/indices/IndexSelectionPopUpCB.h"
#include "ui/indices/IndexSelectionSettingsGCB.h"

namespace {

using C = Constants;

// Three offered indices A, B (NSE) and C (BSE), and the form of a logged-on user.
class IndexSelection : public standin::ScreenTest
{
protected:
    IndexSelection()
    {
        loggedIn();
        // Ownership moves from link.oUser to app.user. The user member is a plain pointer to the
        // same object and is valid as long as app.user holds it.
        app.user = std::shared_ptr<User>(link.oUser.release());
        user = static_cast<User *>(app.user.get());
        // Entries are separated by # and their fields by commas: segment, token, symbol,
        // description, default flag. "8,1,SENSEX,Gamma,1" is thus token 1 of segment 8, described
        // as Gamma. The exchange name is not part of an entry.
        user->setIndexListString(QStringLiteral("1,26000,NIFTY,Alpha,1#1,26009,BANK,Beta,0#8,1,SENSEX,Gamma,1"));
        // The limit is a static value that outlives a test, and one test lowers it to 3, so each
        // test starts by setting it back to 8.
        C::ZURODOZUDA_NOS_OF_INDEX_DISPLAY = 8;
        // The two counters tell the ways out of the form apart: saves counts the callback of a
        // save, closes the one of leaving without saving.
        form.setCloseCallback([this] { ++saves; });
        form.setCloseWithoutSave([this] { ++closes; });
    }
    // This body runs before the members are destroyed, so the session's user is let go ahead of
    // the form.
    ~IndexSelection() override { app.user.reset(); }

    static IndexObject index(const char *segment, const char *token, const char *description, int iSelected)
    {
        return {QString::fromLatin1(segment),
                QString::fromLatin1(token),
                QString(),
                QString::fromLatin1(description),
                QString(),
                QString(),
                iSelected};
    }
    static void store(const QList<IndexObject> &indices)
    {
        QList<LocalStore::Record> records;
        for (const IndexObject &entry : indices)
            records.append(entry.toRecord());
        LocalStore indexList(C::SAVED_INDEX_LIST);
        // Whatever an earlier pass stored is dropped first. Calling this with no indices still
        // commits a list, an empty one.
        indexList.clear();
        indexList.setRecords(QStringLiteral("aIndexList"), records);
        ASSERT_TRUE(indexList.commit());
    }
    // "<description>:<Selected>" of each stored record, in order.
    static QStringList stored()
    {
        // A list that was never stored and one stored empty both come back as an empty result
        // here; a test that must tell them apart asks the store itself.
        QStringList shown;
        for (const LocalStore::Record &record :
             LocalStore(C::SAVED_INDEX_LIST).records(QStringLiteral("aIndexList")).value_or(QList<LocalStore::Record>()))
            shown << IndexObject(record).Description + u':' + QString::number(IndexObject(record).Selected);
        return shown;
    }
    static QStringList shown(const IndexListRows &rows)
    {
        QStringList texts;
        for (const IndexObject &row : rows.rows())
            texts << row.Description + u':' + QString::number(row.Selected);
        return texts;
    }
    QStringList chosen() const
    {
        // These names come from the user object in memory, the counterpart of stored(), so a test
        // can see that a save reached both.
        QStringList names;
        for (const IndexObject &entry : user->getIndexListArray())
            names << entry.Description;
        return names;
    }
    void tick(const QString &sDescription, int iSelected)
    {
        IndexListRows &rows = *form.collection();
        const int position = rows.indexWhere([&](const IndexObject &row) { return row.Description == sDescription; });
        ASSERT_GE(position, 0) << sDescription.toStdString();
        // Changing the row does not recount the ticks; the click handler does, so it has to
        // follow. An unknown description has already left this function at the assertion, with the
        // list untouched.
        rows.setSelected(position, iSelected);
        form.lstIndex_clickHandler();
    }

    User *user = nullptr;
    IndexSelectionSettingsGCB form;
    // Both checkers are built on lists inside the form. They must stay declared after it, so that
    // they are created later and destroyed earlier.
    CheckedModel checkedCollection{*form.collection()};
    CheckedModel checkedRearranged{*form.rearranged()};
    int saves = 0;
    int closes = 0;
};

// The fields follow the order segment, token, symbol, description, exchange, default flag,
// Selected. All seven are filled, unlike in an offered entry, which has no exchange or Selected.
const IndexObject kB = {QStringLiteral("1"),
                        QStringLiteral("26009"),
                        QStringLiteral("BANK"),
                        QStringLiteral("Beta"),
                        QStringLiteral("NSE"),
                        QStringLiteral("0"),
                        1};
const IndexObject kA = {QStringLiteral("1"),
                        QStringLiteral("26000"),
                        QStringLiteral("NIFTY"),
                        QStringLiteral("Alpha"),
                        QStringLiteral("NSE"),
                        QStringLiteral("1"),
                        1};

} // namespace

TEST(IndexObjectRecord, CopiesTheSevenFieldsAndLeavesMissingOnesEmpty)
{
    const IndexObject copy(kA.toRecord());
    EXPECT_EQ(copy, kA);
    // With Token alone in the map, the other strings come out empty and the number Selected
    // becomes 0.
    const IndexObject partial(QVariantMap{{QStringLiteral("Token"), QStringLiteral("7")}});
    EXPECT_EQ(partial, (IndexObject{QString(), QStringLiteral("7"), QString(), QString(), QString(), QString(), 0}));
    EXPECT_EQ(IndexObject(), IndexObject(QVariantMap()));
}

TEST_F(IndexSelection, OpeningListsStoredIndicesTickedThenTheOtherOfferedOnes)
{
    store({kB, kA});
    // A short entry reads its missing fields empty; one of a single field, or a repeat, is skipped.
    user->setIndexListString(user->getIndexListString() + QStringLiteral("#8,42#junk#1,26000,NIFTY,Again,1"));
    form.SelectedIndexList_CreationComplete();
    EXPECT_EQ(form.headerText(), QStringLiteral("Select upto 8 Indices"));
    EXPECT_FALSE(form.isHeaderLimitReached());
    EXPECT_FALSE(form.isReArrangeVisible());
    // The stored order B, A wins over the offered order A, B. Both are then left out of the rest,
    // which adds Gamma and the short entry; having no description and no tick, that one reads
    // ":0". The entry named Again has the segment and token of A, so its different name does not
    // make it a new index.
    EXPECT_EQ(shown(*form.collection()), (QStringList{QStringLiteral("Beta:1"), QStringLiteral("Alpha:1"),
                                                      QStringLiteral("Gamma:0"), QStringLiteral(":0")}));
    const IndexObject &gamma = *form.collection()->at(2);
    // The trailing 1 of Gamma's entry is its default flag and does not tick it: Selected is 0
    // because C was not stored. The exchange name is looked up from segment 8.
    EXPECT_EQ(gamma,
              (IndexObject{QStringLiteral("8"), QStringLiteral("1"), QStringLiteral("SENSEX"), QStringLiteral("Gamma"),
                           Utilities::getExchangeNameFromMapMktSegId(8), QStringLiteral("1"), 0}));
    const IndexObject &shortEntry = *form.collection()->at(3);
    EXPECT_EQ(shortEntry.Token, QStringLiteral("42"));
    EXPECT_TRUE(shortEntry.Symbol.isEmpty() && shortEntry.Description.isEmpty() && shortEntry.IsDefault.isEmpty());

    // Without an offered list (one character at most) both lists stay empty.
    user->setIndexListString(QStringLiteral("#"));
    IndexSelectionSettingsGCB bare;
    bare.SelectedIndexList_CreationComplete();
    // B and A are still in the store at this point, so stored indices alone do not fill the list.
    EXPECT_EQ(bare.collection()->count(), 0);
    EXPECT_EQ(bare.headerText(), QStringLiteral("Select upto 8 Indices"));
}

TEST_F(IndexSelection, ReorderNeedsTwoTickedIndices)
{
    store({kA});
    form.SelectedIndexList_CreationComplete();
    // One tick is below the minimum of two, so the button shows a message and the form stays in
    // the selection view with nothing copied to the reorder list.
    form.btnReOrder();
    EXPECT_EQ(shownMessage(), QStringLiteral("Select atleast two Indices first"));
    pressOk();
    EXPECT_FALSE(form.isReArrangeVisible());
    EXPECT_EQ(form.rearranged()->count(), 0);
    EXPECT_EQ(shown(*form.collection()),
              (QStringList{QStringLiteral("Alpha:1"), QStringLiteral("Beta:0"), QStringLiteral("Gamma:0")}));
}

TEST_F(IndexSelection, DraggedOrderIsSavedFromEitherView)
{
    for (const bool bBackToSelection : {false, true}) {
        SCOPED_TRACE(bBackToSelection ? "saved from the selection view" : "saved from the reorder view");
        store({kB, kA});
        saves = 0;
        // The second pass opens the same form again, so opening has to reset what the first pass
        // left behind; the next btnReOrder must again lead to the reorder view.
        form.SelectedIndexList_CreationComplete();
        form.btnReOrder();
        ASSERT_TRUE(form.isReArrangeVisible());
        // The reorder list takes the ticked rows alone, in their present order; Gamma is not among
        // them.
        EXPECT_EQ(shown(*form.rearranged()), (QStringList{QStringLiteral("Beta:1"), QStringLiteral("Alpha:1")}));
        form.moveRearranged(1, 0); // A dragged above B
        EXPECT_EQ(shown(*form.rearranged()), (QStringList{QStringLiteral("Alpha:1"), QStringLiteral("Beta:1")}));
        if (bBackToSelection) {
            // The same button leads back. On the way the dragged order is carried into the
            // selection list, with the unticked Gamma behind it.
            form.btnReOrder();
            EXPECT_FALSE(form.isReArrangeVisible());
            EXPECT_EQ(shown(*form.collection()),
                      (QStringList{QStringLiteral("Alpha:1"), QStringLiteral("Beta:1"), QStringLiteral("Gamma:0")}));
        }
        form.btnSave();
        EXPECT_EQ(stored(), (QStringList{QStringLiteral("Alpha:1"), QStringLiteral("Beta:1")}));
        EXPECT_EQ(chosen(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
        EXPECT_EQ(saves, 1);
    }
}

TEST_F(IndexSelection, TickingUpToTheLimitTurnsTheHeaderRedAndWarns)
{
    QStringList offered;
    for (int i = 1; i <= 9; ++i)
        offered << QStringLiteral("1,%1,S%1,Index %1,0").arg(26000 + i);
    // Each %1 is replaced by the same number, so the first entry is "1,26001,S26001,Index
    // 26001,0". Nine are offered, one more than the highest limit tested.
    user->setIndexListString(offered.join(u'#'));
    // The header turns red when the limit is reached, not when it is passed: 8 of 8 and 3 of 3 are
    // red, 7 of 8 and 2 of 3 are not.
    const struct
    {
        int iLimit;
        int iTicked;
        bool bRed;
    } cases[] = {{8, 7, false}, {8, 8, true}, {3, 3, true}, {3, 2, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "limit " << c.iLimit << ", ticked " << c.iTicked);
        C::ZURODOZUDA_NOS_OF_INDEX_DISPLAY = c.iLimit;
        // An empty store means nothing opens ticked, so the number of ticks is exactly iTicked.
        store({});
        IndexSelectionSettingsGCB fresh;
        fresh.SelectedIndexList_CreationComplete();
        for (int i = 0; i < c.iTicked; ++i)
            fresh.collection()->setSelected(i, 1);
        // A tap on the list is checked once the tap has reached the tick box.
        fresh.lstIndex_tapped();
        EXPECT_FALSE(fresh.isHeaderLimitReached());
        // The tap merely posts its check to the form. Delivering the posted call here runs it
        // without an event loop; until then the header must still be unchanged.
        QCoreApplication::sendPostedEvents(&fresh, QEvent::MetaCall);
        EXPECT_EQ(fresh.isHeaderLimitReached(), c.bRed);
        EXPECT_EQ(shownMessage(),
                  c.bRed ? QStringLiteral("Only %1 selections are allowed").arg(c.iLimit) : QStringLiteral("(none)"));
        pressOk();
        // Unticking below the limit turns the header white again.
        if (c.bRed) {
            fresh.collection()->setSelected(0, 0);
            fresh.lstIndex_clickHandler();
            EXPECT_FALSE(fresh.isHeaderLimitReached());
        }
    }
}

TEST_F(IndexSelection, CloseLeavesStoreAndSessionAndAnEmptySaveStoresNothingTicked)
{
    store({kB, kA});
    user->setIndexListArray({kB, kA});
    form.SelectedIndexList_CreationComplete();
    tick(QStringLiteral("Gamma"), 1);
    tick(QStringLiteral("Beta"), 0);
    // Gamma and Alpha are ticked now, enough to enter the reorder view, so the close has to
    // discard changed ticks as well as an open reorder list.
    form.btnReOrder();
    form.btnClose();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("Beta:1"), QStringLiteral("Alpha:1")}));
    EXPECT_EQ(chosen(), (QStringList{QStringLiteral("Beta"), QStringLiteral("Alpha")}));

    IndexSelectionSettingsGCB second;
    second.SelectedIndexList_CreationComplete();
    for (int i = 0; i < second.collection()->count(); ++i)
        second.collection()->setSelected(i, 0);
    second.btnSave();
    // The saved list must exist and be empty. stored() gives the same answer for an absent list,
    // so the store is asked directly.
    EXPECT_TRUE(LocalStore(C::SAVED_INDEX_LIST).records(QStringLiteral("aIndexList")).has_value());
    EXPECT_EQ(stored(), QStringList());
    EXPECT_EQ(chosen(), QStringList());
}

TEST_F(IndexSelection, PopupRunsItsFunctionOnlyAfterASave)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    for (const bool bSave : {true, false}) {
        SCOPED_TRACE(bSave ? "saved" : "closed");
        store({kB, kA});
        // The popup is released from its unique_ptr because closing it leads to its deletion. The
        // QPointer turns null at that moment, which makes the deletion visible below.
        QPointer<IndexSelectionPopUpCB> popup =
            standin::createQmlFile<IndexSelectionPopUpCB>(engine, QmlForms::locate(QStringLiteral("IndexSelectionPopUp")))
                .release();
        ASSERT_TRUE(popup);
        int runs = 0;
        bool bClosedFirst = false;
        popup->setCloseCallBackFunction([&] {
            ++runs;
            // Notes whether the popup was already closed when its function ran; after a plain
            // close it stays false because the function is not called.
            bClosedFirst = popup && !popup->isOpen();
        });
        PopupManager manager;
        popup->open(manager, true);
        auto *grpIndexList = popup->findChild<IndexSelectionSettingsGCB *>(QStringLiteral("grpIndexList"));
        ASSERT_TRUE(grpIndexList);
        EXPECT_EQ(grpIndexList->collection()->count(), 3);
        if (bSave)
            grpIndexList->btnSave();
        else
            grpIndexList->btnClose();
        EXPECT_FALSE(popup && popup->isOpen());
        EXPECT_EQ(runs, bSave ? 1 : 0);
        EXPECT_EQ(bClosedFirst, bSave);
        // Closing does not have to delete the popup at once, so the pointer is checked after
        // closed popups have been released.
        releaseClosedPopups();
        EXPECT_FALSE(popup);
    }
}
