/*
 * Tests the index drop-down together with the list it opens and the selection popup behind the
 * list's edit button. The fixture plays the layout's part: it opens the drop-down, makes a list
 * object and lets the drop-down prepare it with the rows and the current selection. A pick then
 * travels from the list back to the drop-down, which takes the item, raises its change signal and
 * closes. Editing goes through a registered popup form whose stored callback stands for a save.
 */
#include <QKeyEvent>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "support/ScreenFixture.h"
#include "ui/components/PopupForms.h"
#include "ui/indices/IndexDropDownGCB.h"
#include "ui/indices/IndexDropdownListGCB.h"

namespace {

// The index selection of the editing screens, standing in until they exist: it keeps the callback.
class IndexSelectionStandIn : public PopupCB, public IndexSelectionForm
{
public:
    void setCloseCallBackFunction(std::function<void()> callback) override { closeCallback = std::move(callback); }
    std::function<void()> closeCallback;
};

class IndexDropDownTest : public standin::ScreenTest
{
protected:
    void SetUp() override
    {
        // Registered before any test presses the edit button, since the popup is made by this
        // factory. The form is also kept in selection, which turns null when the popup is deleted.
        app.registerPopupForm(QStringLiteral("IndexSelectionPopUp"), [this] {
            auto *form = new IndexSelectionStandIn;
            selection = form;
            return form;
        });
        indices.append(QStringLiteral("Nifty 50"), QStringLiteral("1|26000"));
        indices.append(QStringLiteral("Sensex"), QStringLiteral("8|1"));
        indices.append(QStringLiteral("Bank Nifty"), QStringLiteral("1|26009"));
        dropDown.CloseCallBackSetter([this] { ++reloads; });
    }

    // The list the layout makes when the drop-down opens.
    IndexDropdownListGCB &open()
    {
        // The order matters: the drop-down is opened first, then a fresh list replaces that of an
        // earlier opening, and prepareList fills it.
        dropDown.openList();
        list = std::make_unique<IndexDropdownListGCB>();
        dropDown.prepareList(list.get());
        return *list;
    }

    // Declared before the drop-down and the list, so the rows outlive both.
    SelectorItemModel indices;
    IndexDropDownGCB dropDown;
    std::unique_ptr<IndexDropdownListGCB> list;
    QPointer<IndexSelectionStandIn> selection;
    int reloads = 0;
};

} // namespace

TEST_F(IndexDropDownTest, NewListSelectsItsFirstItemSilentlyAndAnEmptyOneKeepsTheSelection)
{
    QSignalSpy changes(&dropDown, &DropdownCB::change);
    dropDown.setText(QStringLiteral("Indices"));
    dropDown.setDataProvider(&indices);
    EXPECT_EQ(dropDown.selected()->data, QStringLiteral("1|26000"));
    // Taking a new list selects row 0 but leaves the text the host has set; only a later selection
    // replaces "Indices".
    EXPECT_EQ(dropDown.text(), QStringLiteral("Indices"));
    dropDown.setSelectedItemByIndex(1);
    EXPECT_EQ(dropDown.text(), QStringLiteral("Sensex"));
    dropDown.setSelectedItemByIndex(7);
    EXPECT_EQ(dropDown.text(), QStringLiteral("Sensex")) << "outside the list nothing changes";

    SelectorItemModel empty;
    dropDown.setDataProvider(&empty);
    // With no first item to take, the drop-down keeps the item chosen from the earlier list.
    EXPECT_EQ(dropDown.selected()->label, QStringLiteral("Sensex"));
    EXPECT_EQ(dropDown.text(), QStringLiteral("Sensex"));
    // Neither a new list nor a selection by index counts as a choice, so none of the steps so far
    // has raised the signal.
    EXPECT_EQ(changes.count(), 0);

    // A host that sets another item raises the change as a choice does.
    dropDown.setSelectedItem(QVariantMap{{QStringLiteral("label"), QStringLiteral("Bank Nifty")},
                                         {QStringLiteral("data"), QStringLiteral("1|26009")}});
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(dropDown.text(), QStringLiteral("Bank Nifty"));
}

TEST_F(IndexDropDownTest, PickInTheListChoosesAndClosesAndTheSameItemRaisesNoChange)
{
    dropDown.setDataProvider(&indices);
    QSignalSpy changes(&dropDown, &DropdownCB::change);
    IndexDropdownListGCB &shown = open();
    EXPECT_EQ(shown.dataProvider(), &indices);
    EXPECT_EQ(shown.selectedIndex(), 0);
    EXPECT_FALSE(dropDown.listSource().isEmpty());

    // One call on the list does it all: the drop-down takes row 2, raises one change and closes.
    shown.selectIndex(2);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(dropDown.text(), QStringLiteral("Bank Nifty"));
    EXPECT_FALSE(dropDown.isListOpen());
    EXPECT_TRUE(dropDown.listSource().isEmpty()) << "the list goes with its opening";

    // Row 2 is already selected, so the count stays at 1, yet the list still closes.
    open().selectIndex(2);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(dropDown.isListOpen());
}

TEST_F(IndexDropDownTest, BackKeyClosesTheOpenListWithoutAChoice)
{
    QQuickWindow window;
    // The key events go to the window, not to the drop-down, so the drop-down has to be in that
    // window's item tree to notice them.
    dropDown.setParentItem(window.contentItem());
    dropDown.setDataProvider(&indices);
    QSignalSpy changes(&dropDown, &DropdownCB::change);
    open();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Back, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    EXPECT_TRUE(dropDown.isListOpen()) << "closes on the release";
    // Closing waits for the release, so the press alone leaves the list open.
    QCoreApplication::sendEvent(&window, &release);
    EXPECT_FALSE(dropDown.isListOpen());
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(dropDown.selected()->label, QStringLiteral("Nifty 50"));
}

TEST_F(IndexDropDownTest, EditRunsTheCloseCallbackOnceAfterASaveAndNeverWithout)
{
    dropDown.setDataProvider(&indices);
    open().btnEdit_clickHandler();
    EXPECT_FALSE(dropDown.isListOpen());
    ASSERT_TRUE(selection);
    EXPECT_EQ(reloads, 0) << "opening the selection reloads nothing";
    // Closed without a save: the popup goes and never calls back.
    selection->closePopUp();
    // The closed popup is cleared away before the count is read, so a callback made as it goes
    // would be caught as well.
    releaseClosedPopups();
    EXPECT_EQ(reloads, 0);

    open().btnEdit_clickHandler();
    // The earlier popup has been released, so a pointer that is set here means the second edit
    // made a new form.
    ASSERT_TRUE(selection);
    // Running the stored callback is what a save amounts to here; it leads to the reload function
    // set in SetUp.
    selection->closeCallback();
    EXPECT_EQ(reloads, 1);
}
