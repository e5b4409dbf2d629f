/*
 * Runs the server on a background thread: Start() binds, launches the listener and polls up to
 * five seconds until it is running; the destructor frees held handlers, stops the server and
 * joins.
 */
#include "tests/support/HttpTestServer.h"

#include <stdexcept>

namespace ostrivo::test {

HttpTestServer::~HttpTestServer() {
    // Must come before stop and join, or a handler still inside Hold() could delay them until its
    // limit.
    Release();
    if (m_thread.joinable()) {
        m_server.stop();
        m_thread.join();
    }
}

void HttpTestServer::Start() {
    // Binding before the thread starts makes the port known to Url() once Start() returns.
    m_port = m_server.bind_to_any_port("127.0.0.1");
    if (m_port <= 0) throw std::runtime_error("test server could not bind 127.0.0.1");
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!m_server.is_running()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("test server did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::string HttpTestServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + std::string(path);
}

void HttpTestServer::Hold(std::chrono::milliseconds limit) {
    std::unique_lock lock(m_mutex);
    m_released.wait_for(lock, limit, [this] { return m_isReleased; });
}

void HttpTestServer::Release() {
    {
        std::lock_guard lock(m_mutex);
        m_isReleased = true;
    }
    m_released.notify_all();
}

}  // namespace ostrivo::test
