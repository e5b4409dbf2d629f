// The layout reader: a dialog or screen file built into widgets, over any text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/ui/LayoutLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first input and kept for the whole process, so later inputs share one engine.
    static engine::Engine* running = [] {
        engine::Log::SetEnabled(false);
        return new engine::Engine();
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    // A null root means the text was refused; a built tree is destroyed at once, and one frame
    // runs in either case.
    if (engine::GameObject* root = engine::LayoutLoader::InstantiateFromText("UI/Fuzz", text, nullptr, &error)) {
        engine::DestroyImmediate(root);
    }
    running->RunFrames(1, 1.0 / 60.0);
    return 0;
}
