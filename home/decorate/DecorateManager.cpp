/*
 * Runs one area's layout in two modes: a still display of what is built, and a cutscene that
 * reveals the items one by one. Loading the layout collects the item views, SetContext supplies
 * the services, and Start fills the sorted item list and draws the built items unless a cutscene
 * is already running. The cutscene is driven from Update by a countdown that LoadNextItemDecor
 * resets for each item. Outside a cutscene, the upgrade event makes the matching view appear after
 * a delay.
 */
#include "home/decorate/DecorateManager.h"

#include <algorithm>

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/LayoutProperties.h"
#include "home/HomeContext.h"
#include "home/HomeServices.h"
#include "home/decorate/DecorateContext.h"
#include "home/decorate/DecorateRules.h"
#include "home/decorate/DecorateTriggerVibration.h"
#include "home/decorate/ItemDecorateHome.h"

namespace ostrivo {
namespace {

using C = EventInGameConfig;

// Upper bound on the nodes looked up, so only Item0 to Item9 can become views.
constexpr int kMaxViews = 10;

}  // namespace

DecorateManager::DecorateManager() = default;
DecorateManager::~DecorateManager() = default;

void DecorateManager::ReadLayoutProperties(engine::LayoutProperties& properties) {
    m_decorID = properties.GetInt("m_decorID", m_decorID);
}

void DecorateManager::BindHandlers(engine::LayoutBinder& binder) {
    UIPopUp::BindHandlers(binder);
    binder.Bind("OnButtonBack", this, &DecorateManager::OnButtonBack);
}

void DecorateManager::OnLayoutLoaded(engine::Layout& layout) {
    UIPopUp::OnLayoutLoaded(layout);
    for (int i = 0; i < kMaxViews; ++i) {
        engine::GameObject* go = layout.FindObjectOptional("Item" + std::to_string(i));
        // Views must be numbered from 0 without gaps, because a view's position in the array is
        // its item index. If Item2 is absent, Item3 is never looked up.
        if (!go) break;
        auto* view = go->GetComponent<ItemDecorateHome>();
        if (!view) throw engine::LayoutError("node 'Item" + std::to_string(i) + "' has no ItemDecorateHome");
        m_arrayItemsDecorate.emplace_back(view);
    }
    m_btnBack = layout.FindObject("BtnBack");
}

void DecorateManager::SetContext(std::shared_ptr<HomeContext> context) {
    m_context = std::move(context);
    HomeContext* raw = m_context.get();
    for (auto& view : m_arrayItemsDecorate) {
        if (view) view->SetSoundPlayer([raw](const std::string& path) { raw->Services.PlaySound(path); });
    }
    // The haptic callbacks hold the context weakly, so they do not keep it alive and do nothing
    // once it is gone.
    std::weak_ptr<HomeContext> weak = m_context;
    for (DecorateTriggerVibration* haptic : gameObject()->GetComponentsInChildren<DecorateTriggerVibration>(true)) {
        haptic->SetHaptic([weak] {
            if (auto ctx = weak.lock(); ctx && ctx->Decorate) ctx->Decorate->Services.LightHaptic();
        });
    }
}

void DecorateManager::OnEnable() {
    UIPopUp::OnEnable();
    // Hidden whenever the layout is enabled. StartCutScene shows it again, so that call has to
    // come after the layout is enabled.
    if (m_btnBack) m_btnBack->SetActive(false);
    m_listeners.Add(C::OnPlayerUpgradeDecorateItem, EventDispatcher::Callback(this, &DecorateManager::UpgradeDecorInMap));
}

void DecorateManager::OnDisable() {
    // OnEnable adds the listener again, so leaving it here would handle one upgrade event several
    // times.
    m_listeners.Clear();
    for (auto& view : m_arrayItemsDecorate) {
        if (view && view->HasFinalAnimators()) view->OnPlayFinalAnim(false);
    }
}

void DecorateManager::Start() {
    UIPopUp::Start();
    m_started = true;
    InitCutScene();
    // The area list calls StartCutScene right after opening the layout, which may be before Start.
    // Drawing the built items then would spoil the replay. InitCutScene is harmless in that case,
    // as it reloads the same list and leaves the cutscene index and flag alone.
    if (!m_isViewingCutscene) RefreshDisplay();
}

// Copies the area's items and sorts the copy, so the shared data keeps its order. Without a
// context, or with m_decorID out of range, the list is empty and the count 0.
void DecorateManager::InitCutScene() {
    m_ListDecorateDataModel.clear();
    if (m_context) {
        const auto& areas = m_context->Services.DecorateData().ListDecorate;
        if (m_decorID >= 0 && m_decorID < static_cast<int>(areas.size())) {
            m_ListDecorateDataModel = areas[static_cast<std::size_t>(m_decorID)].ListItemInDecorate;
        }
    }
    DecorateRules::ExchangeSort(m_ListDecorateDataModel);
    m_decorateItemCount = static_cast<int>(m_ListDecorateDataModel.size());
}

void DecorateManager::RefreshDisplay() {
    if (!m_context || !m_context->Decorate) return;
    // Only the current area keeps a built list; the ones before it are finished.
    const int current = m_context->Services.CurrentDecorateMapLevel();
    const std::vector<int> built = m_context->Decorate->Services.BuiltItems();
    for (int i = 0; i < m_decorateItemCount && i < ViewCount(); ++i) {
        // With current area 2, area 1 shows all its items, area 2 only the indices in the built
        // list, and area 3 none.
        const bool isBuilt = m_decorID < current || (m_decorID == current && std::find(built.begin(), built.end(), i) != built.end());
        if (ItemDecorateHome* view = View(i)) view->Setup(isBuilt);
    }
}

void DecorateManager::StartCutScene() {
    InitCutScene();
    // Everything is hidden before the first item is loaded, otherwise that item would be hidden
    // again at once.
    for (auto& view : m_arrayItemsDecorate) {
        if (view) view->ShowHideItem(false);
    }
    m_indexCutSceneViewing = 0;
    m_isViewingCutscene = true;
    LoadNextItemDecor();
    if (m_btnBack) m_btnBack->SetActive(true);
}

void DecorateManager::Update() {
    if (!m_isViewingCutscene) return;
    m_deltaTimeView -= engine::Time::deltaTime();
    if (m_deltaTimeView <= 0) LoadNextItemDecor();
}

void DecorateManager::LoadNextItemDecor() {
    // Reached one step after the last item, when its wait has run out. Only the flag changes, so
    // the back button stays for the player to leave.
    if (m_indexCutSceneViewing >= m_decorateItemCount) {
        m_isViewingCutscene = false;
        return;
    }
    const DecorateItemDataModel& item = m_ListDecorateDataModel[static_cast<std::size_t>(m_indexCutSceneViewing++)];
    // The list gives the order of appearance, while IndexOf gives the view that belongs to the
    // item; the two need not match.
    ItemDecorateHome* view = View(DecorateRules::IndexOf(item));
    if (view) {
        view->AppearShow(true);
        // The next item starts before the full TimeStartAnim has passed: a value of 0.7 gives a
        // wait of 0.5 seconds.
        m_deltaTimeView = view->TimeStartAnim / 1.4f;
    } else {
        // An item without a view costs no waiting, as the next Update moves on to the following
        // one.
        m_deltaTimeView = 0;
    }
}

void DecorateManager::UpgradeDecorInMap(const std::any& item) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so such an event is ignored.
    const auto* record = std::any_cast<DecorateItemDataModel>(&item);
    if (!record || !m_context || !m_context->Decorate) return;
    // A replayed layout of another area hears the build too; only the current area's view shows it.
    if (m_decorID != m_context->Services.CurrentDecorateMapLevel() || m_isViewingCutscene) return;
    // The build's save raised ZoneLevel already; this only catches up a save from before that.
    m_context->Decorate->Services.SyncZoneLevel();
    // Only the index is kept for the delayed call, because the record belongs to the event's
    // payload and may be gone by then.
    const int index = DecorateRules::IndexOf(*record);
    // The layout can be closed during the delay. The Ref then reads as null, which both the
    // callback and the SetTarget check rely on.
    engine::Ref<DecorateManager> self(this);
    engine::TweenModule::Get()
        .DelayedCall(AppearDelay,
                     [self, index] {
                         DecorateManager* me = self.get();
                         if (!me) return;
                         if (ItemDecorateHome* view = me->View(index)) {
                             view->UpgradeAppear();
                         } else {
                             // Without a view the home screen would wait for its effect for ever.
                             engine::Log::Error("[Decorate] area " + std::to_string(me->m_decorID + 1) + " has no view for item " +
                                                std::to_string(index));
                             PostEvent(me, C::OnSetStartEffectPos);
                         }
                     },
                     false)
        .SetTarget(this, [self] { return self.get() != nullptr; });
}

void DecorateManager::OnButtonBack() {
    if (m_context) m_context->Services.PlayButtonFeedback();
    // Cleared before closing so that Update stops bringing in further items.
    m_isViewingCutscene = false;
    ClosePopUp(true, false);
}

// Gives null for an index outside the views as well as for a view whose object is gone. Callers
// pass indices straight from the item data and depend on this check.
ItemDecorateHome* DecorateManager::View(int index) const {
    if (index < 0 || index >= ViewCount()) return nullptr;
    return m_arrayItemsDecorate[static_cast<std::size_t>(index)].get();
}

bool DecorateManager::IsBackShown() const { return m_btnBack && m_btnBack->activeSelf(); }

}  // namespace ostrivo
