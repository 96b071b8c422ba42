// What every service test starts from: a quiet log, an empty callback queue and an empty record
// of service calls.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/platform/ServiceCalls.h"

namespace eng {

class ServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        MainThreadQueue::Clear();
        ServiceCalls::Clear();
    }
    void TearDown() override { MainThreadQueue::Clear(); }
};

}  // namespace eng
