/*
 * Nests two snapshots of the global registry, the test's inside the suite's, so values from a
 * suite's set-up last through its tests and are undone at the suite's end.
 */
#include "support/GlobalState.h"

namespace standin {

void GlobalState::OnTestSuiteStart(const ::testing::TestSuite &)
{
    m_suite = GlobalRegistry::take();
}

void GlobalState::OnTestStart(const ::testing::TestInfo &)
{
    m_test = GlobalRegistry::take();
}

void GlobalState::OnTestEnd(const ::testing::TestInfo &)
{
    if (m_test)
        m_test->restore();
    m_test.reset();
}

void GlobalState::OnTestSuiteEnd(const ::testing::TestSuite &)
{
    if (m_suite)
        m_suite->restore();
    m_suite.reset();
}

} // namespace standin
