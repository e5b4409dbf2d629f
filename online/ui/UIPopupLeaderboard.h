#pragma once
#include <any>
#include <memory>
#include <optional>
#include <string>

#include "core/dialogs/UIPopUp.h"
#include "core/events/BusListeners.h"
#include "engine/runtime/CancellationToken.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Object.h"
#include "engine/ui/ListView.h"
#include "online/LeaderboardData.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace ostrivo {

struct AvatarData;
class LeaderboardCache;
class OnlineUiServices;
class UIPopupLeaderboardUserInfoItem;

enum class LeaderboardTab { Global = 0, Local = 1 };

// The leaderboard dialog (layout "UI/UI_PopUp_Leaderboard"): the global board and the player's
// country board, 100 rows each, with the player's own row fixed below them. Both pages are kept
// in the cache files and shown from there at once; pages older than m_refreshRate are read again
// in the background for the next showing. Without a cache both boards are read while the
// loading panel shows; when that fails the panel says the boards are offline.
//
// A read belongs to the showing that started it: closing the dialog cancels it, and a reply that
// comes later touches nothing.
class UIPopupLeaderboard : public UIPopUp, public engine::ListViewDelegate {
public:
    static constexpr const char* GlobalBoardId = "leaderboard_all_time";
    static constexpr int PageLimit = 100;
    static constexpr double ReadSeconds = 5;

    float m_refreshRate = 3600;
    engine::Ref<engine::GameObject> m_loadingPanel;
    engine::Ref<engine::GameObject> m_rankingPanel;
    engine::Ref<engine::GameObject> m_loadingText;
    engine::Ref<engine::GameObject> m_offlineText;
    engine::Ref<UIPopupLeaderboardUserInfoItem> m_slotMine;
    engine::Ref<engine::Image> btnTabGlobal;
    engine::Ref<engine::Image> btnTabLocal;
    engine::Ref<engine::Image> m_imgAvatar;
    std::shared_ptr<const AvatarData> m_avatars;
    engine::Ref<engine::ListView> m_scroller;
    float m_size = 150;
    std::string m_cellViewPrefab;
    std::string spriteTabOn;
    std::string spriteTabOff;
    LeaderboardData m_leaderboardData;
    std::optional<LeaderboardData> m_leaderboardDataGlobal;
    std::optional<LeaderboardData> m_leaderboardDataLocal;
    LeaderboardTab m_tab = LeaderboardTab::Global;
    bool m_isInitCompleted = false;
    engine::CancellationTokenSource m_cancellationTokenSource;

    UIPopupLeaderboard();
    ~UIPopupLeaderboard() override;

    // Handed in by whoever opens the dialog; a showing before that waits for it.
    void SetServices(std::shared_ptr<OnlineUiServices> services);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void UpdateView() override;

    void OnUpdateView();
    void GetCachedData();
    engine::Task<> FetchLatestDataAndUpdateView();
    // Reads both boards and saves them as they came; the pages on display stay as they are.
    void FetchLatestDataAndSave();
    void SortCachedData(bool save);
    void SortCachedData(LeaderboardData& page);
    void SaveCachedData();
    void UpdateData(LeaderboardTab tab, bool manualUpdate);
    void OnLoadDataFailed();
    void EditProfile();
    void OnButtonTabGlobal();
    void OnButtonTabLocal();
    void OnUpdateUserInfo();
    void OnUpdateProfileImage();

    // What a player sees: the panel on show, the offline note, the picture at the head.
    bool IsLoadingShown() const;
    bool IsOfflineShown() const;
    int ShownHeadAvatar() const { return m_headAvatar; }
    bool IsReadRunning() const { return static_cast<bool>(m_readCancel); }
    const LeaderboardCache* Cache() const { return m_cache.get(); }

    int GetCellCount(engine::ListView& list) override;
    float GetCellSize(engine::ListView& list, int index) override;
    engine::GameObject* GetCellView(engine::ListView& list, int index) override;

    void ReadLayoutProperties(engine::LayoutProperties& properties) override;
    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

private:
    void ShowPanels(bool ranking);
    void ShowOffline();
    void CancelRead();
    UserLeaderboardData PlaceholderRow();
    // The own row and the list's row of the same player take the local avatar and names.
    void TakeLocalProfile(LeaderboardData& page, const std::string& userID);

    std::shared_ptr<OnlineUiServices> m_services;
    std::shared_ptr<LeaderboardCache> m_cache;
    // The running fresh read's cancellation (5 s, the dialog's close, or its end).
    std::shared_ptr<engine::CancellationTokenSource> m_readCancel;
    bool m_showPending = false;
    int m_headAvatar = -1;
    BusListeners m_listeners{this};         // for the dialog's life
    BusListeners m_showingListeners{this};  // while shown
};

}  // namespace ostrivo
