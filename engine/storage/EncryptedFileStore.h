#pragma once
#include "engine/storage/FileSystem.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

class CredentialStore;

// Named files in one folder, each holding one text encrypted with AES-256-GCM under a random
// per-install key kept in the credential store. A write replaces the file atomically and keeps the
// previous good copy as "<name>.bak". A copy that fails to decrypt (or that the caller's validator
// rejects) is moved aside as "<name>.corrupt-<time>", never overwritten, and the backup is tried.
//
// The key's loss (the credential store read fine but holds no usable key while encrypted files
// remain) moves every encrypted file aside and makes a new key, logging what went where.
//
// File layout: "OSEF", version byte, 12-byte nonce, 16-byte tag, ciphertext. The header and the
// file name are authenticated too, so a file copied over another name does not decrypt.
class EncryptedFileStore {
public:
    static constexpr const char* DefaultKeyName = "filestore.key";

    // Whether a decrypted text is usable (typically: it parses as the record it should hold).
    using Validator = std::function<bool(std::string_view text)>;

    enum class ReadStatus {
        Ok,
        Missing,  // neither the file nor its backup exists
        Corrupt,  // every copy failed to decrypt or validate, and was moved aside
        Failed,   // bad name, no key, or the disk failed; nothing was moved
    };
    struct ReadResult {
        ReadStatus status = ReadStatus::Failed;
        std::string text;
        bool fromBackup = false;
        bool keyReplaced = false;  // the key was lost: every encrypted file was moved aside
        std::string problem;       // for Failed: what went wrong, naming the file
        bool Ok() const { return status == ReadStatus::Ok; }
    };

    EncryptedFileStore(std::filesystem::path folder, CredentialStore& credentials,
                       FileSystem& fileSystem = FileSystem::Default(), std::string keyName = DefaultKeyName);
    ~EncryptedFileStore();
    EncryptedFileStore(const EncryptedFileStore&) = delete;
    EncryptedFileStore& operator=(const EncryptedFileStore&) = delete;

    // A bare file name: not empty, no path separators, no "..", no leading dot, no control
    // characters, and not one of the store's own suffixes (".bak", ".tmp", ".corrupt-").
    static bool IsValidName(std::string_view name);

    const std::filesystem::path& Folder() const { return m_folder; }
    // The file or its backup is there.
    bool Exists(std::string_view name) const;
    ReadResult Read(std::string_view name, const Validator& validator = {});
    // True only once the new contents are synced under the name; false leaves the old file as it was.
    bool Write(std::string_view name, std::string_view text);
    // Write on the store's own thread, so that the caller never waits on a disk sync: returns at
    // once, and `done` runs on that thread with Write's result and LastWriteError (it may call
    // Write again there, as a retry). Every other call of this store first waits for the writes
    // handed over before it, so it sees them made; the destructor waits for them too.
    using Done = std::function<void(bool ok, const std::string& error)>;
    void WriteInBackground(std::string name, std::string text, Done done = {});
    // Waits until every write handed over so far is done.
    void WaitForBackgroundWrites() const;
    // Removes the file and its backup; copies moved aside stay.
    bool Delete(std::string_view name);
    // Why the last Write returned false (empty after a good one).
    std::string LastWriteError() const;
    // The file was there and was moved aside by this store because the key was lost.
    bool LostWithKey(std::string_view name) const;

private:
    struct BackgroundWrite {
        std::string name, text;
        Done done;
    };
    void WriterLoop();
    bool WriteHere(std::string_view name, std::string_view text);
    bool CheckName(std::string_view name) const;
    // With a usable credential store that lost the key (missing or damaged while files remain),
    // the files are moved aside and a new key made: they could never be read again, and later
    // writes must work.
    bool LoadKey(std::string& problem, bool& replaced);
    int MoveAsideEveryEncryptedFile();
    bool Encrypt(std::string_view name, std::string_view text, std::string& blob) const;
    bool Decrypt(std::string_view name, std::string_view blob, std::string& text) const;
    // Keeps `primary` (known good, contents `blob`) as the backup, replacing the old backup.
    bool KeepAsBackup(const std::filesystem::path& primary, std::string_view blob, std::string_view name);
    void MoveAside(const std::filesystem::path& file, std::string_view why);

    std::filesystem::path m_folder;
    CredentialStore& m_credentials;
    FileSystem& m_fileSystem;
    std::string m_keyName;
    mutable std::mutex m_mutex;
    std::array<unsigned char, 32> m_key{};
    bool m_haveKey = false;
    std::string m_lastWriteError;
    std::set<std::string> m_failingWrites;  // names whose last write failed (logged once)
    std::set<std::string, std::less<>> m_lostWithKey;

    // The background writes, under m_queueMutex; the thread starts with the first one.
    mutable std::mutex m_queueMutex;
    mutable std::condition_variable m_queueChanged;
    std::deque<BackgroundWrite> m_queue;
    bool m_writing = false;
    bool m_stopWriter = false;
    std::thread m_writer;
};

}  // namespace engine
