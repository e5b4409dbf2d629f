/*
 * Starts the headless program as a separate process and checks what a user sees of it: the exit
 * code, the text on standard error and the files left in the data folder. Launch chooses the
 * resources folder, RunProgram spawns the child and waits for it, and both results come back in an
 * Outcome. The fixture prepares a temporary folder with the data folder, the bad map files and
 * altered resource trees that the tests pass on the command line. The last test also reads the
 * program's ELF file itself, to see what the loader needs before the program can start.
 */
#include <gtest/gtest.h>

#include <elf.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/storage/TempDir.h"

// POSIX leaves this declaration to the program, so no header is relied on for it.
extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Outcome {
    // Stays -1 when the child could not be spawned, a value that neither an exit status (0 to 255)
    // nor 128 plus a signal can give.
    int code = -1;
    std::string err;
};

// Runs the headless program as a player's shell would, with `resources` as its resources folder.
Outcome RunProgram(const std::vector<std::string>& args, const fs::path& resources, const fs::path& errFile) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        // rfind with position 0 can match only at the start, so this is a prefix test. The
        // inherited entry is dropped because with two entries of one name it is unspecified which
        // one the child's getenv finds.
        if (std::string(*e).rfind("OSTRIVO_RESOURCES=", 0) != 0) env.emplace_back(*e);
    }
    env.push_back("OSTRIVO_RESOURCES=" + resources.string());
    std::vector<char*> envp;
    // The pointers lead into the strings of env, so env must be complete before this loop: a later
    // push_back could move the strings and leave the pointers dangling. The same holds for
    // argvStore and argv below.
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> argvStore{OSTRIVO_HEADLESS_PROGRAM};
    argvStore.insert(argvStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argvStore) argv.push_back(a.data());
    // Both arrays must end in a null pointer, since posix_spawn takes no counts.
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // O_TRUNC empties the file that an earlier launch of the same test wrote, so the line counts
    // cover this run alone.
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    Outcome out;
    // posix_spawn takes argv[0] as a path and does not search PATH. It returns an error number
    // rather than setting errno, so 0 is the success case.
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        // A child ended by a signal is reported as a shell does it: signal 11 gives 139. A crash
        // therefore cannot pass for the exit codes 0, 2 or 3 that the tests expect.
        out.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    // Read only after waitpid, when the child has written all it will write.
    std::ifstream in(errFile);
    std::ostringstream text;
    text << in.rdbuf();
    out.err = text.str();
    return out;
}

// Counts newline characters, not pieces of text: "a\n" gives 1, while "a" without its newline
// gives 0.
std::size_t Lines(const std::string& text) {
    std::size_t n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

// The shared libraries a 64-bit ELF program names as needed (its DT_NEEDED entries).
std::vector<std::string> NeededLibraries(const fs::path& program) {
    std::ifstream in(program, std::ios::binary);
    const std::string image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> out;
    // Too short for a header, as when the file could not be opened; the caller treats the empty
    // result as a failure.
    if (image.size() < sizeof(Elf64_Ehdr)) return out;
    Elf64_Ehdr header;
    // Copied out rather than cast, because the bytes in the string need not be aligned for the ELF
    // structures.
    std::memcpy(&header, image.data(), sizeof header);
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        // The header of section i lies e_shentsize bytes after the one before: with e_shoff 1000
        // and entries of 64 bytes, section 2 is at 1128.
        const std::size_t at = header.e_shoff + i * header.e_shentsize;
        if (at + sizeof(Elf64_Shdr) > image.size()) return out;
        std::memcpy(&sections[i], image.data() + at, sizeof(Elf64_Shdr));
    }
    for (const Elf64_Shdr& section : sections) {
        // For a dynamic section sh_link is the index of its string table, so it is checked against
        // the section count before it is used as one.
        if (section.sh_type != SHT_DYNAMIC || section.sh_link >= sections.size()) continue;
        const Elf64_Shdr& strings = sections[section.sh_link];
        // Goes on only while a whole entry fits: with 16-byte entries a section of 40 bytes is
        // read at 0 and 16, and not at 32.
        for (std::size_t at = section.sh_offset; at + sizeof(Elf64_Dyn) <= section.sh_offset + section.sh_size; at += sizeof(Elf64_Dyn)) {
            Elf64_Dyn entry;
            std::memcpy(&entry, image.data() + at, sizeof entry);
            // DT_NULL marks the end of the entries, even if the section has room for more.
            if (entry.d_tag == DT_NULL) break;
            // d_val is an offset into the string table: a table at 5000 and a value of 17 put the
            // name at 5017, where it runs up to the next zero byte.
            if (entry.d_tag == DT_NEEDED && strings.sh_offset + entry.d_un.d_val < image.size()) {
                out.emplace_back(image.c_str() + strings.sh_offset + entry.d_un.d_val);
            }
        }
    }
    return out;
}

// Gives each test its own folder of inputs, and the two helpers that build a resources tree and
// launch the program against it.
class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* shipped = std::getenv("OSTRIVO_RESOURCES");
        // A fatal failure in SetUp keeps the test body from running, so m_shipped is set in every
        // test that runs.
        ASSERT_NE(shipped, nullptr);
        m_shipped = shipped;
        fs::create_directories(m_dir / "data");
        std::ofstream(m_dir / "empty.tmx");
        // Only white space, which must be reported as empty just like the file of no bytes above.
        std::ofstream(m_dir / "blank.tmx") << "  \n";
        std::ofstream(m_dir / "broken.tmx") << "<map version=\"1.10\" width=\"3\"><layer";
        fs::create_directory(m_dir / "folder.tmx");
    }
    // The shipped resources, linked, with `path` replaced by `text` (or left out when null).
    fs::path ResourcesWith(const std::string& path, const char* text) {
        // The counter gives every call a new tree (res-0, res-1 and so on), so the cases of one
        // table can exist side by side.
        const fs::path root = m_dir / ("res-" + std::to_string(m_made++));
        for (const auto& entry : fs::recursive_directory_iterator(m_shipped)) {
            const fs::path rel = fs::relative(entry.path(), m_shipped);
            // Folders are made for real and only files are linked, so a file added to the tree
            // lands here and not in the shipped resources.
            if (entry.is_directory()) {
                fs::create_directories(root / rel);
            } else if (rel != path) {
                fs::create_symlink(entry.path(), root / rel);
            }
        }
        if (text) std::ofstream(root / path) << text;
        return root;
    }
    // An empty path stands for the shipped resources. Every launch reuses the same stderr.txt, so
    // its text has to be taken from the returned Outcome.
    Outcome Launch(const std::vector<std::string>& args, const fs::path& resources = {}) {
        return RunProgram(args, resources.empty() ? m_shipped : resources, m_dir / "stderr.txt");
    }

    // Must stay above m_dir, whose initialiser reads it: members are initialised in the order they
    // are declared.
    engine::test::TempDir m_tmp;
    fs::path m_dir = m_tmp.Path();
    fs::path m_shipped;
    int m_made = 0;
};

TEST_F(CommandLineTest, EveryBadArgumentGetsOneLineAndExitTwo) {
    const std::string data = (m_dir / "data").string();
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string says;  // a fragment of the one line
    };
    // The values sit at the edges of simple checks. 2147483647 still fits a 32-bit int but adding
    // 1 overflows, nan is neither above nor below 0, inf is above 0, and 30 February has the right
    // shape but is no day of the calendar.
    const std::vector<Case> cases = {
        {"unknown flag", {"--frobnicate"}, "--frobnicate"},
        {"frames not a number", {"--frames", "many"}, "many"},
        {"frames negative", {"--frames=-3"}, "-3"},
        {"level not a number", {"--level", "first"}, "first"},
        {"level whose next one overflows", {"--level", "2147483647"}, "level index from 0 to 999999"},
        {"level past any int", {"--level", "99999999999"}, "99999999999"},
        {"max seconds nan", {"--level", "0", "--max-seconds", "nan"}, "seconds above 0"},
        {"max seconds infinite", {"--level", "0", "--max-seconds", "inf"}, "seconds above 0"},
        {"max seconds zero", {"--level", "0", "--max-seconds", "0"}, "seconds above 0"},
        {"theme unknown", {"--level", "0", "--theme", "pink"}, "pink"},
        {"map missing", {"--level", "0", "--map", (m_dir / "nowhere.tmx").string()}, "nowhere.tmx does not exist"},
        {"map a folder", {"--level", "0", "--map", (m_dir / "folder.tmx").string()}, "folder.tmx is a folder"},
        {"map empty", {"--level", "0", "--map", (m_dir / "empty.tmx").string()}, "empty.tmx is empty"},
        {"map blank", {"--level", "0", "--map", (m_dir / "blank.tmx").string()}, "blank.tmx is empty"},
        {"map broken", {"--level", "0", "--map", (m_dir / "broken.tmx").string()}, "broken.tmx is not a valid map"},
        {"map without level", {"--map", (m_dir / "broken.tmx").string()}, "need --level"},
        {"clock not a date", {"--clock", "tomorrow"}, "--clock must be an ISO 8601 date and time"},
        {"clock past the month's end", {"--clock", "2026-02-30T10:00:00"}, "2026-02-30T10:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args{"--data-dir", data};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome out = Launch(args);
        EXPECT_EQ(out.code, 2);
        EXPECT_EQ(Lines(out.err), 1u) << out.err;
        EXPECT_NE(out.err.find(c.says), std::string::npos) << out.err;
        EXPECT_EQ(out.err.find("1797693"), std::string::npos) << "numbers in plain words";
    }
}

TEST_F(CommandLineTest, MissingOrBrokenResourcesNameTheFolderAndHowToSetIt) {
    struct Case {
        const char* name;
        fs::path resources;
        std::string says;
    };
    // The trees are built while this table is filled, before the first launch; "not-there" is
    // never created.
    const std::vector<Case> cases = {
        {"no folder", m_dir / "not-there", "is not a folder"},
        {"boosters figure missing", ResourcesWith("Figures/boosters.json", nullptr), "Figures/boosters.json is missing"},
        {"boosters figure broken", ResourcesWith("Figures/boosters.json", "{\"frames\": ["), "Figures/boosters.json is not valid JSON"},
        {"loading layout broken", ResourcesWith("UI/UI_LoadingScene.json", "[1, 2"), "UI/UI_LoadingScene.json is not valid JSON"},
    };
    for (const Case& c : cases) {
        // Each case runs twice, as a plain boot and straight into a level, since both ways in must
        // report the fault alike.
        for (const std::vector<std::string>& mode :
             {std::vector<std::string>{}, std::vector<std::string>{"--level", "0"}}) {
            SCOPED_TRACE(std::string(c.name) + (mode.empty() ? ", boot" : ", level"));
            std::vector<std::string> args{"--data-dir", (m_dir / "data").string(), "--frames", "10"};
            args.insert(args.end(), mode.begin(), mode.end());
            const Outcome out = Launch(args, c.resources);
            EXPECT_EQ(out.code, 2);
            EXPECT_EQ(Lines(out.err), 1u) << out.err;
            EXPECT_NE(out.err.find(c.resources.string()), std::string::npos) << out.err;
            EXPECT_NE(out.err.find("OSTRIVO_RESOURCES"), std::string::npos) << out.err;
            EXPECT_NE(out.err.find(c.says), std::string::npos) << out.err;
        }
    }
}

TEST_F(CommandLineTest, ASaveThatCannotBeReadExitsThreeAndChangesNothing) {
    const fs::path data = m_dir / "data";
    fs::create_directory(data / "user_data");  // there, and no file can be read from it
    const auto listing = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(data)) names.push_back(entry.path().string());
        // The order of directory iteration is unspecified, so the lists are sorted to be
        // comparable.
        std::sort(names.begin(), names.end());
        return names;
    };
    const auto before = listing();
    for (const std::vector<std::string>& mode : {std::vector<std::string>{"--frames", "30"},
                                                 std::vector<std::string>{"--level", "0", "--max-seconds", "1"}}) {
        SCOPED_TRACE(mode[0]);
        std::vector<std::string> args{"--data-dir", data.string()};
        args.insert(args.end(), mode.begin(), mode.end());
        const Outcome out = Launch(args);
        EXPECT_EQ(out.code, 3);
        EXPECT_NE(out.err.find((data / "user_data").string()), std::string::npos) << out.err;
        EXPECT_NE(out.err.find("nothing was changed"), std::string::npos) << out.err;
        std::vector<std::string> after = listing();
        // The log is the one file a launch may add. Any other path that appears or vanishes,
        // inside user_data too, still makes the lists differ.
        std::erase_if(after, [&](const std::string& p) { return fs::path(p).filename() == "ostrivo.log"; });
        EXPECT_EQ(after, before);
    }
    std::ifstream log(data / "ostrivo.log");
    std::ostringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find("cannot be read"), std::string::npos) << "the log in the data folder keeps it";
}

// The program starts without the video and audio libraries and loads them only to draw.
TEST_F(CommandLineTest, HeadlessStartsWithoutTheVideoAndAudioLibrariesAndLoadsThemToDraw) {
    const std::vector<std::string> needed = NeededLibraries(OSTRIVO_HEADLESS_PROGRAM);
    // Without this, an unreadable program would give an empty list and the loop below would pass
    // without checking a name.
    ASSERT_FALSE(needed.empty()) << "no dynamic section read from " << OSTRIVO_HEADLESS_PROGRAM;
    for (const std::string& library : needed) {
        for (const char* drawing : {"libSDL2", "libX11", "libwayland", "libpulse", "libasound"}) {
            // Compares the start of the name only, so a version suffix does not matter:
            // libSDL2-2.0.so.0 is caught by "libSDL2".
            EXPECT_EQ(library.rfind(drawing, 0), std::string::npos)
                << library << " is needed at start-up: an SDL call of the headless program is missing from app/SdlOnDemand.cpp "
                << "(nm -D --undefined-only on the program lists it)";
        }
    }
    const fs::path shot = m_dir / "shot.png";
    const Outcome out = Launch({"--data-dir", (m_dir / "data").string(), "--frames", "2", "--window", "108x192",
                                "--screenshot", shot.string()});
    EXPECT_EQ(out.code, 0) << out.err;
    std::ifstream png(shot, std::ios::binary);
    // Zero-filled, so a missing or short file fails the comparison. A PNG file opens with one
    // non-text byte and then the letters PNG, hence the offset of 1.
    char magic[8] = {};
    png.read(magic, sizeof magic);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG") << "the screenshot was not written";
}

}  // namespace
