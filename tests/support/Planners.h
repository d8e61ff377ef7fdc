#pragma once

#include <gtest/gtest.h>

class TestGuide;

/// Whether the device and the server hold the same planner for the demo account. For use in EXPECT_TRUE.
[[nodiscard]] testing::AssertionResult plannersAgree(TestGuide& guide);
