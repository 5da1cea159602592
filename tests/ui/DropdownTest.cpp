#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

#include "ui/components/DropdownCB.h"

namespace {

// A screen beneath the selector that counts the back keys reaching it.
class ScreenStandIn : public QQuickItem
{
public:
    int backKeys = 0;

protected:
    void keyReleaseEvent(QKeyEvent *event) override
    {
        // Only the release is counted, so a back key counts as handled by the list when its
        // release does not get this far.
        if (event->key() == Qt::Key_Back)
            ++backKeys;
    }
};

class DropdownTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Owned by the window's root item too: a parent item alone does not delete its children.
        screen = new ScreenStandIn;
        screen->setParent(window.contentItem());
        screen->setParentItem(window.contentItem());
        // As a focus scope with active focus, the screen receives the keys sent to the window
        // until an item inside it takes them over.
        screen->setFlag(QQuickItem::ItemIsFocusScope);
        screen->forceActiveFocus();
        dropdown = new DropdownCB(screen);
        // NSE and BSE carry numbers and MCX carries text, so the lookup by data can be tried
        // against both kinds.
        items = std::make_unique<SelectorItemModel>(
            std::vector<SelectorItem>{{"NSE", 1}, {"BSE", 3}, {"MCX", QStringLiteral("16")}});
    }

    void pressBack()
    {
        // Sends a full press and release, as a real key would. sendEvent() delivers at once, so
        // the effect can be checked on return.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Back, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &press);
        QCoreApplication::sendEvent(&window, &release);
    }

    QQuickWindow window;
    ScreenStandIn *screen = nullptr;
    DropdownCB *dropdown = nullptr;
    std::unique_ptr<SelectorItemModel> items;
};

} // namespace

TEST_F(DropdownTest, NewListSelectsFirstItemSilentlyAndKeepsText)
{
    // The text is set beforehand to show that a new list moves the selection to NSE without
    // overwriting a prompt such as "Exchange".
    dropdown->setText(QStringLiteral("Exchange"));
    QSignalSpy change(dropdown, &DropdownCB::change);
    dropdown->setDataProvider(items.get());
    EXPECT_EQ(dropdown->selected()->label, QStringLiteral("NSE"));
    EXPECT_EQ(dropdown->text(), QStringLiteral("Exchange"));
    EXPECT_EQ(change.count(), 0);

    QSignalSpy replaced(dropdown, &DropdownCB::dataProviderChanged);
    // Setting the same list again is not a replacement and raises no signal.
    dropdown->setDataProvider(items.get());
    EXPECT_EQ(replaced.count(), 0);
}

TEST_F(DropdownTest, SelectedItemRaisesChangeOnlyForAnotherItemAndKeepsTextForEmptyLabel)
{
    dropdown->setDataProvider(items.get());
    QSignalSpy change(dropdown, &DropdownCB::change);
    // Equal label and data make this the item already selected, although it is a new object.
    dropdown->setSelectedItem(std::optional<SelectorItem>(SelectorItem{"NSE", 1}));
    EXPECT_EQ(change.count(), 0);

    dropdown->setText(QStringLiteral("NSE"));
    // This item is not in the list, yet it is accepted and raises change once. Its empty label
    // leaves the old text standing, so text and selection can differ.
    dropdown->setSelectedItem(std::optional<SelectorItem>(SelectorItem{"", 7}));
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(dropdown->text(), QStringLiteral("NSE"));
}

TEST_F(DropdownTest, SilentSettersFindByLabelDataAndIndex)
{
    dropdown->setDataProvider(items.get());
    QSignalSpy change(dropdown, &DropdownCB::change);

    // A label that is not found changes neither the selection nor the text, which is still empty
    // because setting the list did not fill it.
    dropdown->setSelectedItemByLabel(QStringLiteral("NCDEX"));
    EXPECT_EQ(dropdown->selected()->label, QStringLiteral("NSE"));
    EXPECT_EQ(dropdown->text(), QString());

    dropdown->setSelectedItemByData(QStringLiteral("3")); // numeric data compared as a number
    EXPECT_EQ(dropdown->selected()->label, QStringLiteral("BSE"));
    EXPECT_EQ(dropdown->text(), QStringLiteral("BSE"));
    dropdown->setSelectedItemByData(QStringLiteral("16")); // text data compared as text
    EXPECT_EQ(dropdown->selected()->label, QStringLiteral("MCX"));
    // As text "3.0" would not match 3, but as a number it does, so the selection moves from MCX
    // back to BSE.
    dropdown->setSelectedItemByData(QStringLiteral("3.0"));
    EXPECT_EQ(dropdown->selected()->label, QStringLiteral("BSE"));

    dropdown->setSelectedItemByIndex(0);
    EXPECT_EQ(dropdown->selectedIndex(), 0);
    // With three items the valid indexes are 0 to 2, so 3 is the first one past the end. Such
    // indexes are ignored rather than clamped: 100 does not select MCX.
    for (int outside : {-1, 3, 100}) {
        dropdown->setSelectedItemByIndex(outside);
        EXPECT_EQ(dropdown->selected()->label, QStringLiteral("NSE"));
        EXPECT_EQ(dropdown->text(), QStringLiteral("NSE"));
    }
    EXPECT_EQ(change.count(), 0);
}

TEST_F(DropdownTest, BackKeyClosesOpenListOnlyAndNextBackReachesScreen)
{
    dropdown->setDataProvider(items.get());
    dropdown->openList();
    ASSERT_TRUE(dropdown->isListOpen());
    EXPECT_EQ(dropdown->listItems(), items.get());

    pressBack();
    EXPECT_FALSE(dropdown->isListOpen());
    EXPECT_EQ(dropdown->listItems(), nullptr);
    // The key that closed the list must not also act on the screen, or one press would do two
    // things.
    EXPECT_EQ(screen->backKeys, 0);

    pressBack();
    EXPECT_EQ(screen->backKeys, 1);
}

TEST_F(DropdownTest, TapOutsideClosesAndReleasesKeys)
{
    dropdown->setDataProvider(items.get());
    dropdown->openList();
    // Closes the list without a key. The next back key must reach the screen at once, which shows
    // that the selector has given the keys back.
    dropdown->closeList();
    EXPECT_FALSE(dropdown->isListOpen());
    pressBack();
    EXPECT_EQ(screen->backKeys, 1);
}

TEST_F(DropdownTest, ChoosingShowsLabelRaisesChangeAndCloses)
{
    dropdown->setDataProvider(items.get());
    QSignalSpy change(dropdown, &DropdownCB::change);
    dropdown->openList();
    dropdown->chooseItem(2);
    EXPECT_EQ(dropdown->text(), QStringLiteral("MCX"));
    EXPECT_EQ(dropdown->selectedIndex(), 2);
    // Unlike the silent setters, a choice from the open list raises change, here for the move from
    // NSE to MCX.
    EXPECT_EQ(change.count(), 1);
    EXPECT_FALSE(dropdown->isListOpen());
    EXPECT_EQ(items->count(), 3); // the selector's own list is untouched
}
