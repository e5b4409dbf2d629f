#pragma once
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"

namespace testing_support {

// A fresh engine per test, driven frame by frame on a virtual clock.
class EngineTest : public ::testing::Test {
protected:
    engine::Engine m_engine;

    void Frames(int n, double frameLength = 1.0 / 60.0) { m_engine.RunFrames(n, frameLength); }
    void Seconds(double s, double frameLength = 1.0 / 60.0) {
        m_engine.RunFrames(static_cast<int>(s / frameLength + 0.5), frameLength);
    }
};

}  // namespace testing_support
