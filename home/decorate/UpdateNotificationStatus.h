/*
 * Declares a component that decides when a badge object is visible. The layout hooks fill in its
 * settings, OnEnable and OnDisable bracket its event subscriptions, and the public checks can be
 * called directly or as event callbacks, which is why their payload defaults to empty.
 */
#pragma once
#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/ui/LayoutHooks.h"
#include "core/events/BusListeners.h"

namespace engine {
class GameObject;
}

namespace ostrivo {

struct HomeContext;

// The "new" mark on a home button; the layout sets which kind of news it waits for.
class UpdateNotificationStatus : public engine::Component, public engine::LayoutHooks {
public:
    // These numbers are accepted in layouts and index the name table in the source file, so
    // existing values must keep their meaning.
    enum class IconType { Achievement = 0, DailyQuest = 1, NewLevelChallenge = 2, Decorate = 3, Shop = 4, Ranking = 5, Theme = 6, Avatar = 7 };
    static constexpr float AchievementCheckSeconds = 3.0f;

    // OnEnable picks the subscription from this value, so it has to be set before then.
    IconType m_iconType = IconType::Achievement;
    // Seconds until the next poll; only the Achievement kind counts it down.
    float m_delayTimeCheckNoti = 0;

    UpdateNotificationStatus();
    ~UpdateNotificationStatus() override;

    void SetContext(std::shared_ptr<HomeContext> context) { m_context = std::move(context); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void IconStatus(const std::any& sender);
    void CheckNotificationDaily(const std::any& sender = {});
    void CheckNotificationChallenge(const std::any& sender = {});
    void CheckNotificationShop(const std::any& sender = {});
    void CheckSeenKey();
    void OnClickedButton();
    void OndisableIcon();

    bool IsShown() const;

    void ReadLayoutProperties(engine::LayoutProperties& properties) override;
    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

private:
    void Show(bool on);
    std::string_view SeenKey() const;

    std::shared_ptr<HomeContext> m_context;
    BusListeners m_listeners{this};
    engine::Ref<engine::GameObject> m_imgNotification;
    // Path of the badge object below this one, used when the layout names no other.
    std::string m_notificationPath = "Notification";
};

}  // namespace ostrivo
