/*
 * Fetches the HttpModule of the current engine and returns its client.
 */
#include "engine/net/HttpModule.h"

#include "engine/runtime/Engine.h"

namespace engine {

HttpClient& HttpModule::Get() { return Engine::Current().Module<HttpModule>().client(); }

}  // namespace engine
