/*
 * Opens the decoration popups through one shared template, which asks the home services for the
 * dialog, looks up its component and hands it the context. The public functions then do the
 * popup's own setup, which therefore runs with the context in place.
 */
#include "home/decorate/DecorateDialogs.h"

#include <algorithm>

#include "core/config/OstrivoConfig.h"
#include "core/data/ListDecorateItemDataModel.h"
#include "engine/runtime/GameObject.h"
#include "home/HomeContext.h"
#include "home/HomeServices.h"
#include "home/decorate/UIPopUpGetStar.h"
#include "home/decorate/UIPopupUpgradeArea.h"
#include "home/decorate/UIPopupUpgradeDecor.h"

namespace ostrivo::DecorateDialogs {
namespace {

template <class T>
T* Open(const std::shared_ptr<HomeContext>& context, const char* path) {
    if (!context) return nullptr;
    engine::GameObject* go = context->Services.OpenDialog(path, true);
    // A layout that opens without a T on it gives null just like one that did not open, so callers
    // test a single pointer.
    T* dialog = go ? go->GetComponent<T>() : nullptr;
    if (dialog) dialog->SetContext(context);
    return dialog;
}

}  // namespace

UIPopupUpgradeDecor* OpenUpgradeDecorate(const std::shared_ptr<HomeContext>& context, bool withTutorial) {
    auto* dialog = Open<UIPopupUpgradeDecor>(context, OstrivoConfig::UI_POPUP_UPGRADE_DECORATE);
    if (!dialog) return nullptr;
    dialog->Setup(true, 0);
    dialog->SetUptutorial(withTutorial);
    return dialog;
}

UIPopUpGetStar* OpenGetStar(const std::shared_ptr<HomeContext>& context, bool hasDecoration) {
    auto* dialog = Open<UIPopUpGetStar>(context, OstrivoConfig::UI_POPUP_GETSTAR);
    if (dialog) dialog->Setup(hasDecoration);
    return dialog;
}

UIPopupUpgradeArea* OpenUpgradeArea(const std::shared_ptr<HomeContext>& context) {
    auto* dialog = Open<UIPopupUpgradeArea>(context, OstrivoConfig::UI_POPUP_UPGRADE_AREA);
    if (!dialog) return nullptr;
    const auto& areas = context->Services.DecorateData().ListDecorate;
    std::string name;
    if (!areas.empty()) {
        // With 5 areas and level 4, min(5, 4) stays on the last area. With no areas at all the
        // name stays empty and the dialog is still set up.
        const int next = std::min(context->Services.CurrentDecorateMapLevel() + 1, static_cast<int>(areas.size()) - 1);
        name = areas[static_cast<std::size_t>(std::max(0, next))].DecorateName;
    }
    dialog->Setup(name);
    return dialog;
}

}  // namespace ostrivo::DecorateDialogs
