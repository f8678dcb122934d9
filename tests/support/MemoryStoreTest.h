#pragma once

#include <gtest/gtest.h>

#include <cstddef>

#include "platform/core/Log.h"
#include "platform/core/RingLogSink.h"
#include "platform/core/Services.h"
#include "platform/store/MemorySettingsStore.h"

// A test with a memory store behind LocalSave and the error lines it logs.
class MemoryStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Services::Get().store = &store;
        engine::Log::AddSink(&ring);
    }
    void TearDown() override {
        engine::Log::RemoveSink(&ring);
        engine::Services::Get().store = nullptr;
    }
    std::size_t Errors() const { return ring.CountAtLevel(engine::LogLevel::Error); }

    engine::MemorySettingsStore store;
    engine::RingLogSink ring;
};
