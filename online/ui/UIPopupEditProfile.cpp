/*
 * Lets the player pick an avatar and type a name, and writes both out when Save is called. Showing
 * needs the services: UpdateView without them only notes that a showing is due, and SetServices
 * makes up for it. The choice travels as an event from the clicked cell to this dialog, while the
 * list asks back through the delegate methods for rows that carry the current choice. Text from
 * the field passes through FilterName whenever the field reports a change.
 */
#include "online/ui/UIPopupEditProfile.h"

#include <algorithm>
#include <cctype>

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutProperties.h"
#include "engine/ui/Sprite.h"
#include "online/Constants.h"
#include "online/ui/AvatarData.h"
#include "online/ui/OnlineUiServices.h"
#include "online/ui/UIAvatarsRowCellView.h"

namespace ostrivo {
namespace {

using C = EventInGameConfig;

bool IsBlank(const std::string& text) {
    // Empty text counts as blank too, since all_of holds for an empty range. The cast is needed
    // because isspace is undefined for negative char values.
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// Cut to whole UTF-8 characters.
std::string FirstCharacters(const std::string& text, int count) {
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut falls
        // just before the first byte of character count + 1.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && ++seen > count) return text.substr(0, i);
    }
    return text;
}

}  // namespace

UIPopupEditProfile::UIPopupEditProfile() : m_cellViewPrefab(UIAvatarsRowCellView::LayoutPath) {}
UIPopupEditProfile::~UIPopupEditProfile() = default;

void UIPopupEditProfile::ReadLayoutProperties(engine::LayoutProperties& properties) {
    // A layout value of 0 or less becomes 1, so the field can hold at least one character.
    m_maxLength = std::max(1, properties.GetInt("maxLength", m_maxLength));
    m_size = properties.GetFloat("cellSize", m_size);
    m_cellViewPrefab = properties.GetString("cellViewPrefab", m_cellViewPrefab);
}

void UIPopupEditProfile::BindHandlers(engine::LayoutBinder& binder) {
    UIPopUp::BindHandlers(binder);
    binder.Bind("Save", this, &UIPopupEditProfile::Save);
}

void UIPopupEditProfile::OnLayoutLoaded(engine::Layout& layout) {
    UIPopUp::OnLayoutLoaded(layout);
    m_currentAvatar = layout.Find<engine::Image>("CurrentAvatar");
    m_displayNameInputField = layout.Find<engine::InputField>("InputDisplayName");
    m_scroller = layout.Find<engine::ListView>("Scroller");
    m_avatars = std::make_shared<const AvatarData>(AvatarData::Load());
}

void UIPopupEditProfile::Awake() {
    if (m_scroller) m_scroller->SetDelegate(this);
    m_listeners.Add(C::OnSelectNewAvatar, EventDispatcher::Callback(this, &UIPopupEditProfile::OnSelectNewAvatar));
    if (m_displayNameInputField) {
        // The listener goes through a Ref that is tested at each call instead of a bare `this`, so
        // it does nothing once the dialog can no longer be reached.
        engine::Ref<UIPopupEditProfile> self(this);
        m_displayNameInputField->onValueChanged().AddListener([self](const std::string& text) {
            if (UIPopupEditProfile* me = self.get()) me->OnInputFieldValueChanged(text);
        });
    }
}

void UIPopupEditProfile::Start() {
    if (m_btnClosePopUp) {
        engine::Ref<UIPopupEditProfile> self(this);
        m_btnClosePopUp->onClick().AddListener([self] {
            if (UIPopupEditProfile* me = self.get(); me && me->m_services) me->m_services->ButtonHaptic();
        });
    }
    UIPopUp::Start();
}

void UIPopupEditProfile::SetServices(std::shared_ptr<OnlineUiServices> services) {
    m_services = std::move(services);
    // If the dialog is not active yet, the mark stays set and nothing is drawn.
    if (m_showPending && m_services && gameObject()->activeInHierarchy()) {
        m_showPending = false;
        UpdateView();
    }
}

void UIPopupEditProfile::UpdateView() {
    if (!m_services) {
        m_showPending = true;
        return;
    }
    // An id this game has no picture for counts as none chosen.
    m_currentSelectAvatarId = m_avatars->Checked(m_services->AvatarID());
    // With no avatar chosen this shows a random picture, yet m_currentSelectAvatarId stays
    // negative, so Save does not store a picture the player never picked.
    ShowAvatar(m_currentSelectAvatarId);

    std::string name;
    if (m_services->IsReady()) {
        name = m_services->AccountDisplayName();
        if (IsBlank(name)) name = m_services->AccountUsername();
    } else {
        // Without a signed-in account the name comes from the preferences, cut to 12 characters.
        name = FirstCharacters(m_services->GetPrefString(Constants::DisplayName), StoredNameLength);
    }
    if (m_displayNameInputField) {
        // The same text raises no change, yet a stale field must still be filtered.
        if (m_displayNameInputField->text() == name) OnInputFieldValueChanged(name);
        // A changed text comes back through the listener added in Awake and is filtered there:
        // "Ann Lee" ends as "AnnLee".
        m_displayNameInputField->SetText(name);
    }
    // Comes after the choice is set, because GetCellView hands m_currentSelectAvatarId to the
    // rows.
    if (m_scroller) m_scroller->ReloadData(0);
}

void UIPopupEditProfile::ShowAvatar(int id) {
    if (!m_avatars || m_avatars->Count() == 0) return;
    // Any id without a picture is replaced by a random one, or by picture 0 while there are no
    // services. The empty catalogue has returned above, so the index range is not empty.
    if (m_avatars->Checked(id) < 0) id = m_services ? m_services->RandomIndex(m_avatars->Count()) : 0;
    m_shownAvatar = id;
    if (m_currentAvatar) m_currentAvatar->SetSprite(engine::Sprite::Find(m_avatars->NameOf(id)));
}

std::string UIPopupEditProfile::FilterName(const std::string& text, int maxLength) {
    std::string kept;
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        // Testing for ASCII first keeps the result independent of the locale and drops every byte
        // of a multi-byte character. "Zo_99" with a limit of 3 gives "Zo9".
        if (u < 128 && std::isalnum(u)) kept += c;
    }
    // A negative limit means no cut. Only single-byte characters are left, so resize cannot split
    // one.
    if (maxLength >= 0 && kept.size() > static_cast<std::size_t>(maxLength)) kept.resize(static_cast<std::size_t>(maxLength));
    return kept;
}

void UIPopupEditProfile::OnInputFieldValueChanged(const std::string& text) {
    if (!m_displayNameInputField) return;
    const std::string filtered = FilterName(text, m_maxLength);
    // Writing only on a difference ends the loop: SetText can call this method again, but text
    // already filtered passes through FilterName unchanged.
    if (filtered != m_displayNameInputField->text()) m_displayNameInputField->SetText(filtered);
}

std::string UIPopupEditProfile::DisplayName() const {
    return m_displayNameInputField ? m_displayNameInputField->text() : std::string();
}

void UIPopupEditProfile::OnSelectNewAvatar(const std::any& payload) {
    const int* id = std::any_cast<int>(&payload);
    if (!id) return;
    // Remembered so that rows filled later put the frame on the right cell.
    m_currentSelectAvatarId = *id;
    ShowAvatar(*id);
}

void UIPopupEditProfile::Save() {
    if (!m_services) return;
    const std::string name = DisplayName();
    const int avatar = m_avatars->Checked(m_currentSelectAvatarId);
    // With no picture chosen the profile keeps what it had.
    if (avatar >= 0) m_services->SetAvatarID(avatar);
    if (m_services->IsReady()) {
        // The replies may arrive after the dialog has closed. The callback therefore holds the
        // services weakly and does not touch the dialog.
        std::weak_ptr<OnlineUiServices> weak = m_services;
        const auto refresh = [weak] {
            if (auto services = weak.lock()) services->UpdateAccount();
        };
        // The avatar and the name are separate requests, and each success reads the account again.
        // The avatar is sent only when one is chosen, the name in either case.
        if (avatar >= 0) m_services->UpdateUserMetadata({{"avatar_id", std::to_string(avatar)}}, refresh);
        m_services->UpdateUserDisplayName(name, refresh);
    }
    m_services->SaveProfile();
    m_services->SetPrefString(Constants::DisplayName, name);
    // Posted once the profile and the preferences hold the new values, because the leaderboard
    // dialog reads them back from there when it hears this event.
    PostEvent(this, C::OnUpdateUserInfo);
    ClosePopUp(true, false);
}

int UIPopupEditProfile::GetCellCount(engine::ListView&) {
    const int count = m_avatars ? m_avatars->Count() : 0;
    // Rounds up: 7 pictures give (7 + 2) / 3 = 3 rows, and none give 0.
    return (count + PicturesPerRow - 1) / PicturesPerRow;
}

float UIPopupEditProfile::GetCellSize(engine::ListView&, int) { return m_size; }

engine::GameObject* UIPopupEditProfile::GetCellView(engine::ListView& list, int index) {
    // Also covers a missing catalogue: the count is then 0, so m_avatars is not used below.
    if (index < 0 || index >= GetCellCount(list)) return nullptr;
    const std::string prefab = m_cellViewPrefab;
    engine::GameObject* cell = list.DequeueCell(
        prefab, [prefab](engine::Transform* parent) { return engine::LayoutLoader::Instantiate(prefab, parent); });
    auto* row = cell ? cell->GetComponent<UIAvatarsRowCellView>() : nullptr;
    if (!row) return nullptr;
    const int start = index * PicturesPerRow;
    std::vector<std::string> pictures;
    // The last row may come up short: with 7 pictures, row 2 starts at id 6 and gets one name, and
    // the row hides its other slots.
    for (int id = start; id < start + PicturesPerRow && id < m_avatars->Count(); ++id) pictures.push_back(m_avatars->NameOf(id));
    row->SetData(pictures, start, m_currentSelectAvatarId);
    return cell;
}

}  // namespace ostrivo
