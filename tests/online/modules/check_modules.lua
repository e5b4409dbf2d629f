-- Runs the game's server functions (server/modules) on a stand-in of the real server's Lua
-- runtime and checks what they answer and store. Usage: lua5.1 check_modules.lua MODULES_DIR
local modules = assert(arg[1], "usage: check_modules.lua MODULES_DIR")
local here = arg[0]:match("^(.*)/[^/]*$") or "."
package.path = modules .. "/?.lua;" .. here .. "/?.lua;" .. package.path
local nk = require("fake_nakama")
package.loaded["nakama"] = nk
for _, name in ipairs({ "user_utils", "leaderboard_utils", "clientrpc" }) do require(name) end

local failures = 0
local function check(what, ok)
  if not ok then
    failures = failures + 1
    io.stderr:write("FAILED: " .. what .. "\n")
  end
end
local function call(id, user, payload)
  local fn = assert(nk.rpcs[id], "not registered: " .. id)
  local ok, reply = pcall(fn, { user_id = user, username = nk.accounts[user] and nk.accounts[user].user.username }, nk.json_encode(payload))
  if not ok then return nil, reply end
  return nk.json_decode(reply)
end

nk.add_account("u-de", "Guest_de", "DE")
nk.add_account("u-fr", "Guest_fr", "FR")
nk.add_account("u-none", "Guest_none", "")

-- Metadata: merged, and "user_id" always the caller's.
call("user_utils.update_user_metadata", "u-de", { avatar_id = "1", frame_id = "2" })
call("user_utils.update_user_metadata", "u-de", { avatar_id = "3", user_id = "u-fr" })
local meta = nk.accounts["u-de"].user.metadata
check("metadata keeps frame_id", meta.frame_id == "2")
check("metadata takes the new avatar_id", meta.avatar_id == "3")
check("metadata user_id is the caller", meta.user_id == "u-de")
check("the other account is untouched", next(nk.accounts["u-fr"].user.metadata) == nil)
local _, refused = call("user_utils.update_user_metadata", "u-de", { avatar_id = 3 })
check("a number in the metadata is refused", refused ~= nil)

-- Scores: best kept, global and country boards, the payload's ids ignored.
local r = call("clientrpc.leaderboard_submit_score_rpc", "u-de",
  { score = "7", leaderboardID = "leaderboard_all_time", userID = "u-fr", username = "x", country_code = "US" })
check("first score ranks 1", r.rank == 1 and r.score == 7)
call("clientrpc.leaderboard_submit_score_rpc", "u-fr", { score = "9", leaderboardID = "leaderboard_all_time" })
call("clientrpc.leaderboard_submit_score_rpc", "u-none", { score = "8", leaderboardID = "leaderboard_all_time", country_code = "ES" })
r = call("clientrpc.leaderboard_submit_score_rpc", "u-de", { score = "5", leaderboardID = "leaderboard_all_time" })
check("a lower score keeps the best", r.score == 7 and r.rank == 3)
check("the DE board holds only its player", nk.boards["leaderboard_all_time_DE"]["u-de"] ~= nil and nk.boards["leaderboard_all_time_DE"]["u-fr"] == nil)
check("the account's own country wins over the payload's", nk.boards["leaderboard_all_time_US"] == nil)
check("without a location the payload's country is used", nk.boards["leaderboard_all_time_ES"]["u-none"] ~= nil)
check("the record is under the caller, not the payload's userID", nk.boards["leaderboard_all_time"]["u-fr"].score == 9)
for _, bad in ipairs({ { score = "lots" }, { score = "-1" }, { score = "2.5" }, { score = "3", leaderboardID = "leaderboard_season" } }) do
  local reply = call("clientrpc.leaderboard_submit_score_rpc", "u-de", bad)
  check("refused in the payload: " .. nk.json_encode(bad), reply and reply.error ~= nil)
end

-- Pages: rows in rank order with their accounts, the caller's own row, cursors.
local page = call("leaderboard_utils.get_leaderboard_ranking", "u-de",
  { leaderboardId = "leaderboard_all_time", userId = "u-fr", limit = "2", default_score = "0", cursor = "" })
check("two rows", #page.records == 2)
check("highest first", page.records[1].owner_id == "u-fr" and page.records[2].owner_id == "u-none")
check("accounts of the rows", #page.accounts == 2 and page.accounts[1].user_id == "u-fr")
check("account metadata as JSON text", type(page.accounts[1].metadata) == "string")
check("owner row is the caller's", page.owner_record.owner_id == "u-de" and page.owner_record.rank == 3)
check("owner account is the caller's", page.owner_account.username == "Guest_de")
check("a next page", page.next_cursor ~= nil and page.prev_cursor == nil)
local second = call("leaderboard_utils.get_leaderboard_ranking", "u-de",
  { leaderboardId = "leaderboard_all_time", limit = "2", cursor = page.next_cursor })
check("the next page", #second.records == 1 and second.records[1].owner_id == "u-de" and second.prev_cursor ~= nil)
nk.add_account("u-new", "Guest_new", "IT")
local joined = call("leaderboard_utils.get_leaderboard_ranking", "u-new",
  { leaderboardId = "leaderboard_all_time_IT", limit = "10", default_score = "1", cursor = "" })
check("a newcomer joins with the default score", joined.owner_record.score == 1 and joined.owner_record.rank == 1)
local _, unknown = call("leaderboard_utils.get_leaderboard_ranking", "u-de", { leaderboardId = "leaderboard_season" })
check("an unknown board is refused", unknown ~= nil)
local _, anonymous = call("leaderboard_utils.get_leaderboard_ranking", nil, { leaderboardId = "leaderboard_all_time" })
check("a call without a session is refused", anonymous ~= nil)

if failures > 0 then os.exit(1) end
print("server modules: every check passed")
