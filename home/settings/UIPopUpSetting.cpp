/*
 * Runs the settings dialog: it shows the stored switches, changes them on a press, opens links and
 * composes the support e-mail. The layout hooks supply the sprite names, handlers and widgets, and
 * Start then draws the state from SettingsServices, which stays the only holder of the settings.
 * Button handlers fetch the services anew, give feedback and pass the request on. The cheat
 * handlers first ask CheatsAllowed, and the two with text fields also run the input through
 * ParseCheatNumber. While the dialog is enabled the level beneath it is paused.
 */
#include "home/settings/UIPopUpSetting.h"

#include <charconv>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/LayoutError.h"
#include "engine/ui/LayoutProperties.h"
#include "engine/ui/Sprite.h"
#include "home/settings/SettingsServices.h"

namespace ostrivo {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

// The line breaks are raw here; MailAddress turns each into "%0A". Escaping them here as well
// would encode them twice.
std::string UIPopUpSetting::ContactBody(const std::string& appVersion, const std::string& operatingSystem,
                                        const std::string& deviceModel, const std::string& clientId) {
    return "Please write your problem in here! \n \n \n App Version: " + appVersion + "\nOS Version: " + operatingSystem +
           "\nDevice: " + deviceModel + "\nClient ID: " + clientId;
}

// The e-mail address goes in unescaped, so it must already be valid inside a mailto link. Only the
// subject and body pass through MyEscapeURL.
std::string UIPopUpSetting::MailAddress(const std::string& email, const std::string& subject, const std::string& body) {
    return "mailto:" + email + "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(body);
}

std::string UIPopUpSetting::MyEscapeURL(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The worst case is three characters per byte, so the string never has to grow in the loop.
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        // The cast is needed where char is signed: byte 0xC3 would be negative, and its shifted
        // value would index before kHex. As unsigned it gives 'C' and '3', so a UTF-8 "é" (C3 A9)
        // becomes "%C3%A9".
        const auto c = static_cast<unsigned char>(ch);
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '_' || c == '.' || c == '~';
        if (keep) {
            out += ch;
        } else {
            // A space would be "+" in form encoding, which is then made "%20".
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        }
    }
    return out;
}

// With the range 1 to 1000000, " +25 " gives 25, "0" and "-5" give 1, and "12a" or an empty field
// gives none. Needs low <= high.
std::optional<int> UIPopUpSetting::ParseCheatNumber(std::string_view text, int low, int high) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // std::from_chars accepts a leading minus but no plus, so the plus is removed by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // This test comes before the range test because from_chars moves past all the digits even when
    // the number is too large. A run of 30 digits therefore passes on to the clamp, while "12a"
    // stops at the "a" and is refused.
    if (end != text.data() + text.size()) return std::nullopt;
    // Too many digits for any number is still a number: clamp it.
    if (error == std::errc::result_out_of_range) return text.front() == '-' ? low : high;
    if (error != std::errc()) return std::nullopt;
    // The comparison is made in long long, so the final cast to int only sees values within the
    // bounds.
    if (value < low) return low;
    if (value > high) return high;
    return static_cast<int>(value);
}

// Rejects the layout unless it names exactly two sprites, because ShowToggle picks index 0 or 1
// without a further check.
void UIPopUpSetting::ReadLayoutProperties(engine::LayoutProperties& properties) {
    const std::vector<std::string> sprites = properties.GetStrings("toggleSprites");
    if (sprites.size() != 2) throw engine::LayoutError("\"toggleSprites\" needs two sprites: on, then off");
    m_toggleStateSound = {sprites[0], sprites[1]};
}

// Handlers are found by these strings, so renaming one here also means renaming it in the layout.
void UIPopUpSetting::BindHandlers(engine::LayoutBinder& binder) {
    UIPopUp::BindHandlers(binder);
    binder.Bind("OnButtonState", this, &UIPopUpSetting::OnButtonState);
    binder.Bind("OnButtonRateUs", this, &UIPopUpSetting::OnButtonRateUs);
    binder.Bind("OnButtonMoregame", this, &UIPopUpSetting::OnButtonMoregame);
    binder.Bind("OnButtonTerm", this, &UIPopUpSetting::OnButtonTerm);
    binder.Bind("OnButtonPolicy", this, &UIPopUpSetting::OnButtonPolicy);
    binder.Bind("OnButtonContactUs", this, &UIPopUpSetting::OnButtonContactUs);
    binder.Bind("OnButtonIncrease10Stars", this, &UIPopUpSetting::OnButtonIncrease10Stars);
    binder.Bind("OnButtonIncrease1000Coin", this, &UIPopUpSetting::OnButtonIncrease1000Coin);
    binder.Bind("SetLevel", this, &UIPopUpSetting::SetLevel);
    binder.Bind("SetDecorate", this, &UIPopUpSetting::SetDecorate);
}

void UIPopUpSetting::OnLayoutLoaded(engine::Layout& layout) {
    UIPopUp::OnLayoutLoaded(layout);
    // The order here is the index that ShowToggle takes and the state number that OnButtonState
    // receives: 0 sound, 1 music, 2 vibration.
    m_arrayToggles = {layout.Find<engine::Image>("ToggleSound"), layout.Find<engine::Image>("ToggleMusic"),
                      layout.Find<engine::Image>("ToggleVibration")};
    m_levelCheat = layout.Find<engine::InputField>("InputLevel");
    m_decorateCheat = layout.Find<engine::InputField>("InputDecorate");
    m_parentCheat = layout.FindObject("CheatPanel");
}

// Paired with OnDisable, which sets the level playing again when the dialog goes away.
void UIPopUpSetting::OnEnable() {
    SettingsServices::Get().SetLevelPaused(true);
    UIPopUp::OnEnable();
}

void UIPopUpSetting::OnDisable() { SettingsServices::Get().SetLevelPaused(false); }

void UIPopUpSetting::Start() {
    UIPopUp::Start();
    LoadSettingState();
    // The listener captures nothing and looks the services up at the click, so it holds no pointer
    // to the dialog or to an earlier services object.
    if (m_btnClosePopUp) m_btnClosePopUp->onClick().AddListener([] { SettingsServices::Get().ButtonHaptic(); });
}

// The index is not checked and must be 0 to 2. A toggle without an image is skipped.
void UIPopUpSetting::ShowToggle(int index, bool on) {
    engine::Image* image = m_arrayToggles[static_cast<std::size_t>(index)];
    if (image) image->SetSprite(engine::Sprite::Find(m_toggleStateSound[on ? 0 : 1]));
}

void UIPopUpSetting::LoadSettingState() {
    SettingsServices& services = SettingsServices::Get();
    ShowToggle(0, services.IsSoundOn());
    ShowToggle(1, services.IsMusicOn());
    ShowToggle(2, services.IsVibration());
    // Hiding the panel is only the visible half; each cheat handler asks CheatsAllowed again when
    // pressed.
    if (m_parentCheat) m_parentCheat->SetActive(services.IsDebugMode());
}

// Sound and vibration are flipped by their owners, and the returned state is drawn. Music has no
// such call, so the new state is worked out here: if it was on, false is stored, the off sprite
// shown and the home music stopped. Other numbers only give the button feedback.
void UIPopUpSetting::OnButtonState(int state) {
    SettingsServices& services = SettingsServices::Get();
    services.PlayButtonFeedback();
    switch (state) {
        case 0: ShowToggle(0, services.ChangeSoundSetting()); break;
        case 1: {
            const bool on = !services.IsMusicOn();
            services.SetMusicOn(on);
            ShowToggle(1, on);
            if (on) {
                services.StartHomeMusic();
            } else {
                services.StopHomeMusic();
            }
            break;
        }
        case 2: ShowToggle(2, services.ChangeVibrationSetting()); break;
        default: break;
    }
}

void UIPopUpSetting::OnButtonRateUs() {
    SettingsServices& services = SettingsServices::Get();
    services.PlayButtonFeedback();
    services.OpenURL(services.LinkAddresses().Rate);
}

void UIPopUpSetting::OnButtonMoregame() {
    SettingsServices& services = SettingsServices::Get();
    services.PlayButtonFeedback();
    services.OpenURL(services.LinkAddresses().MoreGame);
}

void UIPopUpSetting::OnButtonTerm() {
    SettingsServices& services = SettingsServices::Get();
    services.PlayButtonFeedback();
    services.OpenURL(services.LinkAddresses().Term);
}

void UIPopUpSetting::OnButtonPolicy() {
    SettingsServices& services = SettingsServices::Get();
    services.PlayButtonFeedback();
    services.OpenURL(services.LinkAddresses().Policy);
}

void UIPopUpSetting::OnButtonContactUs() {
    SettingsServices& services = SettingsServices::Get();
    services.PlayButtonFeedback();
    const std::string body =
        ContactBody(services.AppVersion(), services.OperatingSystem(), services.DeviceModel(), services.InstallId());
    // The configured contact link has to be a bare e-mail address, since MailAddress puts
    // "mailto:" in front of it.
    SendEmail(services.LinkAddresses().ContactUs, ContactSubject, body);
}

void UIPopUpSetting::SendEmail(const std::string& email, const std::string& subject, const std::string& body) {
    SettingsServices::Get().OpenURL(MailAddress(email, subject, body));
}

bool UIPopUpSetting::CheatsAllowed() {
#ifdef OSTRIVO_DEBUG_TOOLS
    return SettingsServices::Get().IsDebugMode();
#else
    return false;
#endif
}

void UIPopUpSetting::OnButtonIncrease10Stars() {
    if (!CheatsAllowed()) return;
    SettingsServices& services = SettingsServices::Get();
    services.PlayButtonFeedback();
    services.SetStar(services.Star() + CheatStars);
}

void UIPopUpSetting::OnButtonIncrease1000Coin() {
    if (!CheatsAllowed()) return;
    SettingsServices& services = SettingsServices::Get();
    services.PlayButtonFeedback();
    services.AddCoinsDirectly(CheatCoins);
}

void UIPopUpSetting::SetLevel() {
    if (!CheatsAllowed() || !m_levelCheat) return;
    // Players count levels from 1 and the profile from 0: "5" stores 4, and "0" is clamped to 1
    // and stores 0. Text that is no number leaves the level unchanged.
    const std::optional<int> level = ParseCheatNumber(m_levelCheat->text(), 1, MaxCheatLevel);
    if (!level) {
        engine::Log::Warning("settings: level '" + m_levelCheat->text() + "' is not a whole number");
        return;
    }
    SettingsServices::Get().SetLevel(*level - 1);
}

void UIPopUpSetting::SetDecorate() {
    if (!CheatsAllowed() || !m_decorateCheat) return;
    SettingsServices& services = SettingsServices::Get();
    // The max keeps the upper bound from falling below 1 when there are no areas. With 8 areas,
    // "12" is clamped to 8 and stored as index 7.
    const std::optional<int> area = ParseCheatNumber(m_decorateCheat->text(), 1, std::max(1, services.DecorateAreaCount()));
    if (!area) {
        engine::Log::Warning("settings: area '" + m_decorateCheat->text() + "' is not a whole number");
        return;
    }
    services.SetCurrentDecorateMapLevel(*area - 1);
}

}  // namespace ostrivo
