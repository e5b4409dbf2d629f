#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/dialogs/UIPopUp.h"

namespace engine {
class GameObject;
class Image;
class InputField;
}  // namespace engine

namespace ostrivo {

class SettingsServices;

// The settings dialog of the home screen: the sound, music and vibration switches, the store,
// more-games, terms and privacy pages, the contact e-mail, and in debug-tools builds with debug
// mode on a cheat panel. Its layout is "UI/UI_Popup_Setting".
class UIPopUpSetting : public UIPopUp {
public:
    static constexpr const char* ContactSubject = "Quorvel";
    static constexpr int CheatStars = 10;
    static constexpr int CheatCoins = 1000;
    static constexpr int MaxCheatLevel = 1000000;

    std::array<engine::Image*, 3> m_arrayToggles{};     // sound, music, vibration
    std::array<std::string, 2> m_toggleStateSound;      // sprite names: 0 on, 1 off
    engine::InputField* m_levelCheat = nullptr;
    engine::InputField* m_decorateCheat = nullptr;
    engine::GameObject* m_parentCheat = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void ReadLayoutProperties(engine::LayoutProperties& properties) override;
    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

    void LoadSettingState();
    void OnButtonState(int state);
    void OnButtonRateUs();
    void OnButtonMoregame();
    void OnButtonTerm();
    void OnButtonPolicy();
    void OnButtonContactUs();
    void OnButtonIncrease10Stars();
    void OnButtonIncrease1000Coin();
    void SetLevel();
    void SetDecorate();

    // The contact e-mail's body with the install id as the client id.
    static std::string ContactBody(const std::string& appVersion, const std::string& operatingSystem,
                                   const std::string& deviceModel, const std::string& clientId);
    // "mailto:" + email + "?subject=" + escaped subject + "&body=" + escaped body.
    static std::string MailAddress(const std::string& email, const std::string& subject, const std::string& body);
    // Form encoding in UTF-8 with every "+" then made "%20": letters, digits and "-_.~" stay,
    // everything else is %XX.
    static std::string MyEscapeURL(std::string_view text);
    // A whole number, optionally signed, surrounded by nothing but blanks, clamped to
    // [low, high]; none for any other text.
    static std::optional<int> ParseCheatNumber(std::string_view text, int low, int high);

private:
    void ShowToggle(int index, bool on);
    void SendEmail(const std::string& email, const std::string& subject, const std::string& body);
    bool CheatsAllowed();
};

}  // namespace ostrivo
