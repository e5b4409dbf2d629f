/*
 * Builds the debug dialog's rows and connects them to live settings. Start picks the two settings
 * objects, and BuildRows asks GMRow for one row per entry and has MakeRow create, place and wire
 * an object for each. The rows' own getters fill the controls and their setters receive the edits,
 * so this code does not know the separate settings. ClosePopUp then writes the debug settings to
 * the encrypted store.
 */
#include "core/debug/GMManager.h"

#include "core/config/KSDebugDataModel.h"
#include "core/config/KSGameConfig.h"
#include "core/config/RemoteConfigDataModel.h"
#include "core/data/GameDataFilePath.h"
#include "core/profile/SaveSetting.h"
#include "core/startup/GameManager.h"
#include "engine/runtime/Log.h"
#include "engine/storage/EncryptedFileStore.h"
#include "engine/storage/JsonRecord.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace ostrivo {

namespace {

// Gives null when the template has too few children or that child has no text, and the callers
// then leave the row unnamed.
engine::Text* NameLabel(engine::GameObject* row, int childIndex) {
    engine::Transform* t = row->transform();
    if (childIndex >= static_cast<int>(t->childCount())) return nullptr;
    return t->GetChild(childIndex)->gameObject()->GetComponent<engine::Text>();
}

}  // namespace

void GMManager::OnLayoutLoaded(engine::Layout& layout) {
    UIPopUp::OnLayoutLoaded(layout);
    m_contentParent = layout.Find<engine::RectTransform>("Content");
}

void GMManager::Start() {
    UIPopUp::Start();
    // A settings object assigned before Start is kept; the shared ones are taken only when none
    // was given.
    if (!m_remoteConfigData) m_remoteConfigData = &GameManager::Instance()->RemoteConfigData();
    if (!m_gameConfigData) {
        KSGameConfig* config = KSGameConfig::Instance();
        // The config may hold no debug settings yet. It owns the ones made here, and the dialog
        // keeps only a plain pointer to them.
        if (!config->DebugConfig) config->DebugConfig = std::make_unique<KSDebugDataModel>();
        m_gameConfigData = config->DebugConfig.get();
    }
    BuildRows();
}

void GMManager::BuildRows() {
    if (m_built) return;
    // Set before building, so a second call cannot add the rows twice.
    m_built = true;
    m_rows = GMRow::For(*m_gameConfigData, *m_remoteConfigData);
    float y = 0;
    for (const GMRow& row : m_rows) {
        // A failed row is stored as null, which keeps m_rowObjects index for index with m_rows;
        // its space in the list stays empty.
        m_rowObjects.push_back(MakeRow(row, y));
        y += kRowHeight;
    }
    // y now equals the full height, so the list can scroll to its end: 10 rows make 960. The width
    // is kept.
    if (m_contentParent) m_contentParent->SetSizeDelta({m_contentParent->sizeDelta().x, y});
}

engine::GameObject* GMManager::MakeRow(const GMRow& row, float y) {
    const std::string& templatePath =
        row.kind == GMRow::Kind::Label ? m_lable : row.kind == GMRow::Kind::Bool ? m_toggle : m_inputField;
    engine::Transform* parent = m_contentParent ? m_contentParent->transform() : transform();
    std::string error;
    engine::GameObject* go = engine::LayoutLoader::Instantiate(templatePath, parent, &error);
    if (!go) {
        engine::Log::Error("[GMTool] row template " + templatePath + ": " + error);
        return nullptr;
    }
    go->SetActive(true);
    // Rows run downwards while the offset counts up, hence the minus: the third row has y = 192
    // and sits at -192.
    if (auto* rect = go->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, -y});
    switch (row.kind) {
        case GMRow::Kind::Label:
            if (auto* text = go->GetComponent<engine::Text>()) text->SetText(row.name);
            break;
        case GMRow::Kind::Bool: {
            if (engine::Text* label = NameLabel(go, 1)) label->SetText(row.name);
            auto* toggle = go->GetComponent<engine::Toggle>();
            if (!toggle) break;
            // Shows the current value without raising a change; the listener that writes edits
            // back is added after it.
            toggle->SetIsOnWithoutNotify(row.GetBool());
            toggle->onValueChanged().AddListener(row.SetBool);
            break;
        }
        default: {
            if (engine::Text* label = NameLabel(go, 0)) label->SetText(row.name);
            auto* field = go->GetComponent<engine::InputField>();
            if (!field) break;
            if (row.kind == GMRow::Kind::Int) {
                // Whole-number mode: digits, and a minus sign in front.
                field->onValidateInput = [](const std::string& text, int index, char32_t ch) -> char32_t {
                    if (ch >= U'0' && ch <= U'9') return ch;
                    // A minus is taken only as the first character and only once: "-5" can be
                    // typed, "5-" cannot.
                    if (ch == U'-' && index == 0 && text.find('-') == std::string::npos) return ch;
                    return U'\0';
                };
            }
            field->SetTextWithoutNotify(row.GetText());
            // A text of the wrong form leaves the field as it was.
            auto set = row.SetText;
            field->onValueChanged().AddListener([set](const std::string& text) { set(text); });
            break;
        }
    }
    return go;
}

void GMManager::ClosePopUp(bool hasSound, bool closeByButtonBack) {
    UIPopUp::ClosePopUp(hasSound, closeByButtonBack);
    // Without settings, as when the dialog closes before Start has run, there is nothing to save.
    if (!m_gameConfigData) return;
    engine::EncryptedFileStore* store = SaveSetting::Store();
    if (!store || !store->Write(GameDataFilePath::DEBUG_DATA, engine::ToJsonText(*m_gameConfigData))) {
        engine::Log::Error("[GMTool] the debug settings could not be saved");
    }
}

}  // namespace ostrivo
