/*
 * Presses the buttons of lookup result rows and checks which events reach an object two levels
 * above them. A row hangs in the form as a visual child, and the form belongs to the stage as a
 * QObject child, so an event has to climb both kinds of parent. The listeners on the stage write
 * each event into parallel lists, which the tests compare. For the row with Buy and Sell,
 * setLook() and btnSubmit_clickHandler() open the actions, and an action closes them again.
 */
#include <QQuickItem>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "bl/trading/Scrip.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "ui/instruments/SymbolLookupResultRendererCB.h"

namespace {

// Rows inside a form inside the stage, as the lookup popup places them.
class LookupRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        stage = std::make_unique<QObject>();
        form.setParent(stage.get());
        scrip = Scrip::createScrip(QStringLiteral("1=1$7=22$31=SBIN$32=EQ"), QStringLiteral("$"));
        // One listener serves both event types. Entry n of seen, data, sources and hints belongs
        // to the same event.
        for (const QString &type : {CustomEvent::SCRIP_SELECT, CustomEvent::NEW_ORDER})
            EventTarget::addEventListener(stage.get(), type, [this](CustomEvent &event) {
                seen.append(event.type());
                data.append(event.oData.value<QObject *>());
                sources.append(event.oSource);
                hints.append(event.oAdditionalData);
            });
    }

    // Declared before form on purpose: members are destroyed in reverse, so form leaves its parent
    // first. The other way round, the stage would delete a child that is not on the heap.
    std::unique_ptr<QObject> stage;
    QQuickItem form;
    std::shared_ptr<Scrip> scrip;
    QStringList seen;
    QList<QObject *> data;
    QVariantList sources;
    QVariantList hints;
};

TEST_F(LookupRows, PlainRowRaisesTheChoiceEachTimeAddIsPressed)
{
    SymbolLookupResultRendererCB row;
    row.setParentItem(&form);
    row.setScrip(scrip.get());
    // A bare QObject is enough for a button, since the row just passes it on as the event's
    // source.
    QObject addButton;
    row.btnAdd_clickHandler(&addButton);
    row.btnAdd_clickHandler(&addButton);
    EXPECT_EQ(seen, (QStringList{CustomEvent::SCRIP_SELECT, CustomEvent::SCRIP_SELECT}));
    EXPECT_EQ(data.at(1), scrip.get());
    EXPECT_EQ(sources.at(0).value<QObject *>(), &addButton);
}

TEST_F(LookupRows, BuyAndSellReachTheStageWithTheSideAndNoPriceHint)
{
    SymbolLookupResultRendererWithBuySellCB row;
    row.setParentItem(&form);
    row.setScrip(scrip.get());
    row.setLook(SymbolLookupResultRendererWithBuySellCB::Selected);
    row.btnSubmit_clickHandler();
    row.btnBuy_clickHandler();
    // Buy has put the row back to its description, so it must be selected and opened again before
    // Sell.
    row.setLook(SymbolLookupResultRendererWithBuySellCB::Selected);
    row.btnSubmit_clickHandler();
    row.btnSell_clickHandler();
    EXPECT_EQ(seen, (QStringList{CustomEvent::NEW_ORDER, CustomEvent::NEW_ORDER}));
    // For an order the source is the side as text, not the button.
    EXPECT_EQ(sources, (QVariantList{QStringLiteral("BUY"), QStringLiteral("SELL")}));
    EXPECT_EQ(hints, (QVariantList{QString(), QString()}));
    EXPECT_EQ(data.at(0), scrip.get());
}

TEST_F(LookupRows, EveryActionReturnsTheRowToItsDescription)
{
    SymbolLookupResultRendererWithBuySellCB row;
    row.setParentItem(&form);
    row.setScrip(scrip.get());
    QObject addButton;
    using Action = std::function<void()>;
    struct Case
    {
        const char *name;
        Action act;
        QStringList events;
    };
    // The actions capture row and addButton by reference; both outlive the table. Close expects no
    // event at all.
    const std::vector<Case> cases = {
        {"Add", [&] { row.btnAddAction_clickHandler(&addButton); }, {CustomEvent::SCRIP_SELECT}},
        {"Buy", [&] { row.btnBuy_clickHandler(); }, {CustomEvent::NEW_ORDER}},
        {"Close", [&] { row.btnClose_clickHandler(); }, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared on each pass, so index 0 below is this case's own event.
        seen.clear();
        sources.clear();
        // Selected first shows the description; the icon opens the actions.
        row.setLook(SymbolLookupResultRendererWithBuySellCB::Selected);
        // Selecting alone must not open the actions; that takes the press on the icon.
        EXPECT_FALSE(row.bAddBuySellVisible());
        row.btnSubmit_clickHandler();
        EXPECT_TRUE(row.bAddBuySellVisible());
        c.act();
        EXPECT_EQ(seen, c.events);
        EXPECT_EQ(row.look(), SymbolLookupResultRendererWithBuySellCB::Normal);
        EXPECT_FALSE(row.bAddBuySellVisible());
        if (c.events == QStringList{CustomEvent::SCRIP_SELECT}) {
            EXPECT_EQ(sources.at(0).value<QObject *>(), &addButton);
        }
    }

    // A later change of look without an action leaves the opened actions alone.
    row.setLook(SymbolLookupResultRendererWithBuySellCB::Selected);
    row.btnSubmit_clickHandler();
    row.setLook(SymbolLookupResultRendererWithBuySellCB::Normal);
    row.setLook(SymbolLookupResultRendererWithBuySellCB::Selected);
    EXPECT_TRUE(row.bAddBuySellVisible());

    // Another record changes nothing else of the row.
    auto other = Scrip::createScrip(QStringLiteral("1=1$7=23$31=TCS$32=EQ"), QStringLiteral("$"));
    row.setScrip(other.get());
    EXPECT_TRUE(row.bAddBuySellVisible());
}

} // namespace
