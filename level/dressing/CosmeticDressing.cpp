/*
 * Applies the equipped shop items to the boats, sharks and backdrop of the current board. Events
 * only set a dirty flag, and LateUpdate turns it into a single Dress, however many events came in
 * that frame. The delay matters for a new game: BoardDressing creates the sharks on the same
 * event, so dressing at once would depend on which listener ran first. Dress reads the equipped
 * ids once and passes them to three steps, each of which looks up its own items and returns early
 * when its part of the scene is absent. Pictures added to boats and sharks are kept as named
 * children and reused by later passes.
 */
#include "level/dressing/CosmeticDressing.h"

#include <set>
#include <string>

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/profile/ProfileManager.h"
#include "engine/platform/ShapeRenderer.h"
#include "engine/platform/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Sprite.h"
#include "level/boat/BoatController.h"
#include "level/dressing/BoardDressing.h"
#include "level/map/ABTestBackGround.h"
#include "level/map/BackgroundManager.h"
#include "level/map/MapLoader.h"

namespace ostrivo {
namespace {

using Events = EventInGameConfig;

constexpr glm::vec2 kSharkPictureSize{1.1f, 2.0f};

void Show(engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

// The picture on a child of that name, made the first time.
engine::SpriteRenderer* ChildPicture(engine::Transform* parent, const char* name, glm::vec2 size, int order) {
    // A child that already exists comes back as it is, with `size` and `order` ignored, so a
    // caller whose size can change must set it again. The result is null if that child has no
    // sprite renderer.
    if (engine::Transform* found = parent->Find(name)) return found->GetComponent<engine::SpriteRenderer>();
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    return go->AddComponent<engine::SpriteRenderer>(nullptr, size, order);
}

void SetPicture(engine::Transform* parent, const char* child, const std::string& sprite) {
    // A missing parent, child or renderer is passed over silently, so a backdrop without one of
    // these pictures still gets the others.
    engine::Transform* t = parent ? parent->Find(child) : nullptr;
    auto* picture = t ? t->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (picture) picture->SetSprite(engine::Sprite::Find(sprite));
}

void SetAlpha(engine::ShapeRenderer* shape, float alpha) {
    if (!shape) return;
    shape->shape().fill.a = alpha;
    // Only a shape drawn with an outline gets it back.
    if (shape->shape().outlineWidth > 0) shape->shape().outline.a = alpha;
}

}  // namespace

void CosmeticDressing::OnEnable() {
    RegisterListener(this, Events::OnNewGameStart, &CosmeticDressing::OnNewGameStart);
    RegisterListener(this, Events::OnChangeBoatColor, &CosmeticDressing::OnChangeBoatColor);
    RegisterListener(this, Events::OnChangeBackgroundColor, &CosmeticDressing::OnChangeBackgroundColor);
    // Events raised while the component was disabled were not heard, so enabling it always asks
    // for a fresh pass.
    m_dirty = true;
}

void CosmeticDressing::OnDisable() {
    RemoveListener(this, Events::OnNewGameStart, &CosmeticDressing::OnNewGameStart);
    RemoveListener(this, Events::OnChangeBoatColor, &CosmeticDressing::OnChangeBoatColor);
    RemoveListener(this, Events::OnChangeBackgroundColor, &CosmeticDressing::OnChangeBackgroundColor);
}

void CosmeticDressing::OnNewGameStart(const std::any&) { m_dirty = true; }
void CosmeticDressing::OnChangeBoatColor(const std::any&) { m_dirty = true; }
void CosmeticDressing::OnChangeBackgroundColor(const std::any&) { m_dirty = true; }

void CosmeticDressing::LateUpdate() {
    if (m_dirty) Dress();
}

CosmeticDressing::Equipped CosmeticDressing::ReadEquipped() const {
    if (m_equipped) return m_equipped();
    ProfileManager* profile = ProfileManager::Instance();
    // The values fill Equipped by position, so their order must match its fields: boat, map,
    // shark, trail.
    return {profile->BoatID(), profile->MapID(), profile->SharkID(), profile->TrailID()};
}

const CosmeticLook* CosmeticDressing::Look(ShopTabType kind, int id) const {
    const CosmeticLooks& looks = m_looks ? *m_looks : CosmeticLooks::Shipped();
    const CosmeticLook* look = looks.Find(kind, id);
    // Id 0 is a record that never equipped anything: the plain look, nothing to tell.
    if (!look && id != 0) {
        // The set is shared by all instances and lasts for the whole run. insert reports true only
        // for a new pair, so each kind and id is warned about once and not on every pass.
        static std::set<std::pair<int, int>> told;
        if (told.insert({static_cast<int>(kind), id}).second) {
            engine::Log::Warning("cosmetics: no look for item " + std::to_string(id) + " of kind " +
                                 std::to_string(static_cast<int>(kind)) + "; the plain one shows");
        }
    }
    return look;
}

void CosmeticDressing::Dress() {
    // Cleared before the work, so a change event raised during dressing sets it again and gets its
    // own pass next frame.
    m_dirty = false;
    const Equipped equipped = ReadEquipped();
    DressBoats(equipped);
    DressSharks(equipped);
    DressMap(equipped);
}

void CosmeticDressing::DressBoats(const Equipped& equipped) {
    MapLoader* loader = m_mapLoader.get();
    if (!loader) return;
    const CosmeticLook* skin = Look(ShopTabType::TabBoat, equipped.Boat);
    const CosmeticLook* trail = Look(ShopTabType::TabTrail, equipped.Trail);
    const std::string pattern = skin ? skin->Sprite : std::string();
    // Unlike the skin, the wake has a default: no look or an empty sprite falls back to it, so an
    // earlier trail does not linger.
    const std::string wake = trail && !trail->Sprite.empty() ? trail->Sprite : std::string(DefaultWake);
    for (const auto& ref : loader->ListBoatStayOnMap()) {
        BoatController* boat = ref.get();
        if (!boat) continue;
        const BoatParts& parts = boat->Parts();
        // Pirates keep their own colours: they are not the player's boats.
        if (parts.BoatDisplay && parts.BoatRenderer && !parts.IsPirateBoat) {
            const glm::vec2 hull = parts.BoatRenderer->shape().size;
            // One step above the hull's sorting order, so the pattern covers the hull it belongs
            // to.
            engine::SpriteRenderer* overlay =
                ChildPicture(parts.BoatDisplay, SkinChild, hull, parts.BoatRenderer->shape().sortingOrder + 1);
            if (overlay) {
                // Needed for an overlay from an earlier pass, which keeps the size it was created
                // with.
                overlay->SetSize(hull);
                if (!pattern.empty()) overlay->SetSprite(engine::Sprite::Find(pattern));
                // The plain hull is shown by hiding the overlay; the child stays for the next
                // skin.
                Show(overlay->gameObject(), !pattern.empty());
            }
        }
        // Outside the pirate test above, so pirate boats get the equipped wake too.
        if (parts.FxTrail) {
            if (auto* foam = parts.FxTrail->GetComponent<engine::SpriteRenderer>()) foam->SetSprite(engine::Sprite::Find(wake));
        }
    }
}

void CosmeticDressing::DressSharks(const Equipped& equipped) {
    MapLoader* loader = m_mapLoader.get();
    // BoardDressing makes this group only for maps with sharks, so finding none is an ordinary
    // case.
    engine::Transform* group = loader ? loader->transform()->Find(BoardDressing::SharkGroup) : nullptr;
    if (!group) return;
    const CosmeticLook* look = Look(ShopTabType::TabShark, equipped.Shark);
    const std::string sprite = look ? look->Sprite : std::string();
    for (int i = 0; i < group->childCount(); ++i) {
        engine::Transform* shark = group->GetChild(i);
        auto* body = shark->GetComponent<engine::ShapeRenderer>();
        engine::Transform* fin = shark->Find("Fin");
        auto* finShape = fin ? fin->GetComponent<engine::ShapeRenderer>() : nullptr;
        const int order = body ? body->shape().sortingOrder : 0;
        // The picture takes the body's own sorting order and so swims at the same depth under the
        // boats.
        engine::SpriteRenderer* picture = ChildPicture(shark, SharkChild, kSharkPictureSize, order);
        if (!sprite.empty() && picture) picture->SetSprite(engine::Sprite::Find(sprite));
        if (picture) Show(picture->gameObject(), !sprite.empty());
        // The drawn shark gives way to the picture.
        SetAlpha(body, sprite.empty() ? 1.0f : 0.0f);
        // The fin fades with the body. Alpha is used because the picture is a child of the shark
        // object: deactivating that object would hide the picture as well.
        SetAlpha(finShape, sprite.empty() ? 1.0f : 0.0f);
    }
}

void CosmeticDressing::DressMap(const Equipped& equipped) {
    ABTestBackGround* backdrop = m_backdrop.get();
    // The dinosaur theme keeps its own backdrops.
    if (!backdrop || backdrop->IsUseDino()) return;
    const CosmeticLook* look = Look(ShopTabType::TabMap, equipped.Map);
    // Without a look the backdrop keeps what it has now; the same goes below for a colour that
    // does not parse and for an empty shore.
    if (!look) return;
    if (const auto water = CosmeticLooks::ParseColor(look->Water); water && backdrop->m_bgWater) {
        backdrop->m_bgWater->SetFill(*water);
    }
    if (const auto limit = CosmeticLooks::ParseColor(look->WaterLimit); limit && backdrop->m_bgWaterLimit) {
        backdrop->m_bgWaterLimit->SetFill(*limit);
    }
    if (look->Shore.empty()) return;
    BackgroundManager* bg = backdrop->GetBGManager();
    if (!bg) return;
    engine::Transform* picture = bg->m_rectBackground.get();
    // Both sides share one picture, and the top has its own. The bottom island hangs under a
    // separate rect, so its "Sand" child is looked up there.
    SetPicture(picture, "LandRight", "shore_side_" + look->Shore);
    SetPicture(picture, "LandLeft", "shore_side_" + look->Shore);
    SetPicture(picture, "LandTop", "shore_top_" + look->Shore);
    SetPicture(bg->m_rectIslandBot.get(), "Sand", "island_" + look->Shore);
}

}  // namespace ostrivo
