/*
 * Opens the symbol lookup popup twice through the application object. The checks are that the
 * opening arguments reach the form inside, that a second opening closes the first popup, and that
 * the form's close handler closes its own. Popups are held in QPointers because closing one may
 * delete it while the test still looks at it.
 */
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QQuickItem>
#include <gtest/gtest.h>

#include <memory>

#include "app/TavixCB.h"
#include "ui/components/PopupCB.h"
#include "common/Constants.h"
#include "support/FakeClock.h"
#include "support/QmlHarness.h"
#include "support/QuietServices.h"
#include "ui/components/PopupManager.h"
#include "ui/instruments/SymbolLookupGCB.h"
#include "ui/instruments/SymbolLookupPopupCB.h"

namespace {

using C = Constants;

// The application object on a popup layer made by QML, so that it opens the module's real popup.
class SymbolLookupPopupQml : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(layer.item());
        app.setTimerSource(clock);
        app.notifyCreationComplete(layer.item());
    }
    void TearDown() override
    {
        // Popups are closed while the layer still exists. Their deferred deletes are then run by
        // hand, since no event loop is running here to do it.
        app.closeAllOpenPopup();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    standin::PopupLayer layer;
    standin::QuietServices services;
    FakeClock clock;
    // Declared last and so destroyed first, while the layer, services and clock it was given are
    // still alive.
    TavixCB app{services};
};

TEST_F(SymbolLookupPopupQml, TheFormGetsTheOpeningValuesAndASecondOpeningRemovesTheFirst)
{
    QPointer<PopupCB> first = app.displaySymbolLookupPopup(C::ScripLookup_Activity_OrderEntryChangeScrip,
                                                           C::ScripLookup_Mode_Multi_Select, 1, 5, true);
    ASSERT_TRUE(qobject_cast<SymbolLookupPopupCB *>(first)) << app.popupManager().lastError().toStdString();
    auto *form = first->findChild<SymbolLookupGCB *>();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Activity(), C::ScripLookup_Activity_OrderEntryChangeScrip);
    EXPECT_EQ(form->Mode(), C::ScripLookup_Mode_Multi_Select);
    EXPECT_EQ(form->Side(), 1);
    EXPECT_EQ(form->ProfileId(), 5);
    EXPECT_TRUE(form->bBuySellRows());
    // Nobody is logged in: the form could not be built.
    EXPECT_FALSE(form->isLoaded());

    QPointer<PopupCB> second =
        app.displaySymbolLookupPopup(C::ScripLookup_Activity_UpdateProfile, C::ScripLookup_Mode_Single_Select);
    ASSERT_TRUE(second);
    // Passes for a popup already deleted, which nulls the QPointer, and for one that is closed but
    // not yet deleted.
    EXPECT_FALSE(first && first->isOpen());
    auto *plain = second->findChild<SymbolLookupGCB *>();
    ASSERT_TRUE(plain);
    // This opening left out the last three arguments, so their defaults 0, -1 and false must
    // arrive.
    EXPECT_EQ(plain->Side(), 0);
    EXPECT_EQ(plain->ProfileId(), -1);
    EXPECT_FALSE(plain->bBuySellRows());

    plain->btnClose_clickHandler();
    EXPECT_FALSE(second && second->isOpen());
}

} // namespace
