/*
 * Keeps named texts as AES-256-GCM files, each with a .bak of the version before. WriteHere gets
 * the key, encrypts, turns the current file into the backup if it still decrypts, then replaces
 * it. Read tries the file, then the backup, and moves aside what it cannot use. LoadKey takes the
 * key from CredentialStore on first need or makes a new one. WriteInBackground queues WriteHere
 * calls for one writer thread. Where both are needed, the wait for that queue comes before
 * m_mutex; the reverse would deadlock, since the writer needs m_mutex to finish.
 */
#include "engine/storage/EncryptedFileStore.h"

#include "engine/runtime/Log.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/DataDir.h"

#include <memory>
#include <vector>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace engine {
namespace {

constexpr char Magic[4] = {'O', 'S', 'E', 'F'};
constexpr unsigned char Version = 1;
constexpr std::size_t NonceSize = 12;
constexpr std::size_t TagSize = 16;
// 4 + 1 + 12 = 17 bytes: magic at 0, version at 4, nonce at 5. The tag follows at 17 and the
// encrypted text at 33, so a 10-byte text makes a 43-byte file.
constexpr std::size_t HeaderSize = sizeof Magic + 1 + NonceSize;  // authenticated, before the tag
constexpr std::size_t MinFileSize = HeaderSize + TagSize;
constexpr mode_t OwnerOnly = 0600;
constexpr std::size_t MaxNameLength = 200;  // leaves room for our suffixes within NAME_MAX
constexpr std::size_t MaxTextSize = 1u << 30;  // OpenSSL counts lengths in int

struct CipherDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter>;

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }
unsigned char* Bytes(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }

std::string ToHex(const unsigned char* data, std::size_t size) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

// Strict on length: a 32-byte key needs exactly 64 digits. "3f" gives 3 and 15, and 3 << 4 | 15 is
// 63. On failure `out` may be partly filled, so the caller must not use it.
bool FromHex(std::string_view hex, unsigned char* out, std::size_t size) {
    if (hex.size() != size * 2) return false;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < size; ++i) {
        int high = nibble(hex[2 * i]);
        int low = nibble(hex[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        out[i] = static_cast<unsigned char>(high << 4 | low);
    }
    return true;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// For log lines: a rejected name may hold anything.
std::string Printable(std::string_view name) {
    std::string out;
    for (char c : name.substr(0, 80)) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    return out;
}

std::string BackupName(std::string_view name) { return std::string(name) + ".bak"; }

}  // namespace

EncryptedFileStore::EncryptedFileStore(std::filesystem::path folder, CredentialStore& credentials,
                                       FileSystem& fileSystem, std::string keyName)
    : m_folder(std::move(folder)), m_credentials(credentials), m_fileSystem(fileSystem), m_keyName(std::move(keyName)) {}

EncryptedFileStore::~EncryptedFileStore() {
    if (m_writer.joinable()) {
        {
            std::lock_guard lock(m_queueMutex);
            // WriterLoop acts on the flag only once the queue is empty, so join() can take as long
            // as the writes still queued.
            m_stopWriter = true;
        }
        m_queueChanged.notify_all();
        m_writer.join();  // after every write handed over: nothing is lost
    }
    OPENSSL_cleanse(m_key.data(), m_key.size());
}

void EncryptedFileStore::WriteInBackground(std::string name, std::string text, Done done) {
    {
        std::lock_guard lock(m_queueMutex);
        m_queue.push_back(BackgroundWrite{std::move(name), std::move(text), std::move(done)});
        // Started on first use and under the lock, which WaitForBackgroundWrites also holds when
        // it reads m_writer's id.
        if (!m_writer.joinable()) m_writer = std::thread([this] { WriterLoop(); });
    }
    m_queueChanged.notify_all();
}

void EncryptedFileStore::WaitForBackgroundWrites() const {
    std::unique_lock lock(m_queueMutex);
    // The writer's own calls (a retry from `done`) go straight on.
    if (std::this_thread::get_id() == m_writer.get_id()) return;
    // m_writing covers the job already taken off the queue; an empty queue alone would let a
    // caller look at the file before its write is finished. It stays set until `done` has
    // returned.
    m_queueChanged.wait(lock, [this] { return m_queue.empty() && !m_writing; });
}

void EncryptedFileStore::WriterLoop() {
    std::unique_lock lock(m_queueMutex);
    for (;;) {
        m_queueChanged.wait(lock, [this] { return !m_queue.empty() || m_stopWriter; });
        if (m_queue.empty()) return;  // stopping, and everything is written
        BackgroundWrite job = std::move(m_queue.front());
        m_queue.pop_front();
        m_writing = true;
        // Released for the write so others can queue meanwhile. LastWriteError takes this mutex
        // too, even on this thread, so holding it here would deadlock.
        lock.unlock();
        const bool ok = WriteHere(job.name, job.text);
        if (job.done) job.done(ok, LastWriteError());
        OPENSSL_cleanse(job.text.data(), job.text.size());
        lock.lock();
        m_writing = false;
        m_queueChanged.notify_all();
    }
}

// The rules keep a name inside the folder: no separators, no leading dot, no "..". They also keep
// it apart from the companions: a text named "save.bak" would collide with the backup of "save".
bool EncryptedFileStore::IsValidName(std::string_view name) {
    if (name.empty() || name.size() > MaxNameLength || name.front() == '.') return false;
    if (name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    }
    // These belong to the store's own companions of a file.
    return !EndsWith(name, ".bak") && !EndsWith(name, ".tmp") && name.find(".corrupt-") == std::string_view::npos;
}

bool EncryptedFileStore::CheckName(std::string_view name) const {
    if (IsValidName(name)) return true;
    Log::Error("EncryptedFileStore: invalid file name \"" + Printable(name) + "\"");
    return false;
}

// Called with m_mutex held. False means no key, with the reason in `problem`. `replaced` tells
// that encrypted files were found for which no key was left; once m_haveKey is set, later calls
// return early and leave it as the caller set it.
bool EncryptedFileStore::LoadKey(std::string& problem, bool& replaced) {
    if (m_haveKey) return true;
    // Unusable is not the same as holding no key: the key may still be in that file, so the
    // encrypted files must stay where they are.
    if (!m_credentials.IsUsable()) {
        problem = "the key store " + m_credentials.File().string() + " cannot be used";
        Log::Error("EncryptedFileStore: " + problem + "; no key for " + m_folder.string());
        return false;
    }
    if (std::optional<std::string> stored = m_credentials.Get(m_keyName)) {
        m_haveKey = FromHex(*stored, m_key.data(), m_key.size());
        OPENSSL_cleanse(stored->data(), stored->size());
        if (m_haveKey) return true;
        Log::Warning("EncryptedFileStore: the credential \"" + m_keyName + "\" is not a valid key");
    }
    // No usable key: whatever was encrypted before can never be read again. Keep it aside, so a
    // key found later still opens it, and start a new key so that what comes next is kept.
    replaced = MoveAsideEveryEncryptedFile() > 0;
    if (RAND_bytes(m_key.data(), static_cast<int>(m_key.size())) != 1) {
        problem = "no random bytes for a new key";
        Log::Error("EncryptedFileStore: " + problem);
        return false;
    }
    std::string hex = ToHex(m_key.data(), m_key.size());
    // The key counts only once it is stored. Encrypting with one that exists only in memory would
    // make the files unreadable after the next start.
    m_haveKey = m_credentials.Set(m_keyName, hex);
    OPENSSL_cleanse(hex.data(), hex.size());
    if (!m_haveKey) {
        OPENSSL_cleanse(m_key.data(), m_key.size());
        problem = "cannot keep a new key in " + m_credentials.File().string();
        Log::Error("EncryptedFileStore: " + problem);
        return false;
    }
    Log::Info("EncryptedFileStore: made a new key \"" + m_keyName + "\"");
    return true;
}

int EncryptedFileStore::MoveAsideEveryEncryptedFile() {
    std::error_code error;
    std::vector<std::filesystem::path> found;
    // Paths are gathered first and moved after the loop, because renaming entries while iterating
    // leaves it open which ones the iterator returns. With no folder yet, the error overload gives
    // an empty loop.
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, error)) {
        const std::string name = entry.path().filename().string();
        // "save.bak" is checked as "save", as IsValidName turns down the suffix. File and backup
        // then add the same entry to m_lostWithKey.
        const std::string_view bare = EndsWith(name, ".bak") ? std::string_view(name).substr(0, name.size() - 4) : name;
        if (!IsValidName(bare) || !entry.is_regular_file(error)) continue;
        std::string head;
        if (m_fileSystem.ReadFile(entry.path(), head)) continue;
        if (head.size() >= sizeof Magic && head.compare(0, sizeof Magic, Magic, sizeof Magic) == 0) found.push_back(entry.path());
    }
    for (const std::filesystem::path& file : found) {
        MoveAside(file, "was encrypted with a key that is lost");
        std::string name = file.filename().string();
        if (EndsWith(name, ".bak")) name.resize(name.size() - 4);
        m_lostWithKey.insert(std::move(name));
    }
    return static_cast<int>(found.size());
}

// Builds the whole file in `blob`. The header and then the name go in as additional authenticated
// data: a file renamed from "a" to "b" fails to decrypt as "b". A backup is bound to the bare
// name, so it still opens under that.
bool EncryptedFileStore::Encrypt(std::string_view name, std::string_view text, std::string& blob) const {
    if (text.size() > MaxTextSize || name.size() > MaxNameLength) return false;
    blob.assign(MinFileSize + text.size(), '\0');
    std::copy(std::begin(Magic), std::end(Magic), blob.begin());
    blob[sizeof Magic] = static_cast<char>(Version);
    unsigned char* nonce = Bytes(blob) + sizeof Magic + 1;
    // A fresh nonce for every write: repeating one with the same key breaks GCM's secrecy and its
    // tag.
    if (RAND_bytes(nonce, NonceSize) != 1) return false;

    Cipher ctx(EVP_CIPHER_CTX_new());
    int length = 0;
    int finalLength = 0;
    // The order matters to OpenSSL: cipher, nonce length, key and nonce, then authenticated data
    // (null output), then the text; the tag exists only after the final step.
    bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, NonceSize, nullptr) == 1 &&
              EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, m_key.data(), nonce) == 1 &&
              EVP_EncryptUpdate(ctx.get(), nullptr, &length, Bytes(blob), HeaderSize) == 1 &&
              EVP_EncryptUpdate(ctx.get(), nullptr, &length, Bytes(name), static_cast<int>(name.size())) == 1 &&
              EVP_EncryptUpdate(ctx.get(), Bytes(blob) + MinFileSize, &length, Bytes(text),
                                static_cast<int>(text.size())) == 1 &&
              EVP_EncryptFinal_ex(ctx.get(), Bytes(blob) + MinFileSize + length, &finalLength) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, TagSize, Bytes(blob) + HeaderSize) == 1;
    // GCM does not pad, so the encrypted text is as long as the plain one.
    return ok && static_cast<std::size_t>(length + finalLength) == text.size();
}

// Needs m_key loaded. False does not tell a wrong key, a wrong name, a changed byte or another
// format version apart; callers treat them alike.
bool EncryptedFileStore::Decrypt(std::string_view name, std::string_view blob, std::string& text) const {
    if (blob.size() < MinFileSize || blob.size() > MinFileSize + MaxTextSize || blob.substr(0, sizeof Magic) != std::string_view(Magic, sizeof Magic) ||
        static_cast<unsigned char>(blob[sizeof Magic]) != Version) {
        return false;
    }
    const unsigned char* nonce = Bytes(blob) + sizeof Magic + 1;
    unsigned char tag[TagSize];
    std::copy_n(Bytes(blob) + HeaderSize, TagSize, tag);
    std::string_view cipherText = blob.substr(MinFileSize);
    text.assign(cipherText.size(), '\0');

    Cipher ctx(EVP_CIPHER_CTX_new());
    int length = 0;
    int finalLength = 0;
    bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, NonceSize, nullptr) == 1 &&
              EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, m_key.data(), nonce) == 1 &&
              EVP_DecryptUpdate(ctx.get(), nullptr, &length, Bytes(blob), HeaderSize) == 1 &&
              EVP_DecryptUpdate(ctx.get(), nullptr, &length, Bytes(name), static_cast<int>(name.size())) == 1 &&
              EVP_DecryptUpdate(ctx.get(), Bytes(text), &length, Bytes(cipherText),
                                static_cast<int>(cipherText.size())) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag) == 1 &&
              EVP_DecryptFinal_ex(ctx.get(), Bytes(text) + length, &finalLength) == 1;
    // EVP_DecryptUpdate hands out text before the tag is checked in the final step, so on failure
    // these bytes are unproven and are wiped.
    if (!ok) {
        OPENSSL_cleanse(text.data(), text.size());
        text.clear();
    }
    return ok;
}

void EncryptedFileStore::MoveAside(const std::filesystem::path& file, std::string_view why) {
    std::filesystem::path movedTo;
    if (std::error_code error = m_fileSystem.MoveAside(file, movedTo)) {
        Log::Error("EncryptedFileStore: " + file.filename().string() + " " + std::string(why) +
                   " and cannot be moved aside: " + error.message());
        return;
    }
    Log::Warning("EncryptedFileStore: " + file.filename().string() + " " + std::string(why) + "; moved aside to " +
                 movedTo.filename().string());
}

bool EncryptedFileStore::Exists(std::string_view name) const {
    if (!IsValidName(name)) return false;
    WaitForBackgroundWrites();
    // A backup alone counts, since Read can answer from it.
    return m_fileSystem.Exists(m_folder / name) || m_fileSystem.Exists(m_folder / BackupName(name));
}

// Reads both copies, then gets the key, then decrypts in order; the first copy that decrypts and
// satisfies `validator` wins. The validator runs with m_mutex held.
EncryptedFileStore::ReadResult EncryptedFileStore::Read(std::string_view name, const Validator& validator) {
    ReadResult result;
    if (!CheckName(name)) return result;
    WaitForBackgroundWrites();
    std::lock_guard lock(m_mutex);
    const std::filesystem::path copies[] = {m_folder / name, m_folder / BackupName(name)};
    if (!m_fileSystem.Exists(copies[0]) && !m_fileSystem.Exists(copies[1])) {
        result.status = ReadStatus::Missing;
        return result;
    }
    // Read first: a copy out of reach is no proof of anything, and must not set off the key's
    // replacement or a move.
    bool diskFailed = false;
    std::string blobs[2];
    bool readable[2] = {false, false};
    for (int i = 0; i < 2; ++i) {
        if (!m_fileSystem.Exists(copies[i])) continue;
        if (std::error_code error = m_fileSystem.ReadFile(copies[i], blobs[i])) {
            result.problem = "cannot read " + copies[i].string() + ": " + error.message();
            Log::Error("EncryptedFileStore: " + result.problem);
            diskFailed = true;
            continue;
        }
        readable[i] = true;
    }
    if (!readable[0] && !readable[1]) {
        result.status = diskFailed ? ReadStatus::Failed : ReadStatus::Missing;
        return result;
    }
    if (!LoadKey(result.problem, result.keyReplaced)) return result;
    // LoadKey has just moved the old files aside, and the new key cannot open the blobs read
    // before, so decrypting them is pointless.
    if (result.keyReplaced) {
        result.status = ReadStatus::Corrupt;
        return result;
    }

    for (int i = 0; i < 2; ++i) {
        if (!readable[i]) continue;
        std::string text;
        if (!Decrypt(name, blobs[i], text)) {
            MoveAside(copies[i], "failed to decrypt");
            continue;
        }
        if (validator && !validator(text)) {
            MoveAside(copies[i], "holds no valid data");
            continue;
        }
        result.status = ReadStatus::Ok;
        result.text = std::move(text);
        result.fromBackup = i == 1;
        if (result.fromBackup) Log::Warning("EncryptedFileStore: " + std::string(name) + " read from its backup");
        return result;
    }
    // Failed rather than Corrupt if a copy could not be read: with the file unreadable and the
    // backup damaged, the file may still be good.
    result.status = diskFailed ? ReadStatus::Failed : ReadStatus::Corrupt;
    return result;
}

// Makes `primary` the backup without taking it from its own name, so the text stays reachable
// throughout. With a link both names share one file, so the caller must replace the primary as a
// whole; writing in place would change the backup too.
bool EncryptedFileStore::KeepAsBackup(const std::filesystem::path& primary, std::string_view blob,
                                      std::string_view name) {
    const std::filesystem::path backup = m_folder / BackupName(name);
    const std::filesystem::path temp = FileSystem::TempPathFor(backup);
    // A hard link does not replace an existing name, so a leftover from an interrupted save has to
    // go first.
    m_fileSystem.Remove(temp);
    // A second name for the current file costs nothing; where links are not supported, copy it.
    std::error_code error = m_fileSystem.Link(primary, temp);
    if (error) error = m_fileSystem.WriteFile(temp, blob, OwnerOnly);
    if (!error) error = m_fileSystem.Rename(temp, backup, true);
    if (error) {
        m_fileSystem.Remove(temp);
        m_lastWriteError = "cannot keep the backup of " + (m_folder / name).string() + ": " + error.message();
        return false;
    }
    // When the backup already was this file (a save that failed after keeping it), the rename of
    // a second name onto the first does nothing and leaves the temporary name behind.
    m_fileSystem.Remove(temp);
    return true;
}

bool EncryptedFileStore::Write(std::string_view name, std::string_view text) {
    // Without the wait, an older queued write could land after this one and replace it.
    WaitForBackgroundWrites();
    return WriteHere(name, text);
}

// The new text is encrypted before the current file is touched, and a good current file becomes
// the backup before it is replaced, so a failure part way leaves the last good version.
bool EncryptedFileStore::WriteHere(std::string_view name, std::string_view text) {
    if (!CheckName(name)) return false;
    std::lock_guard lock(m_mutex);
    m_lastWriteError.clear();
    // A disk that stays full would otherwise fill the log: once per file until a write succeeds.
    const auto fail = [&](std::string problem) {
        m_lastWriteError = std::move(problem);
        // insert().second is true only for a name not yet in the set; the message is still kept
        // for LastWriteError each time.
        if (m_failingWrites.insert(std::string(name)).second) Log::Error("EncryptedFileStore: " + m_lastWriteError);
        return false;
    };
    if (!m_fileSystem.Exists(m_folder) && !DataDir::Create(m_folder)) return fail("cannot create " + m_folder.string());
    bool replaced = false;
    std::string problem;
    if (!LoadKey(problem, replaced)) {
        m_lastWriteError = problem;
        return false;
    }
    std::string blob;
    if (!Encrypt(name, text, blob)) return fail("cannot encrypt " + std::string(name));

    const std::filesystem::path primary = m_folder / name;
    if (m_fileSystem.Exists(primary)) {
        std::string current;
        std::string currentText;
        if (std::error_code error = m_fileSystem.ReadFile(primary, current)) {
            return fail("cannot read " + primary.string() + " before replacing it: " + error.message());
        }
        if (Decrypt(name, current, currentText)) {
            OPENSSL_cleanse(currentText.data(), currentText.size());
            if (!KeepAsBackup(primary, current, name)) return fail(m_lastWriteError);
        } else {
            // Never overwritten, and never made the backup in place of a good one.
            MoveAside(primary, "failed to decrypt");
            // MoveAside only logs a failure, so the file's presence is what shows it.
            if (m_fileSystem.Exists(primary)) return fail(primary.string() + " cannot be moved aside");
        }
    }

    if (std::error_code error = m_fileSystem.WriteAtomic(primary, blob, OwnerOnly)) {
        return fail("cannot write " + primary.string() + ": " + error.message());
    }
    if (m_failingWrites.erase(std::string(name)) > 0) Log::Warning("EncryptedFileStore: " + primary.string() + " is written again");
    return true;
}

bool EncryptedFileStore::LostWithKey(std::string_view name) const {
    WaitForBackgroundWrites();
    std::lock_guard lock(m_mutex);
    return m_lostWithKey.find(name) != m_lostWithKey.end();
}

// One message serves the whole store: the next write with a valid name clears it, whichever file
// it is for.
std::string EncryptedFileStore::LastWriteError() const {
    WaitForBackgroundWrites();
    std::lock_guard lock(m_mutex);
    return m_lastWriteError;
}

bool EncryptedFileStore::Delete(std::string_view name) {
    if (!CheckName(name)) return false;
    WaitForBackgroundWrites();
    std::lock_guard lock(m_mutex);
    bool ok = true;
    // Both must go: a backup left behind would make Exists true and let Read bring the old text
    // back.
    for (const std::filesystem::path& file : {m_folder / name, m_folder / BackupName(name)}) {
        if (std::error_code error = m_fileSystem.Remove(file)) {
            Log::Error("EncryptedFileStore: cannot delete " + file.filename().string() + ": " + error.message());
            ok = false;
        }
    }
    if (ok && m_fileSystem.Exists(m_folder)) {
        // A removal is durable only once the folder itself is synced; otherwise a power loss could
        // bring the files back.
        if (std::error_code error = m_fileSystem.SyncDir(m_folder)) {
            Log::Error("EncryptedFileStore: cannot sync " + m_folder.string() + ": " + error.message());
            ok = false;
        }
    }
    return ok;
}

}  // namespace engine
