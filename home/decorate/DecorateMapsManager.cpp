/*
 * Fills the scrollable list of areas and opens an area's layout for watching. The layout
 * properties supply the entries, and the rows are made once, as soon as the component is enabled
 * and has a context. After that RefreshList only updates the existing rows, from the current area,
 * the zone level and the item count, whenever an item is built or a new area is reached. A click
 * on a row's watch button comes back through StartWatchDecorateMap.
 */
#include "home/decorate/DecorateMapsManager.h"

#include <algorithm>

#include "core/config/OstrivoConfig.h"
#include "core/events/EventInGameConfig.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutProperties.h"
#include "engine/ui/RectTransform.h"
#include "home/HomeContext.h"
#include "home/HomeServices.h"
#include "home/decorate/DecorateManager.h"
#include "home/decorate/DecorateMapsManagerItem.h"
#include "home/decorate/DecorateRules.h"

namespace ostrivo {
namespace {

using C = EventInGameConfig;

}  // namespace

DecorateMapsManager::DecorateMapsManager() = default;
DecorateMapsManager::~DecorateMapsManager() = default;

void DecorateMapsManager::ReadLayoutProperties(engine::LayoutProperties& p) {
    // The entries as three lists in area order.
    const std::vector<std::string> done = p.GetStrings("BackgroundDecorate");
    const std::vector<std::string> empty = p.GetStrings("BackgroundDecorateWithoutItems");
    const std::vector<std::string> names = p.GetStrings("DecorateName");
    // The longest list sets the number of entries, and shorter ones leave their field empty. With
    // lengths 3, 2 and 3 the third entry has no BackgroundDecorateWithoutItems.
    const std::size_t n = std::max({done.size(), empty.size(), names.size()});
    for (std::size_t i = 0; i < n; ++i) {
        DecorateMapDataModel entry;
        if (i < done.size()) entry.BackgroundDecorate = done[i];
        if (i < empty.size()) entry.BackgroundDecorateWithoutItems = empty[i];
        if (i < names.size()) entry.DecorateName = names[i];
        m_arrayDecorateMaps.push_back(std::move(entry));
    }
    m_decorateItem = p.GetString("m_decorateItem", m_decorateItem);
    m_decorateSize = p.GetFloat("m_decorateSize", m_decorateSize);
}

void DecorateMapsManager::OnLayoutLoaded(engine::Layout& layout) { m_parentScrollview = layout.Find<engine::RectTransform>("Content"); }

void DecorateMapsManager::SetContext(std::shared_ptr<HomeContext> context) {
    m_context = std::move(context);
    // If the object is already active, OnEnable ran without a context and built nothing, so the
    // work is done here. If it is inactive, the next OnEnable does it.
    if (gameObject()->activeInHierarchy()) {
        InitDecorateList();
        RefreshList();
    }
}

void DecorateMapsManager::OnEnable() {
    // The rows must exist before RefreshList, which only fills rows that are already there.
    InitDecorateList();
    m_listeners.Add(C::OnPlayerUpgradeDecorateItem, EventDispatcher::Callback(this, &DecorateMapsManager::RefreshList));
    m_listeners.Add(C::OnUpgradeNewArea, EventDispatcher::Callback(this, &DecorateMapsManager::RefreshList));
    RefreshList();
}

// Matches the adds in OnEnable, so reopening the list does not refresh it several times per event.
void DecorateMapsManager::OnDisable() { m_listeners.Clear(); }

int DecorateMapsManager::CurrentItemCount() const {
    if (!m_context) return 0;
    const auto& areas = m_context->Services.DecorateData().ListDecorate;
    const int area = m_context->Services.CurrentDecorateMapLevel();
    // A level outside the area data, such as one past the last area, counts as having no items.
    if (area < 0 || area >= static_cast<int>(areas.size())) return 0;
    return static_cast<int>(areas[static_cast<std::size_t>(area)].ListItemInDecorate.size());
}

void DecorateMapsManager::InitDecorateList() {
    // m_inited is set only once there is a context, so an early call without one does not block
    // the later build. Afterwards it prevents a second set of rows.
    if (m_inited || !m_context) return;
    m_inited = true;
    m_countDecorate = static_cast<int>(m_arrayDecorateMaps.size());
    CreateDecorateList();
}

void DecorateMapsManager::CreateDecorateList() {
    engine::RectTransform* content = m_parentScrollview.get();
    if (!content) return;
    const int n = m_countDecorate;
    // One row more than there are areas, for the coming soon row: 5 areas of size 400 give a
    // height of 2400.
    const float height = m_decorateSize * static_cast<float>(n + 1);
    content->SetSizeDelta({content->sizeDelta().x, height});
    for (int index = 0; index <= n; ++index) {
        std::string error;
        engine::GameObject* go = engine::LayoutLoader::Instantiate(m_decorateItem, content, &error);
        auto* row = go ? go->GetComponent<DecorateMapsManagerItem>() : nullptr;
        if (!row) {
            engine::Log::Error("[Decorate] area list row " + m_decorateItem + ": " + error);
            continue;
        }
        go->transform()->SetLocalScale(glm::vec3(1));
        // The rows stand in reverse: the last made is the first, at the top.
        go->transform()->SetSiblingIndex(0);
        // The extra row is made last and so ends up on top, above the highest area. It goes into
        // m_comingSoon and not m_arrayItem, which keeps RefreshList from overwriting it with area
        // data.
        if (index == n) {
            row->SetupComingSoon(nullptr, DecorateMapState::Block, n - 1);
            m_comingSoon = row;
        } else {
            row->SetupRef(this);
            m_arrayItem.emplace_back(row);
        }
        go->SetActive(true);
    }
    // No layout group here: each row goes below the one before it.
    for (int i = 0; i < content->childCount(); ++i) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(content->GetChild(i))) {
            // The half places a row by its middle: at size 400 the first child sits at -200 and
            // the second at -600.
            rect->SetAnchoredPosition({0, -m_decorateSize * (static_cast<float>(i) + 0.5f)});
        }
    }
    // Scrolled to the bottom, where the first area stands, as far as the view lets it.
    const auto* viewport = dynamic_cast<engine::RectTransform*>(content->parent());
    // The distance the content can scroll. A height of 2400 in a view of 1500 leaves 900, and
    // content shorter than the view leaves 0, so it is not moved. With 5 areas the next line takes
    // min(4000, 900), which is 900.
    const float room = viewport ? std::max(0.0f, height - viewport->size().y) : 0.0f;
    content->SetAnchoredPosition({0, std::min(800.0f * static_cast<float>(n), room)});
}

// The argument is ignored; it lets the same method serve as an event callback and as a direct
// call.
void DecorateMapsManager::RefreshList(const std::any&) {
    if (!m_context) return;
    const int current = m_context->Services.CurrentDecorateMapLevel();
    const int zone = m_context->Services.ZoneLevel();
    const int count = CurrentItemCount();
    for (std::size_t i = 0; i < m_arrayItem.size() && i < m_arrayDecorateMaps.size(); ++i) {
        DecorateMapsManagerItem* row = m_arrayItem[i].get();
        if (!row) continue;
        const int index = static_cast<int>(i);
        // The state is worked out afresh on each refresh, so a row changes from locked to playing
        // to finished without being made again.
        row->Setup(m_arrayDecorateMaps[i], DecorateRules::MapStateFor(index, current, zone, count), index, zone, count);
    }
}

void DecorateMapsManager::ButtonFeedback() {
    if (m_context) m_context->Services.PlayButtonFeedback();
}

void DecorateMapsManager::StartWatchDecorateMap(int index) {
    if (!m_context) return;
    // Layout names count from 1 while indices count from 0, so index 0 opens the path ending in 1.
    const std::string path = std::string(OstrivoConfig::DecoratePath) + std::to_string(index + 1);
    engine::GameObject* dialog = m_context->Services.OpenDialog(path, true);
    auto* manager = dialog ? dialog->GetComponent<DecorateManager>() : nullptr;
    if (!manager) {
        engine::Log::Error("[Decorate] the area layout " + path + " cannot be watched");
        return;
    }
    // The context has to be set first, because StartCutScene reads the area's items from it and
    // would otherwise have nothing to replay.
    manager->SetContext(m_context);
    manager->StartCutScene();
}

void DecorateMapsManager::EndWatchDecorateMap() {}

DecorateMapsManagerItem* DecorateMapsManager::ComingSoonRow() const { return m_comingSoon.get(); }

}  // namespace ostrivo
