#include "online/NakamaManager.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"

namespace ostrivo {

NakamaManager* NakamaManager::Instance() {
    if (NakamaManager* live = _instance.get()) return live;
    if (NakamaManager* found = engine::FindObjectOfType<NakamaManager>()) {
        _instance = found;
        return found;
    }
    engine::GameObject* go = engine::GameObject::Create(SingletonName);
    NakamaManager* made = go->AddComponent<NakamaManager>();
    if (!_instance) _instance = made;
    engine::DontDestroyOnLoad(go);
    return made;
}

void NakamaManager::Awake() {
    if (!_instance) {
        _instance = this;
        gameObject()->SetName(SingletonName);
        engine::DontDestroyOnLoad(gameObject());
    }
    Authenticate();
}

void NakamaManager::OnDestroy() {
    if (_instance == this) _instance.Reset();
}

void NakamaManager::Authenticate() {
    if (m_reportedOffline) return;
    m_reportedOffline = true;
    engine::Log::Info("[Nakama] no game-server connection in this build; staying signed out");
}

engine::Task<std::pair<std::int64_t, std::int64_t>> NakamaManager::UpdateScore(int /*score*/, std::string leaderboardId) {
    // Without a server connection there is no session to submit with.
    if (!IsInitialized()) engine::Log::Info("[Nakama] UpdateScore " + leaderboardId + ": client not initialised");
    co_return std::pair<std::int64_t, std::int64_t>{-1, -1};
}

}  // namespace ostrivo
