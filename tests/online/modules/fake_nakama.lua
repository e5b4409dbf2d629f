-- Just enough of the real server's Lua runtime for the game's modules: accounts and boards in
-- memory, with the runtime's call shapes.
local cjson = require("cjson")

local nk = { rpcs = {}, accounts = {}, boards = {}, clock = 0 }

function nk.register_rpc(fn, id) nk.rpcs[id] = fn end
function nk.json_encode(value) return cjson.encode(value) end
function nk.json_decode(text) return cjson.decode(text) end

function nk.add_account(id, username, location)
  nk.accounts[id] = { user = { user_id = id, username = username, display_name = "", location = location or "", metadata = {} } }
end

function nk.account_get_id(id)
  local account = nk.accounts[id]
  if not account then error("account not found") end
  return account
end

function nk.accounts_get_id(ids)
  local found = {}
  for _, id in ipairs(ids) do
    if nk.accounts[id] then table.insert(found, nk.accounts[id]) end
  end
  return found
end

function nk.account_update_id(id, metadata, username, display_name, timezone, location)
  local user = nk.account_get_id(id).user
  if metadata ~= nil then user.metadata = metadata end
  if username ~= nil then user.username = username end
  if display_name ~= nil then user.display_name = display_name end
  if location ~= nil then user.location = location end
end

function nk.leaderboard_create(id, authoritative, sort, operator)
  assert(sort == "desc" and operator == "best", "the game's boards keep the best score, highest first")
  nk.boards[id] = nk.boards[id] or {}
end

function nk.leaderboard_record_write(id, owner, username, score)
  local board = nk.boards[id]
  if not board then error("leaderboard not found: " .. id) end
  nk.clock = nk.clock + 1
  local record = board[owner]
  if not record then
    board[owner] = { leaderboard_id = id, owner_id = owner, username = username, score = score, update_time = nk.clock }
  elseif score > record.score then
    record.score, record.update_time, record.username = score, nk.clock, username
  end
  return board[owner]
end

local function ranked(id)
  local list = {}
  for _, record in pairs(nk.boards[id] or {}) do table.insert(list, record) end
  table.sort(list, function(a, b)
    if a.score ~= b.score then return a.score > b.score end
    return a.update_time < b.update_time
  end)
  for i, record in ipairs(list) do record.rank = i end
  return list
end

function nk.leaderboard_records_list(id, owners, limit, cursor, expiry)
  local list = ranked(id)
  local offset = tonumber(cursor or "0") or 0
  local records = {}
  for i = offset + 1, math.min(#list, offset + limit) do table.insert(records, list[i]) end
  local owner_records = {}
  for _, owner in ipairs(owners or {}) do
    for _, record in ipairs(list) do
      if record.owner_id == owner then table.insert(owner_records, record) end
    end
  end
  local next_cursor = (offset + limit < #list) and tostring(offset + limit) or nil
  local prev_cursor = (offset > 0) and tostring(math.max(0, offset - limit)) or nil
  return records, owner_records, next_cursor, prev_cursor
end

return nk
