#pragma once
#include <memory>

namespace ostrivo {

struct HomeContext;
class UIPopupUpgradeDecor;
class UIPopUpGetStar;
class UIPopupUpgradeArea;

// Opening the decoration dialogs the way every caller does: by layout path, handed the context,
// set up. Null when the dialog is not in this build (logged by the opener).
namespace DecorateDialogs {

// The build dialog on the first open block, with or without its tutorial.
UIPopupUpgradeDecor* OpenUpgradeDecorate(const std::shared_ptr<HomeContext>& context, bool withTutorial);
// The get-star dialog; with hasDecoration its closing reopens the build dialog.
UIPopUpGetStar* OpenGetStar(const std::shared_ptr<HomeContext>& context, bool hasDecoration);
// The area dialog naming the next area (the last one when there is no next).
UIPopupUpgradeArea* OpenUpgradeArea(const std::shared_ptr<HomeContext>& context);

}  // namespace DecorateDialogs
}  // namespace ostrivo
