#include "level/boat/BoatController.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/GameManager.h"
#include "core/OstrivoConfig.h"
#include "core/RemoteConfigDataModel.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/ShapeRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Random.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"
#include "level/map/LevelHooks.h"

namespace ostrivo {
namespace {

constexpr float kIceFadeTime = 0.2f;
constexpr float kShadowMoveTime = 0.2f;
constexpr float kIdleBackAfter = 3.0f;
constexpr const char* kAnimIdle2 = "idle2";
constexpr const char* kAnimIdle3 = "idle3";

// The eight dinosaur voices, in number order.
constexpr std::array<const char*, 8> kVoiceDino{
    "event:/SFXs/FXDino/DinoGo1", "event:/SFXs/FXDino/DinoGo2", "event:/SFXs/FXDino/DinoGo3",
    "event:/SFXs/FXDino/DinoGo4", "event:/SFXs/FXDino/DinoGo5", "event:/SFXs/FXDino/DinoGo6",
    "event:/SFXs/FXDino/DinoGo7", "event:/SFXs/FXDino/DinoGo8",
};

void Show(engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

void FadeShape(engine::ShapeRenderer* renderer, float alpha, float duration) {
    if (!renderer) return;
    engine::TweenManager& tweens = engine::TweenModule::Get();
    tweens.Kill(renderer);
    auto anchor = renderer->anchor();
    tweens
        .To<float>([renderer] { return renderer->shape().fill.a; },
                   [renderer](const float& a) { renderer->shape().fill.a = a; }, alpha, duration)
        .SetTarget(renderer, [anchor] { return anchor->object != nullptr; });
}

// Headings are kept unnormalised by the boat; the sign survives the reduction.
float ReduceHeading(float h) { return std::fmod(h, 360.0f); }

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void BoatController::OnSpawned() { transform()->SetLocalEulerAngles(m_templateRotation); }

void BoatController::SetParts(BoatParts parts) {
    m_parts = std::move(parts);
    BoatType = m_parts.BoatType;
    IsPirateBoat = m_parts.IsPirateBoat;
    m_isSecondBoat = m_parts.IsSecondBoat;
    m_templateRotation = transform()->localEulerAngles();
    if (m_parts.BoatCollider) m_colliderSize = m_parts.BoatCollider->size();
}

void BoatController::Init() {
    transform()->SetLocalScale(glm::vec3(1));
    CantControll = false;
    BoatOder = 0;
    IsOutOfPacking = false;
    IsBoatStopMove = false;
    IsBoatTaked = false;
    IsHorizontal = false;
    m_isTriggerBoted = false;
    EndBoatExcute = false;
    m_isSelected = false;
    m_isBumping = false;
    m_isCrashSoundPlayed = false;
    m_isFirstMoved = false;
    m_isGoleftFirst = false;
    m_changeDirecCount = 0;
    m_isBoatTutorial = false;
    m_isIceBlock = false;
    FreeBoat = false;
    HasMovedOnce = false;
    MovedParticleIndex = 0;
    m_boatColor = 0;
    m_currentRotation = glm::vec3(0);
    CurrentBoatAcceleration = glm::vec3(0);
    m_firstPosClick = glm::vec3(0);
    m_posBoatLastFrame = glm::vec3(0);
    m_centerOutMapPos = {0, 0};
    m_limitToStartMove = 15;
    m_timeCheckMove = 0.5f;
    m_deltaTimeMove = 0;
    m_boatSpeed = OstrivoConfig::BoatMoveSpeed;

    if (m_parts.BoatDisplay) m_parts.BoatDisplay->SetLocalEulerAngles(glm::vec3(0));
    // The collider goes back to its template size (a boat outside the board had it lengthened).
    if (m_parts.BoatCollider) {
        if (m_colliderSize != glm::vec3(0)) m_parts.BoatCollider->SetSize(m_colliderSize);
        m_parts.BoatCollider->SetEnabled(true);
    }
    if (BoatType == ostrivo::BoatType::BoomBoat) {
        Show(m_parts.FxExplosionSmoke, false);
        Show(m_parts.BoomObject, true);
        Show(m_parts.BoomObjectDino, true);
    }
    m_hasTutorialDirection = GameManager::Instance()->RemoteConfigData().HasTutorialDirection;

    if (!m_dinoRotationsKept) {
        m_dinoRotations.clear();
        for (engine::SkeletonAnimation* figure : m_parts.AnimDino2d) {
            m_dinoRotations.push_back(figure ? figure->transform()->localEulerAngles() : glm::vec3(0));
        }
        m_dinoRotationsKept = true;
    } else {
        for (std::size_t i = 0; i < m_parts.AnimDino2d.size() && i < m_dinoRotations.size(); ++i) {
            if (m_parts.AnimDino2d[i]) m_parts.AnimDino2d[i]->transform()->SetLocalEulerAngles(m_dinoRotations[i]);
        }
    }
    for (engine::GameObject* hint : m_parts.ArrayDirrectionTutorial) Show(hint, false);
}

void BoatController::Setup(int boatColor, float direction, float ratioWidthHeight, float OffsetOut, bool isDino) {
    const float q = std::max(ratioWidthHeight, 1.0f);
    m_centerOutMapPos = {OffsetOut - q, OffsetOut - q + 2};

    m_typeOfGamePlay = isDino ? DinoType::Dino2D : DinoType::None;
    m_boatColor = boatColor;
    LoadBoatColor();

    FadeShape(m_parts.IceObject, 0, kIceFadeTime);
    Show(m_parts.IceDino, false);

    m_currentRotation = transform()->localEulerAngles() - glm::vec3(0, direction, 0);
    IsHorizontal = direction != 0 && direction != 180;
    transform()->SetLocalEulerAngles(m_currentRotation);

    const bool dino = IsGamePlayDino();
    for (engine::SkeletonAnimation* figure : m_parts.AnimDino2d) {
        if (figure) Show(figure->gameObject(), dino);
    }
    if (m_parts.BoatDisplay) Show(m_parts.BoatDisplay->gameObject(), !dino);
    if (m_parts.BoatFakeShadow) Show(m_parts.BoatFakeShadow->gameObject(), !dino);
    Show(m_parts.BoomObject, !dino && BoatType == ostrivo::BoatType::BoomBoat);
    Show(m_parts.FxTrail, !dino);
    Show(m_parts.BoatWave, !dino);
    Show(m_parts.BoomObjectDino, dino && BoatType == ostrivo::BoatType::BoomBoat);
    Show(m_parts.FxTrailDino, dino);
    for (engine::SkeletonAnimation* figure : m_parts.AnimDino2d) {
        if (figure && figure->valid()) figure->animationState().AddAnimation(0, kAnimIdle2, true, 0);
    }
    ShowShadowByBoatDirection();
}

int BoatController::GetBoatColor() const {
    if (IsPirateBoat) return -1;
    return m_isSecondBoat ? m_boatColor + 6 : m_boatColor;
}

void BoatController::ChangeColor(int color) {
    m_boatColor = color;
    LoadBoatColor();
}

void BoatController::LoadBoatColor() {
    if (!IsGamePlayDino()) {
        if (m_parts.BoatRenderer && !m_parts.ArrayBoatsTextures.empty()) {
            const auto& textures = m_parts.ArrayBoatsTextures[0].Textures;
            if (!textures.empty()) {
                const std::size_t i = static_cast<std::size_t>(((m_boatColor % 6) + 6) % 6) % textures.size();
                engine::Color c = textures[i];
                c.a = m_parts.BoatRenderer->shape().fill.a;
                m_parts.BoatRenderer->SetFill(c);
            }
        }
        return;
    }
    std::string skin;
    const auto& names = m_parts.SkinNames;
    if (names.size() >= 3) {
        if (m_boatColor >= 0 && static_cast<std::size_t>(m_boatColor) < names.size()) skin = names[m_boatColor];
    } else if (!names.empty() && Contains(m_parts.IndexColorRed, m_boatColor)) {
        skin = names[0];
    } else if (names.size() >= 2 && Contains(m_parts.IndexColorPurple, m_boatColor)) {
        skin = names[1];
    }
    for (engine::SkeletonAnimation* figure : m_parts.AnimDino2d) {
        if (!figure) continue;
        if (!skin.empty()) figure->SetInitialSkinName(skin);
        if (figure->valid()) figure->Initialize(true);
    }
}

void BoatController::AddDinoIdle() {
    if (!IsGamePlayDino() || IsOutOfPacking || CantControll) return;
    for (engine::SkeletonAnimation* figure : m_parts.AnimDino2d) {
        if (!figure || !figure->valid()) continue;
        figure->animationState().SetAnimation(0, kAnimIdle3, false);
        figure->animationState().AddAnimation(0, kAnimIdle2, true, kIdleBackAfter);
    }
    LevelHooks::Call(LevelHooks::Current().PlaySound,
                     std::string(kVoiceDino[engine::Random::Range(0, static_cast<int>(kVoiceDino.size()))]));
}

void BoatController::ShowShadowByBoatDirection() {
    const float h = ReduceHeading(m_currentRotation.y);
    if (engine::ShapeRenderer* shadow = m_parts.BoatFakeShadow) {
        engine::Transform* t = shadow->transform();
        const glm::vec3 offset = t->localPosition();
        float sx = 1, sz = 1;
        if (h == 0 || h == 360) {
            sx = -1;
        } else if (h == 90 || h == -270) {
            sx = -1;
            sz = -1;
        } else if (h == 180 || h == -180) {
            sz = -1;
        }
        const glm::vec3 target(sx * std::abs(offset.x), offset.y, sz * std::abs(offset.z));
        engine::TweenManager& tweens = engine::TweenModule::Get();
        tweens.Kill(t);
        engine::DOLocalMove(tweens, *t, target, kShadowMoveTime);
    }

    if (m_parts.AnimDino2d.size() < 2 || !m_parts.AnimDino2d[0] || !m_parts.AnimDino2d[1]) return;
    engine::Transform* figure0 = m_parts.AnimDino2d[0]->transform();
    engine::Transform* figure1 = m_parts.AnimDino2d[1]->transform();
    const DinoDirectionRoation& turn = m_parts.DinoDirection;
    // Where the bow points on the board: heading 0 is up the screen, 90 to the right.
    const float radians = h * 3.14159265358979f / 180.0f;
    const float fx = std::sin(radians);
    const float fz = std::cos(radians);
    bool showFirst = true;
    if (fz < -0.5f) {  // down
        figure0->SetLocalEulerAngles(turn.Left);
        figure1->SetLocalEulerAngles(turn.Foward);
    } else if (fx > 0.5f) {  // right
        figure0->SetLocalEulerAngles(turn.Right);
        figure1->SetLocalEulerAngles(turn.Back);
    } else if (fx < -0.5f) {  // left
        figure1->SetLocalEulerAngles(turn.Foward);
        figure0->SetLocalEulerAngles(turn.Left);
        showFirst = false;
    } else {  // up
        figure1->SetLocalEulerAngles(turn.Back);
        figure0->SetLocalEulerAngles(turn.Right);
        showFirst = false;
    }
    const bool dino = IsGamePlayDino();
    Show(figure0->gameObject(), dino && showFirst);
    Show(figure1->gameObject(), dino && !showFirst);
}

}  // namespace ostrivo
