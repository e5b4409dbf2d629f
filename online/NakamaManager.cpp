#include "online/NakamaManager.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "core/profile/SaveSetting.h"
#include "engine/net/HttpModule.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/WallClock.h"
#include "engine/storage/Preferences.h"
#include "online/GeoPlugin.h"
#include "online/Helpers.h"
#include "online/NakamaCredentials.h"

namespace ostrivo {
namespace {

constexpr const char* kNotAvailable = "[Nakama] NakamaManager is not available!";

engine::Preferences* Prefs() { return SaveSetting::Prefs(); }

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

void Run(const NakamaManager::Callback& callback) {
    if (callback) callback();
}

// A board row's avatar or frame: the metadata's entry as a number, else `missing`.
int MetadataIndex(const std::string& metadataText, const char* key, int missing) {
    const std::optional<TextMap> metadata = RpcPayload::ParseObject(metadataText);
    if (!metadata) return missing;
    const auto it = metadata->find(key);
    if (it == metadata->end() || it->second.empty()) return missing;
    const std::optional<long long> value = RpcPayload::ParseInt(it->second);
    if (!value) throw std::runtime_error(std::string(key) + " is not a whole number: " + it->second);
    return static_cast<int>(*value);
}

const std::string& Required(const TextMap& map, const char* key, const char* what) {
    const auto it = map.find(key);
    if (it == map.end()) throw std::runtime_error(std::string(what) + " has no " + key);
    return it->second;
}

std::string Optional(const TextMap& map, const char* key) {
    const auto it = map.find(key);
    return it == map.end() ? std::string() : it->second;
}

int IntOf(const std::string& text, const char* what) {
    const std::optional<long long> value = RpcPayload::ParseInt(text);
    if (!value) throw std::runtime_error(std::string(what) + " is not a whole number: " + text);
    return static_cast<int>(*value);
}

}  // namespace

NakamaManager* NakamaManager::Instance() {
    if (NakamaManager* live = _instance.get()) return live;
    if (NakamaManager* found = engine::FindObjectOfType<NakamaManager>()) {
        _instance = found;
        return found;
    }
    engine::GameObject* go = engine::GameObject::Create(SingletonName);
    NakamaManager* made = go->AddComponent<NakamaManager>();
    if (!_instance) _instance = made;
    engine::DontDestroyOnLoad(go);
    return made;
}

NakamaManager::NakamaManager() = default;
NakamaManager::~NakamaManager() = default;

void NakamaManager::Awake() {
    if (!_instance) {
        _instance = this;
        gameObject()->SetName(SingletonName);
        engine::DontDestroyOnLoad(gameObject());
    }
    InitNakamaClient();
    Authenticate();
}

void NakamaManager::OnDestroy() {
    if (_instance == this) _instance.Reset();
}

std::int64_t NakamaManager::Now() { return engine::WallClock::UnixSeconds(); }

void NakamaManager::InitNakamaClient() {
    const ConnectionConfigurations& settings =
        connectionConfigurations.serverUri.empty() ? ConnectionConfigurations::Instance() : connectionConfigurations;
    m_geoLocationUri = settings.geoLocationUri;
    m_credentials = std::make_unique<NakamaCredentials>(SaveSetting::Credentials(), Prefs());
    std::string why;
    const std::optional<std::string> base = ConnectionConfigurations::BaseUrl(settings.serverUri, why);
    if (!base) {
        engine::Log::Error("[Nakama] the server address is refused (" + why + "); the game stays offline");
        return;
    }
    m_http = &engine::HttpModule::Get();
    m_client = std::make_shared<NakamaClient>(*m_http, *base, settings.serverKey);
}

// ---------------------------------------------------------------------------------------------
// Sign-in

void NakamaManager::Authenticate() {
    if (!m_client) return;
    if (engine::Preferences* prefs = Prefs(); prefs && prefs->GetInt(Constants::LoggedByCustom, 0) == 1) return;
    const std::string authToken = m_credentials->Get(Constants::AuthTokenKey);
    const std::string refreshToken = m_credentials->Get(Constants::RefreshTokenKey);
    if (authToken.empty()) {
        DoAuthenticateDevice();
    } else {
        RestoreOrRefreshSession(authToken, refreshToken);
    }
}

std::string NakamaManager::GetDeviceId() {
    std::string id = m_credentials->Get(Constants::DeviceIdKey);
    // Never a machine-wide identifier: one random id per install.
    if (IsBlank(id)) id = Helpers::NewUuid();
    m_credentials->Set(Constants::DeviceIdKey, id);
    return id;
}

std::string NakamaManager::GetHashString(const std::string& text) { return Helpers::GetHashString(text); }

std::string NakamaManager::GeneratedUUID(const std::string& userid) {
    std::string plain = userid;
    std::erase(plain, '-');
    return GetHashString(plain).substr(0, 10);
}

void NakamaManager::StoreSession(const NakamaSession& session, bool withRefreshToken) {
    m_credentials->Set(Constants::AuthTokenKey, session.authToken);
    if (withRefreshToken) m_credentials->Set(Constants::RefreshTokenKey, session.refreshToken);
}

engine::Task<NakamaResult<NakamaSession>> NakamaManager::AuthenticateDeviceAsync() {
    if (!m_client) {
        NakamaResult<NakamaSession> none;
        none.error.message = "no server client";
        co_return none;
    }
    const std::string id = GetDeviceId();
    const std::string name = "Guest_" + GeneratedUUID(id);
    if (engine::Preferences* prefs = Prefs()) {
        if (!prefs->HasKey(Constants::Username)) prefs->SetString(Constants::Username, name);
        if (!prefs->HasKey(Constants::DisplayName)) prefs->SetString(Constants::DisplayName, name);
    }
    std::shared_ptr<NakamaClient> client = m_client;
    co_return co_await client->AuthenticateDevice(id, name, true);
}

engine::Task<> NakamaManager::DoAuthenticateDevice() {
    engine::Ref<NakamaManager> self(this);
    engine::Log::Info("[Nakama] Authenticating device");
    NakamaResult<NakamaSession> result = co_await AuthenticateDeviceAsync();
    if (!self) co_return;
    if (!result.Ok()) {
        engine::Log::Error("[Nakama] Error authenticating device: " + result.error.Text());
        co_return;
    }
    m_session = std::make_unique<NakamaSession>(std::move(*result.value));
    if (IsInitialized()) UpdateAccount();
    StoreSession(*m_session, true);
    engine::Log::Info("[Nakama] Device authenticated");
}

engine::Task<> NakamaManager::RestoreOrRefreshSession(std::string authToken, std::string refreshToken) {
    engine::Ref<NakamaManager> self(this);
    std::optional<NakamaSession> restored = NakamaSession::Restore(authToken, refreshToken);
    if (!restored) {
        // A stored token that is not one cannot be refreshed either.
        engine::Log::Error("[Nakama] the stored session cannot be read; signing in again");
        co_await ReauthenticateDevice();
        co_return;
    }
    m_session = std::make_unique<NakamaSession>(std::move(*restored));
    if (!m_session->HasExpired(Now() + kRefreshMarginSeconds)) {
        if (IsInitialized()) UpdateAccount();
        co_return;
    }
    engine::Log::Info("[Nakama] Session expired! Refreshing session");
    NakamaResult<bool> refreshed = co_await RefreshSession();
    if (!self) co_return;
    if (!refreshed.Ok()) {
        engine::Log::Error("[Nakama] Session refresh error: " + refreshed.error.Text());
        co_await ReauthenticateDevice();
    }
}

engine::Task<NakamaResult<bool>> NakamaManager::RefreshSession() {
    engine::Ref<NakamaManager> self(this);
    NakamaResult<bool> result;
    if (!m_client || !m_session) {
        result.error.message = "no session to refresh";
        co_return result;
    }
    std::shared_ptr<NakamaClient> client = m_client;
    NakamaResult<NakamaSession> refreshed = co_await client->SessionRefresh(m_session->refreshToken);
    if (!self) co_return result;
    if (!refreshed.Ok()) {
        result.error = refreshed.error;
        co_return result;
    }
    m_session = std::make_unique<NakamaSession>(std::move(*refreshed.value));
    // Only the auth token is stored again; the stored refresh token stays until a new sign-in.
    StoreSession(*m_session, false);
    engine::Log::Info("[Nakama] Session refreshed");
    if (IsInitialized()) UpdateAccount();
    result.value = true;
    co_return result;
}

engine::Task<> NakamaManager::Reauthenticate(bool readMayReauthenticate) {
    engine::Ref<NakamaManager> self(this);
    engine::Log::Info("[Nakama] Re-authenticating device");
    NakamaResult<NakamaSession> result = co_await AuthenticateDeviceAsync();
    if (!self) co_return;
    if (!result.Ok()) {
        engine::Log::Error("[Nakama] Error re-authenticating device: " + result.error.Text());
        co_return;
    }
    m_session = std::make_unique<NakamaSession>(std::move(*result.value));
    StoreSession(*m_session, true);
    engine::Log::Info("[Nakama] Device re-authenticated");
    if (IsInitialized()) RefreshAccount({}, {}, {}, readMayReauthenticate);
}

// ---------------------------------------------------------------------------------------------
// Account, metadata and country

void NakamaManager::UpdateAccount(Callback onSuccess, Callback onFailed, engine::CancellationToken cancel) {
    RefreshAccount(std::move(onSuccess), std::move(onFailed), std::move(cancel), true);
}

engine::Task<> NakamaManager::RefreshAccount(Callback onSuccess, Callback onFailed, engine::CancellationToken cancel,
                                             bool mayReauthenticate) {
    engine::Ref<NakamaManager> self(this);
    if (!IsInitialized()) {
        engine::Log::Error("[Nakama] GetAccountAsync error: not signed in");
        Run(onFailed);
        co_return;
    }
    std::shared_ptr<NakamaClient> client = m_client;
    NakamaResult<NakamaAccount> result = co_await client->GetAccount(m_session->authToken, cancel);
    if (!self) co_return;
    if (result.Ok()) {
        m_account = std::make_unique<NakamaAccount>(std::move(*result.value));
        if (engine::Preferences* prefs = Prefs()) prefs->SetString(Constants::UserID, m_account->User.Id);
        UpdateLocation(cancel);
        UpdateTournamentsData();
        Run(onSuccess);
        engine::Log::Info("[Nakama] Account retrieved");
        co_return;
    }
    engine::Log::Error("[Nakama] GetAccountAsync error: " + result.error.Text());
    if (result.error.state == engine::HttpState::HttpError) {
        engine::Log::Error("[Nakama] HTTP Status Code: " + std::to_string(result.error.status));
        // One new sign-in per refused read: its own read may not sign in again, so a server that
        // keeps refusing cannot make this loop.
        if (result.error.IsUnauthorized()) {
            if (mayReauthenticate) {
                co_await Reauthenticate(false);
                if (!self) co_return;
            } else {
                engine::Log::Error("[Nakama] the account read is refused again; not signing in once more");
            }
        }
    }
    Run(onFailed);
}

bool NakamaManager::CheckReady() const {
    if (IsReady()) return true;
    engine::Log::Error(kNotAvailable);
    return false;
}

void NakamaManager::UpdateLocation(engine::CancellationToken cancel) {
    if (!CheckReady()) return;
    if (!m_account->User.Location.empty() || m_locationLookupStarted) return;
    m_locationLookupStarted = true;
    LookUpLocation(std::move(cancel));
}

engine::Task<> NakamaManager::LookUpLocation(engine::CancellationToken cancel) {
    engine::Ref<NakamaManager> self(this);
    engine::Log::Info("[Nakama] Missing location, getting and saving user's location");
    const std::string code = co_await GeoPlugin::GetCountryCode(*m_http, m_geoLocationUri, cancel);
    if (!self) co_return;
    if (!IsReady()) {
        engine::Log::Error(std::string("[Nakama] Error happened when getting/saving user's location. ") + kNotAvailable);
        co_return;
    }
    AccountUpdate update;
    update.username = m_account->User.Username;
    update.location = code;
    std::shared_ptr<NakamaClient> client = m_client;
    NakamaResult<bool> result = co_await client->UpdateAccount(m_session->authToken, update, cancel);
    if (!self) co_return;
    if (!result.Ok()) {
        engine::Log::Error("[Nakama] Error happened when getting/saving user's location. " + result.error.Text());
        co_return;
    }
    if (engine::Preferences* prefs = Prefs()) prefs->SetString(Constants::UserCountryCode, code);
    UpdateAccount({}, {}, cancel);
}

TextMap NakamaManager::GetUserMetadata() const {
    if (!CheckReady()) return {};
    return RpcPayload::ParseObject(m_account->User.Metadata).value_or(TextMap{});
}

void NakamaManager::UpdateUserMetadata(TextMap metadata, Callback onSuccess, Callback onFailed,
                                       engine::CancellationToken cancel) {
    if (!CheckReady()) return;
    TextMap payload = GetUserMetadata();
    for (auto& [key, value] : metadata) payload[key] = value;
    payload["user_id"] = m_account->User.Id;
    WriteMetadata(nlohmann::json(payload).dump(), std::move(onSuccess), std::move(onFailed), std::move(cancel));
}

engine::Task<> NakamaManager::WriteMetadata(std::string payload, Callback onSuccess, Callback onFailed,
                                            engine::CancellationToken cancel) {
    engine::Ref<NakamaManager> self(this);
    std::shared_ptr<NakamaClient> client = m_client;
    // Setting the same entries twice leaves the same metadata, so the write may be repeated.
    NakamaResult<std::string> result =
        co_await client->Rpc(m_session->authToken, Constants::RPC_UpdateUserMetadata, std::move(payload), true, cancel);
    if (!self) co_return;
    if (!result.Ok()) {
        engine::Log::Error("[Nakama] UpdateUserMetadata_RPC error: " + result.error.Text());
        Run(onFailed);
        co_return;
    }
    engine::Log::Info("[Nakama] UpdateUserMetadata_RPC success");
    UpdateAccount(std::move(onSuccess), std::move(onFailed));
}

void NakamaManager::UpdateUserDisplayName(std::string displayName, Callback onSuccess, Callback onFailed,
                                          engine::CancellationToken cancel) {
    if (!CheckReady()) return;
    WriteDisplayName(std::move(displayName), std::move(onSuccess), std::move(onFailed), std::move(cancel));
}

engine::Task<> NakamaManager::WriteDisplayName(std::string displayName, Callback onSuccess, Callback onFailed,
                                               engine::CancellationToken cancel) {
    engine::Ref<NakamaManager> self(this);
    AccountUpdate update;
    update.username = m_account->User.Username;
    update.displayName = std::move(displayName);
    std::shared_ptr<NakamaClient> client = m_client;
    NakamaResult<bool> result = co_await client->UpdateAccount(m_session->authToken, update, cancel);
    if (!self) co_return;
    if (!result.Ok()) {
        engine::Log::Error("[Nakama] UpdateAccountAsync error: " + result.error.Text());
        Run(onFailed);
        co_return;
    }
    engine::Log::Info("[Nakama] UpdateAccountAsync success");
    UpdateAccount(std::move(onSuccess), std::move(onFailed), std::move(cancel));
}

// ---------------------------------------------------------------------------------------------
// Leaderboards and tournaments

engine::Task<NakamaResult<TextMap>> NakamaManager::CallRpc(std::string id, std::string payload, bool repeatable,
                                                           engine::CancellationToken cancel) {
    std::shared_ptr<NakamaClient> client = m_client;
    NakamaResult<std::string> reply = co_await client->Rpc(m_session->authToken, id, std::move(payload), repeatable, cancel);
    NakamaResult<TextMap> result;
    result.error = reply.error;
    if (!reply.Ok()) co_return result;
    result.value = RpcPayload::ParseObject(*reply.value);
    if (!result.value) result.error.message = "the reply payload is not a JSON object";
    co_return result;
}

engine::Task<std::optional<LeaderboardData>> NakamaManager::GetLeaderboardData(std::string leaderboardId, int limit,
                                                                               std::string cursor, int defaultScore,
                                                                               engine::CancellationToken cancel) {
    if (!CheckReady()) co_return std::nullopt;
    engine::Ref<NakamaManager> self(this);
    nlohmann::ordered_json payload = {{"leaderboardId", leaderboardId}, {"userId", m_account->User.Id},
                                      {"limit", std::to_string(limit)}, {"default_score", std::to_string(defaultScore)},
                                      {"cursor", cursor}};
    // A page read changes nothing, so it may be asked for again.
    NakamaResult<TextMap> reply = co_await CallRpc(Constants::RPC_GetLeaderboardRanking, payload.dump(), true, cancel);
    static constexpr const char* kError = "[Nakama] RPC leaderboard_utils.get_leaderboard_ranking Error: ";
    if (!reply.Ok()) {
        engine::Log::Error(kError + reply.error.Text());
        co_return std::nullopt;
    }
    const TextMap& page = *reply.value;
    LeaderboardData data;
    if (auto it = page.find("next_cursor"); it != page.end()) data.nextCursor = it->second;
    if (auto it = page.find("prev_cursor"); it != page.end()) data.prevCursor = it->second;
    for (const char* key : {"records", "accounts", "owner_record", "owner_account"}) {
        if (!page.contains(key)) co_return std::nullopt;
    }
    try {
        const auto records = RpcPayload::ParseList(page.at("records"));
        const auto accounts = RpcPayload::ParseList(page.at("accounts"));
        const auto ownerRecord = RpcPayload::ParseObject(page.at("owner_record"));
        const auto ownerAccount = RpcPayload::ParseObject(page.at("owner_account"));
        if (!records || !accounts || !ownerRecord || !ownerAccount) throw std::runtime_error("the page's parts are not JSON");
        for (const TextMap& record : *records) {
            UserLeaderboardData row;
            row.userID = Required(record, "owner_id", "a record");
            row.username = Required(record, "username", "a record");
            const std::string& score = Required(record, "score", "a record");
            row.score = score.empty() ? 0 : IntOf(score, "a record's score");
            row.rank = IntOf(Required(record, "rank", "a record"), "a record's rank");
            for (const TextMap& account : *accounts) {
                if (Required(account, "user_id", "an account") != row.userID) continue;
                row.countryCode = Optional(account, "location");
                row.username = Optional(account, "username");
                row.displayName = Optional(account, "display_name");
                row.avatarID = MetadataIndex(Optional(account, "metadata"), "avatar_id", row.avatarID);
                row.frameID = MetadataIndex(Optional(account, "metadata"), "frame_id", row.frameID);
            }
            data.players.push_back(std::move(row));
        }
        UserLeaderboardData& own = data.currentUser;
        own.userID = Required(*ownerRecord, "owner_id", "the owner record");
        const std::string& score = Required(*ownerRecord, "score", "the owner record");
        own.score = score.empty() ? 0 : IntOf(score, "the owner's score");
        own.rank = IntOf(Required(*ownerRecord, "rank", "the owner record"), "the owner's rank");
        own.username = Optional(*ownerAccount, "username");
        own.displayName = Optional(*ownerAccount, "display_name");
        own.countryCode = Optional(*ownerAccount, "location");
        own.avatarID = MetadataIndex(Optional(*ownerAccount, "metadata"), "avatar_id", 0);
        own.frameID = MetadataIndex(Optional(*ownerAccount, "metadata"), "frame_id", 0);
    } catch (const std::exception& e) {
        engine::Log::Error(kError + std::string(e.what()));
        co_return std::nullopt;
    }
    data.fetchedTime = Helpers::GetCurrentUnixTimestamp(engine::WallClock::NowPoint());
    co_return data;
}

engine::Task<NakamaManager::ScoreAndRank> NakamaManager::UpdateScore(int score, std::string leaderboardId,
                                                                     engine::CancellationToken cancel) {
    static constexpr ScoreAndRank kNone{-1, -1};
    if (!CheckReady()) co_return kNone;
    nlohmann::ordered_json payload = {{"score", std::to_string(score)}, {"leaderboardID", leaderboardId},
                                      {"userID", m_session->userId}, {"username", m_session->username},
                                      {"country_code", m_account->User.Location}};
    engine::Log::Info("[Nakama] Calling RPC");
    // The board keeps the best score, so a repeated submission changes nothing.
    NakamaResult<TextMap> reply = co_await CallRpc(Constants::RPC_LeaderboardSubmitScore, payload.dump(), true, cancel);
    static constexpr const char* kError = "[Nakama] clientrpc.leaderboard_submit_score_rpc RPC Error: ";
    if (!reply.Ok()) {
        engine::Log::Error(kError + reply.error.Text());
        co_return kNone;
    }
    if (auto error = reply.value->find("error"); error != reply.value->end()) {
        engine::Log::Error(kError + error->second);
        co_return kNone;
    }
    const std::optional<long long> rank = RpcPayload::ParseInt(Optional(*reply.value, "rank"));
    if (!rank) {
        engine::Log::Error(std::string(kError) + "the reply has no rank");
        co_return kNone;
    }
    co_return ScoreAndRank{score, *rank};
}

engine::Task<NakamaManager::ScoreAndRank> NakamaManager::GetUserScoreAndRank(std::string leaderboardId,
                                                                             engine::CancellationToken cancel) {
    static constexpr ScoreAndRank kNone{-1, -1};
    if (!CheckReady()) co_return kNone;
    engine::Ref<NakamaManager> self(this);
    const std::string owner = m_session->userId;
    std::shared_ptr<NakamaClient> client = m_client;
    NakamaResult<std::string> reply =
        co_await client->ListLeaderboardRecordsAroundOwner(m_session->authToken, leaderboardId, owner, 1, cancel);
    if (!self) co_return kNone;
    static constexpr const char* kError = "[Nakama] ListLeaderboardRecordsAroundOwnerAsync: ";
    if (!reply.Ok()) {
        engine::Log::Error(kError + reply.error.Text());
        co_return kNone;
    }
    const std::optional<TextMap> page = RpcPayload::ParseObject(*reply.value);
    const std::optional<std::vector<TextMap>> records =
        page && page->contains("records") ? RpcPayload::ParseList(page->at("records")) : std::vector<TextMap>{};
    if (!records) {
        engine::Log::Error(std::string(kError) + "the records are not a list");
        co_return kNone;
    }
    if (records->empty()) co_return co_await UpdateScore(0, leaderboardId, cancel);
    for (const TextMap& record : *records) {
        if (Optional(record, "owner_id") != owner) continue;
        const std::string score = Optional(record, "score");
        const auto value = score.empty() ? std::optional<long long>(0) : RpcPayload::ParseInt(score);
        const auto rank = RpcPayload::ParseInt(Optional(record, "rank"));
        if (!value || !rank) break;
        co_return ScoreAndRank{*value, *rank};
    }
    co_return kNone;
}

engine::Task<std::string> NakamaManager::GetLeaderboardMetadata(std::string leaderboardId, engine::CancellationToken cancel) {
    if (!CheckReady()) co_return std::string();
    const nlohmann::json payload = {{"leaderboardId", leaderboardId}};
    NakamaResult<TextMap> reply = co_await CallRpc(Constants::RPC_GetLeaderboardMetadata, payload.dump(), true, cancel);
    if (!reply.Ok()) {
        engine::Log::Error("[Nakama] RPC Error: " + reply.error.Text());
        co_return std::string();
    }
    co_return Optional(*reply.value, "metadata");
}

void NakamaManager::UpdateTournamentsData() {
    if (!m_account) return;
    const std::optional<TextMap> metadata = RpcPayload::ParseObject(m_account->User.Metadata);
    if (!metadata || !metadata->contains("tournaments_data")) return;
    m_tournamentsData.clear();
    if (auto list = RpcPayload::ParseList(metadata->at("tournaments_data"))) m_tournamentsData = std::move(*list);
}

NakamaManager::TournamentStatus NakamaManager::DefineTournamentState(TournamentType type) const {
    const std::string category = std::to_string(static_cast<int>(type));
    for (const TextMap& entry : m_tournamentsData) {
        if (Optional(entry, "category") != category) continue;
        const auto start = RpcPayload::ParseInt(Optional(entry, "start_time"));
        const auto duration = RpcPayload::ParseInt(Optional(entry, "duration"));
        if (!start || !duration) continue;
        const bool hasClaim = entry.contains("is_claimed") && entry.contains("rank");
        const int rank = hasClaim ? static_cast<int>(RpcPayload::ParseInt(entry.at("rank")).value_or(-1)) : -1;
        const bool claimed = hasClaim && entry.at("is_claimed") == "true";
        if (*start + *duration < Now()) {
            return hasClaim ? TournamentStatus{TournamentState::Inactive, claimed, rank} : TournamentStatus{};
        }
        if (!hasClaim) return TournamentStatus{TournamentState::Active, false, -1};
        return claimed ? TournamentStatus{TournamentState::ActiveClaimed, true, rank}
                       : TournamentStatus{TournamentState::Active, false, rank};
    }
    return TournamentStatus{};
}

engine::Task<std::pair<std::string, std::optional<TournamentData>>> NakamaManager::JoinTournament(
    TournamentType type, engine::CancellationToken cancel) {
    std::pair<std::string, std::optional<TournamentData>> none;
    if (!CheckReady()) co_return none;
    const nlohmann::json payload = {{"user_id", m_account->User.Id},
                                    {"tournament_category", std::to_string(static_cast<int>(type))}};
    NakamaResult<TextMap> reply = co_await CallRpc(Constants::RPC_JoinTournament, payload.dump(), false, cancel);
    if (!reply.Ok()) {
        engine::Log::Error(std::string("[Nakama] ") + Constants::RPC_JoinTournament + " error: " + reply.error.Text());
        co_return none;
    }
    if (auto error = reply.value->find("error"); error != reply.value->end()) {
        engine::Log::Error("[Nakama] clientrpc.join_tournament error: " + error->second);
        co_return none;
    }
    engine::Log::Info("[Nakama] clientrpc.join_tournament success. Returned message: \n" + Optional(*reply.value, "message"));
    const std::string id = Optional(*reply.value, "tournament_id");
    engine::Log::Info("[Nakama] Joined tournament with tournament_id: " + id);
    std::optional<TournamentData> data;
    if (auto tournament = RpcPayload::ParseObject(Optional(*reply.value, "tournament"))) {
        data = TournamentData{Optional(*tournament, "title"), Optional(*tournament, "description"),
                              RpcPayload::ParseInt(Optional(*tournament, "start_time")).value_or(0),
                              static_cast<int>(RpcPayload::ParseInt(Optional(*tournament, "duration")).value_or(0))};
    }
    co_return std::pair{id, data};
}

engine::Task<std::optional<NakamaManager::TournamentRanking>> NakamaManager::GetTournamentRanking(
    TournamentType type, engine::CancellationToken cancel) {
    if (!CheckReady()) co_return std::nullopt;
    const nlohmann::json payload = {{"user_id", m_account->User.Id},
                                    {"tournament_category", std::to_string(static_cast<int>(type))}};
    NakamaResult<TextMap> reply = co_await CallRpc(Constants::RPC_GetTournamentInfo, payload.dump(), true, cancel);
    if (!reply.Ok()) {
        engine::Log::Error(std::string("[Nakama] ") + Constants::RPC_GetTournamentInfo + " error: " + reply.error.Text());
        co_return std::nullopt;
    }
    auto row = [](const TextMap& record) {
        UserLeaderboardData data;
        data.userID = Required(record, "owner_id", "a record");
        data.username = Optional(record, "username");
        const std::string score = Optional(record, "score");
        data.score = score.empty() ? 0 : IntOf(score, "a record's score");
        data.rank = IntOf(Required(record, "rank", "a record"), "a record's rank");
        return data;
    };
    TournamentRanking result;
    try {
        const auto records = RpcPayload::ParseList(Optional(*reply.value, "records"));
        const auto owners = RpcPayload::ParseList(Optional(*reply.value, "owner_records"));
        if (!records || !owners) throw std::runtime_error("the records are not lists");
        for (const TextMap& record : *records) result.ranking.players.push_back(row(record));
        if (!owners->empty()) result.ranking.currentUser = row(owners->front());
        if (auto tournament = RpcPayload::ParseObject(Optional(*reply.value, "tournament"))) {
            result.tournament = TournamentData{Optional(*tournament, "title"), Optional(*tournament, "description"),
                                               RpcPayload::ParseInt(Optional(*tournament, "start_time")).value_or(0),
                                               static_cast<int>(RpcPayload::ParseInt(Optional(*tournament, "duration")).value_or(0))};
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[Nakama] ") + Constants::RPC_GetTournamentInfo + " error: " + e.what());
        co_return std::nullopt;
    }
    result.ranking.fetchedTime = Helpers::GetCurrentUnixTimestamp(engine::WallClock::NowPoint());
    engine::Log::Info("[Nakama] Get tournament ranking successful!");
    co_return result;
}

engine::Task<> NakamaManager::UpdateTournamentScore(int score, Operator op, TournamentType type,
                                                    engine::CancellationToken cancel) {
    if (!CheckReady()) co_return;
    const nlohmann::json payload = {{"user_id", m_account->User.Id}, {"operator", OperatorType::Of(op)},
                                    {"score", std::to_string(score)},
                                    {"tournament_category", std::to_string(static_cast<int>(type))}};
    // An increment must not be applied twice.
    NakamaResult<TextMap> reply = co_await CallRpc(Constants::RPC_UpdateTournamentScore, payload.dump(), false, cancel);
    if (!reply.Ok()) {
        engine::Log::Error(std::string("[Nakama] ") + Constants::RPC_UpdateTournamentScore + " error: " + reply.error.Text());
        co_return;
    }
    if (auto error = reply.value->find("error"); error != reply.value->end()) {
        engine::Log::Error("[Nakama] clientrpc.update_tournament_score error: " + error->second);
        co_return;
    }
    engine::Log::Info("[Nakama] clientrpc.update_tournament_score success: " + Optional(*reply.value, "message"));
}

}  // namespace ostrivo
