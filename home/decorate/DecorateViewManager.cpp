/*
 * Keeps the view of the current area under DecorViews and opens the area list. The view is rebuilt
 * whenever this component is enabled and when a new area is announced, with the area number read
 * afresh from the services each time. Both the loading and the dialog need the context, so
 * SetContext has to come before the first enable.
 */
#include "home/decorate/DecorateViewManager.h"

#include "core/config/OstrivoConfig.h"
#include "core/events/EventInGameConfig.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/LayoutLoader.h"
#include "home/HomeContext.h"
#include "home/HomeServices.h"
#include "home/decorate/DecorateManager.h"
#include "home/decorate/DecorateMapsManager.h"

namespace ostrivo {

DecorateViewManager::DecorateViewManager() = default;
DecorateViewManager::~DecorateViewManager() = default;

void DecorateViewManager::BindHandlers(engine::LayoutBinder& binder) {
    binder.Bind("OnButtonAreaList", this, &DecorateViewManager::OnButtonAreaList);
}

void DecorateViewManager::OnLayoutLoaded(engine::Layout& layout) { m_parentDecorViews = layout.FindObject("DecorViews")->transform(); }

void DecorateViewManager::OnEnable() {
    LoadPrefabsDecorateView();
    m_listeners.Add(EventInGameConfig::OnUpgradeNewArea, EventDispatcher::Callback(this, &DecorateViewManager::LoadPrefabsDecorateView));
}

void DecorateViewManager::OnDisable() { m_listeners.Clear(); }

void DecorateViewManager::LoadPrefabsDecorateView(const std::any&) {
    engine::Transform* parent = m_parentDecorViews.get();
    if (!m_context || !parent) return;
    m_decorViewIndex = m_context->Services.CurrentDecorateMapLevel();
    // Runs from the last child down, because detaching one shortens the list and would make an
    // upward walk skip its neighbour.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        // Gone from the screen at once; destroyed at the end of the frame.
        child->SetActive(false);
        // Detached now because destruction waits: CurrentView must not find the old view in the
        // meantime.
        child->transform()->SetParent(nullptr, false);
        engine::Destroy(child);
    }
    // Areas count from 0 and layouts from 1, so area 0 loads the layout ending in 1.
    const std::string path = std::string(OstrivoConfig::DecoratePath) + std::to_string(m_decorViewIndex + 1);
    std::string error;
    engine::GameObject* view = engine::LayoutLoader::Instantiate(path, parent, &error);
    // The old view is already gone here, so after a failed load the parent stays empty and
    // CurrentView returns null.
    if (!view) {
        engine::Log::Error("[Decorate] the area layout " + path + " did not load: " + error);
        return;
    }
    view->transform()->SetLocalPosition(glm::vec3(0));
    view->transform()->SetLocalScale(glm::vec3(1));
    // Handed over before the view is switched on below, so the manager has its context by then.
    if (auto* manager = view->GetComponent<DecorateManager>()) manager->SetContext(m_context);
    view->SetActive(true);
}

void DecorateViewManager::OnButtonAreaList() {
    if (!m_context) return;
    m_context->Services.PlayButtonFeedback();
    engine::GameObject* dialog = m_context->Services.OpenDialog(AreaListLayout, true);
    if (!dialog) return;
    if (auto* list = dialog->GetComponentInChildren<DecorateMapsManager>(true)) list->SetContext(m_context);
}

DecorateManager* DecorateViewManager::CurrentView() const {
    engine::Transform* parent = m_parentDecorViews.get();
    if (!parent || parent->childCount() == 0) return nullptr;
    return parent->GetChild(parent->childCount() - 1)->gameObject()->GetComponent<DecorateManager>();
}

}  // namespace ostrivo
