/*
 * Checks the shops for lifts, roofs and lobbies through what is on the screen: where their tabs
 * can be tapped, which looks the arrows lead to, and what each is offered for. The player's values
 * and the clock decide what is on sale, so the browsing cases set both before their Game starts.
 * The last test puts a small shop of its own on top of the pages to try a look that has no price.
 */
#include "catalogue/ZElevatorData.h"
#include "catalogue/ZRoofData.h"
#include "engine/Screen.h"
#include "game/ZCalendar.h"
#include "game/ZGame.h"
#include "game/ZHud.h"
#include "support/Game.h"
#include "tower/pages/Shop.h"
#include "tower/pages/ZUpgradesMenu.h"

namespace zorvel {
namespace {

constexpr std::string_view TABS[] = {"tab_elevator", "tab_roof", "tab_lobby"};

/// The menu's tabs, in their order.
std::vector<ZButton*> shownTabs() {
    std::vector<ZButton*> tabs;
    // When another page is on top the list stays empty, by which the caller can tell that the menu
    // has closed.
    if (auto* menu = dynamic_cast<ZUpgradesMenu*>(ZGame::TopPage())) {
        for (Node* child : menu->children()) {
            if (auto* tab = dynamic_cast<ZButton*>(child)) tabs.push_back(tab);
        }
    }
    return tabs;
}

/// Every whole point of the face and the last pixel before its right and top edges.
std::vector<Vec2> pointsOf(const Rect& face) {
    // For a length of 53 at a display scale of 2 this gives the offsets 0 to 52 and then 52.5. The
    // far edge itself is left out, because it already belongs to whatever lies next to the face.
    const auto steps = [](float from, float length) {
        std::vector<float> at;
        for (float offset = 0; offset < length; ++offset) at.push_back(from + offset);
        at.push_back(from + length - 1 / screen().displayScale);
        return at;
    };
    std::vector<Vec2> points;
    for (const float y : steps(face.y, face.height)) {
        for (const float x : steps(face.x, face.width)) points.push_back({x, y});
    }
    return points;
}

TEST(Shops, EveryPointOfATabOpensItsShopAndNoneLiesUnderClose) {
    // Each size gets a new Game, as the tabs' places and the size of a pixel depend on the screen.
    for (const PixelSize size : {PixelSize{320, 480}, {540, 960}, {1080, 1920}}) {
        SCOPED_TRACE(size.width);
        Game game(towerWith({}), {.size = size});
        game.openMenu("menu_elevator");
        std::vector<Rect> faces;
        for (const std::string_view tab : TABS) faces.push_back(*game.findSprite(tab));
        // x runs from the middle of the screen, so this is its left edge, where the first tab must
        // begin.
        float left = -screen().halfWidth;
        for (const Rect& face : faces) {
            EXPECT_EQ(face.x, left) << "each tab stands right after the one before";
            EXPECT_EQ(face.width, 53) << "at its own width";
            EXPECT_FALSE(face.overlaps(ZHud::instance->closeArea()));
            left = face.right();
        }

        std::array<std::vector<Vec2>, 3> points;
        for (std::size_t tab = 0; tab < 3; ++tab) points[tab] = pointsOf(faces[tab]);
        // Taps go round the three, so that each opens a tab other than the one shown.
        for (std::size_t at = 0; at < points[0].size(); ++at) {
            // The index runs over the first tab's points but is used for all three lists, so the
            // three faces have to be of one size.
            for (std::size_t tab = 0; tab < 3; ++tab) {
                const Vec2 point = points[tab][at];
                game.tap(point);
                // Fetched again after every tap, so that no pointer is kept across a change of
                // page or tabs.
                const std::vector<ZButton*> tabs = shownTabs();
                // An ASSERT, because the next line would otherwise index an empty list once the
                // menu had closed.
                ASSERT_EQ(tabs.size(), 3u) << "the menu closed at " << point.x << ", " << point.y;
                // The tab of the shop being shown is the green one.
                ASSERT_EQ(tabs[tab]->color(), colors::GREEN) << TABS[tab] << " at " << point.x << ", " << point.y;
            }
        }
    }
}

/// What a shop shows after each press of its arrows, by the running season and the player's privileges.
TEST(Shops, BrowsingSkipsWhatThePlayerMayNotBuyAndPricesWhatIsLeft) {
    // Noon on 20 October 2027, a moment at which the Halloween looks are in season.
    const Ticks halloween = ticksOf({2027, 10, 20}) + 12 * TICKS_PER_HOUR;
    struct Step {
        /// Which arrow; 0 for none, for what the shop opens with.
        int side;
        std::string_view name;
        /// The buy button's text, or "installed".
        std::string_view offer;
        // Whether a text with " left!" must be on the page. False is checked too: no such text may
        // be there.
        bool timeLeft = false;
    };
    const struct {
        const char* rule;
        std::string_view tab;
        void (*setUp)(PlayerValues&);
        Ticks clock;
        // The steps follow on from each other: each press starts from the look that the step
        // before ended on.
        std::vector<Step> steps;
    } cases[] = {
        {"round from the last to the first",
         "tab_elevator",
         [](PlayerValues& p) { p.liftId = 21; },
         NOON,
         {{1, "Trusty Rusty", "SWITCH"}, {-1, "Diamond Mine Elevator", "installed"}}},
        {"round from the first to the last",
         "tab_roof",
         [](PlayerValues&) {},
         NOON,
         {{-1, "Beecraft Roof", "500"}, {1, "Crane", "installed"}}},
        {"another platform's roofs",
         "tab_roof",
         [](PlayerValues& p) { p.roofId = 5; },
         NOON,
         {{1, "New York", "8,000"}, {-1, "Pip Rock", "installed"}}},
        {"the club's prizes", "tab_roof", [](PlayerValues& p) { p.roofId = 17; }, NOON, {{1, "Groovy Ark", "7,000"}}},
        {"a prize that the player has won",
         "tab_roof",
         [](PlayerValues& p) {
             // With roof 17 alone, as in the case before, the right arrow leads to Groovy Ark.
             // Owning 18 too makes Players Club Gold the next stop, already paid for.
             p.roofId = 17;
             p.roofs.push_back(18);
         },
         NOON,
         {{1, "Players Club Gold", "SWITCH"}}},
        {"out of season",
         "tab_elevator",
         [](PlayerValues& p) { p.liftId = 12; },
         NOON,
         {{1, "Marble Lift", "5,000"}, {-1, "Metal Cage", "installed"}}},
        {"a VIP all year, free unless it costs chips",
         "tab_elevator",
         [](PlayerValues& p) {
             // From lift 12, a player without this flag goes straight on to Marble Lift, as the
             // case before shows. With it, the Halloween and Holiday lifts come next, at no price.
             p.liftId = 12;
             p.vip = true;
         },
         NOON,
         {{1, "Halloween Lift", "SWITCH"},
          {1, "Holiday Lift", "SWITCH"},
          {-1, "Halloween Lift", "SWITCH"},
          {-1, "Metal Cage", "installed"},
          {-1, "Police Box", "SWITCH"}}},
        {"a VIP pays chips",
         "tab_elevator",
         [](PlayerValues& p) {
             p.liftId = 19;
             p.vip = true;
         },
         NOON,
         {{1, "Monster Creep Elevator", "500"}}},
        {"in season: its own first, another season's skipped",
         "tab_elevator",
         [](PlayerValues&) {},
         halloween,
         {{0, "Halloween Lift", "9,000", true}, {1, "Marble Lift", "5,000"}, {-1, "Halloween Lift", "9,000", true}}},
        {"in season and owned",
         "tab_elevator",
         [](PlayerValues& p) { p.lifts.push_back(13); },
         halloween,
         {{0, "Halloween Lift", "SWITCH"}}},
        {"in season for a VIP",
         "tab_roof",
         [](PlayerValues& p) { p.vip = true; },
         halloween,
         {{0, "Halloween", "SWITCH"}}},
    };
    for (const auto& [rule, tab, setUp, clock, steps] : cases) {
        SCOPED_TRACE(rule);
        PlayerSave save = towerWith({});
        // Has to come before the Game is made, which starts from this save.
        setUp(save.values);
        Game game(save, {.clock = clock});
        // Any dialog that greets the player at the start would otherwise take the taps meant for
        // the menu.
        game.dismissDialogs();
        // During the season the menu is opened through that season's own button.
        game.openMenu(clock == halloween ? "menu_Halloween" : "menu_elevator");
        game.tapSprite(tab);
        for (const auto& [side, name, offer, timeLeft] : steps) {
            SCOPED_TRACE(name);
            if (side != 0) {
                game.tapSprite("arrow_button",
                               [side](const Rect& arrow) { return arrow.centre().x * float(side) > 0; });
            }
            EXPECT_TRUE(game.findLabel(name));
            EXPECT_TRUE(game.findLabel(offer));
            EXPECT_EQ(game.seesText(" left!"), timeLeft);
        }
    }
}

/// A catalogue of two looks: the one installed, and one without a price.
class MadeUpShop : public Shop {
public:
    // Shop::addItem is handed this type directly, so the fields need the names that it reads.
    struct Look {
        int id;
        std::string_view name;
        int buxcost = 0, chipcost = 0;
        std::optional<std::string_view> holiday;
    };

    // The base class is given `owned` before this class's own members would exist, so it has to be
    // static. That also lets the test read both lists without holding on to the page.
    inline static std::vector<int> owned{0};
    inline static std::vector<int> installed;

    MadeUpShop() : Shop("box", owned) {
        // Old Box costs 100 bux. Plain Box leaves both costs at 0, which means no price and not a
        // free look.
        for (const Look& look : {Look{0, "Old Box", 100}, Look{1, "Plain Box"}}) addItem(look);
        open(&CalendarEvent::liftId);
    }

private:
    // Stays 0 whatever install() is told, so Plain Box never counts as the installed look.
    int installedId() const override { return 0; }
    void install(int id) override { installed.push_back(id); }
    Ref<Node> makePreview(int) const override { return make<Node>(); }
};

TEST(Shops, ALookWithoutAPriceCannotBeBought) {
    Game game(towerWith({}));
    ZGame::PushPage(make<MadeUpShop>());
    game.tapSprite("arrow_button", [](const Rect& arrow) { return arrow.centre().x > 0; });
    ASSERT_TRUE(game.findLabel("Plain Box"));
    const Rect button = *game.findSprite("dialog_button");
    // Only icons that overlap the button count as its price; the same icons elsewhere on the
    // screen do not matter.
    const auto inButton = [&](const Rect& icon) { return button.overlaps(icon); };
    EXPECT_FALSE(game.findSprite("chip", inButton));
    EXPECT_FALSE(game.findSprite("bux_single", inButton));

    const auto before = balances();
    // The button is still drawn and can be tapped, but the tap must lead to no question, no
    // installation, no new possession and no payment.
    game.tapAt(button.centre());
    EXPECT_EQ(game.dialog(), "");
    EXPECT_THAT(MadeUpShop::installed, IsEmpty());
    EXPECT_THAT(MadeUpShop::owned, ElementsAre(0));
    EXPECT_EQ(balances(), before);
}

} // namespace
} // namespace zorvel
