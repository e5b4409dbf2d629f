#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/audio/SoundManifest.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"

namespace engine {
namespace {

TEST(SoundManifest, NoteNamesGiveEqualTemperedFrequencies) {
    struct Case {
        const char* name;
        float hz;
    };
    for (const Case& c : {Case{"A4", 440.0f}, Case{"A5", 880.0f}, Case{"C4", 261.626f}, Case{"C#5", 554.365f},
                          Case{"Db5", 554.365f}, Case{"Bb3", 233.082f}, Case{"C-1", 8.176f}, Case{"B9", 15804.3f}}) {
        const auto f = SoundManifest::NoteFrequency(c.name);
        ASSERT_TRUE(f.has_value()) << c.name;
        EXPECT_NEAR(*f, c.hz, c.hz * 1e-4) << c.name;
    }
    for (const char* bad : {"", "H4", "a4", "C", "C10", "C##4", "C#", "4"}) {
        EXPECT_FALSE(SoundManifest::NoteFrequency(bad).has_value()) << bad;
    }
}

TEST(SoundManifest, BadEntriesAreLeftOutWithTheirPathAndTheRestLoad) {
    const char* json = R"({"events": {
        "event:/SFXs/Click": {"waveform": "square", "notes": ["C6", 0, 523.25], "duration": 0.05,
                              "envelope": {"attack": 0.001, "sustain": 0.4}, "volume": 0.3},
        "event:/Musics/Theme": {"waveform": "sine", "notes": ["C4"], "duration": 0.5, "loop": true},
        "event:/Bad/Waveform": {"waveform": "sinus", "notes": ["C4"], "duration": 0.1},
        "event:/Bad/Note": {"waveform": "sine", "notes": ["H2"], "duration": 0.1},
        "event:/Bad/NoNotes": {"waveform": "sine", "notes": [], "duration": 0.1},
        "event:/Bad/NoDuration": {"waveform": "sine", "notes": ["C4"]},
        "event:/Bad/Typo": {"waveform": "sine", "notes": ["C4"], "duration": 0.1, "volum": 0.2},
        "event:/Bad/Volume": {"waveform": "sine", "notes": ["C4"], "duration": 0.1, "volume": 2},
        "event:/Bad/Envelope": {"waveform": "sine", "notes": ["C4"], "duration": 0.1, "envelope": {"sustain": 1.5}},
        "event:/Bad/Loop": {"waveform": "sine", "notes": ["C4"], "duration": 0.1, "loop": "yes"},
        "event:/Bad/TooLong": {"waveform": "sine", "notes": ["C4", "D4", "E4"], "duration": 60},
        "event:/Bad/Escape": {"file": "../secret.wav"},
        "event:/Bad/Missing": {"file": "Sounds/none.wav"},
        "event:/Bad/Mixed": {"file": "Sounds/none.wav", "waveform": "sine"},
        "sfx/Click": {"waveform": "sine", "notes": ["C4"], "duration": 0.1}
    }})";
    const SoundManifest m = SoundManifest::Parse(json, "Sounds/test.json");
    EXPECT_EQ(m.Paths(), (std::vector<std::string>{"event:/Musics/Theme", "event:/SFXs/Click"}));
    ASSERT_EQ(m.errors().size(), 13u);
    for (const char* path : {"Waveform", "Note", "NoNotes", "NoDuration", "Typo", "Volume", "Envelope", "Loop",
                             "TooLong", "Escape", "Missing", "Mixed"}) {
        const std::string tag = std::string("\"event:/Bad/") + path + "\": ";
        bool named = false;
        for (const std::string& e : m.errors()) named = named || (e.rfind("Sounds/test.json: " + tag, 0) == 0);
        EXPECT_TRUE(named) << tag;
    }

    const SoundSpec* click = m.Find("event:/SFXs/Click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->waveform, Waveform::Square);
    ASSERT_EQ(click->notes.size(), 3u);
    EXPECT_NEAR(click->notes[0], 1046.5f, 0.1f);
    EXPECT_EQ(click->notes[1], 0.0f);
    EXPECT_FLOAT_EQ(click->envelope.attack, 0.001f);
    EXPECT_FLOAT_EQ(click->envelope.sustain, 0.4f);
    EXPECT_FLOAT_EQ(click->envelope.release, Envelope{}.release);  // unset fields keep their defaults
    EXPECT_FLOAT_EQ(click->volume, 0.3f);
    EXPECT_FALSE(click->loop);
    EXPECT_NEAR(click->Length(), 0.15, 1e-6);
    EXPECT_TRUE(m.Find("event:/Musics/Theme")->loop);
}

TEST(SoundManifest, BrokenFileGivesOneErrorAndNoEvents) {
    for (const char* json : {"{\"events\": {", "[1, 2]", "{\"sounds\": {}}", "{\"events\": []}"}) {
        const SoundManifest m = SoundManifest::Parse(json);
        EXPECT_EQ(m.size(), 0u) << json;
        ASSERT_EQ(m.errors().size(), 1u) << json;
        EXPECT_EQ(m.errors()[0].rfind("Sounds/manifest.json: ", 0), 0u) << m.errors()[0];
    }
}

// A folder standing in for resources/, with a short WAV of our own.
class OwnSoundFile : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous = Resources::Root();
        m_root = std::filesystem::path(::testing::TempDir()) / ("ostrivo-sounds-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_root / "Sounds");
        WriteWav(m_root / "Sounds" / "horn.wav", 22050, 11025);  // half a second, mono 16-bit
        Resources::SetRoot(m_root);
    }
    void TearDown() override {
        Resources::SetRoot(m_previous);
        std::filesystem::remove_all(m_root);
    }

    static void WriteWav(const std::filesystem::path& path, int rate, int samples) {
        std::ofstream out(path, std::ios::binary);
        auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        const std::uint32_t data = static_cast<std::uint32_t>(samples) * 2;
        out.write("RIFF", 4), u32(36 + data), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1);
        u32(static_cast<std::uint32_t>(rate)), u32(static_cast<std::uint32_t>(rate) * 2), u16(2), u16(16);
        out.write("data", 4), u32(data);
        for (int i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.1))));
    }

    std::filesystem::path m_previous, m_root;
};

TEST_F(OwnSoundFile, FileEntryKnowsItsLength) {
    const SoundManifest m = SoundManifest::Parse(R"({"events": {
        "event:/SFXs/Horn": {"file": "Sounds/horn.wav", "volume": 0.8, "loop": true}}})");
    ASSERT_TRUE(m.errors().empty()) << m.errors()[0];
    const SoundSpec* horn = m.Find("event:/SFXs/Horn");
    ASSERT_NE(horn, nullptr);
    EXPECT_TRUE(horn->IsFile());
    EXPECT_NEAR(horn->Length(), 0.5, 1e-6);
    EXPECT_TRUE(horn->loop);
}

TEST(SoundManifest, TheGamesManifestLoadsClean) {
    LogCapture log;
    const SoundManifest m = SoundManifest::Load();
    EXPECT_TRUE(m.errors().empty()) << m.errors()[0];
    EXPECT_TRUE(m.Contains("event:/Master/button_sound"));
    EXPECT_TRUE(m.Find("event:/Musics/bg_home")->loop);
}

}  // namespace
}  // namespace engine
