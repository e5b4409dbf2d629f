/*
 * Runs HTTP requests on one libcurl multi handle, driven by calls to Poll. Send checks a request,
 * sets up an easy handle and lists the transfer in m_running. Poll lets curl work, turns ended
 * transfers into responses through Outcome and Finish, then runs the callbacks. Refused and
 * cancelled requests also go through m_finished, so completions run only inside Poll. A transfer
 * moves from Running to Finished to Done, and its curl handle is freed before it counts as
 * Finished. Nothing here locks, so a client and its handles belong on one thread.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string>

#include "engine/net/HttpHeaderLines.h"
#include "engine/runtime/Log.h"

namespace engine {

// One request's state, shared between the client's lists and the caller's handle. While the easy
// handle exists, curl holds raw pointers into this object (error buffer, request body, callback
// argument), so it must neither move nor die before ReleaseEasy.
struct HttpTransfer {
    // Finished means the outcome is known but not yet delivered; Done means that no callback will
    // start any more.
    enum class Phase { Running, Finished, Done };

    HttpClient* client = nullptr;  // null once done or once the client is gone
    Phase phase = Phase::Running;
    // Set by Abort, so that Poll reports no more progress for a cancelled transfer that is still
    // in its lists.
    bool aborted = false;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;

    HttpMethod method = HttpMethod::Get;
    std::string logUrl;       // what the log may show of the URL
    std::string requestBody;  // curl reads it in place while sending
    HttpResponse response;    // filled while receiving, final once Finished
    HttpHeaderLines headerLines;
    HttpClient::Completion onComplete;
    HttpClient::Progress onProgress;

    std::uint64_t received = 0;
    // 0 while the length of the body is unknown.
    std::uint64_t total = 0;
    bool progressPending = false;
    std::size_t maxBodyBytes = HttpRequest::DefaultMaxBodyBytes;
    // curl reports a refused chunk only as a write error; this lets Outcome give the real reason.
    bool bodyTooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

void InitCurlOnce() {
    static std::once_flag once;
    // If the function throws, the flag stays unset and the next client tries again.
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl failed to start");
    });
}

bool IsControl(char c) {
    // Plain char may be signed: a UTF-8 byte such as 0xC3 would then be negative and pass for a
    // control character.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

// Changes ASCII letters only, so the result does not depend on the locale.
std::string Lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// The URL as the log may show it: no user or password, no query values, no fragment.
std::string RedactedUrl(std::string_view url) {
    std::string out;
    std::size_t start = 0;
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd != std::string_view::npos) {
        start = schemeEnd + 3;
        out.append(url.substr(0, start));
    }
    // The authority is cut off first, so that an '@' in the path or query is not taken for the end
    // of a login.
    std::size_t authorityEnd = url.find_first_of("/?#", start);
    if (authorityEnd == std::string_view::npos) authorityEnd = url.size();
    std::string_view authority = url.substr(start, authorityEnd - start);
    // The last '@' ends the login part, so a password that holds one itself is dropped whole.
    const std::size_t at = authority.rfind('@');
    if (at != std::string_view::npos) authority.remove_prefix(at + 1);
    out.append(authority);

    std::string_view rest = url.substr(authorityEnd);
    rest = rest.substr(0, rest.find('#'));
    const std::size_t question = rest.find('?');
    out.append(rest.substr(0, question));
    if (question != std::string_view::npos) {
        out += '?';
        std::string_view query = rest.substr(question + 1);
        bool first = true;
        // Keeps each name and its '=' but drops what follows: "id=7&page=2" becomes "id=&page=".
        while (true) {
            const std::size_t amp = query.find('&');
            const std::string_view part = query.substr(0, amp);
            if (!first) out += '&';
            first = false;
            const std::size_t eq = part.find('=');
            out.append(part.substr(0, eq));
            if (eq != std::string_view::npos) out += '=';
            if (amp == std::string_view::npos) break;
            query.remove_prefix(amp + 1);
        }
    }
    // No line breaks or other control bytes in a log line, whatever the caller passed.
    for (char& c : out) {
        if (IsControl(c)) c = '?';
    }
    return out;
}

// Empty when the request may go out; else why not. Never quotes a header value.
std::string Problem(const HttpRequest& request, const std::string& url) {
    const std::size_t schemeEnd = url.find("://");
    const std::string scheme = schemeEnd == std::string::npos ? std::string() : Lowered(url.substr(0, schemeEnd));
    if (scheme != "http" && scheme != "https") return "only http and https URLs are accepted";
    // A line break in the URL or in a header could otherwise start a header line of its own in the
    // request.
    if (std::any_of(url.begin(), url.end(), IsControl)) return "the URL holds control characters";
    for (const auto& [name, value] : request.headers) {
        const bool badName = name.empty() || std::any_of(name.begin(), name.end(), [](char c) {
                                 return IsControl(c) || c == ':' || c == ' ';
                             });
        if (badName) return "a header has a malformed name";
        // The name can be quoted because the check above has already ruled out control characters
        // in it.
        if (std::any_of(value.begin(), value.end(), IsControl)) return "header \"" + name + "\" holds control characters";
    }
    return {};
}

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<HttpTransfer*>(user);
    // Compares with the room left, and min keeps that subtraction from wrapping. With a limit of
    // 100 and 90 bytes stored, a chunk of 20 exceeds the remaining 10 and is refused. curl hands
    // over decoded data, so the limit holds for the unpacked size.
    if (size * count > transfer->maxBodyBytes - std::min(transfer->maxBodyBytes, transfer->response.body.size())) {
        transfer->bodyTooLarge = true;
        return 0;  // curl stops the transfer with a write error
    }
    try {
        transfer->response.body.append(data, size * count);
    } catch (...) {
        return 0;  // curl stops the transfer with a write error
    }
    return size * count;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<HttpTransfer*>(user);
    try {
        // curl passes one complete header line per call.
        if (!transfer->headerLines.Feed(std::string_view(data, size * count))) return 0;  // curl stops the transfer
    } catch (...) {
        return 0;
    }
    return size * count;
}

// Reads how far the body is; marks a change for the next progress delivery.
void ReadProgress(HttpTransfer& transfer) {
    curl_off_t received = 0;
    curl_off_t total = -1;
    curl_easy_getinfo(transfer.easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
    curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    const auto nowReceived = static_cast<std::uint64_t>(std::max<curl_off_t>(received, 0));
    // curl gives -1 for an unknown length, which would become a huge number when cast to unsigned.
    const auto nowTotal = static_cast<std::uint64_t>(std::max<curl_off_t>(total, 0));
    if (nowReceived != transfer.received || nowTotal != transfer.total) {
        transfer.received = nowReceived;
        transfer.total = nowTotal;
        transfer.progressPending = true;
    }
}

// Call once, before ReleaseEasy: it queries the easy handle and moves the headers and body out of
// the transfer.
HttpResponse Outcome(HttpTransfer& transfer, CURLcode code) {
    HttpResponse response;
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    if (code == CURLE_OK) {
        response.status = static_cast<int>(status);
        response.headers = transfer.headerLines.Take();
        response.body = std::move(transfer.response.body);
        // Only 400 and above count as errors, so a 304 is a Success, with its headers and whatever
        // body it has.
        if (status >= 400) {
            response.state = HttpState::HttpError;
            response.error = "HTTP status " + std::to_string(status);
        } else {
            response.state = HttpState::Success;
        }
        return response;
    }
    // A broken answer is no answer: nothing of it is handed on.
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT: response.state = HttpState::TimedOut; break;
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL: response.state = HttpState::InvalidRequest; break;
        default: response.state = HttpState::ConnectionError; break;
    }
    // curl does not fill the buffer for every failure, so the general text for the code stands in.
    response.error = transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer : curl_easy_strerror(code);
    // A body or header refused by our own callbacks ends as a ConnectionError; these two messages
    // replace curl's less specific one.
    if (transfer.bodyTooLarge) {
        response.error = "the answer's body is larger than " + std::to_string(transfer.maxBodyBytes) + " bytes";
    }
    if (transfer.headerLines.TooLarge()) {
        response.error = "the answer's headers are larger than " + std::to_string(HttpHeaderLines::MaxBytes) + " bytes";
    }
    return response;
}

void LogOutcome(const HttpTransfer& transfer) {
    const HttpResponse& response = transfer.response;
    std::string line = "http ";
    line += HttpMethodName(transfer.method);
    line += ' ';
    line += transfer.logUrl;
    line += " -> ";
    switch (response.state) {
        case HttpState::Success:
            line += std::to_string(response.status);
            Log::Info(line);
            return;
        case HttpState::Aborted:
            line += "aborted";
            Log::Info(line);
            return;
        case HttpState::HttpError:
            line += "http error " + std::to_string(response.status);
            break;
        default:
            // The state's name only: curl's own message may quote more of the URL than we show.
            line += HttpStateName(response.state);
            break;
    }
    Log::Warning(line);
}

HttpResponse Failure(HttpState state, std::string error) {
    HttpResponse response;
    response.state = state;
    response.error = std::move(error);
    return response;
}

// Clearing client turns a later Cancel into a no-op. Dropping the callbacks frees what they
// captured; one that holds its own request handle would otherwise keep the transfer alive in a
// circle.
void CloseWithoutCallback(HttpTransfer& transfer) {
    transfer.phase = HttpTransfer::Phase::Done;
    transfer.client = nullptr;
    transfer.onComplete = nullptr;
    transfer.onProgress = nullptr;
}

// Logs what a callback throws instead of passing it on, so the remaining callbacks of the same
// Poll still run.
template <typename Fn>
void Guarded(const HttpTransfer& transfer, const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("http ") + std::string(HttpMethodName(transfer.method)) + ' ' + transfer.logUrl + ": " +
                   what + " threw: " + e.what());
    } catch (...) {
        Log::Error(std::string("http ") + std::string(HttpMethodName(transfer.method)) + ' ' + transfer.logUrl + ": " +
                   what + " threw");
    }
}

}  // namespace

// False for an empty handle, and also while the outcome is known but not yet delivered.
bool HttpRequestHandle::Done() const { return m_transfer && m_transfer->phase == HttpTransfer::Phase::Done; }

void HttpRequestHandle::Cancel() {
    if (m_transfer && m_transfer->client) m_transfer->client->Abort(m_transfer);
}

HttpClient::HttpClient() : m_alive(std::make_shared<bool>(true)) {
    InitCurlOnce();
    m_multi = curl_multi_init();
    if (!m_multi) throw std::runtime_error("libcurl could not create a multi handle");
}

HttpClient::~HttpClient() {
    *m_alive = false;
    // Each easy handle has to leave the multi handle before curl_multi_cleanup below. Transfers
    // still open are closed without running their completions.
    for (const auto& transfer : m_running) {
        ReleaseEasy(*transfer);
        transfer->response = Failure(HttpState::Aborted, "client closed");
        LogOutcome(*transfer);
        CloseWithoutCallback(*transfer);
    }
    for (const auto& transfer : m_finished) CloseWithoutCallback(*transfer);
    curl_multi_cleanup(m_multi);
}

// Every path returns a handle to a transfer that is either listed as running or queued as
// finished. Even a refused request reports through Poll, never from inside Send, so a caller can
// store the handle before its completion runs.
HttpRequestHandle HttpClient::Send(HttpRequest request, Completion onComplete, Progress onProgress) {
    auto transfer = std::make_shared<HttpTransfer>();
    transfer->client = this;
    transfer->method = request.method;
    transfer->onComplete = std::move(onComplete);
    transfer->onProgress = std::move(onProgress);
    const std::string url = request.FullUrl();
    transfer->logUrl = RedactedUrl(url);

    if (std::string problem = Problem(request, url); !problem.empty()) {
        Finish(transfer, Failure(HttpState::InvalidRequest, std::move(problem)));
        return HttpRequestHandle(transfer);
    }
    CURL* easy = curl_easy_init();
    if (!easy) {
        Finish(transfer, Failure(HttpState::ConnectionError, "libcurl could not create a transfer"));
        return HttpRequestHandle(transfer);
    }
    transfer->easy = easy;
    transfer->requestBody = std::move(request.body);
    transfer->maxBodyBytes = request.maxBodyBytes;

    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    // curl copies string options such as this one, so the local url may go away when Send returns.
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    // curl reads 0 as "never": a zero or negative limit means "at once" here.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<long long>(request.timeout.count(), 1)));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(std::max<long long>(request.connectTimeout.count(), 1)));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // every encoding this libcurl decodes
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());

    const bool sendsBody = !transfer->requestBody.empty() || request.method == HttpMethod::Post ||
                           request.method == HttpMethod::Put || request.method == HttpMethod::Patch;
    if (sendsBody) {
        // Without an explicit size curl would take the length with strlen, cutting a body at its
        // first zero byte. POSTFIELDS is not copied, which is why the body was moved into the
        // transfer first.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->requestBody.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->requestBody.data());
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    // POSTFIELDS makes curl send POST and HTTPGET makes it send GET, so other methods need their
    // name set. That covers a PUT, a DELETE without a body, and a GET that carries one.
    if (request.method != HttpMethod::Post && (sendsBody || request.method != HttpMethod::Get)) {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, std::string(HttpMethodName(request.method)).c_str());
    }

    bool hasExpect = false;
    for (const auto& [name, value] : request.headers) {
        hasExpect = hasExpect || Lowered(name) == "expect";
        // "Name:" would tell curl to drop the header; "Name;" sends it empty.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        // A failed append returns null and leaves the old list intact, so the old pointer is kept
        // until success is known and can still be freed.
        curl_slist* grown = curl_slist_append(transfer->headerList, line.c_str());
        if (!grown) {
            ReleaseEasy(*transfer);
            Finish(transfer, Failure(HttpState::ConnectionError, "out of memory for the headers"));
            return HttpRequestHandle(transfer);
        }
        transfer->headerList = grown;
    }
    // Waiting for "100 Continue" only slows bodies down: servers we talk to read them anyway.
    if (!hasExpect) {
        // A name with nothing after the colon removes curl's own header. If the append fails, the
        // request still goes out, with curl's default behaviour.
        if (curl_slist* grown = curl_slist_append(transfer->headerList, "Expect:")) transfer->headerList = grown;
    }
    // curl keeps this pointer without copying the list, so the list lives in the transfer until
    // ReleaseEasy.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);

    if (curl_multi_add_handle(m_multi, easy) != CURLM_OK) {
        // The handle never joined the multi handle, so it is freed directly; with easy set to
        // null, ReleaseEasy then frees only the header list.
        curl_easy_cleanup(easy);
        transfer->easy = nullptr;
        ReleaseEasy(*transfer);
        Finish(transfer, Failure(HttpState::ConnectionError, "libcurl refused the transfer"));
        return HttpRequestHandle(transfer);
    }
    m_running.push_back(transfer);
    return HttpRequestHandle(transfer);
}

void HttpClient::Poll() {
    // A callback that calls Poll again returns here, so the lists are not worked on by two Polls
    // at once.
    if (Idle() || m_polling) return;
    // This copy keeps the flag readable after a callback has destroyed the client; PollingFlag
    // needs it too, to avoid writing into a dead object.
    const std::shared_ptr<bool> alive = m_alive;
    struct PollingFlag {
        bool& flag;
        const std::shared_ptr<bool>& alive;
        ~PollingFlag() {
            if (*alive) flag = false;
        }
    } polling{m_polling, alive};
    m_polling = true;

    if (!m_running.empty()) {
        int stillRunning = 0;
        if (CURLMcode code = curl_multi_perform(m_multi, &stillRunning); code != CURLM_OK) {
            Log::Error(std::string("http: libcurl failed: ") + curl_multi_strerror(code));
        }
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            // Result and handle are copied out first, because the message is no longer valid once
            // the easy handle is removed.
            const CURLcode result = message->data.result;
            CURL* easy = message->easy_handle;
            auto it = std::find_if(m_running.begin(), m_running.end(),
                                   [easy](const auto& transfer) { return transfer->easy == easy; });
            if (it == m_running.end()) continue;
            std::shared_ptr<HttpTransfer> transfer = *it;
            m_running.erase(it);
            // ReadProgress and Outcome both query the easy handle, so they come before
            // ReleaseEasy.
            ReadProgress(*transfer);
            HttpResponse response = Outcome(*transfer, result);
            ReleaseEasy(*transfer);
            Finish(transfer, std::move(response));
        }
        for (const auto& transfer : m_running) ReadProgress(*transfer);
    }

    // Progress first, from a copy: a callback may cancel or send.
    std::vector<std::shared_ptr<HttpTransfer>> reporting;
    // Finished transfers are included, so the last progress report still arrives before the
    // completion.
    for (const auto* list : {&m_running, &m_finished}) {
        for (const auto& transfer : *list) {
            if (transfer->progressPending && transfer->onProgress) reporting.push_back(transfer);
        }
    }
    for (const auto& transfer : reporting) {
        // An earlier callback in this loop may have cancelled this transfer since the copy was
        // made.
        if (transfer->aborted || transfer->phase == HttpTransfer::Phase::Done || !transfer->progressPending) continue;
        transfer->progressPending = false;
        // Moved out for the call: if the callback destroys the client, onProgress is cleared, and
        // that would destroy the function while it runs. It is put back below unless the transfer
        // is Done.
        Progress progress = std::move(transfer->onProgress);
        Guarded(*transfer, "progress callback", [&] { progress(transfer->received, transfer->total); });
        // The client is gone, so no member may be touched. Its destructor has already closed the
        // transfers in both lists.
        if (!*alive) return;
        if (transfer->phase != HttpTransfer::Phase::Done && !transfer->onProgress) {
            transfer->onProgress = std::move(progress);
        }
    }

    // Then completions. What a callback sends or cancels now completes in a later Poll.
    std::vector<std::shared_ptr<HttpTransfer>> ready;
    // Emptying m_finished first means that a completion which sends a bad request adds to the next
    // round, not to the vector being walked.
    ready.swap(m_finished);
    for (std::size_t i = 0; i < ready.size(); ++i) {
        HttpTransfer& transfer = *ready[i];
        if (transfer.phase == HttpTransfer::Phase::Done) continue;
        LogOutcome(transfer);
        Completion completion = std::move(transfer.onComplete);
        HttpResponse response = std::move(transfer.response);
        // Closed before the call, so inside its own completion the handle already reports Done and
        // Cancel does nothing.
        CloseWithoutCallback(transfer);
        if (completion) Guarded(transfer, "completion", [&] { completion(std::move(response)); });
        if (!*alive) {
            // These transfers are only in the local list, where the destructor could not reach
            // them; their client pointers would otherwise dangle.
            for (std::size_t j = i + 1; j < ready.size(); ++j) CloseWithoutCallback(*ready[j]);
            return;
        }
    }
}

void HttpClient::Abort(const std::shared_ptr<HttpTransfer>& transfer) {
    if (transfer->phase == HttpTransfer::Phase::Done) return;
    transfer->aborted = true;
    HttpResponse aborted = Failure(HttpState::Aborted, "cancelled");
    if (transfer->phase == HttpTransfer::Phase::Running) {
        // Needs no wait for curl: removing the easy handle ends the transfer at once, and the
        // Aborted response is then delivered by Poll.
        ReleaseEasy(*transfer);
        std::erase(m_running, transfer);
        Finish(transfer, std::move(aborted));
    } else {
        // Already queued, so only the response is replaced and Finish is not called again.
        transfer->response = std::move(aborted);  // known but not yet delivered: the cancel wins
    }
}

// Only queues the outcome and calls nothing, so Send and Abort can use it without running the
// caller's code.
void HttpClient::Finish(const std::shared_ptr<HttpTransfer>& transfer, HttpResponse response) {
    transfer->phase = HttpTransfer::Phase::Finished;
    transfer->response = std::move(response);
    m_finished.push_back(transfer);
}

// May be called again, or before a handle exists, as both pointers are reset and freeing a null
// list does nothing. The header list goes last because the easy handle refers to it.
void HttpClient::ReleaseEasy(HttpTransfer& transfer) {
    if (transfer.easy) {
        curl_multi_remove_handle(m_multi, transfer.easy);
        curl_easy_cleanup(transfer.easy);
        transfer.easy = nullptr;
    }
    curl_slist_free_all(transfer.headerList);
    transfer.headerList = nullptr;
}

}  // namespace engine
