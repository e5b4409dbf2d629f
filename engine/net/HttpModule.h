#pragma once
#include "engine/net/HttpClient.h"
#include "engine/runtime/EngineModule.h"

namespace engine {

// The engine's HTTP client, polled at the end of each frame so completions arrive on the main
// thread at a fixed place in the frame.
class HttpModule : public EngineModule {
public:
    HttpClient& client() { return m_client; }
    void OnEndOfFrame() override { m_client.Poll(); }

    static HttpClient& Get();

private:
    HttpClient m_client;
};

}  // namespace engine
