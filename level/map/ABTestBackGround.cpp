/*
 * Picks one backdrop from a list by theme, switches it on and the others off, and applies the
 * water colours and exit offset stored under the same index. GetBGManager runs Init before each
 * read, so callers need not initialise it first. Where a colour or offset list is too short for
 * the index, that value is left as it was.
 */
#include "level/map/ABTestBackGround.h"

#include "core/startup/GameManager.h"
#include "core/profile/ProfileManager.h"
#include "core/config/RemoteConfigDataModel.h"
#include "engine/platform/ShapeRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "level/map/BackgroundManager.h"

namespace ostrivo {
namespace {

constexpr int kBoatBackdrop = 2;
constexpr int kFirstDinoBackdrop = 3;
constexpr int kDefaultDinoType = 1;

}  // namespace

BackgroundManager* ABTestBackGround::GetBGManager() {
    Init();
    return m_bgManager.get();
}

void ABTestBackGround::Init() {
    const bool dinoTheme = ProfileManager::Instance()->IsUseSpine2D();
    // A repeat call keeps the earlier choice, except that a dinosaur backdrop is replaced once
    // that theme is off.
    if (m_inited && !(m_isDinoTheme && !dinoTheme)) return;

    int index = kBoatBackdrop;
    if (dinoTheme) {
        int type = GameManager::Instance()->RemoteConfigData().TypeOfBackgroundDino;
        if (type != 0 && type != 1) {
            engine::Log::Warning("remote TypeOfBackgroundDino " + std::to_string(type) + " is not 0 or 1; 1 is used");
            type = kDefaultDinoType;
        }
        // Type 0 gives entry 3 and type 1 gives entry 4.
        index = kFirstDinoBackdrop + type;
    }
    m_index = index;
    // Set before the exit for a missing backdrop, so that error is logged once per choice and not
    // on each call.
    m_inited = true;
    m_isDinoTheme = index == 3 || index == 4;
    for (std::size_t i = 0; i < m_arrayBGManager.size(); ++i) {
        if (BackgroundManager* bg = m_arrayBGManager[i].get()) bg->gameObject()->SetActive(static_cast<int>(i) == index);
    }
    const auto at = static_cast<std::size_t>(index);
    if (m_bgWater && at < m_arrayMapWaterColor.size()) m_bgWater->SetFill(m_arrayMapWaterColor[at]);
    if (m_bgWaterLimit && at < m_arrayLimitWaterMap.size()) m_bgWaterLimit->SetFill(m_arrayLimitWaterMap[at]);
    m_bgManager = at < m_arrayBGManager.size() ? m_arrayBGManager[at] : engine::Ref<BackgroundManager>();
    if (!m_bgManager) {
        engine::Log::Error("backdrop " + std::to_string(index) + " is missing; the board has no backdrop");
        return;
    }
    if (at < m_arrayOffsetPosOutMap.size()) m_bgManager->OffsetPosOutMap = m_arrayOffsetPosOutMap[at];
}

}  // namespace ostrivo
