-- One page of a board for the signed-in player, with the accounts of its rows and the player's
-- own row. A player with no record yet joins the board with the default score.
local nk = require("nakama")
local boards = require("boards")

local MAX_LIMIT = 100

local function account_row(account)
  local user = account.user
  return {
    user_id = user.user_id or user.id,
    username = user.username,
    display_name = user.display_name or "",
    location = user.location or "",
    metadata = nk.json_encode(user.metadata or {}),
  }
end

local function get_leaderboard_ranking(context, payload)
  if context.user_id == nil or context.user_id == "" then
    error({ "a session is required", 16 })
  end
  local ok, request = pcall(nk.json_decode, payload)
  if not ok or type(request) ~= "table" then
    error({ "payload must be a JSON object", 3 })
  end
  local board = request.leaderboardId
  if not boards.is_board_id(board) then
    error({ "unknown leaderboard", 3 })
  end
  local limit = tonumber(request.limit or "") or 20
  limit = math.max(1, math.min(MAX_LIMIT, math.floor(limit)))
  local default_score = tonumber(request.default_score or "") or 0
  local cursor = request.cursor
  if cursor == "" then
    cursor = nil
  end
  boards.ensure(board)

  local _, own = nk.leaderboard_records_list(board, { context.user_id }, 1, nil, 0)
  if own == nil or #own == 0 then
    nk.leaderboard_record_write(board, context.user_id, context.username, default_score)
  end
  local records, owner_records, next_cursor, prev_cursor =
    nk.leaderboard_records_list(board, { context.user_id }, limit, cursor, 0)

  local ids = { context.user_id }
  for _, record in ipairs(records) do
    table.insert(ids, record.owner_id)
  end
  local by_id = {}
  for _, account in ipairs(nk.accounts_get_id(ids)) do
    by_id[account.user.user_id or account.user.id] = account
  end
  local accounts = {}
  for _, record in ipairs(records) do
    if by_id[record.owner_id] then
      table.insert(accounts, account_row(by_id[record.owner_id]))
    end
  end

  local reply = {
    records = records,
    accounts = accounts,
    owner_record = owner_records[1],
    owner_account = account_row(by_id[context.user_id]),
  }
  if next_cursor ~= nil and next_cursor ~= "" then
    reply.next_cursor = next_cursor
  end
  if prev_cursor ~= nil and prev_cursor ~= "" then
    reply.prev_cursor = prev_cursor
  end
  return nk.json_encode(reply)
end

nk.register_rpc(get_leaderboard_ranking, "leaderboard_utils.get_leaderboard_ranking")
