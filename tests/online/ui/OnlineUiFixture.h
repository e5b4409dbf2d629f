#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/config/OstrivoConfig.h"
#include "core/dialogs/UIPopUpManager.h"
#include "core/startup/GameUtils.h"
#include "engine/runtime/GameObject.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/EncryptedFileStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "online/ui/GameOnlineUiServices.h"
#include "online/ui/UIPopupEditProfile.h"
#include "online/ui/UIPopupLeaderboard.h"
#include "online/ui/UIPopupLeaderboardUserInfoItem.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/online/ui/FakeOnlineUiServices.h"

namespace ostrivo::test {

// What the online dialogs need around them: the scene's dialog layer and a file store for the
// caches. The services are the test's own (a fake, or one backed by a stand-in server).
struct OnlineUiScene {
    engine::test::TempDir dir;
    engine::CredentialStore credentials{dir / engine::CredentialStore::FileName};
    engine::EncryptedFileStore store{dir / "data", credentials};
    engine::GameObject* dialogs = nullptr;

    OnlineUiScene() {
        GameUtils::RegisterLayoutComponents();
        RegisterOnlineUiLayoutComponents();
        dialogs = engine::LayoutLoader::Instantiate(UIPopUpManager::LayoutPath);
    }
    ~OnlineUiScene() {
        if (dialogs) engine::DestroyImmediate(dialogs);
    }

    static UIPopupLeaderboard* OpenBoard(const std::shared_ptr<OnlineUiServices>& services) {
        engine::GameObject* go = services->OpenDialog(OstrivoConfig::UI_POPUP_LEADERBOARD, true);
        auto* board = go ? go->GetComponent<UIPopupLeaderboard>() : nullptr;
        if (board) board->SetServices(services);
        return board;
    }
    static UIPopupEditProfile* OpenEditor(const std::shared_ptr<OnlineUiServices>& services) {
        engine::GameObject* go = services->OpenDialog(OstrivoConfig::UI_POPUP_PROFILEEDIT, false);
        auto* editor = go ? go->GetComponent<UIPopupEditProfile>() : nullptr;
        if (editor) editor->SetServices(services);
        return editor;
    }

    // The row shown at a list index, or null when out of sight.
    static UIPopupLeaderboardUserInfoItem* Row(UIPopupLeaderboard* board, int index) {
        engine::GameObject* cell = board->m_scroller ? board->m_scroller->GetCellAtIndex(index) : nullptr;
        return cell ? cell->GetComponent<UIPopupLeaderboardUserInfoItem>() : nullptr;
    }
    static std::string Text(const engine::Ref<engine::Text>& text) { return text ? text->text() : std::string("<none>"); }
};

}  // namespace ostrivo::test
