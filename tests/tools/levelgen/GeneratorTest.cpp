/*
 * Runs the level generator on a range of recipes and holds each result against both its recipe and
 * LevelCheck. The first test builds one recipe per feature, generates a level, passes the level
 * with its stored solution through LevelCheck, and then compares boats, obstacles and limits with
 * the numbers asked for. The other tests pin that the seed alone settles the board and that a
 * recipe without boats is refused with a fixed message.
 */
#include "tools/levelgen/Generator.h"

#include <gtest/gtest.h>

#include "tools/levelgen/LevelCheck.h"
#include "tools/levelgen/LevelWriter.h"
#include "tools/levelgen/SolutionFile.h"

#include <algorithm>

namespace ostrivo::levelgen {
namespace {

// Base recipe that the cases adjust: all three boat sizes, as many groups as pairs, and three
// candidates. Fields not set here keep the defaults of LevelRecipe.
LevelRecipe Recipe(std::uint64_t seed, float difficulty, int width, int height, int pairs) {
    LevelRecipe recipe;
    recipe.Seed = seed;
    recipe.Difficulty = difficulty;
    recipe.Width = width;
    recipe.Height = height;
    recipe.Pairs = pairs;
    recipe.Groups = pairs;
    recipe.Sizes = {BoatType::Small, BoatType::Medium, BoatType::Big};
    recipe.Candidates = 3;
    return recipe;
}

TEST(Generator, EveryRecipeGivesALevelThatKeepsTheRules) {
    struct Case {
        const char* label;
        LevelRecipe recipe;
    };
    std::vector<Case> cases;
    // The narrowest board LevelCheck accepts is 3 tiles wide; the recipe also drops the medium and
    // big boats that Recipe() allows.
    LevelRecipe teach = Recipe(1, 0.0f, 3, 4, 2);
    teach.Sizes = {BoatType::Small};
    teach.BarPressure = 1;
    cases.push_back({"first level", teach});
    LevelRecipe obstacles = Recipe(2, 0.5f, 5, 7, 6);
    obstacles.Fences = 2, obstacles.IceChains = 1, obstacles.Props = 2, obstacles.BarPressure = 3;
    cases.push_back({"fences, ice, props", obstacles});
    LevelRecipe pirates = Recipe(3, 0.7f, 5, 8, 7);
    pirates.StayingPirates = 1, pirates.LeavingPirates = 1, pirates.BarPressure = 4;
    cases.push_back({"pirates", pirates});
    LevelRecipe steps = Recipe(4, 0.8f, 5, 8, 6);
    steps.BombPairs = 2, steps.StepMargin = 3, steps.BarPressure = 4, steps.Fences = 1;
    cases.push_back({"step level", steps});
    LevelRecipe timed = Recipe(5, 0.6f, 4, 6, 5);
    timed.TimeLimit = true, timed.TimeShare = 0.75f;
    cases.push_back({"time level", timed});
    LevelRecipe shark = Recipe(6, 0.7f, 5, 8, 8);
    shark.Sharks = 1, shark.TimeLimit = true, shark.TimeShare = 0.7f, shark.BarPressure = 4;
    cases.push_back({"a shark on a time level", shark});
    // LevelCheck limits the width to 6 tiles and the height to 1.7 times the width, so 10 rows is
    // the most that fits: 1.7 * 6 = 10.2.
    LevelRecipe large = Recipe(7, 1.0f, 6, 10, 12);
    large.Fences = 3, large.IceChains = 2, large.Props = 3, large.Sharks = 2, large.BarPressure = 4;
    large.PropKinds = {"StaticProp1x1Lava", "StaticProp1x0_5HeadBone_v2", "StaticProp0_3x0_3"};
    cases.push_back({"the largest board", large});

    for (const Case& c : cases) {
        std::string error;
        std::optional<GeneratedLevel> made = Generator::Generate(c.recipe, &error);
        // Fatal, because everything below reads through made; a recipe that fails also keeps the
        // later ones from running.
        ASSERT_TRUE(made) << c.label << ": " << error;
        const Level& level = made->Map;
        // Gathers taps, times and sharks the way a stored solution carries them, so the check
        // replays the generator's own proof.
        SolutionRecord record;
        record.Taps = made->Proof.Taps;
        record.Times = made->Times;
        record.Sharks = made->Sharks;
        LevelCheckResult check = LevelCheck::Run(level, record);
        EXPECT_TRUE(check.Ok()) << c.label << ": " << (check.Problems.empty() ? "" : check.Problems[0]);
        EXPECT_LE(made->Proof.MaxBar, c.recipe.BarPressure) << c.label;

        int pirates = 0, bombs = 0;
        for (const LevelBoat& b : level.Boats) {
            pirates += b.Pirate ? 1 : 0;
            bombs += b.Type == BoatType::BoomBoat ? 1 : 0;
        }
        // Pairs and bomb pairs count double, pirates singly. The step level gives 2 * (6 + 2) + 0
        // = 16 boats, four of them bombs; the pirate level gives 2 * 7 + 2 = 16.
        EXPECT_EQ(level.Boats.size(), static_cast<std::size_t>(2 * (c.recipe.Pairs + c.recipe.BombPairs) + pirates)) << c.label;
        EXPECT_EQ(pirates, c.recipe.StayingPirates + c.recipe.LeavingPirates) << c.label;
        EXPECT_EQ(bombs, 2 * c.recipe.BombPairs) << c.label;
        EXPECT_EQ(level.Fences.size(), static_cast<std::size_t>(c.recipe.Fences)) << c.label;
        EXPECT_EQ(level.Ice.size(), static_cast<std::size_t>(c.recipe.IceChains)) << c.label;
        EXPECT_EQ(level.Props.size(), static_cast<std::size_t>(c.recipe.Props)) << c.label;
        EXPECT_EQ(level.IsStepLevel(), c.recipe.BombPairs > 0) << c.label;
        EXPECT_EQ(level.IsTimeLevel(), c.recipe.TimeLimit) << c.label;
        if (level.IsStepLevel()) {
            // The margin comes on top of the proof's length: a proof of 16 taps with a margin of 3
            // must give a limit of 19.
            EXPECT_EQ(level.StepLimit, static_cast<int>(made->Proof.Taps.size()) + c.recipe.StepMargin) << c.label;
        }
        if (level.IsTimeLevel()) {
            // The budget keeps 10 s over the stored order and asks about the recipe's share of it.
            EXPECT_GE(static_cast<float>(level.TimeLimit), made->Proof.Seconds + 10.0f) << c.label;
            // The share may fall up to 0.1 short, which leaves room for the ten seconds above.
            // With a share of 0.75, a 20 s proof and a 30 s limit give 0.667, inside the accepted
            // 0.65 to 0.751.
            EXPECT_LE(made->Proof.Seconds / static_cast<float>(level.TimeLimit), c.recipe.TimeShare + 1e-3f) << c.label;
            EXPECT_GE(made->Proof.Seconds / static_cast<float>(level.TimeLimit), c.recipe.TimeShare - 0.1f) << c.label;
        }
        ASSERT_EQ(made->Sharks.size(), static_cast<std::size_t>(c.recipe.Sharks)) << c.label;
        if (!made->Sharks.empty()) {
            // With sharks the moment of a tap matters, so each tap needs its own time; without
            // sharks the list must stay empty.
            ASSERT_EQ(made->Times.size(), made->Proof.Taps.size()) << c.label;
            // Each shark lies across the way of some tap: the timing matters.
            for (const SharkPath& path : made->Sharks) {
                const SharkPatrol patrol(path);
                bool crossed = false;
                for (const LevelBoat& b : level.Boats) {
                    // Both directions are tried for each boat, and one crossing is enough for the
                    // shark to count.
                    crossed = crossed || patrol.Crosses(b, 1, level.CellsX(), level.CellsY()) ||
                              patrol.Crosses(b, -1, level.CellsX(), level.CellsY());
                }
                EXPECT_TRUE(crossed) << c.label;
            }
        } else {
            EXPECT_TRUE(made->Times.empty()) << c.label;
        }
        // An empty kind list means the recipe leaves the choice open, so the kinds are compared
        // only where the recipe names some.
        if (!c.recipe.PropKinds.empty()) {
            for (const LevelProp& p : level.Props) {
                EXPECT_NE(std::find(c.recipe.PropKinds.begin(), c.recipe.PropKinds.end(), p.Kind), c.recipe.PropKinds.end()) << c.label << " " << p.Kind;
            }
        }
    }
}

// Compares the written TMX text, which covers the board as a whole. The third recipe differs in
// its seed only, so state carried over between calls or a seed left unread would show up here.
TEST(Generator, TheSeedDecidesTheBoard) {
    const LevelRecipe recipe = Recipe(42, 0.5f, 4, 6, 5);
    std::optional<GeneratedLevel> a = Generator::Generate(recipe);
    std::optional<GeneratedLevel> b = Generator::Generate(recipe);
    LevelRecipe other = recipe;
    other.Seed = 43;
    std::optional<GeneratedLevel> c = Generator::Generate(other);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(LevelWriter::ToTmx(a->Map), LevelWriter::ToTmx(b->Map));
    EXPECT_EQ(a->Proof.Taps, b->Proof.Taps);
    EXPECT_NE(LevelWriter::ToTmx(a->Map), LevelWriter::ToTmx(c->Map));
}

TEST(Generator, RefusesAnEmptyRecipe) {
    LevelRecipe recipe;
    recipe.Pairs = 0;
    std::string error;
    EXPECT_FALSE(Generator::Generate(recipe, &error));
    // The exact wording is pinned, so rephrasing the message means changing this line too.
    EXPECT_EQ(error, "the recipe asks for an empty board");
}

}  // namespace
}  // namespace ostrivo::levelgen
