/*
 * Checks the log of service calls and answers, which keeps its lines in memory and, when given a
 * folder, also appends them to a file as one JSON object per line. Lines are stamped with engine
 * time and stripped of secrets before they are stored in either place. Trouble with the file or
 * with the text must not reach the caller as an exception.
 */
#include "engine/services/ServiceLog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/runtime/Log.h"

#include "tests/engine/services/StandInFixture.h"

namespace {

using Json = nlohmann::ordered_json;

class ServiceLogTest : public services_test::StandInTest {};

TEST_F(ServiceLogTest, AppendsOneStampedLinePerCallAndAnswer) {
    {
        engine::ServiceLog log(m_dir);
        log.Call("consent", "RequestConsentInfoUpdate", Json{{"tagForUnderAgeOfConsent", false}});
        // Moves the engine's clock, which is why the answer below is stamped 0.5 and the call 0.0.
        Seconds(0.5);
        log.Answer("consent", "RequestConsentInfoUpdate", Json{{"outcome", "required"}});
    }
    // A second log on the same folder (the next run) appends rather than starts over.
    engine::ServiceLog next(m_dir);
    next.Call("review", "RequestReviewFlow");

    auto lines = FileLines();
    ASSERT_EQ(lines.size(), 3u);
    // Comparing the whole text also fixes the order of the keys, which ordered_json keeps as
    // inserted when the line is parsed back.
    EXPECT_EQ(lines[0].dump(), R"({"t":0.0,"service":"consent","call":"RequestConsentInfoUpdate","data":{"tagForUnderAgeOfConsent":false}})");
    EXPECT_EQ(lines[1]["answer"], "RequestConsentInfoUpdate");
    EXPECT_NEAR(lines[1]["t"].get<double>(), 0.5, 1e-9);
    EXPECT_EQ(lines[2]["service"], "review");
    // A call made without data has no data key at all, rather than an empty or null one.
    EXPECT_FALSE(lines[2].contains("data"));

    struct stat st {};
    ASSERT_EQ(::stat((m_dir / engine::ServiceLog::FileName).c_str(), &st), 0);
    // Masks off the file type and keeps the permission bits: read and write for the owner, nothing
    // for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(ServiceLogTest, SecretsNeverReachTheFile) {
    engine::ServiceLog log(m_dir);
    // Hiding goes by key name and at any depth, so the sample puts secrets at the top level, in a
    // nested object and in an object inside a list.
    log.Call("mediation", "Init",
             Json{{"appKey", "85460dcd"}, {"nested", {{"authToken", "tok-123"}, {"list", Json::array({{{"password", "pw"}}})}}},
                  {"apiKey", ""}, {"placement", "level_end"}});
    std::ifstream in(m_dir / engine::ServiceLog::FileName);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("85460dcd"), std::string::npos) << text;
    EXPECT_EQ(text.find("tok-123"), std::string::npos) << text;
    // Searched with its quotes, so that it matches only as a whole JSON string.
    EXPECT_EQ(text.find("\"pw\""), std::string::npos) << text;
    auto line = FileLines().at(0);
    EXPECT_EQ(line["data"]["appKey"], "<hidden>");
    EXPECT_EQ(line["data"]["nested"]["authToken"], "<hidden>");
    // An empty secret gets its own marker, so a key that was never filled in still shows up in the
    // log.
    EXPECT_EQ(line["data"]["apiKey"], "<empty>");
    EXPECT_EQ(line["data"]["placement"], "level_end");
    // What tests read in memory is the redacted form too.
    EXPECT_EQ(log.Lines().at(0)["data"]["appKey"], "<hidden>");
}

TEST_F(ServiceLogTest, WithoutAFolderLinesStayInMemory) {
    engine::ServiceLog log;
    log.Call("analytics", "LogEvent", Json{{"name", "game_open"}});
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.File().empty());
    EXPECT_FALSE(std::filesystem::exists(m_dir / engine::ServiceLog::FileName));
}

TEST_F(ServiceLogTest, AnUnwritableFolderIsReportedOnceAndKeepsTheLinesInMemory) {
    engine::LogCapture capture;
    // The parent folders do not exist either, so opening the file for appending fails.
    engine::ServiceLog log(m_dir / "no" / "such" / "folder");
    log.Call("analytics", "LogEvent");
    log.Call("analytics", "LogEvent");
    // Two calls fail to write but give one report, so a long run does not flood the engine log.
    EXPECT_EQ(capture.Count("services log: cannot append"), 1u);
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(ServiceLogTest, InvalidTextIsReplacedNotThrown) {
    engine::ServiceLog log(m_dir);
    // The byte 0xff never occurs in valid UTF-8, and nlohmann's dump() throws on it by default.
    // FileLines() parses the line again, so what was written must be valid text.
    log.Call("analytics", "LogEvent", Json{{"name", std::string("bad\xff")}});
    EXPECT_EQ(FileLines().size(), 1u);
}

}  // namespace
