#pragma once
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "level/matchbar/BoatFlyToTarget.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class SkeletonGraphic;
}  // namespace engine

namespace ostrivo {

// One icon of the match bar: its place, its picture or animated figure, its slides and its merge.
// The icon lives on a pooled object; its position is the object's local position in the bar's
// coordinates (x to the right, y up). The picture is drawn by its image widget when it has one.
class UISlotManagerItem : public engine::Component {
public:
    static constexpr const char* animPopUpString = "pop_up";
    static constexpr const char* animPopDownString = "pop_down";
    static constexpr float DistancePerSlot = 150;  // m_distancePerSlot
    static constexpr float SlotPosBaseX = 118;     // m_slotPosBase
    static constexpr float SlotPosBaseY = -110;

    BoatTargetDataModel SlotData;

    // Template values.
    float m_offsetXAnim = 20;
    float m_moveSpeed = 50;  // bar units per second of a slide
    float m_timeInsert = 1;  // seconds an icon takes to show

    void OnDespawned() override;

    // Builds the icon template: a rect with the icon component and a picture widget under it.
    static engine::GameObject* CreateTemplate(const std::string& name, engine::Transform* parent);

    // Layout references of the template (optional).
    void SetImgIconItem(engine::Image* image);
    void SetAnimation(engine::SkeletonGraphic* figure);
    void SetAnimBoatSlot(engine::Animator* animator);
    void SetMergeEffects(engine::GameObject* mergeBoat, engine::GameObject* fxMergeDino);

    // Placed at once in slot `indexSlot`, merge effects hidden.
    void AddItemToSlot(int indexSlot);
    // Slot index += direction, sliding there at m_moveSpeed with out-quartic easing.
    void ChangePosition(int direction);
    // Shows the picture, or the animated figure when `figure` is true; the seconds until shown.
    float ShowSlot(const std::string& sprite, bool figure, const std::string& spineAsset, const std::string& skinName);
    // Both icons of a pair slide together and go back to the pool afterwards.
    void MergeItemToCouple(bool isBase, float timeMerge, UISlotManagerItem* slotBase, bool isDino);
    // Only switches the animator value "Action" on.
    void RemoveSlot(int index);
    // Back to the pool now, its slides and waits dropped.
    void ReturnToPool();

    static float SlotX(float indexSlot) { return SlotPosBaseX + DistancePerSlot * indexSlot; }

    // What the bar shows (the widgets draw from these).
    int ItemIndex() const { return m_itemIndex; }
    float PositionX() const;
    float PositionY() const;
    const std::string& Picture() const { return m_picture; }
    bool IsPictureShown() const { return m_pictureShown; }
    float PictureScale() const { return m_pictureScale; }
    bool IsIconSpineUsed() const { return m_iconSpineUsed; }
    bool IsFigureShown() const { return m_figureShown; }
    const std::string& FigureAsset() const { return m_figureAsset; }
    const std::string& FigureSkin() const { return m_figureSkin; }
    const std::string& FigureAnimation() const { return m_figureAnimation; }
    bool IsMergeEffectShown() const { return m_mergeEffectShown; }
    bool IsActionOn() const { return m_actionOn; }

private:
    engine::Coroutine ShowFigureAfter(float seconds);
    engine::Coroutine MergeSprite(bool isBase, float timeMerge, bool isDino);
    engine::Coroutine MergeSpine(bool isBase, float timeMerge, UISlotManagerItem* slotBase);
    void SlideTo(float x, float duration, bool outQuart);
    void SetAction(bool on);
    void ShowMergeEffect(bool isDino);
    void KillTweens();
    void SetPictureScale(float scale);

    int m_itemIndex = 0;
    bool m_iconSpineUsed = false;
    std::string m_picture;
    bool m_pictureShown = false;
    float m_pictureScale = 1;
    bool m_figureShown = false;
    std::string m_figureAsset;
    std::string m_figureSkin;
    std::string m_figureAnimation;
    bool m_mergeEffectShown = false;
    bool m_actionOn = false;
    void PlayFigure(const char* animation);

    engine::Ref<engine::Image> m_imgIconItem;
    engine::Ref<engine::SkeletonGraphic> m_animation;
    engine::Ref<engine::Animator> m_animBoatSlot;
    engine::Ref<engine::GameObject> m_mergeBoat;
    engine::Ref<engine::GameObject> m_fxMergeDino;
};

}  // namespace ostrivo
