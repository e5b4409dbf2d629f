#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

class HttpClient;
struct HttpTransfer;

// A request in flight. Cheap to copy; stays safe to use after the client is gone.
class HttpRequestHandle {
public:
    HttpRequestHandle() = default;

    bool Valid() const { return m_transfer != nullptr; }
    // True once the completion has run, or once the client closed with the request still open.
    bool Done() const;
    // Stops the transfer; the completion then runs once, with Aborted, from the next Poll.
    // Does nothing once done.
    void Cancel();

private:
    friend class HttpClient;
    explicit HttpRequestHandle(std::shared_ptr<HttpTransfer> transfer) : m_transfer(std::move(transfer)) {}

    std::shared_ptr<HttpTransfer> m_transfer;
};

// HTTP over libcurl's multi interface, driven from the main thread: Poll() does the
// network work that is ready without blocking, and is the only place progress and
// completion callbacks run. Closing the client aborts what is still open without calling
// its callbacks, also when a callback closes it during Poll.
class HttpClient {
public:
    using Completion = std::function<void(HttpResponse response)>;
    // Bytes of the answer's body received so far and its announced size (0 when unknown).
    using Progress = std::function<void(std::uint64_t received, std::uint64_t total)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpRequestHandle Send(HttpRequest request, Completion onComplete, Progress onProgress = {});
    // Once per frame. Returns at once when nothing is open.
    void Poll();
    bool Idle() const { return m_running.empty() && m_finished.empty(); }

private:
    friend class HttpRequestHandle;
    void Abort(const std::shared_ptr<HttpTransfer>& transfer);
    void Finish(const std::shared_ptr<HttpTransfer>& transfer, HttpResponse response);
    void ReleaseEasy(HttpTransfer& transfer);

    void* m_multi = nullptr;  // CURLM*
    std::vector<std::shared_ptr<HttpTransfer>> m_running;
    std::vector<std::shared_ptr<HttpTransfer>> m_finished;  // outcome known, completion not run yet
    std::shared_ptr<bool> m_alive;  // lets Poll notice a callback that closed the client
    bool m_polling = false;         // a callback's own Poll call does nothing
};

}  // namespace engine
