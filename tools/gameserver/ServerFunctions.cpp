/*
 * Answers the game's calls by id: Call picks a handler, and the handler reads its JSON payload
 * into checked values, works on the store and sends back JSON text. A handler refuses a request
 * before its first write, so a refused one leaves the store as it was. Ranking and metadata
 * refusals carry a non-zero code, while score submission reports them inside a payload with code
 * 0.
 */
#include "tools/gameserver/ServerFunctions.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <nlohmann/json.hpp>

#include "tools/gameserver/SessionTokens.h"

namespace ostrivo::gameserver {
namespace {

using nlohmann::json;

constexpr std::int64_t kDefaultLimit = 20;
constexpr std::int64_t kMaxLimit = 100;

// The whole text must be one decimal number. Trailing characters, a leading space or plus sign, an
// empty text and a value beyond 64 bits all give nothing: "-5" gives -5, but "12a" is refused.
std::optional<std::int64_t> ParseInt(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A payload value as text: the game sends strings; a number is taken as its digits.
std::optional<std::string> TextField(const json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<std::int64_t>());
    return std::nullopt;
}

FunctionResult Error(int code, std::string message) { return FunctionResult{code, std::move(message), {}}; }

json RecordJson(const RecordRow& row) {
    return json{{"leaderboard_id", row.leaderboardId}, {"owner_id", row.ownerId}, {"username", row.username},
                {"score", row.score}, {"rank", row.rank}, {"create_time", row.createTime},
                {"update_time", row.updateTime}};
}

json AccountJson(const UserRow& user) {
    return json{{"user_id", user.id}, {"username", user.username}, {"display_name", user.displayName},
                {"location", user.location}, {"metadata", user.metadata}};
}

// Cursors are opaque to the game; here they carry the offset of the page they lead to.
std::string MakeCursor(std::int64_t offset) { return SessionTokens::Base64UrlEncode("offset:" + std::to_string(offset)); }

// Undoes MakeCursor: the text for offset 20 is "offset:20", and the 7 characters of the prefix are
// cut before the number is read. Bad encoding, another prefix or a negative offset gives nothing.
std::optional<std::int64_t> ReadCursor(const std::string& cursor) {
    const std::optional<std::string> text = SessionTokens::Base64UrlDecode(cursor);
    if (!text || text->rfind("offset:", 0) != 0) return std::nullopt;
    const std::optional<std::int64_t> offset = ParseInt(text->substr(7));
    if (!offset || *offset < 0) return std::nullopt;
    return offset;
}

std::optional<json> ParseObject(const std::string& payload) {
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object, so one test covers both broken JSON and valid JSON of another kind, such as an
    // array.
    json object = json::parse(payload, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    return object;
}

}  // namespace

bool ServerFunctions::IsCountryCode(const std::string& code) {
    return code.size() == 2 && std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool ServerFunctions::IsBoardId(const std::string& id) {
    const std::string global = GlobalBoard;
    if (id == global) return true;
    // The length test fixes the suffix at one underscore and two letters: the global id has 20
    // characters, so "leaderboard_all_time_US" has 23 and its country code starts at index 21.
    return id.size() == global.size() + 3 && id.compare(0, global.size() + 1, global + "_") == 0 &&
           IsCountryCode(id.substr(global.size() + 1));
}

FunctionResult ServerFunctions::Call(const std::string& id, const UserRow& caller, const std::string& payload,
                                     std::int64_t now) {
    if (id == UpdateUserMetadata) return WriteMetadata(caller, payload, now);
    if (id == GetLeaderboardRanking) return Ranking(caller, payload, now);
    if (id == SubmitScore) return Submit(caller, payload, now);
    return Error(5, "RPC function not found");
}

FunctionResult ServerFunctions::WriteMetadata(const UserRow& caller, const std::string& payload, std::int64_t now) {
    const std::optional<json> entries = ParseObject(payload);
    if (!entries) return Error(3, "payload must be a JSON object");
    // The new entries are laid over the caller's present metadata, so keys the payload leaves out
    // survive. Stored text that is not an object is replaced by an empty one.
    json metadata = json::parse(caller.metadata, nullptr, false);
    if (!metadata.is_object()) metadata = json::object();
    for (const auto& [key, value] : entries->items()) {
        if (!value.is_string()) return Error(3, "metadata value of " + key + " must be a string");
        metadata[key] = value;
    }
    // Set after the merge so that a "user_id" in the payload cannot replace the caller's own.
    metadata["user_id"] = caller.id;
    UserChange change;
    change.metadata = metadata.dump();
    m_store.UpdateUser(caller.id, change, now);
    return FunctionResult{0, {}, json{{"success", true}}.dump()};
}

FunctionResult ServerFunctions::Ranking(const UserRow& caller, const std::string& payload, std::int64_t now) {
    const std::optional<json> request = ParseObject(payload);
    if (!request) return Error(3, "payload must be a JSON object");
    const std::string board = TextField(*request, "leaderboardId").value_or("");
    if (!IsBoardId(board)) return Error(3, "unknown leaderboard");
    std::int64_t limit = kDefaultLimit;
    // A missing or empty limit means the default. Other numbers are pulled into range: 0 becomes 1
    // and 500 becomes 100.
    if (const auto text = TextField(*request, "limit"); text && !text->empty()) {
        const auto value = ParseInt(*text);
        if (!value) return Error(3, "limit must be a whole number");
        limit = std::clamp<std::int64_t>(*value, 1, kMaxLimit);
    }
    std::int64_t defaultScore = 0;
    if (const auto text = TextField(*request, "default_score"); text && !text->empty()) {
        const auto value = ParseInt(*text);
        if (!value) return Error(3, "default_score must be a whole number");
        defaultScore = *value;
    }
    std::int64_t offset = 0;
    if (const auto cursor = TextField(*request, "cursor"); cursor && !cursor->empty()) {
        const auto value = ReadCursor(*cursor);
        if (!value) return Error(3, "cursor is not valid");
        offset = *value;
    }
    // A player with no record yet joins the board with the default score.
    std::optional<RecordRow> own = m_store.GetRecord(board, caller.id);
    // This comes before the listing and the count, so a record made here is already part of both.
    if (!own) own = m_store.WriteBest(board, caller.id, caller.username, defaultScore, now);

    const std::vector<RecordRow> rows = m_store.ListRecords(board, offset, limit);
    json records = json::array();
    json accounts = json::array();
    for (const RecordRow& row : rows) {
        records.push_back(RecordJson(row));
        // A record whose account is not found stays in the list without one, so the two arrays can
        // differ in length and position does not pair them.
        if (const std::optional<UserRow> user = m_store.GetUser(row.ownerId)) accounts.push_back(AccountJson(*user));
    }
    json reply = {{"records", records}, {"accounts", accounts}, {"owner_record", RecordJson(*own)},
                  {"owner_account", AccountJson(caller)}};
    // With 45 records and a limit of 20, offset 0 leads on to 20 and then 40; at 40 the sum 60 is
    // past the count and no next cursor is sent.
    if (offset + limit < m_store.CountRecords(board)) reply["next_cursor"] = MakeCursor(offset + limit);
    if (offset > 0) reply["prev_cursor"] = MakeCursor(std::max<std::int64_t>(0, offset - limit));
    return FunctionResult{0, {}, reply.dump()};
}

FunctionResult ServerFunctions::Submit(const UserRow& caller, const std::string& payload, std::int64_t now) {
    const std::optional<json> request = ParseObject(payload);
    // Refusals of the request itself come back in the payload's "error", as the game reads them.
    auto refuse = [](const std::string& why) { return FunctionResult{0, {}, json{{"error", why}}.dump()}; };
    if (!request) return refuse("payload must be a JSON object");
    const std::optional<std::string> scoreText = TextField(*request, "score");
    const std::optional<std::int64_t> score = scoreText ? ParseInt(*scoreText) : std::nullopt;
    if (!score || *score < 0) return refuse("score must be a whole number of at least 0");
    const std::string board = TextField(*request, "leaderboardID").value_or(GlobalBoard);
    if (!IsBoardId(board)) return refuse("unknown leaderboard");

    const RecordRow stored = m_store.WriteBest(board, caller.id, caller.username, *score, now);
    if (board == GlobalBoard) {
        // The account's own country decides its local board; the payload's only when it has none.
        std::string country = caller.location;
        if (!IsCountryCode(country)) country = TextField(*request, "country_code").value_or("");
        if (IsCountryCode(country)) m_store.WriteBest(board + "_" + country, caller.id, caller.username, *score, now);
    }
    // Score and rank are those of the board named in the request, as stored: with a best of 90,
    // submitting 50 answers 90.
    return FunctionResult{0, {}, json{{"score", stored.score}, {"rank", stored.rank}}.dump()};
}

}  // namespace ostrivo::gameserver
