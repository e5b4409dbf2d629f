#pragma once
#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/config/TypeBoosterIngame.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LayoutHooks.h"
#include "level/limit/UILimitedTimeManager.h"
#include "core/config/GamePlayType.h"
#include "level/matchbar/BoatFlyToTarget.h"

namespace engine {
class Animator;
class Camera;
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace ostrivo {

class ButtonBoosterBehaviour;
class MainGameController;
class MapLoader;
class LevelServices;

// The level screen over the board: the boat speed of the theme, the camera's zoom onto each new
// map, the banner, the booster buttons from their unlock levels on, the tutorial tips, the level
// and total-boat labels, the emotion icons over boats, the cloud transition between levels, and
// the pause button. Its layout is "UI/UI_InGame".
class UIInGame : public engine::Component, public engine::LayoutHooks {
public:
    static constexpr const char* LayoutPath = "UI/UI_InGame";
    static constexpr const char* EmotionTemplate = "UIEmotionIcon";
    static constexpr const char* EmotionCategory = "UIEmotion";
    static constexpr float BoatSpeedBoat = 0.27f;
    static constexpr float BoatSpeedDino = 0.22f;
    static constexpr float CameraZoomOut = 13;
    static constexpr float CameraZoomDelay = 0.5f;
    static constexpr float CameraZoomSeconds = 2;

    GamePlayType CurrentGamePlayType = GamePlayType::Normal;  // set by the map loader
    glm::vec2 m_iconOffset{0, 0};
    std::string m_emotionPrefabs = EmotionTemplate;
    std::vector<std::string> m_iconCrash{"emotion_crash_0", "emotion_crash_1"};
    std::vector<std::string> m_iconFinish{"emotion_finish_0", "emotion_finish_1"};
    bool m_canUseButtonTool = false;

    UIInGame();
    ~UIInGame() override;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

    // Scene references.
    void SetMainGameController(MainGameController* controller);
    void SetLimitManager(UILimitedTimeManager* limitManager);
    void SetMainCamera(engine::Camera* camera);
    // The map loader whose maps the camera frames (found in the scene when not set).
    void SetMapLoader(MapLoader* mapLoader);
    // A map's width in tiles and the board's scale, for a screen without a map loader.
    void SetMapMetrics(int widthRatio, float mapRatioScale);

    // The theme's boat speed; before every level start (cloud close) and when enabled.
    void LoadGamePlayType();
    void SetupBanner();
    // "onnewgamestart".
    void OnNewGameStart(const std::any& sender = {});

    // The map loader, at every load: the target list emptied, the buttons of the level, the tips.
    void ResetTarget();
    // The booster buttons and tips of the level; the tutorial asks again on the first level.
    void SetupButtonTool();
    void AddTarget(const BoatTargetDataModel& target);
    // After every load: the level music and the plain level label. With true the targets are
    // grouped into runs of equal size and colour instead (no caller passes true).
    void SetupTarget(bool isTarget);
    void SetLimitTime(float timeLimit);
    void SetLimitStep(int stepLimit);
    void PauseLimitTime(const std::any& sender = {});
    void SwitchGamplayToNormal();
    // "TOTAL:" and the boats still to be freed.
    void DisplayBoatTarget();

    // For the reward dialog: the booster button of a kind (null for kinds without one), and the
    // fixed booster point near the match bar (world space).
    ButtonBoosterBehaviour* GetPositionBossterBtn(TypeBoosterIngame type) const;
    glm::vec3 GetPositionBosster() const;

    // Listeners.
    void OnCreateIconCrash(const std::any& sender);
    void OnCreateIconFinish(const std::any& sender);
    void OnCloundClose(const std::any& sender);
    void OnCloundOpen(const std::any& sender);
    void OnActiveButtonFence(const std::any& sender);
    void OnActiveButtonShark(const std::any& sender);

    // Button handlers.
    void OnButtonPause();
    // The add button in the bar's sixth slot: the add-slot booster's own press.
    void OnButtonSlotAdd();
    void OnButtonShop();
    void OnButtonDailyReward();
    void OnButtonReplay();
    void OnButtonDecorate();
    void OnButtonChallenge();
    void OnButtonLeaderbooard();

    // What the screen shows.
    const std::string& LevelText() const;
    const std::string& TotalText() const;
    bool IsLevelLabelShown() const;
    bool IsCloudDown() const;
    const std::vector<BoatTargetDataModel>& Targets() const { return m_arrayBoatTargetDataModel; }
    bool IsGameHasTutorial() const { return m_isGameHasTutorial; }
    bool IsGamePlayDino() const { return m_isGamePlayDino; }
    // The camera size a map of this width zooms to.
    static float CameraSizeForWidth(int widthRatio);

private:
    void PostTip(const char* text, bool moveTip);
    void ShowEmotion(const std::any& sender, const std::vector<std::string>& pictures);
    void OpenLevelDialog(const char* path);
    void ReadMapMetrics();
    // The scene's limits, found once when not set.
    UILimitedTimeManager* Limits();
    void SetHooks(bool on);

    std::array<engine::Ref<ButtonBoosterBehaviour>, 3> m_arrayButton;  // by TypeBoosterIngame
    engine::Ref<ButtonBoosterBehaviour> m_buttonAddTime;
    engine::Ref<engine::GameObject> m_buttonShop;
    engine::Ref<engine::GameObject> m_buttonDailyReward;
    std::array<engine::Ref<engine::GameObject>, 2> m_arrayButtonTools;
    engine::Ref<UILimitedTimeManager> m_uiLimitedModeManager;
    engine::Ref<MainGameController> m_mainGameController;
    engine::Ref<MapLoader> m_mapLoader;
    engine::Ref<engine::Camera> m_mainCamera;
    engine::Ref<engine::RectTransform> m_slotRectrans;
    engine::Ref<engine::Animator> m_animFadeScene;
    engine::Ref<engine::CanvasGroup> m_cloudGroup;
    std::array<engine::Ref<engine::Animator>, 2> m_arayAnimUIButton;
    engine::Ref<engine::Text> m_textLevelNew;
    engine::Ref<engine::Text> m_textTotalBoat;
    engine::Ref<engine::GameObject> m_targetPanel;
    engine::Ref<engine::Transform> m_parentEmotion;

    int m_widthRatio = 0;
    float m_boardHeight = 0;  // world units; 0 without a map loader
    float m_mapRatioScale = 1;
    int m_crashCount = 0;
    int m_finishCount = 0;
    glm::vec2 m_centerPosCanvas{0};
    float m_canvasScaleValue = 1;
    bool m_isGameHasTutorial = false;
    bool m_isGamePlayDino = false;
    std::vector<BoatTargetDataModel> m_arrayBoatTargetDataModel;
    engine::Tween m_cameraTween;

    // While the screen lives the level controller's total-boat display reaches it.
    std::unique_ptr<LevelServices> m_levelServices;
    LevelServices* m_previousServices = nullptr;
};

}  // namespace ostrivo
