#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "common/GlobalRegistry.h"

namespace standin {

// Keeps what a test changes of the process-wide state from reaching the next test: installed once
// by the test main, it takes every member of the GlobalRegistry before each test and puts it back
// after it (the fixture already gone), also after a failed assertion; around each test suite as
// well, for what a suite's own set-up changes.
class GlobalState : public ::testing::EmptyTestEventListener
{
public:
    void OnTestSuiteStart(const ::testing::TestSuite &) override;
    void OnTestStart(const ::testing::TestInfo &) override;
    void OnTestEnd(const ::testing::TestInfo &) override;
    void OnTestSuiteEnd(const ::testing::TestSuite &) override;

private:
    std::optional<GlobalRegistry::Snapshot> m_suite;
    std::optional<GlobalRegistry::Snapshot> m_test;
};

} // namespace standin
