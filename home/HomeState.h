#pragma once

namespace ostrivo {

// The home screen's input state, carried boxed (as an int) by "onchangestatemenuhome".
enum class HomeState {
    None = 0,       // input free; the home tutorial may run
    DoNotPush = 1,  // a reward flight runs: everything blocked, page swipes refused
    Decorating = 2, // a build animation runs: only the dialog layer is blocked
};

}  // namespace ostrivo
