#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "engine/runtime/Log.h"
#include "tests/support/HttpTestServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

std::string Gzipped(const std::string& text) {
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    std::string out(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Bytes of every value, zeros included, so a body cut at a NUL or re-encoded shows.
std::string PatternBody(std::size_t size) {
    std::string body(size, '\0');
    std::uint32_t x = 12345;
    for (char& c : body) {
        x = x * 1664525u + 1013904223u;
        c = static_cast<char>(x >> 24);
    }
    return body;
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        httplib::Server& routes = server.Routes();
        routes.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
            ++hits;
            return httplib::Server::HandlerResponse::Unhandled;
        });
        routes.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Reply", "yes");
            res.set_content("hello world", "text/plain");
        });
        const auto echo = [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Method", req.method);
            res.set_header("X-Got", req.get_header_value("X-Test"));
            res.set_content(req.body, "application/octet-stream");
        };
        routes.Get("/echo", echo).Post("/echo", echo).Put("/echo", echo).Delete("/echo", echo).Patch("/echo", echo);
        routes.Get("/query", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Target", req.target);
            res.set_content(req.get_param_value("v"), "application/octet-stream");
        });
        routes.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nope", "text/plain");
        });
        routes.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            ++slowArrived;
            server.Hold();
            res.set_content("late", "text/plain");
        });
        routes.Get("/gzip", [](const httplib::Request& req, httplib::Response& res) {
            if (req.get_header_value("Accept-Encoding").find("gzip") == std::string::npos) {
                res.status = 406;
                return;
            }
            res.set_header("Content-Encoding", "gzip");
            // Not a text type, so the server does not compress it a second time.
            res.set_content(Gzipped(std::string(20000, 'z') + "end"), "application/octet-stream");
        });
        routes.Get("/many-headers", [](const httplib::Request&, httplib::Response& res) {
            for (int i = 0; i < 400; ++i) res.set_header("X-Pad-" + std::to_string(i), std::string(1000, 'p'));
            res.set_content("unreached", "text/plain");
        });
        server.Start();
    }

    bool PollUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 5s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            client.Poll();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    HttpResponse Run(HttpRequest request, HttpClient::Progress progress = {}) {
        std::optional<HttpResponse> result;
        client.Send(std::move(request), [&](HttpResponse response) { result = std::move(response); }, std::move(progress));
        EXPECT_TRUE(PollUntil([&] { return result.has_value(); }));
        return result.value_or(HttpResponse{});
    }

    HttpRequest Get(std::string_view path) {
        HttpRequest request;
        request.url = server.Url(path);
        return request;
    }

    std::atomic<int> hits{0};
    std::atomic<int> slowArrived{0};
    ostrivo::test::HttpTestServer server;
    HttpClient client;  // declared after the server, so it closes first
};

TEST_F(HttpClientTest, SuccessCarriesStatusHeadersAndBody) {
    HttpResponse response = Run(Get("/hello"));
    EXPECT_EQ(response.state, HttpState::Success);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "hello world");
    ASSERT_NE(response.Header("x-reply"), nullptr);
    EXPECT_EQ(*response.Header("X-REPLY"), "yes");
    EXPECT_EQ(response.Header("X-Absent"), nullptr);
    EXPECT_TRUE(response.error.empty());
}

TEST_F(HttpClientTest, EveryMethodArrivesWithItsBodyAndHeaders) {
    const struct {
        HttpMethod method;
        const char* name;
        const char* body;
    } cases[] = {
        {HttpMethod::Get, "GET", ""},
        {HttpMethod::Post, "POST", "{\"a\":1}"},
        {HttpMethod::Put, "PUT", "put body"},
        {HttpMethod::Patch, "PATCH", "patch body"},
        {HttpMethod::Delete, "DELETE", ""},
        {HttpMethod::Post, "POST", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request = Get("/echo");
        request.method = c.method;
        request.body = c.body;
        request.headers = {{"X-Test", "present"}, {"Content-Type", "application/json"}};
        HttpResponse response = Run(request);
        EXPECT_EQ(response.state, HttpState::Success);
        ASSERT_NE(response.Header("X-Method"), nullptr);
        EXPECT_EQ(*response.Header("X-Method"), c.name);
        EXPECT_EQ(*response.Header("X-Got"), "present");
        EXPECT_EQ(response.body, c.body);
    }
}

TEST_F(HttpClientTest, QueryValuesArePercentEncoded) {
    const struct {
        const char* value;
        const char* encoded;
    } cases[] = {
        {"plain", "v=plain"},
        {"a b", "v=a%20b"},
        {"x&v=injected", "v=x%26v%3Dinjected"},
        {"100%/?#+", "v=100%25%2F%3F%23%2B"},
        {"\xc3\xa9t\xc3\xa9", "v=%C3%A9t%C3%A9"},
        {"-._~", "v=-._~"},
        {"", "v="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        HttpRequest request = Get("/query?first=1");
        request.query = {{"v", c.value}};
        HttpResponse response = Run(request);
        EXPECT_EQ(response.state, HttpState::Success);
        EXPECT_EQ(response.body, c.value);
        ASSERT_NE(response.Header("X-Target"), nullptr);
        EXPECT_EQ(*response.Header("X-Target"), std::string("/query?first=1&") + c.encoded);
    }
}

TEST_F(HttpClientTest, ErrorStatusIsHttpErrorWithItsStatusAndBody) {
    HttpResponse missing = Run(Get("/missing"));
    EXPECT_EQ(missing.state, HttpState::HttpError);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "nope");
    EXPECT_FALSE(missing.Ok());

    HttpResponse unrouted = Run(Get("/no/such/route"));
    EXPECT_EQ(unrouted.state, HttpState::HttpError);
    EXPECT_EQ(unrouted.status, 404);
}

TEST_F(HttpClientTest, SlowServerEndsAsTimedOut) {
    HttpRequest request = Get("/slow");
    request.timeout = 200ms;
    HttpResponse response = Run(request);
    EXPECT_EQ(response.state, HttpState::TimedOut);
    EXPECT_EQ(response.status, 0);
    EXPECT_TRUE(response.body.empty());
    EXPECT_FALSE(response.error.empty());
}

TEST_F(HttpClientTest, CancelMidRequestCompletesOnceAsAborted) {
    int calls = 0;
    HttpResponse seen;
    HttpRequestHandle handle = client.Send(Get("/slow"), [&](HttpResponse response) {
        ++calls;
        seen = std::move(response);
    });
    ASSERT_TRUE(PollUntil([&] { return slowArrived.load() > 0; }));
    EXPECT_FALSE(handle.Done());

    handle.Cancel();
    EXPECT_EQ(calls, 0);  // delivered from Poll, not from Cancel
    client.Poll();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen.state, HttpState::Aborted);
    EXPECT_TRUE(handle.Done());

    handle.Cancel();
    for (int frame = 0; frame < 10; ++frame) client.Poll();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(client.Idle());
}

TEST_F(HttpClientTest, RefusedConnectionIsConnectionError) {
    // A port bound but not listening refuses at once, and nobody else can take it meanwhile.
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length), 0);

    HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/hello";
    HttpResponse response = Run(request);
    ::close(sock);
    EXPECT_EQ(response.state, HttpState::ConnectionError);
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.empty());
}

TEST_F(HttpClientTest, LargeBodiesTravelIntactWithProgress) {
    const std::string payload = PatternBody(3 * 1024 * 1024 + 17);
    HttpRequest request = Get("/echo");
    request.method = HttpMethod::Post;
    request.body = payload;
    request.headers = {{"Content-Type", "application/octet-stream"}};

    std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;
    HttpResponse response = Run(request, [&](std::uint64_t received, std::uint64_t total) {
        progress.emplace_back(received, total);
    });
    EXPECT_EQ(response.state, HttpState::Success);
    EXPECT_EQ(response.body.size(), payload.size());
    EXPECT_TRUE(response.body == payload);

    ASSERT_FALSE(progress.empty());
    for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_LE(progress[i - 1].first, progress[i].first);
    EXPECT_EQ(progress.back().first, payload.size());
    EXPECT_EQ(progress.back().second, payload.size());
}

TEST_F(HttpClientTest, ABodyPastItsCapFailsAndIsNotKept) {
    const std::string payload = PatternBody(300000);
    struct Case {
        const char* name;
        const char* path;  // /gzip decodes to 20003 bytes
        std::size_t cap;
        bool ok;
    };
    const std::vector<Case> cases = {
        {"exactly the cap", "/echo", payload.size(), true},
        {"one byte over", "/echo", payload.size() - 1, false},
        {"far over", "/echo", 1000, false},
        {"decoded size counts, not the wire's", "/gzip", 20002, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request = Get(c.path);
        if (std::string_view(c.path) == "/echo") {
            request.method = HttpMethod::Post;
            request.body = payload;
            request.headers = {{"Content-Type", "application/octet-stream"}};
        }
        request.maxBodyBytes = c.cap;
        const HttpResponse response = Run(request);
        EXPECT_EQ(response.Ok(), c.ok) << response.error;
        if (c.ok) {
            EXPECT_EQ(response.body, payload);
        } else {
            EXPECT_EQ(response.state, HttpState::ConnectionError);
            EXPECT_TRUE(response.body.empty());
            EXPECT_NE(response.error.find("larger than " + std::to_string(c.cap) + " bytes"), std::string::npos) << response.error;
        }
    }
}

TEST_F(HttpClientTest, HeadersWithoutEndFailTheAnswer) {
    const HttpResponse response = Run(Get("/many-headers"));
    EXPECT_EQ(response.state, HttpState::ConnectionError);
    EXPECT_TRUE(response.headers.empty());
    EXPECT_TRUE(response.body.empty());
    EXPECT_NE(response.error.find("headers are larger than"), std::string::npos) << response.error;
}

TEST_F(HttpClientTest, GzipAnswerIsDecoded) {
    HttpResponse response = Run(Get("/gzip"));
    EXPECT_EQ(response.state, HttpState::Success);
    ASSERT_NE(response.Header("Content-Encoding"), nullptr);
    EXPECT_EQ(*response.Header("Content-Encoding"), "gzip");
    EXPECT_EQ(response.body, std::string(20000, 'z') + "end");
}

TEST_F(HttpClientTest, CallbacksRunOnlyInsidePollOnTheCallingThread) {
    bool insidePoll = false;
    int progressOutside = 0;
    int completions = 0;
    std::thread::id completionThread;
    bool completedInsidePoll = false;
    HttpRequestHandle handle = client.Send(
        Get("/hello"),
        [&](HttpResponse) {
            ++completions;
            completionThread = std::this_thread::get_id();
            completedInsidePoll = insidePoll;
        },
        [&](std::uint64_t, std::uint64_t) { progressOutside += insidePoll ? 0 : 1; });

    // The server answers long before this, but nothing is delivered without Poll.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(handle.Done());

    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (completions == 0 && std::chrono::steady_clock::now() < deadline) {
        insidePoll = true;
        client.Poll();
        insidePoll = false;
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(completedInsidePoll);
    EXPECT_EQ(completionThread, std::this_thread::get_id());
    EXPECT_EQ(progressOutside, 0);
    EXPECT_TRUE(handle.Done());
}

TEST_F(HttpClientTest, OnlyWellFormedHttpRequestsGoOut) {
    const std::string port = std::to_string(server.Port());
    const struct {
        std::string url;
        std::vector<std::pair<std::string, std::string>> headers;
    } cases[] = {
        {"ftp://127.0.0.1:" + port + "/hello", {}},
        {"file:///etc/passwd", {}},
        {"127.0.0.1:" + port + "/hello", {}},
        {"", {}},
        {"javascript:alert(1)", {}},
        {"http://127.0.0.1:" + port + "/hello\r\nX-Injected: 1", {}},
        {"http://127.0.0.1:" + port + "/hello", {{"X-Test", "value\r\nX-Injected: 1"}}},
        {"http://127.0.0.1:" + port + "/hello", {{"Bad Name", "value"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        HttpRequest request;
        request.url = c.url;
        request.headers = c.headers;
        int calls = 0;
        HttpResponse seen;
        client.Send(request, [&](HttpResponse response) {
            ++calls;
            seen = std::move(response);
        });
        EXPECT_EQ(calls, 0);
        client.Poll();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(seen.state, HttpState::InvalidRequest);
        EXPECT_FALSE(seen.error.empty());
    }
    EXPECT_EQ(hits.load(), 0);
}

TEST_F(HttpClientTest, ClosingTheClientAbortsWithoutCallbacks) {
    int calls = 0;
    HttpRequestHandle running;
    HttpRequestHandle queued;
    {
        HttpClient closing;
        running = closing.Send(Get("/slow"), [&](HttpResponse) { ++calls; });
        queued = closing.Send(HttpRequest{}, [&](HttpResponse) { ++calls; });  // fails, not yet delivered
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (slowArrived.load() == 0 && std::chrono::steady_clock::now() < deadline) {
            closing.Poll();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_EQ(slowArrived.load(), 1);
        EXPECT_EQ(calls, 1);  // the bad request was delivered by that first Poll
        queued = closing.Send(HttpRequest{}, [&](HttpResponse) { ++calls; });
    }
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(running.Done());
    EXPECT_TRUE(queued.Done());
    running.Cancel();  // the client is gone: nothing happens
    EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientTest, ClientClosedByItsOwnCallbackStopsDelivering) {
    auto owned = std::make_unique<HttpClient>();
    int calls = 0;
    HttpRequestHandle first = owned->Send(HttpRequest{}, [&](HttpResponse) {
        ++calls;
        owned.reset();
    });
    HttpRequestHandle second = owned->Send(HttpRequest{}, [&](HttpResponse) { ++calls; });
    owned->Poll();
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(first.Done());
    EXPECT_TRUE(second.Done());
}

TEST_F(HttpClientTest, SecretsNeverReachTheLog) {
    LogCapture capture;
    const LogLevel before = Log::MinLevel();
    Log::SetMinLevel(LogLevel::Debug);

    const char* paths[] = {"/echo", "/missing", "/slow"};
    for (const char* path : paths) {
        HttpRequest request;
        request.url = "http://player:pass-secret-1@127.0.0.1:" + std::to_string(server.Port()) + path +
                      "?session=query-secret-2#frag-secret-3";
        request.method = std::string_view(path) == "/echo" ? HttpMethod::Post : HttpMethod::Get;
        request.headers = {{"Authorization", "Bearer auth-secret-4"}, {"X-Api-Key", "key-secret-5"}};
        request.query = {{"api_key", "query-secret-6"}};
        if (request.method == HttpMethod::Post) request.body = "{\"password\":\"body-secret-7\"}";
        request.timeout = 200ms;
        Run(request);
    }
    Log::SetMinLevel(before);

    EXPECT_TRUE(capture.Contains("POST http://127.0.0.1:" + std::to_string(server.Port()) +
                                 "/echo?session=&api_key= -> 200"));
    EXPECT_TRUE(capture.Contains("/missing?session=&api_key= -> http error 404"));
    EXPECT_TRUE(capture.Contains("/slow?session=&api_key= -> timed out"));
    for (const auto& line : capture.Lines()) {
        SCOPED_TRACE(line.text);
        EXPECT_EQ(line.text.find("secret"), std::string::npos);
        EXPECT_EQ(line.text.find("player"), std::string::npos);
    }
}

}  // namespace
}  // namespace engine
