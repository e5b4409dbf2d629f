#pragma once

namespace ostrivo {

// The game's scenes by build index.
struct SceneID {
    static constexpr int SplashScreen = 0;  // start-up, with the initializer
    static constexpr int LoadingScene = 1;  // loading bar and tips
    static constexpr int MenuHome = 2;
    static constexpr int MainGame = 3;      // level play
    static constexpr int GameResult = 4;    // declared, never loaded
};

}  // namespace ostrivo
