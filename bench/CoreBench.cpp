// Event bus costs, against calling the same std::functions directly.
#include <benchmark/benchmark.h>

#include <any>
#include <functional>
#include <vector>

#include "core/events/EventDispatcher.h"
#include "core/events/EventInGameConfig.h"

namespace {

using ostrivo::EventDispatcher;

// Measures two costs, each next to a cheaper baseline: posting and registering on the event bus
// against plain std::function calls, and a full profile save against serializing alone. Each
// benchmark builds its bus, record or store before its timing loop, so the loop holds only the
// work under test. The save benchmark also keeps its own samples, since its counters report a
// median and a 99th percentile of single saves.
constexpr int kListeners = 10;

void BM_DirectCallsBaseline(benchmark::State& state) {
    int hits = 0;
    std::vector<std::function<void(const std::any&)>> chain(kListeners, [&](const std::any&) { ++hits; });
    // Built once outside the loop, so the cost of making the std::any is not counted.
    const std::any payload = 3;
    for (auto _ : state) {
        for (const auto& f : chain) f(payload);
        // Makes the compiler treat the counter as used, so the calls cannot be optimized away.
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_DirectCallsBaseline);

void BM_PostStringIdToTenListeners(benchmark::State& state) {
    EventDispatcher bus;
    int hits = 0;
    for (int i = 0; i < kListeners; ++i) {
        bus.RegisterListener(ostrivo::EventInGameConfig::CheckEndGame,
                             EventDispatcher::Callback::Unique([&](const std::any&) { ++hits; }));
    }
    const std::any payload = 3;
    for (auto _ : state) {
        bus.PostEvent(ostrivo::EventInGameConfig::CheckEndGame, payload);
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_PostStringIdToTenListeners);

void BM_PostKSEventToTenListeners(benchmark::State& state) {
    EventDispatcher bus;
    int hits = 0;
    for (int i = 0; i < kListeners; ++i) {
        bus.RegisterListener(ostrivo::KSEventID::CoinChanged,
                             EventDispatcher::Callback::Unique([&](const std::any&) { ++hits; }));
    }
    for (auto _ : state) {
        // Posted without a payload argument, unlike the string id case, so the two figures differ
        // in more than the type of the id.
        bus.PostEvent(ostrivo::KSEventID::CoinChanged);
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_PostKSEventToTenListeners);

// A component's enable and disable: register then remove its callback on a busy id.
void BM_RegisterAndRemoveOnBusyChain(benchmark::State& state) {
    EventDispatcher bus;
    for (int i = 0; i < 50; ++i) {
        bus.RegisterListener(ostrivo::EventInGameConfig::OnBoatMove, EventDispatcher::Callback::Unique([](const std::any&) {}));
    }
    int owner = 0;
    // The same callback object serves both calls, so each pass removes what it registered. The
    // chain is back at 50 entries afterwards and the cost does not grow with the iteration count.
    const EventDispatcher::Callback mine(&owner, 1, [](const std::any&) {});
    for (auto _ : state) {
        bus.RegisterListener(ostrivo::EventInGameConfig::OnBoatMove, mine);
        bus.RemoveListener(ostrivo::EventInGameConfig::OnBoatMove, mine);
    }
}
BENCHMARK(BM_RegisterAndRemoveOnBusyChain);

}  // namespace

// A full profile save: the record serialized, encrypted and written atomically, against
// serializing alone. Repetitions give the median and the 99th percentile.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/profile/UserDataModel.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/EncryptedFileStore.h"

namespace {

// A deliberately large record: five lists of 200 numbers and two strings of 8000 characters, so
// the serialized text is over 16000 bytes.
ostrivo::UserDataModel FullProfile() {
    ostrivo::UserDataModel record;
    for (int i = 0; i < 200; ++i) {
        record.ListBoatUnlocked.push_back(100000 + i);
        record.ListMapUnlocked.push_back(200000 + i);
        record.ListSharkUnlocked.push_back(300000 + i);
        record.ListTrailUnlocked.push_back(400000 + i);
        record.ListLevelOverlimit.push_back(i);
    }
    record.AchievementUserValue = std::string(8000, 'a');
    record.AchievementPropertiesValue = std::string(8000, 'p');
    record.FirstTimePlayGame = "2026-05-04T09:30:00+02:00";
    return record;
}

// Takes its samples by value because it sorts them. The index is q times the count, rounded down
// and capped at the last element: with 300 samples, 0.5 picks index 150 and 0.99 picks index 297,
// the third largest.
double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

void BM_ProfileSerializeBaseline(benchmark::State& state) {
    const ostrivo::UserDataModel record = FullProfile();
    for (auto _ : state) benchmark::DoNotOptimize(engine::ToJsonText(record));
}
BENCHMARK(BM_ProfileSerializeBaseline)->Unit(benchmark::kMicrosecond);

void BM_ProfileSaveEncryptedAtomic(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ostrivo-bench-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the string must be writable and holds the
    // real folder name afterwards.
    if (!::mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path dir = pattern;
    {
        // The inner block ends the store and the credentials before remove_all deletes the folder
        // they work in.
        engine::CredentialStore credentials(dir / engine::CredentialStore::FileName);
        engine::EncryptedFileStore store(dir, credentials);
        const ostrivo::UserDataModel record = FullProfile();
        state.counters["bytes"] = static_cast<double>(engine::ToJsonText(record).size());
        std::vector<double> micros;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            // Serializing is inside the timed span, so the baseline benchmark's figure can be
            // subtracted to estimate encryption and writing.
            if (!store.Write("user_data", engine::ToJsonText(record))) state.SkipWithError("write failed");
            micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        state.counters["median_us"] = Percentile(micros, 0.5);
        state.counters["p99_us"] = Percentile(micros, 0.99);
    }
    std::filesystem::remove_all(dir);
}
// A fixed count gives the percentiles the same number of samples on every run; with very few, the
// 99th would simply be the slowest save.
BENCHMARK(BM_ProfileSaveEncryptedAtomic)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
