/*
 * Draws one row of the area list as locked, playing or finished, or as the closing coming soon
 * row. Both setup methods first call ShowState, which switches the row's parts on or off, and then
 * fill in picture, texts and colours. A click on the watch button is passed to the owning list
 * with the stored area index. Widgets are checked before use, so an empty reference just leaves
 * that part out.
 */
#include "home/decorate/DecorateMapsManagerItem.h"

#include "core/config/OstrivoConfig.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/LayoutProperties.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "home/decorate/DecorateMapDataModel.h"
#include "home/decorate/DecorateMapsManager.h"
#include "home/decorate/DecorateRules.h"

namespace ostrivo {
namespace {

// These two helpers skip empty references, which spares the setup code a check per widget.
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void DecorateMapsManagerItem::ReadLayoutProperties(engine::LayoutProperties& p) {
    m_colorMapIndex = p.GetColor("m_colorMapIndex", m_colorMapIndex);
    m_colorMapLocked = p.GetColor("m_colorMapLocked", m_colorMapLocked);
    m_spriteMapLocked = p.GetString("m_spriteMapLocked", m_spriteMapLocked);
}

void DecorateMapsManagerItem::BindHandlers(engine::LayoutBinder& binder) {
    binder.Bind("OnButtonView", this, &DecorateMapsManagerItem::OnButtonView);
}

void DecorateMapsManagerItem::OnLayoutLoaded(engine::Layout& layout) {
    m_backgroundMap = layout.Find<engine::Image>("BackgroundMap");
    m_txtMapName = layout.Find<engine::Text>("TxtMapName");
    m_txtMapNameLocked = layout.Find<engine::Text>("TxtMapNameLocked");
    m_txtMapIndex = layout.Find<engine::Text>("TxtMapIndex");
    m_txtMapIndexLocked = layout.Find<engine::Text>("TxtMapIndexLocked");
    m_txtComingMapContent = layout.Find<engine::Text>("TxtComingMapContent");
    // Despite its name this member holds the progress group, which ShowState shows only for the
    // area being played.
    m_parentScrollrect = layout.FindObject("ProgressHolder");
    m_slideBarMapSellecting = layout.Find<engine::Image>("SlideBar");
    m_txtMapProgressValue = layout.Find<engine::Text>("TxtMapProgressValue");
    m_backgroundHolderLocked = layout.FindObject("BackgroundHolderLocked");
    m_backgroundTitleLocked = layout.FindObject("BackgroundTitleLocked");
    m_buttonBlock = layout.FindObject("BtnBlock");
    m_buttonWatch = layout.FindObject("BtnWatch");
    m_iconTickUnlocked = layout.FindObject("IconTick");
}

// Sets each part explicitly on or off and not just the ones to show, since the same row is set up
// again when its area changes state.
void DecorateMapsManagerItem::ShowState(DecorateMapState state) {
    m_state = state;
    const bool block = state == DecorateMapState::Block;
    const bool unlocked = state == DecorateMapState::Unlocked;
    SetActive(m_parentScrollrect, state == DecorateMapState::Playing);
    SetActive(m_buttonBlock, block);
    SetActive(m_backgroundHolderLocked, block);
    SetActive(m_backgroundTitleLocked, block);
    if (m_txtMapNameLocked) m_txtMapNameLocked->gameObject()->SetActive(block);
    if (m_txtMapIndexLocked) m_txtMapIndexLocked->gameObject()->SetActive(block);
    SetActive(m_buttonWatch, unlocked);
    SetActive(m_iconTickUnlocked, unlocked);
    // Off for normal areas in any state. SetupComingSoon turns it on again, so it must call this
    // method first.
    if (m_txtComingMapContent) m_txtComingMapContent->gameObject()->SetActive(false);
}

void DecorateMapsManagerItem::SetBackground(const std::string& sprite, float grey) {
    // Remembered even when there is no image or the sprite is not found. In the latter case the
    // previous picture stays, but the greyscale is still applied.
    m_background = sprite;
    engine::Image* image = m_backgroundMap.get();
    if (!image) return;
    if (auto s = engine::Sprite::Find(sprite)) image->SetSprite(std::move(s));
    image->SetGreyscale(grey);
}

void DecorateMapsManagerItem::Setup(const DecorateMapDataModel& dataModel, DecorateMapState state, int index, int zoneLevel,
                                    int itemCount) {
    m_currentDecorateCount = itemCount;
    ShowState(state);
    if (state == DecorateMapState::Playing) {
        // The area in progress shows the picture without items, in colour. The other states show
        // the finished picture, grey while locked.
        SetBackground(dataModel.BackgroundDecorateWithoutItems, 0);
        // Text and bar come from the same two numbers: zone level 3 of 8 items gives 3 and 8
        // joined by TextPer, and the fill is Progress(3, 8).
        SetText(m_txtMapProgressValue, std::to_string(zoneLevel) + OstrivoConfig::TextPer + std::to_string(itemCount));
        if (m_slideBarMapSellecting) m_slideBarMapSellecting->SetFillAmount(DecorateRules::Progress(zoneLevel, itemCount));
    } else {
        SetBackground(dataModel.BackgroundDecorate, state == DecorateMapState::Block ? 1.0f : 0.0f);
    }
    SetText(m_txtMapName, dataModel.DecorateName);
    SetText(m_txtMapNameLocked, dataModel.DecorateName);
    // Areas are numbered from 1 for the player, so index 0 reads as area 1.
    const std::string areaText = OstrivoConfig::TextArea + std::to_string(index + 1);
    SetText(m_txtMapIndex, areaText);
    // The colour is set along with the text, as SetupComingSoon gives the same widget
    // m_colorMapLocked.
    if (m_txtMapIndex) m_txtMapIndex->SetColor(m_colorMapIndex);
    SetText(m_txtMapIndexLocked, areaText);
    m_mapId = index;
}

// The data model is not used, so null is fine; the texts are fixed and the picture is
// m_spriteMapLocked.
void DecorateMapsManagerItem::SetupComingSoon(const DecorateMapDataModel*, DecorateMapState state, int index) {
    ShowState(state);
    if (m_txtComingMapContent) m_txtComingMapContent->gameObject()->SetActive(true);
    // Keeps watch button, tick and progress off whatever state is passed in. For Block, ShowState
    // has already hidden them.
    SetActive(m_buttonWatch, false);
    SetActive(m_iconTickUnlocked, false);
    SetActive(m_parentScrollrect, false);
    SetBackground(m_spriteMapLocked, 1);
    SetText(m_txtMapName, "Locked");
    SetText(m_txtMapNameLocked, "Coming Soon!");
    SetText(m_txtComingMapContent, "???");
    SetText(m_txtMapIndex, "Locked");
    if (m_txtMapIndex) m_txtMapIndex->SetColor(m_colorMapLocked);
    SetText(m_txtMapIndexLocked, "Locked");
    m_mapId = index;
}

// Needs the list given through SetupRef. The coming soon row never gets one, so a click there does
// nothing.
void DecorateMapsManagerItem::OnButtonView() {
    DecorateMapsManager* manager = m_listDecorateManager.get();
    if (!manager) return;
    manager->ButtonFeedback();
    // m_mapId is the index from the latest setup, counted from 0; the list turns it into the
    // layout number.
    manager->StartWatchDecorateMap(m_mapId);
}

// These readers ask the widgets themselves and not the stored state, so they tell what the row
// really has set. Without the widget they give false, 0 or an empty string.
bool DecorateMapsManagerItem::IsWatchShown() const { return m_buttonWatch && m_buttonWatch->activeSelf(); }
bool DecorateMapsManagerItem::IsProgressShown() const { return m_parentScrollrect && m_parentScrollrect->activeSelf(); }
bool DecorateMapsManagerItem::IsLockShown() const { return m_buttonBlock && m_buttonBlock->activeSelf(); }
float DecorateMapsManagerItem::ProgressFill() const { return m_slideBarMapSellecting ? m_slideBarMapSellecting->fillAmount() : 0; }
std::string DecorateMapsManagerItem::ProgressText() const { return m_txtMapProgressValue ? m_txtMapProgressValue->text() : std::string(); }
std::string DecorateMapsManagerItem::NameText() const { return m_txtMapName ? m_txtMapName->text() : std::string(); }
std::string DecorateMapsManagerItem::LockedNameText() const { return m_txtMapNameLocked ? m_txtMapNameLocked->text() : std::string(); }
std::string DecorateMapsManagerItem::IndexText() const { return m_txtMapIndex ? m_txtMapIndex->text() : std::string(); }

}  // namespace ostrivo
