#include <QSignalSpy>
#include <memory>
#include <gtest/gtest.h>

#include "common/Constants.h"

namespace {

TEST(BindableGlobal, OneNotificationWithOldAndNewValueOnChangeNoneOnEqualValue)
{
    Constants::C_S_PRODUCT_NAME = QStringLiteral("Before");
    QSignalSpy all(ConstantsNotifier::instance(), &ConstantsNotifier::propertyChange);
    QSignalSpy own(ConstantsNotifier::instance(), &ConstantsNotifier::C_S_PRODUCT_NAMEChanged);

    Constants::C_S_PRODUCT_NAME = QStringLiteral("Before");
    EXPECT_EQ(all.count(), 0);
    EXPECT_EQ(own.count(), 0);

    Constants::C_S_PRODUCT_NAME = QStringLiteral("x");
    ASSERT_EQ(all.count(), 1);
    EXPECT_EQ(own.count(), 1);
    const QList<QVariant> args = all.takeFirst();
    EXPECT_EQ(args.at(0).toString(), QStringLiteral("C_S_PRODUCT_NAME"));
    EXPECT_EQ(args.at(1).toString(), QStringLiteral("Before"));
    EXPECT_EQ(args.at(2).toString(), QStringLiteral("x"));
    EXPECT_EQ(Constants::C_S_PRODUCT_NAME, QStringLiteral("x"));
}

TEST(BindableGlobal, ReadsAndWritesLikeAPlainValue)
{
    Constants::C_S_PRODUCT_NAME = "Gamma";
    Constants::bShowChangePTN = true;
    Constants::isFirstHeight = 40.7; // an integer global truncates toward zero

    const QString shown = Constants::C_S_PRODUCT_NAME + " (" + Constants::CUST_MEM_PRODUCTNAME + " )";
    EXPECT_EQ(shown, QStringLiteral("Gamma ( )"));
    EXPECT_TRUE(Constants::C_S_PRODUCT_NAME == "Gamma");
    EXPECT_FALSE(Constants::C_S_PRODUCT_NAME->isEmpty());
    EXPECT_TRUE(Constants::bShowChangePTN && !Constants::SHOWPASSWORD);
    EXPECT_EQ(Constants::isFirstHeight + 2, 42);
}

TEST(BindableGlobal, FlagsAndIntegersNotifyOnlyOnChange)
{
    Constants::SHOWPASSWORD = false;
    Constants::isFirstHeight = 0;
    QSignalSpy all(ConstantsNotifier::instance(), &ConstantsNotifier::propertyChange);

    Constants::SHOWPASSWORD = false;
    Constants::isFirstHeight = 0;
    EXPECT_EQ(all.count(), 0);

    Constants::SHOWPASSWORD = true;
    Constants::isFirstHeight = 48;
    Constants::isFirstHeight = 48;
    ASSERT_EQ(all.count(), 2);
    EXPECT_EQ(all.at(0).at(0).toString(), QStringLiteral("SHOWPASSWORD"));
    EXPECT_EQ(all.at(0).at(1).toBool(), false);
    EXPECT_EQ(all.at(0).at(2).toBool(), true);
    EXPECT_EQ(all.at(1).at(0).toString(), QStringLiteral("isFirstHeight"));
    EXPECT_EQ(all.at(1).at(1).toInt(), 0);
    EXPECT_EQ(all.at(1).at(2).toInt(), 48);
    EXPECT_TRUE(Constants::SHOWPASSWORD);
}

TEST(BindableGlobal, ListenerSeesTheNewValueBeforeTheAssignmentReturns)
{
    QString seenInsideListener;
    const QMetaObject::Connection connection =
        QObject::connect(ConstantsNotifier::instance(), &ConstantsNotifier::strManagerVersionChanged,
                         [&seenInsideListener] { seenInsideListener = Constants::strManagerVersion; });

    Constants::strManagerVersion = QStringLiteral("9.1.0.5++");
    QObject::disconnect(connection);

    EXPECT_EQ(seenInsideListener, QStringLiteral("9.1.0.5++"));
}

TEST(BindableGlobal, AssigningOneGlobalToAnotherCopiesTheValueNotTheName)
{
    Constants::C_S_ABOUT = QStringLiteral("About line");
    QSignalSpy all(ConstantsNotifier::instance(), &ConstantsNotifier::propertyChange);

    Constants::C_S_VENDOR_NAME = Constants::C_S_ABOUT;
    Constants::C_S_VENDOR_NAME = QStringLiteral("Vendor line");

    EXPECT_EQ(Constants::C_S_ABOUT, QStringLiteral("About line"));
    ASSERT_EQ(all.count(), 2);
    EXPECT_EQ(all.at(0).at(0).toString(), QStringLiteral("C_S_VENDOR_NAME"));
    EXPECT_EQ(all.at(1).at(0).toString(), QStringLiteral("C_S_VENDOR_NAME"));
    EXPECT_EQ(all.at(1).at(1).toString(), QStringLiteral("About line"));
}

} // namespace
