#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/startup/GameManager.h"
#include "core/config/RemoteConfigDataModel.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/Time.h"
#include "engine/ui/LayoutLoader.h"
#include "core/startup/GameUtils.h"
#include "core/dialogs/UIPopUpManager.h"
#include "level/LevelScene.h"
#include "level/ui/LevelDialogs.h"
#include "level/ui/LevelUiFeatures.h"
#include "level/ui/LevelUiRegistry.h"
#include "level/ui/UIInGame.h"
#include "tests/level/LevelCoreFakes.h"

namespace ostrivo::testing_level {

// The level test fixture with the level screen's registry, fake outside managers, and switches and
// time scale put back after each test.
class LevelUiTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        RegisterLevelScreen();
        GameUtils::RegisterLayoutComponents();
        engine::LayoutLoader::Instantiate(UIPopUpManager::LayoutPath);  // the scene's dialog layer
        m_savedFeatures = {LevelUiFeatures::Shop, LevelUiFeatures::DailyReward, LevelUiFeatures::Shuffle,
                           LevelUiFeatures::Remove, LevelUiFeatures::Tutorial};
        // The screen's own cases start with every later part switched off and turn on what they show.
        LevelUiFeatures::Shop = LevelUiFeatures::Shuffle = LevelUiFeatures::Remove = LevelUiFeatures::Tutorial = false;
        LevelUiFeatures::DailyReward = false;
    }
    void TearDown() override {
        LevelUiFeatures::Shop = m_savedFeatures[0];
        LevelUiFeatures::DailyReward = m_savedFeatures[1];
        LevelUiFeatures::Shuffle = m_savedFeatures[2];
        LevelUiFeatures::Remove = m_savedFeatures[3];
        LevelUiFeatures::Tutorial = m_savedFeatures[4];
        engine::Time::SetTimeScale(1);
        LevelTest::TearDown();
    }

    static RemoteConfigDataModel& Remote() { return GameManager::Instance()->RemoteConfigData(); }
    static ProfileManager& Profile() { return *ProfileManager::Instance(); }

    // The level screen's layout on its own canvas, as the level scene shows it.
    UIInGame* MakeScreen() {
        engine::GameObject* go = engine::LayoutLoader::Instantiate(UIInGame::LayoutPath);
        EXPECT_NE(go, nullptr);
        UIInGame* screen = go ? go->GetComponent<UIInGame>() : nullptr;
        if (screen) {
            m_context->Screen = screen;
            LevelPart::HandContext(*go, m_context);
        }
        return screen;
    }
    // A dialog of the scene's stack by layout path, and its component.
    static engine::GameObject* DialogObject(const char* path) {
        UIPopUpManager* manager = UIPopUpManager::Instance();
        if (!manager) return nullptr;
        for (const auto& popUp : manager->m_listPopUp) {
            if (popUp && popUp->name() == UIPopUpManager::LayoutName(path)) return popUp.get();
        }
        return nullptr;
    }
    template <class T>
    static T* Dialog(const char* path) {
        engine::GameObject* go = DialogObject(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    static bool IsOpen(const char* path) {
        engine::GameObject* go = DialogObject(path);
        return go && go->activeSelf();
    }
    template <class T>
    T* Open(const char* path) {
        return LevelDialogs::Open<T>(m_context, path, true);
    }

private:
    std::vector<bool> m_savedFeatures;
};

}  // namespace ostrivo::testing_level
