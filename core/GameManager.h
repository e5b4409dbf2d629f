#pragma once
#include <memory>

#include "core/SingletonMono.h"

namespace ostrivo {

struct RemoteConfigDataModel;

// The application manager. Holds the one live remote-configuration record, read at start-up from
// the local cache or the default data file.
class GameManager : public SingletonMono<GameManager> {
public:
    static constexpr const char* RemoteConfigCacheFile = "RemoteConfigData";
    static constexpr const char* RemoteConfigDefaultResource = "Database/RemoteConfigData";

    GameManager();
    ~GameManager() override;

    // The live record, loaded first when there is none. The same object for the whole run:
    // holders of the reference see every later change.
    RemoteConfigDataModel& RemoteConfigData();
    // Builds and applies the record (without saving) unless one is live.
    void LoadLocalRemoteConfig();
    // Makes `newRemoteData` the live values (copied into the live object when it is another one)
    // and applies them; with `isSaveFile`, writes the cache.
    void UpdateNewRemoteconfig(const RemoteConfigDataModel& newRemoteData, bool isSaveFile);

private:
    std::unique_ptr<RemoteConfigDataModel> m_remoteConfigData;
};

}  // namespace ostrivo
