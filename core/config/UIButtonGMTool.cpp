#include "core/config/UIButtonGMTool.h"

#include "core/config/KSGameConfig.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"

namespace ostrivo {

bool UIButtonGMTool::IsAvailable() const {
    const KSGameConfig* config = KSGameConfig::TryInstance();
    return config && config->IsDebugMode && engine::Resources::Exists(m_prefabGMTool + ".json");
}

void UIButtonGMTool::OnEnable() {
    if (!IsAvailable()) gameObject()->SetActive(false);
}

void UIButtonGMTool::OnButtonGMTool() {
    if (!IsAvailable()) {
        engine::Log::Error("[GMTool] \"" + m_prefabGMTool + "\" is not a layout; nothing opened");
        return;
    }
    // The panel opens through the popup manager once the panel is built: the layout does not
    // exist until then, so this is not reached.
    engine::Log::Error("[GMTool] the debug panel cannot be opened in this build");
}

}  // namespace ostrivo
