-- Account metadata written by the game. The player is always the session's: a "user_id" in the
-- payload is overwritten, never used to pick the account.
local nk = require("nakama")

local function update_user_metadata(context, payload)
  if context.user_id == nil or context.user_id == "" then
    error({ "a session is required", 16 })
  end
  local ok, entries = pcall(nk.json_decode, payload)
  if not ok or type(entries) ~= "table" then
    error({ "payload must be a JSON object", 3 })
  end
  local account = nk.account_get_id(context.user_id)
  local metadata = account.user.metadata or {}
  for key, value in pairs(entries) do
    if type(key) ~= "string" or type(value) ~= "string" then
      error({ "metadata entries must be strings", 3 })
    end
    metadata[key] = value
  end
  metadata["user_id"] = context.user_id
  nk.account_update_id(context.user_id, metadata)
  return nk.json_encode({ success = true })
end

nk.register_rpc(update_user_metadata, "user_utils.update_user_metadata")
