#pragma once
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace ostrivo::test {

// A cpp-httplib server on 127.0.0.1 with a port the system picks, serving from its own
// thread. Add routes through Routes() before Start(); the destructor stops it.
class HttpTestServer {
public:
    HttpTestServer() = default;
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    httplib::Server& Routes() { return m_server; }
    void Start();
    int Port() const { return m_port; }
    std::string Url(std::string_view path) const;

    // For handlers that must answer late: blocks until Release() or the limit, so a
    // stopping server never waits long on one.
    void Hold(std::chrono::milliseconds limit = std::chrono::seconds(5));
    void Release();

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_isReleased = false;
};

}  // namespace ostrivo::test
