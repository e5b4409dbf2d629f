// Storage costs, each against the bare durable write it is built on, measured in the same run.
// Set TMPDIR to put the files on the disk you care about (a tmpfs makes every sync free).
#include "engine/runtime/Log.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/EncryptedFileStore.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/Preferences.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Owns a temporary directory for one benchmark. Declared ahead of the stores that use it, it is
// destroyed after them, so the files are removed last.
class BenchDir {
public:
    BenchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ostrivo-bench-XXXXXX").string();
        // mkdtemp replaces the X characters in place, hence the mutable buffer. The path is kept
        // only on success, so the destructor does not delete a directory that was never made.
        if (::mkdtemp(pattern.data())) m_path = pattern;
    }
    ~BenchDir() {
        // The error_code overload reports failure without throwing; an exception leaving a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Takes the samples by value because it sorts them, leaving the caller's order alone.
double Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    // Rounds to the nearest rank. With 500 samples the median is index 250 and p99 is 0.99 * 499 +
    // 0.5 = 494.51, so index 494. A fraction of 1 gives the last sample, so fractions from 0 to 1
    // stay in range.
    std::size_t index = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[index];
}

// Times `subject` (the reported time) and `baseline` alternately, so both see the same disk.
template <class Subject, class Baseline>
void Measure(benchmark::State& state, Subject&& subject, Baseline&& baseline) {
    std::vector<double> subjectUs;
    std::vector<double> baselineUs;
    for (auto _ : state) {
        auto start = Clock::now();
        bool ok = subject();
        auto end = Clock::now();
        // Checked after the clock has stopped. One failed write ends the benchmark, since its time
        // would not describe a real save.
        if (!ok) {
            state.SkipWithError("the store reported a failure");
            return;
        }
        double seconds = std::chrono::duration<double>(end - start).count();
        // Only the subject's time is handed to the library; the baseline that follows goes into
        // its own samples.
        state.SetIterationTime(seconds);
        subjectUs.push_back(seconds * 1e6);

        start = Clock::now();
        baseline();
        baselineUs.push_back(std::chrono::duration<double>(Clock::now() - start).count() * 1e6);
    }
    double median = Percentile(subjectUs, 0.5);
    double baselineMedian = Percentile(baselineUs, 0.5);
    state.counters["median_us"] = median;
    state.counters["p99_us"] = Percentile(subjectUs, 0.99);
    state.counters["baseline_median_us"] = baselineMedian;
    // Compares medians, so a few slow syncs barely move the ratio. A zero baseline reports 0
    // instead of dividing by it.
    state.counters["x_baseline"] = baselineMedian > 0 ? median / baselineMedian : 0;
}

// One preference set, committed with a full sync; baseline: rewriting and syncing a 4-byte file.
void BM_PreferenceSet(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    BenchDir dir;
    engine::Preferences prefs(dir.Path() / engine::Preferences::FileName);
    engine::FileSystem& fs = engine::FileSystem::Default();
    int value = 0;
    Measure(
        state, [&] { return prefs.SetInt("first_time_join_game", ++value); },
        [&] { (void)fs.WriteFile(dir.Path() / "plain", "1234", 0600); });
    state.SetLabel("baseline: write+fsync 4 bytes; dir " + dir.Path().parent_path().string());
}
BENCHMARK(BM_PreferenceSet)->UseManualTime()->Iterations(500)->Unit(benchmark::kMicrosecond);

struct Building {
    int type = 0;
    int slotIndex = 0;
    int level = 0;
    std::string lastTimeSpawn;
    // Pairs each name with a member pointer, so a member added above needs an entry here too.
    static constexpr auto Fields = std::tuple{
        engine::Field("type", &Building::type), engine::Field("slotIndex", &Building::slotIndex),
        engine::Field("level", &Building::level), engine::Field("lastTimeSpawn", &Building::lastTimeSpawn)};
};

struct Profile {
    int Level = 1;
    int Coin = 0;
    std::vector<int> ListBoatUnlocked;
    std::vector<Building> BankSaveds;
    std::string AchievementUserValue;
    static constexpr auto Fields = std::tuple{
        engine::Field("Level", &Profile::Level), engine::Field("Coin", &Profile::Coin),
        engine::Field("ListBoatUnlocked", &Profile::ListBoatUnlocked),
        engine::Field("BankSaveds", &Profile::BankSaveds),
        engine::Field("AchievementUserValue", &Profile::AchievementUserValue)};
};

std::string FiftyKilobyteRecord() {
    Profile p;
    for (int i = 0; i < 2000; ++i) p.ListBoatUnlocked.push_back(100000 + i);
    // Filled in member order, so reordering Building would change the data: i = 5 gives type 1,
    // slot 5, level 15.
    for (int i = 0; i < 400; ++i) p.BankSaveds.push_back({i % 4, i, i * 3, "3/14/2025 9:00:00 AM"});
    std::string text = engine::ToJsonText(p);
    // The first pass measures the text without padding and this adds the shortfall to 51200 bytes;
    // 45000 bytes would get 6200 letters. Each 'a' takes one byte in JSON, with no escaping. The
    // comparison stops the unsigned subtraction from wrapping when the text is already long
    // enough.
    p.AchievementUserValue = std::string(text.size() < 50 * 1024 ? 50 * 1024 - text.size() : 0, 'a');
    return engine::ToJsonText(p);
}

// Serialise, encrypt and atomically replace a 50 KB profile, keeping the backup; baseline: an
// atomic replace of the same bytes in the clear.
void BM_EncryptedSave50KB(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    BenchDir dir;
    engine::CredentialStore credentials(dir.Path() / engine::CredentialStore::FileName);
    engine::EncryptedFileStore store(dir.Path() / "files", credentials);
    engine::FileSystem& fs = engine::FileSystem::Default();
    // Built once before timing, so the measured write starts from finished JSON;
    // BM_SerialiseProfile50KB times the serialising.
    const std::string text = FiftyKilobyteRecord();
    Measure(
        state, [&] { return store.Write("user_data", text); },
        [&] { (void)fs.WriteAtomic(dir.Path() / "plain_user_data", text, 0600); });
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.SetLabel(std::to_string(text.size()) + " bytes; baseline: plain atomic write");
}
BENCHMARK(BM_EncryptedSave50KB)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

// The JSON half of a save on its own, for comparison with the disk.
void BM_SerialiseProfile50KB(benchmark::State& state) {
    // Has the same lists as FiftyKilobyteRecord but leaves AchievementUserValue empty, so the text
    // comes out without the padding.
    Profile p;
    for (int i = 0; i < 2000; ++i) p.ListBoatUnlocked.push_back(100000 + i);
    for (int i = 0; i < 400; ++i) p.BankSaveds.push_back({i % 4, i, i * 3, "3/14/2025 9:00:00 AM"});
    for (auto _ : state) benchmark::DoNotOptimize(engine::ToJsonText(p));
}
BENCHMARK(BM_SerialiseProfile50KB)->Unit(benchmark::kMicrosecond);

}  // namespace
