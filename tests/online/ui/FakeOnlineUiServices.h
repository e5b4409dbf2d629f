/*
 * Lets the online screens run without a network. A test sets the public fields, drives a screen,
 * then reads the counters and lists that the overrides filled in. Leaderboard reads are coroutines
 * answered from `boards`, while profile writes are recorded and report success before they return.
 * MakeBoard builds the pages that tests put into `boards` or hand straight to the code under test.
 */
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/dialogs/UIPopUpManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "online/ui/OnlineUiServices.h"

namespace ostrivo::test {

// The online screens' world in memory: a profile, preferences, a file store handed in, and a game
// server whose pages the test supplies (at once, or held until the test lets them go).
class FakeOnlineUiServices : public OnlineUiServices {
public:
    int level = 1;
    int avatarID = 0;
    int saves = 0;
    std::map<std::string, std::string> prefs;
    bool ready = true;
    std::string location = "DE";
    std::string accountDisplayName;
    std::string accountUsername;
    std::map<std::string, LeaderboardData> boards;  // by board id; a missing board fails its read
    bool holdReplies = false;                       // replies wait until released
    bool released = false;
    // Added when a read starts, so a held read is already visible; `cancelled` gets its final
    // value when the read ends.
    struct Read {
        std::string board;
        int limit = 0;
        int defaultScore = 0;
        bool cancelled = false;  // its cancellation had fired by the time it ended
    };
    std::vector<Read> reads;
    std::vector<TextMap> metadataWrites;
    std::vector<std::string> displayNameWrites;
    int accountReads = 0;
    engine::EncryptedFileStore* store = nullptr;
    // Stands still unless a test moves it. It also stamps fetchedTime on served pages, so page age
    // is under the test's control.
    std::int64_t now = 1'800'000'000;
    // Taken modulo the count asked for: 7 of 12 gives 7, 7 of 5 gives 2.
    int randomIndex = 7;
    int feedbacks = 0;
    std::vector<std::string> dialogsOpened;

    int Level() override { return level; }
    int AvatarID() override { return avatarID; }
    void SetAvatarID(int id) override { avatarID = id; }
    void SaveProfile() override { ++saves; }
    std::string GetPrefString(std::string_view key) override {
        // find() and not operator[], so that reading an unknown key adds no entry to `prefs`.
        auto it = prefs.find(std::string(key));
        return it == prefs.end() ? std::string() : it->second;
    }
    void SetPrefString(std::string_view key, const std::string& value) override { prefs[std::string(key)] = value; }

    bool IsReady() override { return ready; }
    std::string UserLocation() override { return location; }
    std::string AccountDisplayName() override { return accountDisplayName; }
    std::string AccountUsername() override { return accountUsername; }
    engine::Task<std::optional<LeaderboardData>> GetLeaderboardData(std::string leaderboardId, int limit, std::string,
                                                                    int defaultScore, engine::CancellationToken cancel) override {
        // An index and not a reference: while this read is suspended, another may append to
        // `reads` and move its elements.
        const std::size_t index = reads.size();
        reads.push_back({leaderboardId, limit, defaultScore, false});
        try {
            if (holdReplies) {
                // The condition reads this object, which must therefore outlive a held read.
                // `released` stays true once set, so later reads pass straight through until a
                // test clears it.
                engine::WaitAwaitable wait = engine::WaitUntil([this] { return released; }, cancel);
                co_await wait;
            }
        } catch (const engine::OperationCanceled&) {
            // Cancellation during the wait ends as an empty result; the exception does not reach
            // the caller.
            reads[index].cancelled = true;
            co_return std::nullopt;
        }
        // A read that was never held can have been cancelled too. That is noted, but the page is
        // still served.
        reads[index].cancelled = cancel.IsCancellationRequested();
        auto it = boards.find(leaderboardId);
        if (it == boards.end()) co_return std::nullopt;
        LeaderboardData page = it->second;
        // Stamped on the copy after any wait, so a held page carries the time of its release and
        // the entry in `boards` stays as it was.
        page.fetchedTime = now;
        co_return page;
    }
    void UpdateUserMetadata(TextMap metadata, Callback onSuccess) override {
        metadataWrites.push_back(std::move(metadata));
        // Runs before the call returns, so callers must cope with success arriving at once.
        if (onSuccess) onSuccess();
    }
    void UpdateUserDisplayName(std::string displayName, Callback onSuccess) override {
        displayNameWrites.push_back(std::move(displayName));
        if (onSuccess) onSuccess();
    }
    void UpdateAccount() override { ++accountReads; }

    engine::EncryptedFileStore* Store() override { return store; }
    std::int64_t NowUnixSeconds() override { return now; }
    double MonotonicSeconds() override { return engine::Time::realtimeSinceStartup(); }
    // Needs a count above zero.
    int RandomIndex(int count) override { return randomIndex % count; }

    void PlayButtonFeedback() override { ++feedbacks; }
    void ButtonHaptic() override {}
    engine::GameObject* OpenDialog(const std::string& layoutPath, bool hasBlackBG) override {
        // Recorded even when no popup manager exists and the result is null.
        dialogsOpened.push_back(layoutPath);
        UIPopUpManager* manager = UIPopUpManager::Instance();
        return manager ? manager->CreatePopUp(layoutPath, PopUpAppearType::None, 0.4f, glm::vec3(0), true, hasBlackBG, false)
                       : nullptr;
    }
};

// A board of `rows` players, "p1" first, scores falling by 10 from `top`; the own row is "me".
inline LeaderboardData MakeBoard(int rows, int top, int ownRank, int ownScore) {
    // MakeBoard(3, 500, 2, 0) gives scores 500, 0, 480: row two turns into "me" with the own
    // score, and "p2" is gone. The list is thus not sorted unless ownScore fits the rank.
    LeaderboardData page;
    for (int i = 0; i < rows; ++i) {
        UserLeaderboardData row;
        row.userID = "p" + std::to_string(i + 1);
        row.username = "player" + std::to_string(i + 1);
        row.score = top - 10 * i;
        row.rank = i + 1;
        row.countryCode = "DE";
        row.avatarID = i % 12;
        page.players.push_back(row);
    }
    page.currentUser.userID = "me";
    page.currentUser.username = "guest";
    page.currentUser.rank = ownRank;
    page.currentUser.score = ownScore;
    // A rank outside the list, such as 150 of 3 or -1, leaves the rows alone; the player then
    // appears in currentUser only.
    if (ownRank >= 1 && ownRank <= rows) {
        UserLeaderboardData& mine = page.players[static_cast<std::size_t>(ownRank - 1)];
        mine.userID = "me";
        mine.username = "guest";
        mine.score = ownScore;
    }
    return page;
}

}  // namespace ostrivo::test
