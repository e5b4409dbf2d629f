/*
 * Shows the global and the country board, first from the cache and otherwise from the server. A
 * stale cache is still shown at once while a background refresh renews the files for a later load;
 * with no usable cache the loading panel stays until a read succeeds or the offline text replaces
 * it. The two pages are held as members and sorted with the player's local level, and UpdateData
 * copies the one for the chosen tab into m_leaderboardData, from which the list draws. Services
 * must be handed in before anything is loaded, and an earlier showing is caught up in SetServices.
 */
#include "online/ui/UIPopupLeaderboard.h"

#include "core/config/OstrivoConfig.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/LayoutError.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutProperties.h"
#include "engine/ui/Sprite.h"
#include "online/Constants.h"
#include "online/ui/AvatarData.h"
#include "online/ui/LeaderboardCache.h"
#include "online/ui/LeaderboardRules.h"
#include "online/ui/OnlineUiServices.h"
#include "online/ui/UIPopupEditProfile.h"
#include "online/ui/UIPopupLeaderboardUserInfoItem.h"

namespace ostrivo {
namespace {

using C = EventInGameConfig;

// The result of one read. The global page can be there without the country page, so callers must
// test both before using either.
struct BothPages {
    std::optional<LeaderboardData> global;
    std::optional<LeaderboardData> local;
};

// Without a country board the country tab shows only the player, unranked.
LeaderboardData OwnRowOnly(const LeaderboardData& global) {
    // The list stays empty, so LeaderboardRules::SortPage finds no row to renumber and the player
    // stays unranked. The fetch time is copied because the age of a pair is that of its older
    // page.
    LeaderboardData page;
    page.currentUser = global.currentUser;
    page.currentUser.rank = -1;
    page.fetchedTime = global.fetchedTime;
    return page;
}

// The global page, then the country page, both under one cancellation; the country board is
// the one the account's location names at the time of the read.
engine::Task<BothPages> ReadBothBoards(std::shared_ptr<OnlineUiServices> services, engine::CancellationToken cancel) {
    BothPages pages;
    // A standard exception from either request ends as two empty pages, so the callers have a
    // single kind of failure to handle.
    try {
        // Read once, so both requests carry the same default score.
        const int level = services->Level();
        pages.global = co_await services->GetLeaderboardData(UIPopupLeaderboard::GlobalBoardId, UIPopupLeaderboard::PageLimit,
                                                             "", level, cancel);
        // A failed or cancelled first read drops the page and spares the second request.
        if (!pages.global || cancel.IsCancellationRequested()) {
            pages.global.reset();
            co_return pages;
        }
        const std::string location = services->UserLocation();
        if (const std::optional<std::string> board = LeaderboardRules::CountryBoardId(location)) {
            pages.local = co_await services->GetLeaderboardData(*board, UIPopupLeaderboard::PageLimit, "", level, cancel);
        } else {
            engine::Log::Warning("[Leaderboard] the account's location names no country board; the country tab shows the player only");
            pages.local = OwnRowOnly(*pages.global);
        }
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("[Leaderboard] reading the boards failed: ") + e.what());
        pages = {};
    }
    co_return pages;
}

// Cancels `source` once `seconds` of the services' steady clock have passed, unless it was
// cancelled before (a read that ended cancels its source to stop this).
engine::Task<> CancelAfter(std::shared_ptr<engine::CancellationTokenSource> source,
                           std::shared_ptr<OnlineUiServices> services, double seconds) {
    const double end = services->MonotonicSeconds() + seconds;
    // Named, not a temporary of the co_await: g++ 12 destroys such temporaries twice.
    engine::CancellationTokenSource* watched = source.get();
    OnlineUiServices* clock = services.get();
    // The condition holds bare pointers. They stay valid because the shared pointers passed as
    // parameters live in this coroutine until it ends.
    engine::WaitAwaitable due = engine::WaitUntil(
        [watched, clock, end] { return watched->IsCancellationRequested() || clock->MonotonicSeconds() >= end; });
    co_await due;
    source->Cancel();
}

// Not tied to the dialog: it holds only what it saves through.
engine::Task<> RefreshCache(std::shared_ptr<OnlineUiServices> services, std::shared_ptr<LeaderboardCache> cache) {
    // Clears the refresh flag on every way out, the early co_return and exceptions included.
    // Without it one failed refresh would block all later ones on this cache.
    struct EndsRefresh {
        LeaderboardCache& cache;
        ~EndsRefresh() { cache.EndRefresh(); }
    } ends{*cache};
    // A source of its own, apart from m_readCancel: closing the dialog does not stop the refresh,
    // only the time-out does.
    auto cancel = std::make_shared<engine::CancellationTokenSource>();
    CancelAfter(cancel, services, UIPopupLeaderboard::ReadSeconds);
    BothPages pages = co_await ReadBothBoards(services, cancel->Token());
    // Lets CancelAfter finish now instead of holding the services until its deadline.
    cancel->Cancel();
    if (!pages.global || !pages.local) {
        engine::Log::Info("[Leaderboard] the background refresh got no pages; the cache stays");
        co_return;
    }
    // Saved as received; the player's level is worked in when a dialog loads and sorts the pair.
    // Save may still refuse it if a newer pair has been kept meanwhile.
    cache->Save(*pages.global, *pages.local, services->NowUnixSeconds());
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

UIPopupLeaderboard::UIPopupLeaderboard() : m_cellViewPrefab(UIPopupLeaderboardUserInfoItem::LayoutPath) {}
UIPopupLeaderboard::~UIPopupLeaderboard() = default;

void UIPopupLeaderboard::ReadLayoutProperties(engine::LayoutProperties& properties) {
    // The first three keep their present values when the layout does not set them.
    m_refreshRate = properties.GetFloat("refreshRate", m_refreshRate);
    m_size = properties.GetFloat("cellSize", m_size);
    m_cellViewPrefab = properties.GetString("cellViewPrefab", m_cellViewPrefab);
    spriteTabOn = properties.GetString("spriteTabOn");
    spriteTabOff = properties.GetString("spriteTabOff");
}

void UIPopupLeaderboard::BindHandlers(engine::LayoutBinder& binder) {
    UIPopUp::BindHandlers(binder);
    binder.Bind("EditProfile", this, &UIPopupLeaderboard::EditProfile);
    binder.Bind("OnButtonTabGlobal", this, &UIPopupLeaderboard::OnButtonTabGlobal);
    binder.Bind("OnButtonTabLocal", this, &UIPopupLeaderboard::OnButtonTabLocal);
}

void UIPopupLeaderboard::OnLayoutLoaded(engine::Layout& layout) {
    UIPopUp::OnLayoutLoaded(layout);
    m_loadingPanel = layout.FindObject("LoadingPanel");
    m_rankingPanel = layout.FindObject("RankingPanel");
    m_loadingText = layout.FindObject("TxtLoading");
    m_offlineText = layout.FindObject("TxtOffline");
    btnTabGlobal = layout.Find<engine::Image>("BtnTabGlobal");
    btnTabLocal = layout.Find<engine::Image>("BtnTabLocal");
    m_imgAvatar = layout.Find<engine::Image>("ImgAvatar");
    m_scroller = layout.Find<engine::ListView>("Scroller");
    engine::GameObject* slot = layout.FindObject("SlotMine");
    // The own row is built from the same prefab as the list's cells, in a slot outside the list.
    if (engine::GameObject* row = engine::LayoutLoader::Instantiate(m_cellViewPrefab, slot->transform())) {
        m_slotMine = row->GetComponent<UIPopupLeaderboardUserInfoItem>();
    }
    // The dialog does not open without its own row: a prefab that fails to load, or lacks the item
    // component, fails the whole layout.
    if (!m_slotMine) throw engine::LayoutError("the own row \"" + m_cellViewPrefab + "\" did not load");
    m_avatars = std::make_shared<const AvatarData>(AvatarData::Load());
}

void UIPopupLeaderboard::Awake() {
    if (m_scroller) m_scroller->SetDelegate(this);
    // Stays from Awake to OnDestroy, so a profile change reaches the pages even while the dialog
    // is hidden. The listener for the same event in OnEnable only renews the head picture and
    // lasts for one showing.
    m_listeners.Add(C::OnUpdateUserInfo, EventDispatcher::Callback(this, &UIPopupLeaderboard::OnUpdateUserInfo));
}

void UIPopupLeaderboard::SetServices(std::shared_ptr<OnlineUiServices> services) {
    // Handed in again at every opening: the cache (and its running refresh) stays.
    if (services != m_services) {
        m_services = std::move(services);
        // Without a store the cache loads nothing and saves nothing, which leads each showing to
        // the server. A refresh still running on the former cache keeps that one alive by its own
        // shared pointer.
        m_cache = std::make_shared<LeaderboardCache>(m_services ? m_services->Store() : nullptr);
        if (m_slotMine) m_slotMine->SetSources(m_avatars, m_services);
    }
    // Done at every call, even with the same services, so the picture follows the avatar id of the
    // moment.
    OnUpdateProfileImage();
    // Makes up for a showing that UpdateView put off. An inactive dialog keeps the mark.
    if (m_showPending && m_services && gameObject()->activeInHierarchy()) {
        m_showPending = false;
        OnUpdateView();
    }
}

void UIPopupLeaderboard::Start() {
    // The close button's haptic comes before the framework's close.
    if (m_btnClosePopUp) {
        engine::Ref<UIPopupLeaderboard> self(this);
        m_btnClosePopUp->onClick().AddListener([self] {
            if (UIPopupLeaderboard* me = self.get(); me && me->m_services) me->m_services->ButtonHaptic();
        });
    }
    UIPopUp::Start();
}

void UIPopupLeaderboard::OnEnable() {
    UIPopUp::OnEnable();
    // Emptied first, so showing the dialog repeatedly does not stack up listeners.
    m_showingListeners.Clear();
    m_showingListeners.Add(C::OnUpdateUserInfo, EventDispatcher::Callback(this, &UIPopupLeaderboard::OnUpdateProfileImage));
}

void UIPopupLeaderboard::OnDisable() {
    m_showingListeners.Clear();
    // A read left running would show its pages in a dialog nobody looks at.
    CancelRead();
}

void UIPopupLeaderboard::OnDestroy() {
    m_listeners.Clear();
    m_cancellationTokenSource.Cancel();
    CancelRead();
}

void UIPopupLeaderboard::CancelRead() {
    // Cancelling asks the read to stop; the reset is what disowns it. A reply that still arrives
    // finds a different m_readCancel and is dropped.
    if (m_readCancel) m_readCancel->Cancel();
    m_readCancel.reset();
}

void UIPopupLeaderboard::UpdateView() {
    if (!m_services) {
        m_showPending = true;
        return;
    }
    OnUpdateView();
}

void UIPopupLeaderboard::OnUpdateView() {
    m_tab = LeaderboardTab::Local;  // so that the switch to Global below always redraws
    // The loading state is set up before the cache is tried, because a usable cache switches to
    // the ranking panel within the same call.
    ShowPanels(false);
    SetActive(m_loadingText, true);
    SetActive(m_offlineText, false);
    // Not a failure yet: it puts the placeholder into the own row and marks the pages as not ready
    // until GetCachedData or the server supplies them.
    OnLoadDataFailed();
    GetCachedData();
}

void UIPopupLeaderboard::ShowPanels(bool ranking) {
    SetActive(m_rankingPanel, ranking);
    SetActive(m_loadingPanel, !ranking);
}

void UIPopupLeaderboard::ShowOffline() {
    SetActive(m_loadingText, false);
    SetActive(m_offlineText, true);
}

bool UIPopupLeaderboard::IsLoadingShown() const { return m_loadingPanel && m_loadingPanel->activeSelf(); }
bool UIPopupLeaderboard::IsOfflineShown() const {
    // The offline text sits behind the loading panel's state: left active under a hidden panel, it
    // does not count as shown.
    return IsLoadingShown() && m_offlineText && m_offlineText->activeSelf();
}

UserLeaderboardData UIPopupLeaderboard::PlaceholderRow() {
    // Built from local values alone, so it works offline. The services must be set.
    UserLeaderboardData row;
    row.username = m_services->GetPrefString(Constants::Username);
    row.displayName = m_services->GetPrefString(Constants::DisplayName);
    row.countryCode = m_services->GetPrefString(Constants::UserCountryCode);
    row.score = m_services->Level();
    row.rank = -1;
    row.avatarID = m_services->AvatarID();
    return row;
}

void UIPopupLeaderboard::OnLoadDataFailed() {
    // While this is false, UpdateData switches the tab pictures but leaves the list and the own
    // row alone.
    m_isInitCompleted = false;
    if (m_services && m_slotMine) m_slotMine->SetData(PlaceholderRow(), true);
}

void UIPopupLeaderboard::GetCachedData() {
    if (std::optional<LeaderboardCache::Pages> pages = m_cache->Load()) {
        m_leaderboardDataGlobal = std::move(pages->global);
        m_leaderboardDataLocal = std::move(pages->local);
        const std::int64_t age = m_services->NowUnixSeconds() -
                                 std::min(m_leaderboardDataGlobal->fetchedTime, m_leaderboardDataLocal->fetchedTime);
        // A cache from the future means the clock was turned back: it is not trusted to be fresh.
        if (age >= static_cast<std::int64_t>(m_refreshRate) || age < 0) {
            FetchLatestDataAndSave();
            // Writes the loaded pair back with the new order. Its fetch time equals the kept one,
            // so Save takes it; should a refresh have stored a newer pair by then, Save refuses
            // this one.
            SortCachedData(true);
        } else {
            SortCachedData(false);
        }
        // Must be set before UpdateData, which otherwise stops short of filling the list.
        m_isInitCompleted = true;
        UpdateData(LeaderboardTab::Global, false);
        ShowPanels(true);
        return;
    }
    // Reached when either page is missing or unreadable; the loading panel stays up meanwhile.
    FetchLatestDataAndUpdateView();
}

engine::Task<> UIPopupLeaderboard::FetchLatestDataAndUpdateView() {
    // A copy of its own, so the services outlive the wait even if the dialog does not.
    std::shared_ptr<OnlineUiServices> services = m_services;
    if (!services || !services->IsReady()) {
        OnLoadDataFailed();
        ShowOffline();
        co_return;
    }
    // A new read disowns the one before it, so only the latest can fill the dialog.
    CancelRead();
    auto cancel = std::make_shared<engine::CancellationTokenSource>();
    CancelAfter(cancel, services, ReadSeconds);
    // Serves as the mark of the current read as well as the way to stop it.
    m_readCancel = cancel;
    // Taken before the wait, since `this` may be gone afterwards; past the co_await only `me` is
    // used.
    engine::Ref<UIPopupLeaderboard> self(this);
    BothPages pages = co_await ReadBothBoards(services, cancel->Token());
    cancel->Cancel();  // ends its time-out
    // Closed, destroyed or read again meanwhile: this reply is nobody's any more.
    UIPopupLeaderboard* me = self.get();
    if (!me || me->m_readCancel != cancel) co_return;
    // The read is over, so closing the dialog later has nothing left to cancel.
    me->m_readCancel.reset();
    // One page alone counts as a failure, just as it does in the cache.
    if (!pages.global || !pages.local) {
        me->OnLoadDataFailed();
        me->ShowOffline();
        co_return;
    }
    // The pages go in first, then the flag, then the sort, which also saves them; UpdateData
    // relies on all of this.
    me->m_leaderboardDataGlobal = std::move(pages.global);
    me->m_leaderboardDataLocal = std::move(pages.local);
    me->m_isInitCompleted = true;
    me->SortCachedData(true);
    me->UpdateData(LeaderboardTab::Global, false);
    me->ShowPanels(true);
}

void UIPopupLeaderboard::FetchLatestDataAndSave() {
    // Offline the stale pages simply stay, and no refresh is claimed.
    if (!m_services || !m_services->IsReady()) return;
    // One at a time: a second would only race the first to the same files.
    if (!m_cache->TryBeginRefresh()) return;
    // Takes over the flag claimed above and clears it when it ends. The task is not awaited, so
    // the caller goes on to show the cached pages.
    RefreshCache(m_services, m_cache);
}

// Uses the level of the moment, so levels won since the read move the player up without asking the
// server.
void UIPopupLeaderboard::SortCachedData(LeaderboardData& page) { LeaderboardRules::SortPage(page, m_services->Level()); }

void UIPopupLeaderboard::SortCachedData(bool save) {
    if (m_leaderboardDataGlobal) SortCachedData(*m_leaderboardDataGlobal);
    if (m_leaderboardDataLocal) SortCachedData(*m_leaderboardDataLocal);
    // Callers pass false for a cache that is still fresh, which spares a write of both files.
    if (save) SaveCachedData();
}

void UIPopupLeaderboard::SaveCachedData() {
    // Only a full pair is worth saving, since the cache would not load half of one.
    if (!m_leaderboardDataGlobal || !m_leaderboardDataLocal || !m_cache) return;
    m_cache->Save(*m_leaderboardDataGlobal, *m_leaderboardDataLocal, m_services->NowUnixSeconds());
}

void UIPopupLeaderboard::TakeLocalProfile(LeaderboardData& page, const std::string& userID) {
    const int avatar = m_services->AvatarID();
    const std::string username = m_services->GetPrefString(Constants::Username);
    const std::string displayName = m_services->GetPrefString(Constants::DisplayName);
    const auto take = [&](UserLeaderboardData& row) {
        row.avatarID = avatar;
        row.username = username;
        row.displayName = displayName;
    };
    // The own row is changed whether or not the player is in the list. In the list, the first row
    // with the same id follows, so both show the same name and picture.
    take(page.currentUser);
    for (UserLeaderboardData& row : page.players) {
        if (row.userID == userID) {
            take(row);
            break;
        }
    }
}

void UIPopupLeaderboard::UpdateData(LeaderboardTab tab, bool manualUpdate) {
    // A tap on the open tab does nothing. manualUpdate gets past this when the rows changed but
    // the tab did not, as after a profile edit.
    if (tab == m_tab && !manualUpdate) return;
    m_tab = tab;
    const bool global = tab == LeaderboardTab::Global;
    if (btnTabGlobal) btnTabGlobal->SetSprite(engine::Sprite::Find(global ? spriteTabOn : spriteTabOff));
    if (btnTabLocal) btnTabLocal->SetSprite(engine::Sprite::Find(global ? spriteTabOff : spriteTabOn));
    std::optional<LeaderboardData>& page = global ? m_leaderboardDataGlobal : m_leaderboardDataLocal;
    // The tab pictures are already switched here, so a tap shows its effect even while there are
    // no pages.
    if (!m_isInitCompleted || !page) return;
    TakeLocalProfile(*page, page->currentUser.userID);
    // The list reads this copy, not the stored pages. A change to a page therefore shows only
    // after passing through here, and the local profile must be taken over before the copy is
    // made.
    m_leaderboardData = *page;
    if (m_slotMine) m_slotMine->SetData(m_leaderboardData.currentUser, true);
    // Comes after the copy because GetCellCount and GetCellView read it.
    if (m_scroller) m_scroller->ReloadData(0);
}

void UIPopupLeaderboard::OnUpdateUserInfo() {
    if (!m_services) return;
    if (!m_leaderboardDataGlobal || !m_leaderboardDataLocal) {
        // With no pages to change, only the placeholder is rebuilt from the new profile values.
        OnLoadDataFailed();
        return;
    }
    // The country page has an own row even without a country board, because OwnRowOnly copies it
    // from the global page.
    const std::string userID = m_leaderboardDataLocal->currentUser.userID;
    TakeLocalProfile(*m_leaderboardDataGlobal, userID);
    TakeLocalProfile(*m_leaderboardDataLocal, userID);
    // Both pages now carry the new profile, but only the open tab is redrawn; the other takes its
    // copy when it is opened.
    UpdateData(m_tab, true);
    // Keeps the new name and avatar for the next load. The fetch times are unchanged, so the pair
    // does not pass for a fresher one.
    SaveCachedData();
}

void UIPopupLeaderboard::OnUpdateProfileImage() {
    // The empty catalogue is ruled out first, because RandomIndex draws from 0 to count - 1.
    if (!m_services || !m_avatars || m_avatars->Count() == 0) return;
    int id = m_avatars->Checked(m_services->AvatarID());
    if (id < 0) id = m_services->RandomIndex(m_avatars->Count());
    // Records what is really shown, which may be a random pick that the profile does not hold.
    m_headAvatar = id;
    if (m_imgAvatar) m_imgAvatar->SetSprite(engine::Sprite::Find(m_avatars->NameOf(id)));
}

void UIPopupLeaderboard::EditProfile() {
    if (!m_services) return;
    m_services->PlayButtonFeedback();
    engine::GameObject* popup = m_services->OpenDialog(OstrivoConfig::UI_POPUP_PROFILE_EDIT, true);
    // The editor may already have been shown by OpenDialog without services; SetServices then
    // fills it. What it saves comes back here through the OnUpdateUserInfo event.
    if (auto* editor = popup ? popup->GetComponent<UIPopupEditProfile>() : nullptr) editor->SetServices(m_services);
}

void UIPopupLeaderboard::OnButtonTabGlobal() {
    // The feedback plays even when this tab is already open and UpdateData does nothing.
    if (m_services) m_services->PlayButtonFeedback();
    UpdateData(LeaderboardTab::Global, false);
}

void UIPopupLeaderboard::OnButtonTabLocal() {
    if (m_services) m_services->PlayButtonFeedback();
    UpdateData(LeaderboardTab::Local, false);
}

int UIPopupLeaderboard::GetCellCount(engine::ListView&) { return static_cast<int>(m_leaderboardData.players.size()); }

float UIPopupLeaderboard::GetCellSize(engine::ListView&, int) { return m_size; }

engine::GameObject* UIPopupLeaderboard::GetCellView(engine::ListView& list, int index) {
    // The bounds test comes before the index is cast to an unsigned type and used on the rows.
    if (index < 0 || index >= GetCellCount(list)) return nullptr;
    const std::string prefab = m_cellViewPrefab;
    engine::GameObject* cell = list.DequeueCell(
        prefab, [prefab](engine::Transform* parent) { return engine::LayoutLoader::Instantiate(prefab, parent); });
    auto* item = cell ? cell->GetComponent<UIPopupLeaderboardUserInfoItem>() : nullptr;
    if (!item) return nullptr;
    // Given at each fill and before the data, since the cell may be new from the layout and have
    // no sources yet.
    item->SetSources(m_avatars, m_services);
    // Passes false where the fixed own row passes true, so the player's row within the list is
    // filled like the others.
    item->SetData(m_leaderboardData.players[static_cast<std::size_t>(index)], false);
    return cell;
}

}  // namespace ostrivo
