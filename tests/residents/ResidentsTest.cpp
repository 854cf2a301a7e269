/*
 * Follows residents from a seed to a name, a job, a costume and eviction. The first test checks
 * what a seed yields; the others start a Game, mostly on a save from the tower helpers, tap
 * through lists and dialogs, and then look at the screen, the static ZPlayer and the beds.
 * Balances are compared with starting amounts of 1'000'000 coins, 100'000 bux and 1000 chips.
 */
#include <fmt/core.h>

#include "game/ZGame.h"
#include "residents/ZCostumeTable.h"
#include "support/Game.h"

namespace zorvel {
namespace {

TEST(Resident, ASeedAlwaysGivesTheSamePerson) {
    const auto describe = [](int seed) {
        const HomletTraits t(seed);
        // Missing glasses print as -1, which keeps them apart from glasses 0.
        return fmt::format("{} {} {} of {}, {}/{}, glasses {}, tie {}, earrings {}, hat '{}'", t.male ? "Mr" : "Ms",
                           t.firstName, t.lastName, t.from, t.bday, t.bmonth, t.glasses.value_or(-1), t.tie.has_value(),
                           t.earrings.has_value(), t.hat);
    };
    EXPECT_EQ(describe(0), "Mr LANCE PIERCE of Manila, 10/2, glasses 0, tie true, earrings false, hat ''");
    EXPECT_EQ(describe(12345),
              "Ms EMILY JENSEN of Oslo, 7/6, glasses -1, tie false, earrings false, hat 'homlet-fhat0'");
    // The block holds the seed but no name or looks, so a change in how seeds are expanded would
    // turn saved residents into other people.
    EXPECT_EQ((HomletSave{12345, 37, std::nullopt, true}.ToBlock()), "[h_seed]12345[h_seed][h_df]37[h_df][!][!]");
}

TEST(Resident, TheDreamJobPaysItsChipOnce) {
    Game game(withVisitor(towerWith({empty(PIZZERIA), empty(SHOP)}), VIPType::Applicant, PIZZERIA));
    game.openFloor(100);
    game.tapLabel("applicant");
    game.tapSprite("pip_focus_job_button");
    // The filter takes the label above the middle of the screen, where y is 0.
    game.tapLabel("Pizza Roma", [](const Rect& label) { return label.y > 0; });
    game.answer("hire");
    EXPECT_THAT(game.dialog(), HasSubstr("dream job"));
    EXPECT_EQ(game.page(), "");
    // Bed 0 holds the new resident by now, so this is the price of that very person.
    EXPECT_EQ(ZPlayer::coins(), 1'000'000 - game.floor(PIZZERIA).GuestAtBed(0)->HireCost());

    // Leaving for the shop and coming back is a second hire into the dream job, which must not pay
    // again: 1000 + 1 = 1001.
    for (const int employer : {SHOP, PIZZERIA}) {
        game.closePages();
        game.openFloor(employer);
        game.tapLabel("hire");
        game.tapLabel("Emily Jensen");
        game.answer("hire");
        EXPECT_EQ(game.floor(employer).residentCount(), 1);
    }
    EXPECT_TRUE(game.floor(SHOP).AllBedsEmpty());
    EXPECT_EQ(ZPlayer::chips(), 1001);
}

TEST(Resident, UnknownDreamJobsAreListedLast) {
    constexpr int SLOTS_777 = 13;
    PlayerSave save = towerWith({empty(SLOTS_777), empty(PIZZERIA)});
    for (const int dream : {SHOP, SLOTS_777, PIZZERIA}) save = withVisitor(save, VIPType::Applicant, dream);
    Game game(save);
    game.openMenu("menu_pipbuilder");
    game.tapSprite("sort_dream");
    EXPECT_GT(game.findLabel("Pizza Roma").value().y, game.findLabel("777 Slots").value().y);
    EXPECT_GT(game.findLabel("777 Slots").value().y, game.findLabel("???").value().y);
}

TEST(Resident, TheWidestNamesKeepClearOfCoinsAndSkillsOnANarrowScreen) {
    const auto nameOf = [](int seed) {
        const HomletTraits traits(seed);
        return displayName(traits.firstName, traits.lastName);
    };
    const int seed = [&] {
        // This game lives only while labels are measured and is gone before the tested one starts.
        const Game measuring;
        int widest = 0;
        // Seed 0 is the first candidate, so the loop begins at 1. The drawn width decides, not the
        // number of letters.
        for (int each = 1; each < 3000; ++each) {
            if (make<ZLabel>(nameOf(each))->textWidth() > make<ZLabel>(nameOf(widest))->textWidth()) widest = each;
        }
        return widest;
    }();
    PlayerSave save = towerWith({empty(PIZZERIA)});
    save.floors[0].slots[0] = {.resident = HomletSave{.seed = seed, .dreamFloorId = PIZZERIA},
                               .vipType = VIPType::Applicant};
    Game game(save, {.size = {320, 480}});
    const std::string name = nameOf(seed);
    const auto expectClear = [&](std::string_view where) {
        const Rect label = game.findLabel(name).value();
        for (const auto& [element, bounds] : game.see().sprites)
            EXPECT_FALSE(element == "coin" && bounds.overlaps(label)) << where;
        // The name's own label is left out by its bounds, and only labels at the same y count as
        // neighbours.
        for (const auto& [text, bounds] : game.see().labels)
            EXPECT_FALSE(!(bounds == label) && bounds.y == label.y && bounds.overlaps(label)) << where << " " << text;
    };

    game.openMenu("menu_pipbuilder");
    expectClear("list");
    game.tapLabel(name);
    game.tapSprite("pip_focus_job_button");
    expectClear("job bar");
}

TEST(Resident, IsDressedMadeTheAvatarAndEvicted) {
    Game game(towerWith({staffed(PIZZERIA)}));
    const Ref<ZHomlet> worker = game.floor(PIZZERIA).GuestAtBed(1);
    game.openMenu("menu_pipbuilder");
    game.tapLabel(worker->name());
    game.tapSprite("pip_focus_activity_button");
    game.tapAt({0, 100});
    game.answer("buy");
    // Stops the test on failure, since the next line reads through the costume.
    ASSERT_TRUE(worker->costume());
    EXPECT_EQ(ZPlayer::bux(), 100'000 - worker->costume()->cost);

    game.tapLabel("Set as Avatar");
    game.dismissDialogs();
    EXPECT_EQ(ZPlayer::AvatarPostString(), "251|" + worker->costume()->name);

    game.tapSprite("pip_focus_evict_button");
    game.answer("remove");
    EXPECT_EQ(game.page(), "ZHomletList");
    EXPECT_FALSE(game.findLabel(worker->name()));
    // The freed bed does not stay empty: it held seed 251 and now holds 252.
    EXPECT_EQ(game.floor(PIZZERIA).GuestAtBed(1)->seed(), 252);
}

TEST(Character, AFloorWelcomesItsOwnCharacterOnceARun) {
    constexpr int CIGAR_SHOP = 53;
    PlayerSave save = towerWith({empty(CIGAR_SHOP), empty(SHOP)});
    // The helper's save counts this character as met already; taking him out is what lets his
    // floor welcome him.
    std::erase(save.values.characters, "jimmythepip");
    Game game(save);
    game.awaitDialog("Welcome to the tower, Jimmy the Pip!");
    game.answer("continue");

    // A copy from the cloud that has met neither: only the floor that has not welcomed its own yet does so.
    std::erase(save.values.characters, "danioshane");
    save.values.tp = ZPlayer::tp() + 100;
    ZGame::OnCloudData(save.ToBlock(), 2);
    game.awaitDialog("Welcome to the tower, Dani Latchkey!");
    game.answer("continue");
    // Gives an unwanted second welcome five seconds to turn up.
    game.play(5s);
    EXPECT_EQ(game.dialog(), "");
    EXPECT_THAT(ZPlayer::characters(), Contains("danioshane"));
    EXPECT_THAT(ZPlayer::characters(), Not(Contains("jimmythepip")));
}

} // namespace
} // namespace zorvel
