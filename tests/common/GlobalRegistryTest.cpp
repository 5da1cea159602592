/*
 * Registers two static variables, changes them and checks that a snapshot brings the old values
 * back.
 */
#include <QString>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/GlobalRegistry.h"

namespace {

TEST(GlobalRegistry, SeveralGlobalsJoinUnderTheirNamesInTheOrderGiven)
{
    static int first = 1;
    static QString second = QStringLiteral("two");
    ASSERT_TRUE(TAVIX_JOIN(first, second));
    const std::vector<std::string> names = GlobalRegistry::names();
    // Guards the index below against wrapping. Other globals may have joined earlier, so only the
    // last two names are compared.
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[names.size() - 2], "first");
    EXPECT_EQ(names.back(), "second");

    const GlobalRegistry::Snapshot kept = GlobalRegistry::take();
    first = 10;
    second = QStringLiteral("twenty");
    kept.restore();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, QStringLiteral("two"));
}

} // namespace
