/*
 * Joins decoration to the layout system and to the home screen in two steps.
 * RegisterDecorateLayoutComponents ties the component types to the names that layouts use, which
 * has to happen before a layout with those names is loaded. ConnectDecorate then works on the
 * finished tree: it makes sure the shared DecorateContext exists and gives the home context to the
 * widgets it finds there.
 */
#include "home/decorate/DecorateScene.h"

#include "core/dialogs/UIPopUp.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/LayoutRegistry.h"
#include "home/HomeContext.h"
#include "home/decorate/ButtonUpgradeExecute.h"
#include "home/decorate/DecorateContext.h"
#include "home/decorate/DecorateManager.h"
#include "home/decorate/DecorateMapsManager.h"
#include "home/decorate/DecorateMapsManagerItem.h"
#include "home/decorate/DecorateShowHome.h"
#include "home/decorate/DecorateTriggerVibration.h"
#include "home/decorate/DecorateViewManager.h"
#include "home/decorate/ItemDecorateHome.h"
#include "home/decorate/UIPopUpGetStar.h"
#include "home/decorate/UIPopUpIntroDecorate.h"
#include "home/decorate/UIPopupUpgradeArea.h"
#include "home/decorate/UIPopupUpgradeDecor.h"
#include "home/decorate/UIPopupUpgradeDecorItem.h"
#include "home/decorate/UpdateNotificationStatus.h"

namespace ostrivo {
namespace {

// The check lets registration run more than once and leaves a name alone that is already taken,
// which matters for a general type such as UIPopUp.
template <class T>
void Component(const char* name) {
    if (!engine::LayoutRegistry::Has(name)) engine::LayoutRegistry::Register<T>(name);
}

}  // namespace

void RegisterDecorateLayoutComponents() {
    Component<UIPopupUpgradeDecor>("UIPopupUpgradeDecor");
    Component<UIPopupUpgradeDecorItem>("UIPopupUpgradeDecorItem");
    Component<UIPopUpGetStar>("UIPopUpGetStar");
    Component<UIPopupUpgradeArea>("UIPopupUpgradeArea");
    Component<UIPopUpIntroDecorate>("UIPopUpIntroDecorate");
    Component<DecorateManager>("DecorateManager");
    Component<ItemDecorateHome>("ItemDecorateHome");
    Component<DecorateShowHome>("DecorateShowHome");
    Component<DecorateTriggerVibration>("DecorateTriggerVibration");
    Component<DecorateViewManager>("DecorateViewManager");
    Component<ButtonUpgradeExecute>("ButtonUpgradeExecute");
    Component<DecorateMapsManager>("DecorateMapsManager");
    Component<DecorateMapsManagerItem>("DecorateMapsManagerItem");
    Component<UpdateNotificationStatus>("UpdateNotificationStatus");
    // The area list is a plain dialog around its list.
    Component<UIPopUp>("UIPopUp");
}

void ConnectDecorate(const std::shared_ptr<HomeContext>& context, engine::GameObject* root) {
    if (!context || !root) return;
    // Created once and kept on a later call, so state held in it survives; the two widget
    // references below are looked up again each time. It comes before the widgets get the context,
    // since DecorateShowHome skips its badge count while Decorate is null.
    if (!context->Decorate) context->Decorate = std::make_shared<DecorateContext>(MakeGameDecorateServices());
    DecorateContext& decorate = *context->Decorate;
    decorate.UpgradeButton = root->GetComponentInChildren<ButtonUpgradeExecute>(true);
    decorate.ShowHome = root->GetComponentInChildren<DecorateShowHome>(true);
    if (ButtonUpgradeExecute* button = decorate.UpgradeButton.get()) button->SetContext(context);
    if (DecorateShowHome* show = decorate.ShowHome.get()) show->SetContext(context);
    // The view manager loads its area when it is enabled and gives up without a context, so this
    // has to run before that.
    for (DecorateViewManager* view : root->GetComponentsInChildren<DecorateViewManager>(true)) view->SetContext(context);
    for (UpdateNotificationStatus* badge : root->GetComponentsInChildren<UpdateNotificationStatus>(true)) badge->SetContext(context);
}

}  // namespace ostrivo
