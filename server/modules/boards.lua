-- The game's boards: the global one and one per country, all keeping each player's best level.
local nk = require("nakama")

local M = {}

M.GLOBAL = "leaderboard_all_time"

function M.is_country_code(code)
  return type(code) == "string" and string.match(code, "^[A-Z][A-Z]$") ~= nil
end

function M.is_board_id(id)
  if id == M.GLOBAL then
    return true
  end
  if type(id) ~= "string" or string.sub(id, 1, #M.GLOBAL + 1) ~= M.GLOBAL .. "_" then
    return false
  end
  return M.is_country_code(string.sub(id, #M.GLOBAL + 2))
end

-- Creating a board that exists already is a no-op, so this is safe on every call.
function M.ensure(id)
  local authoritative = true
  local sort = "desc"
  local operator = "best"
  nk.leaderboard_create(id, authoritative, sort, operator, nil, {})
end

return M
