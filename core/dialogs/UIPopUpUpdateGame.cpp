/*
 * Takes the player from the update prompt to the configured link. OnButtonUpdate reads the link,
 * passes it to the opener if IsWebLink accepts it, then logs the click and closes the dialog in
 * either case. The show and close events are sent from hooks that the base class calls.
 */
#include "core/dialogs/UIPopUpUpdateGame.h"

#include <cctype>

#include "core/startup/GameManager.h"
#include "core/startup/GameUtils.h"
#include "core/config/RemoteConfigDataModel.h"
#include "engine/platform/UrlOpener.h"
#include "engine/runtime/Log.h"
#include "engine/ui/LayoutBinder.h"
#include "services/TrackingEventName.h"

namespace ostrivo {
namespace {

// The link comes from the remote configuration: only web links go to the opener.
bool IsWebLink(const std::string& url) {
    auto startsWithNoCase = [&](std::string_view prefix) {
        // The length test keeps url[i] in range and refuses an empty link.
        if (url.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        }
        return true;
    };
    return startsWithNoCase("http://") || startsWithNoCase("https://");
}

}  // namespace

void UIPopUpUpdateGame::TrackingShowPopup() { GameUtils::LogEvent(TrackingEventName::POPUP_UPDATE_GAME_SHOW); }

void UIPopUpUpdateGame::TrackingClosePopup() { GameUtils::LogEvent(TrackingEventName::POPUP_UPDATE_GAME_CLOSE); }

void UIPopUpUpdateGame::OnButtonUpdate() {
    // Read at the click, not when the dialog was shown.
    const std::string url = GameManager::Instance()->RemoteConfigData().URLNewGame;
    if (IsWebLink(url)) {
        engine::UrlOpener::Open(url);
    } else {
        engine::Log::Warning("[PopUp] the update link is not a web link; not opened");
    }
    GameUtils::LogEvent(TrackingEventName::POPUP_UPDATE_GAME_CLICK);
    ClosePopUp(true, false);
}

void UIPopUpUpdateGame::BindHandlers(engine::LayoutBinder& binder) {
    UIPopUp::BindHandlers(binder);
    binder.Bind("OnButtonUpdate", this, &UIPopUpUpdateGame::OnButtonUpdate);
}

}  // namespace ostrivo
