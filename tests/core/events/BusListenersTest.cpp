/*
 * Checks that callbacks added through a BusListeners member follow the state of the component that
 * holds them. The listener adds one method callback and one unique lambda in OnEnable and clears
 * both in OnDisable; the test posts both ids after each change of state and compares two counters.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "core/events/BusListeners.h"
#include "core/events/EventDispatcherExtension.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

constexpr const char* kPing = "bus_listeners_test_ping";

// Hears the bus while it is enabled, as the game's components do.
class Listener final : public engine::Component {
public:
    int heard = 0;
    int heardKs = 0;

    void OnEnable() override {
        m_listeners.Add(kPing, this, &Listener::OnPing);
        // A unique callback matches only its own copies, so it cannot be rebuilt later for removal
        // as the method callback above can. The Clear call in OnDisable takes it off.
        m_listeners.Add(KSEventID::FacebookLogOut, EventDispatcher::Callback::Unique([this](const std::any&) { ++heardKs; }));
    }
    void OnDisable() override { m_listeners.Clear(); }

private:
    void OnPing(const std::any&) { ++heard; }

    BusListeners m_listeners{this};
};

class BusListenersTest : public testing_support::EngineTest {
protected:
    static void Post() {
        EventBus()->PostEvent(kPing, {});
        EventBus()->PostEvent(KSEventID::FacebookLogOut, {});
    }
};

TEST_F(BusListenersTest, RegistrationsFollowTheComponentThroughDisableEnableAndDestroy) {
    engine::GameObject* go = engine::GameObject::Create("Listener");
    auto* listener = go->AddComponent<Listener>();
    Post();
    EXPECT_EQ(listener->heard, 1);
    EXPECT_EQ(listener->heardKs, 1);

    go->SetActive(false);
    Post();
    EXPECT_EQ(listener->heard, 1) << "a disabled component hears nothing";
    EXPECT_EQ(listener->heardKs, 1);

    go->SetActive(true);
    Post();
    // A registration left over from the first enable would make this 3, since a duplicate runs
    // twice.
    EXPECT_EQ(listener->heard, 2) << "enabled again, registered once";
    EXPECT_EQ(listener->heardKs, 2);

    engine::DestroyImmediate(go);
    Post();  // nothing is left to call: ASan would report a call into the destroyed component
    SUCCEED();
}

}  // namespace
}  // namespace ostrivo
