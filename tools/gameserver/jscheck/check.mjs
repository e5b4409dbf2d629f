// Runs the server's official JavaScript client against the stand-in: starts the stand-in on a free
// port, signs in, refreshes, reads and updates the account, calls the three server functions, and
// stops it. Any step that does not behave as the real server would fails the run.
// Usage: node check.mjs PATH_TO_GAMESERVER
import { spawn } from "node:child_process";
import assert from "node:assert/strict";
import { Client } from "@heroiclabs/nakama-js";

const serverPath = process.argv[2];
if (!serverPath) {
  console.error("usage: node check.mjs PATH_TO_GAMESERVER");
  process.exit(2);
}

function startServer() {
  const child = spawn(serverPath, ["--port", "0", "--server-key", "jscheckkey"], { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error("stand-in did not report its port")), 10000);
    let out = "";
    child.stdout.on("data", (chunk) => {
      out += chunk;
      const match = out.match(/listening on 127\.0\.0\.1:(\d+)/);
      if (match) {
        clearTimeout(timer);
        resolve({ child, port: Number(match[1]) });
      }
    });
    child.on("exit", (code) => reject(new Error(`stand-in exited early with ${code}`)));
  });
}

// The status of a failed call: the client rejects with the fetch Response.
async function statusOf(promise) {
  try {
    await promise;
  } catch (error) {
    return error.status;
  }
  return 200;
}

async function check(port) {
  const client = new Client("jscheckkey", "127.0.0.1", String(port), false, 5000, false);
  const deviceId = "5b0a3d52-8f8e-4d0e-9b7f-0c4a9e1d2f11";

  const session = await client.authenticateDevice(deviceId, true, "Guest_0123456789");
  assert.equal(session.created, true, "a new device makes a new account");
  assert.equal(session.username, "Guest_0123456789", "the token's usn claim is the username");
  assert.ok(session.user_id, "the token carries the user id");
  assert.ok(session.expires_at > Date.now() / 1000, "the token's exp lies ahead");

  const again = await client.authenticateDevice(deviceId, true, "SomeoneElse");
  assert.equal(again.user_id, session.user_id, "the same device signs in to the same account");
  assert.equal(again.created, false, "no second account");

  const clash = await statusOf(client.authenticateDevice("another-device-0001", true, "Guest_0123456789"));
  assert.equal(clash, 409, "a taken username is refused with 409");

  const wrongKey = new Client("wrongkey", "127.0.0.1", String(port), false, 5000, false);
  assert.equal(await statusOf(wrongKey.authenticateDevice(deviceId, true)), 401, "a wrong server key gets 401");

  const refreshed = await client.sessionRefresh(session);
  assert.equal(refreshed.user_id, session.user_id, "a refreshed session keeps the account");

  let account = await client.getAccount(refreshed);
  assert.equal(account.user.id, session.user_id);
  assert.equal(account.user.username, "Guest_0123456789");
  assert.equal(account.user.display_name, undefined, "an empty display name is left out");

  assert.equal(await client.updateAccount(refreshed, { display_name: "Skipper", location: "DE" }), true);
  account = await client.getAccount(refreshed);
  assert.equal(account.user.display_name, "Skipper");
  assert.equal(account.user.location, "DE");

  // The game sends every payload value as text; the ids in it never choose the account.
  const written = await client.rpc(refreshed, "user_utils.update_user_metadata", { avatar_id: "3", user_id: "not-me" });
  assert.equal(written.id, "user_utils.update_user_metadata");
  account = await client.getAccount(refreshed);
  const metadata = JSON.parse(account.user.metadata);
  assert.equal(metadata.avatar_id, "3");
  assert.equal(metadata.user_id, session.user_id, "user_id in the metadata is the session's own");

  const submitted = await client.rpc(refreshed, "clientrpc.leaderboard_submit_score_rpc", {
    score: "12", leaderboardID: "leaderboard_all_time", userID: "not-me", username: "not-me", country_code: "DE",
  });
  assert.equal(submitted.payload.error, undefined, JSON.stringify(submitted.payload));
  assert.equal(Number(submitted.payload.rank), 1);

  for (const board of ["leaderboard_all_time", "leaderboard_all_time_DE"]) {
    const page = await client.rpc(refreshed, "leaderboard_utils.get_leaderboard_ranking", {
      leaderboardId: board, userId: session.user_id, limit: "10", default_score: "0", cursor: "",
    });
    const { records, accounts, owner_record: own, owner_account: ownAccount } = page.payload;
    assert.ok(records && accounts && own && ownAccount, `${board}: the page has its four parts`);
    assert.equal(records.length, 1, board);
    assert.equal(records[0].owner_id, session.user_id, board);
    assert.equal(Number(own.score), 12, board);
    assert.equal(Number(own.rank), 1, board);
    assert.equal(ownAccount.display_name, "Skipper", board);
  }

  const around = await client.listLeaderboardRecordsAroundOwner(refreshed, "leaderboard_all_time", session.user_id, 1);
  assert.equal(around.owner_records.length, 1, "the player's own record around them");
  assert.equal(around.owner_records[0].score, 12, "scores as 64-bit strings, read back as numbers");
  assert.equal(around.owner_records[0].rank, 1);

  const unknown = await statusOf(client.rpc(refreshed, "no_such.function", {}));
  assert.equal(unknown, 404, "an unknown server function is 404");

  const expired = Object.assign(Object.create(Object.getPrototypeOf(refreshed)), refreshed, { token: "not.a.token" });
  assert.equal(await statusOf(client.getAccount(expired)), 401, "a bad session token gets 401");
}

const { child, port } = await startServer();
const deadline = setTimeout(() => {
  console.error("jscheck: timed out");
  child.kill("SIGTERM");
  process.exit(1);
}, 30000);
try {
  await check(port);
  console.log("jscheck: the official client agrees with the stand-in");
} catch (error) {
  console.error("jscheck: FAILED:", error?.stack ?? error?.status ?? error);
  process.exitCode = 1;
} finally {
  clearTimeout(deadline);
  child.kill("SIGTERM");
}
