#pragma once
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace ostrivo {

class UIAvatarCellView;

// A row of the profile editor's avatar grid (layout "UI/UI_AvatarsRow"): up to three avatar
// cells, its children; slots beyond the pictures given are hidden.
class UIAvatarsRowCellView : public engine::Component {
public:
    static constexpr const char* LayoutPath = "UI/UI_AvatarsRow";

    std::vector<engine::Ref<UIAvatarCellView>> m_slots;

    void Awake() override;
    void SetData(const std::vector<std::string>& pictures, int startIndex, int currentId);
};

}  // namespace ostrivo
