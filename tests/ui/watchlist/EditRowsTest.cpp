/*
 * Drives two kinds of list row through their handlers and checks what they show and which events
 * leave them. The profile rows are built directly in C++ and share one list, through which opening
 * a confirmation on one row closes that of another; their requests are recorded as text in heard.
 * The edit rows are real QML delegates in a shown window, since dragging needs mouse events, a
 * list that can be locked and a scroll bar that can be swapped. Both fixtures rely on member order
 * for a clean end.
 */
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "bl/trading/Profile.h"
#include "bl/trading/Scrip.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "support/QmlHarness.h"
#include "support/ScreenFixture.h"
#include "ui/profiles/PrListRendererCB.h"
#include "ui/watchlist/MWEditRendererCB.h"
#include "ui/watchlist/WatchListRows.h"

namespace {

// Profile rows of one list, under a content item as a list view places them; the stage is the
// application's, and the list hangs in its own parent so that bubbling would be seen there.
class ProfileRowsTest : public standin::ScreenTest
{
protected:
    void SetUp() override
    {
        // The stage has to be known to the application before a row is confirmed, since the
        // requests are expected there.
        app.stage = &stage;
        list.setParent(&listParent);
        content.setParentItem(&list);
        for (const char *name : {"MAIN", "BANKS", "METALS"}) {
            auto profile = std::make_unique<Profile>();
            profile->setProfileName(QString::fromLatin1(name));
            // True for the first profile alone, as the vector is still empty then: MAIN becomes
            // the default, BANKS and METALS do not.
            profile->setDefault(profiles.empty());
            auto row = std::make_unique<PrListRendererCB>();
            row->setParentItem(&content);
            row->setList(&list);
            row->setProfile(profile.get());
            profiles.push_back(std::move(profile));
            rows.push_back(std::move(row));
        }
        // Listening on both objects shows the route of a request: an entry starting with "list"
        // would mean that it had bubbled through the list's parent.
        for (QObject *target : {&stage, &listParent})
            for (const QString &type : {CustomEvent::PROFILE_DELETE, CustomEvent::SET_DEFAULT_PROFILE})
                EventTarget::addEventListener(target, type, [this, target](CustomEvent &event) {
                    auto *profile = qobject_cast<Profile *>(event.oData.value<QObject *>());
                    // The confirmations are read while the event is being delivered, so the entry
                    // records whether the row had closed its own before sending. Deleting METALS
                    // gives "stage 1 METALS confirming:*|||".
                    heard << QStringLiteral("%1 %2 %3 confirming:%4")
                                 .arg(target == &stage ? "stage" : "list", event.type(),
                                      profile ? profile->getProfileName() : QStringLiteral("?"))
                                 .arg(confirmations());
                });
    }
    void TearDown() override { app.stage = nullptr; }

    PrListRendererCB &row(int i) { return *rows.at(i); }
    // Per row: D for a shown delete confirmation, S for set-default, * for a radio button on.
    QString confirmations() const
    {
        // A row's marks end with a bar, so three rows with the first as default and nothing open
        // give "*|||", and an open delete on that first row gives "D*|||".
        QStringList out;
        for (const auto &r : rows)
            out << QString(r->bConfirmDelete() ? "D" : "") + (r->bConfirmDefault() ? "S" : "") +
                       (r->rBtnDefaultProfile() ? "*" : "") + "|";
        return out.join(QString());
    }

    QObject stage;
    QObject listParent;
    QQuickItem list;
    QQuickItem content;
    // Members are destroyed in reverse order: the rows go first, then the profiles they point to,
    // then the items they hang under.
    std::vector<std::unique_ptr<Profile>> profiles;
    std::vector<std::unique_ptr<PrListRendererCB>> rows;
    QStringList heard;
};

} // namespace

TEST_F(ProfileRowsTest, OneConfirmationAtATimeAndRadiosShowTheDefaultMarks)
{
    EXPECT_EQ(confirmations(), "*|||");
    row(0).btnDelete_clickHandler();
    EXPECT_EQ(confirmations(), "D*|||");
    // The user's tap turned the second radio on; the reset puts it back until confirmed.
    row(1).setRBtnDefaultProfile(true);
    // The call does three things at once: it closes the delete confirmation of row 0, opens the
    // set-default one of row 1, and turns the radio of row 1 off again because BANKS is not the
    // default yet.
    row(1).defaultProfileChange();
    EXPECT_EQ(confirmations(), "*|S||");
    EXPECT_TRUE(list.isEnabled());

    // The default's own radio shows nothing and stays on.
    row(0).setRBtnDefaultProfile(false);
    // MAIN is already the default, so there is nothing to confirm; the call still closes the
    // confirmation left open on row 1.
    row(0).defaultProfileChange();
    EXPECT_EQ(confirmations(), "*|||");

    // Cancel of a set-default confirmation restores that row's radio.
    row(2).defaultProfileChange();
    // The radio is turned on after the confirmation has opened, so the cancel itself must turn it
    // off.
    row(2).setRBtnDefaultProfile(true);
    row(2).ConfirmDefaultCancel();
    EXPECT_EQ(confirmations(), "*|||");
    EXPECT_TRUE(heard.isEmpty());

    // The popup clears every row's radio itself when it sets a new default.
    row(0).setRBtnDefaultProfile(false);
    // A radio set from outside keeps its value: without a call of defaultProfileChange the row
    // does not restore it from the profile.
    EXPECT_EQ(confirmations(), "|||");
}

TEST_F(ProfileRowsTest, ConfirmedRequestsGoToTheStageOnlyAfterTheConfirmationCloses)
{
    row(2).btnDelete_clickHandler();
    row(2).ConfirmDeleteOK();
    row(1).defaultProfileChange();
    row(1).ConfirmDefaultOK();
    // Two requests give two entries, both from the stage and none from the list's parent. The
    // default mark stays on MAIN in the second, because the row asks for the change and leaves the
    // profile as it is.
    EXPECT_EQ(heard, (QStringList{"stage 1 METALS confirming:*|||", "stage 31 BANKS confirming:*|||"}));

    heard.clear();
    row(1).btnDelete_clickHandler();
    row(1).ConfirmDeleteCancel();
    EXPECT_EQ(confirmations(), "*|||");
    EXPECT_TRUE(heard.isEmpty());
}

namespace {

// The list fills the upper 300 of 600 units, which leaves room below it for a release outside
// every row. The scroll bar carries a name so that the tests can tell it from its replacement
// during a drag.
const char kEditList[] = R"(
import QtQuick
import QtQuick.Controls
import Tavix
Item {
    width: 400; height: 600
    property QtObject rows
    ListView {
        objectName: "lstScrips"
        width: 400; height: 300
        model: parent.rows
        ScrollBar.vertical: ScrollBar { objectName: "normalScroller" }
        delegate: MWEditRenderer {}
    }
}
)";

class EditRowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Profile profile;
        Profile::ScripList scrips;
        // Two instruments make two rows; the "$" passed along is the separator between the fields
        // of these strings.
        for (const char *instrument : {"1=1$7=22$31=ACC$32=EQ", "1=1$7=23$31=BEL$32=EQ"})
            scrips.append(Scrip::createScrip(QString::fromLatin1(instrument), QStringLiteral("$")));
        profile.setScripList(scrips);
        rows.load(&profile);

        // The rows go in as an initial property, so the list's model binding finds them when it is
        // first evaluated.
        root = standin::createQml<QQuickItem>(engine, kEditList,
                                              {{QStringLiteral("rows"), QVariant::fromValue<QObject *>(&rows)}},
                                              QUrl(QStringLiteral("qrc:/test/EditList.qml")));
        ASSERT_TRUE(root);
        window.resize(400, 600);
        root->setParentItem(window.contentItem());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        list = root->findChild<QQuickItem *>(QStringLiteral("lstScrips"));
        ASSERT_TRUE(list);
        // A ListView makes its delegates while it is laid out, so the tests may use editRow(0) and
        // editRow(1) without a null check after this wait.
        ASSERT_TRUE(QTest::qWaitFor([&] { return editRow(0) && editRow(1); }));
    }

    MWEditRendererCB *editRow(int i) const { return standin::rowAt<MWEditRendererCB>(list, i); }
    QQuickItem *handle(MWEditRendererCB &row) const { return row.findChild<QQuickItem *>(QStringLiteral("imgDragItem")); }

    // Declared first and so destroyed last, after the QML list that uses it as its model.
    WatchListRows rows;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
    QQuickItem *list = nullptr;
};

} // namespace

TEST_F(EditRowsTest, DeleteModeOffersTheDeleteImageAndAnInertHandle)
{
    MWEditRendererCB &row = *editRow(1);
    (*rows.at(1))->setBDeleteScripVisible(true);
    QList<QObject *> deleted;
    // The listener sits on the root item, above the list, so the event must climb from the row to
    // be heard.
    EventTarget::addEventListener(root.get(), CustomEvent::DELETE_SCRIP_MW,
                                  [&](CustomEvent &event) { deleted << event.oData.value<QObject *>(); });
    row.imgDeleteItem_clickHandler();
    EXPECT_EQ(deleted, (QList<QObject *>{rows.at(1)->get()})) << "bubbles to the screen";

    ASSERT_TRUE(handle(row));
    EXPECT_FALSE(handle(row)->isVisible());
    // Calls the press handler directly, as a hidden handle cannot be pressed: the row must refuse
    // the drag and leave both the list's touch and its scroll bar alone.
    row.handleDragRegionMouseDown();
    EXPECT_FALSE(row.isDragMode());
    EXPECT_TRUE(list->property("interactive").toBool());
    EXPECT_EQ(standin::scrollerOf(list), "normalScroller");
}

TEST_F(EditRowsTest, ReleaseAnywhereRestoresTouchAtOnceAndTheScrollerAFrameLater)
{
    MWEditRendererCB &row = *editRow(0);
    (*rows.at(0))->setBReorderScripsVisible(true);
    ASSERT_TRUE(handle(row));
    EXPECT_TRUE(handle(row)->isVisible());

    // A press on the handle itself.
    const QPointF grip = handle(row)->mapToScene(QPointF(handle(row)->width() / 2, handle(row)->height() / 2));
    // The press goes through the window at the middle of the handle, so the item's real mouse
    // handling starts the drag.
    standin::press(window, grip);
    EXPECT_TRUE(row.isDragMode());
    // While a row is dragged the list must not scroll by touch, and its usual scroll bar is
    // detached.
    EXPECT_FALSE(list->property("interactive").toBool());
    EXPECT_EQ(standin::scrollerOf(list), "other");

    // Below the list, where nothing of it is.
    standin::release(window, QPointF(200, 500));
    // No event loop has run between the release and these checks, so touch must come back within
    // the release itself.
    EXPECT_FALSE(row.isDragMode());
    EXPECT_TRUE(list->property("interactive").toBool());
    EXPECT_EQ(standin::scrollerOf(list), "other") << "the former scroller waits for the next frame";
    EXPECT_TRUE(QTest::qWaitFor([&] { return standin::scrollerOf(list) == "normalScroller"; }));

    // A later release is no longer the row's business.
    list->setProperty("interactive", false);
    // Touch was switched off by hand just before; a row still listening for releases would switch
    // it on again.
    standin::release(window, QPointF(200, 500));
    EXPECT_FALSE(list->property("interactive").toBool());
}
