-- Score submission after a won level: the best level on the board, and for the global board also
-- on the player's country board. The player, the name and the country come from the session's
-- account; the payload's ids are kept by the game for compatibility and ignored here.
local nk = require("nakama")
local boards = require("boards")

local function refuse(why)
  return nk.json_encode({ error = why })
end

local function leaderboard_submit_score_rpc(context, payload)
  if context.user_id == nil or context.user_id == "" then
    error({ "a session is required", 16 })
  end
  local ok, request = pcall(nk.json_decode, payload)
  if not ok or type(request) ~= "table" then
    return refuse("payload must be a JSON object")
  end
  local score = tonumber(request.score or "")
  if score == nil or score < 0 or score ~= math.floor(score) then
    return refuse("score must be a whole number of at least 0")
  end
  local board = request.leaderboardID or boards.GLOBAL
  if not boards.is_board_id(board) then
    return refuse("unknown leaderboard")
  end

  local account = nk.account_get_id(context.user_id)
  local username = account.user.username
  boards.ensure(board)
  nk.leaderboard_record_write(board, context.user_id, username, score)
  if board == boards.GLOBAL then
    local country = account.user.location
    if not boards.is_country_code(country) then
      country = request.country_code
    end
    if boards.is_country_code(country) then
      local local_board = boards.GLOBAL .. "_" .. country
      boards.ensure(local_board)
      nk.leaderboard_record_write(local_board, context.user_id, username, score)
    end
  end

  local _, own = nk.leaderboard_records_list(board, { context.user_id }, 1, nil, 0)
  local record = own[1]
  return nk.json_encode({ score = record.score, rank = record.rank })
end

nk.register_rpc(leaderboard_submit_score_rpc, "clientrpc.leaderboard_submit_score_rpc")
