/*
 * Tests the build menu. They cover when right clicks open and close it, and how digits select a
 * tower kind only when the player can pay for it. They also cover the Shift help line, how the
 * build tile follows the pointer, the placement rules, and placing a tower with a click. The last
 * tests check what the preview and the panel draw. Each test pushes input events and then runs one
 * or more passes. It checks the game's globals, or back-buffer pixels against masks drawn by the
 * same drawing layer.
 */
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "build_menu.h"
#include "fixture.h"
#include "gamelib/graphics.h"
#include "gamelib/testing.h"
#include "geometry.h"
#include "player.h"
#include "scene.h"

namespace ruttenfort {
namespace {

// Key codes as the tests push them; the digit for a kind is kDigit1 + kind - 1, so kind 3 is 51.
constexpr int kEnterKey = 13;
constexpr int kShiftKey = 160;
constexpr int kDigit1 = 49;

// Each click is a full down-up pair, so n clicks in one pass are counted as n right clicks of that
// pass.
void RightClicks(int n) {
    for (int i = 0; i < n; ++i) {
        gamelib::testing::PushMouseDown(2);
        gamelib::testing::PushMouseUp(2);
    }
}

// Blending leaves the rounding to the drawing layer: one step either way is fine.
void ExpectColourNear(uint32_t pixel, int r, int g, int b) {
    // The shifts pull the red, green and blue bytes out of 0xRRGGBB before each is compared with a
    // tolerance of one.
    EXPECT_LE(std::abs(static_cast<int>((pixel >> 16) & 255) - r), 1) << std::hex << pixel;
    EXPECT_LE(std::abs(static_cast<int>((pixel >> 8) & 255) - g), 1) << std::hex << pixel;
    EXPECT_LE(std::abs(static_cast<int>(pixel & 255) - b), 1) << std::hex << pixel;
}

// Adds Settle for tests that need the player standing, not falling, when they move the pointer and
// click.
class BuildMenuTest : public GameTest {
  protected:
    // Lets the player fall from the start onto the platform of row 7, at x 32.
    static void Settle() {
        // The clock is never advanced here: only the number of passes moves the player.
        for (int frame = 0; frame < 60; ++frame) {
            Pass();
        }
    }
};

TEST_F(BuildMenuTest, RightClickTogglesTheMenuOnlyOnExactlyOneClick) {
    struct Case {
        int32_t menu;
        int clicks;
        int32_t expected;
    };
    // Fields are the menu state before, the clicks in the pass and the state after. Only one click
    // flips it (0 to 1, 1 to 0); two clicks or none leave it as it was, e.g. {1, 2, 1}.
    for (const Case c : {Case{0, 1, 1}, Case{1, 1, 0}, Case{0, 2, 0}, Case{1, 2, 1}, Case{0, 0, 0},
                         Case{1, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << c.menu << " with " << c.clicks << " clicks");
        // A fresh game per case keeps one case's menu state and money from reaching the next.
        NewGame(kStartClock);
        BuildMenuState = c.menu;
        RightClicks(c.clicks);
        Pass();
        EXPECT_EQ(BuildMenuState, c.expected);
    }
}

TEST_F(BuildMenuTest, DigitSelectsAKindOnlyWhenThePlayerCanPay) {
    struct Case {
        int32_t money, kind;
        bool selects;
        int32_t range;
    };
    // Prices are 125, 150, 350, 100, 300 and 200 for kinds 1 to 6. Each refusal is one below its
    // price, e.g. 349 for kind 3. The range comes with the kind: 120 for kind 3, 140 for kind 5,
    // 100 for the others.
    for (const Case c :
         {Case{125, 1, true, 100}, Case{124, 1, false, 0}, Case{150, 2, true, 100},
          Case{349, 3, false, 0}, Case{350, 3, true, 120}, Case{100, 4, true, 100},
          Case{299, 5, false, 0}, Case{300, 5, true, 140}, Case{200, 6, true, 100}}) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " with " << c.money);
        NewGame(kStartClock);
        BuildMenuState = 1;
        Player->Money = c.money;
        gamelib::testing::PushKeyDown(kDigit1 + c.kind - 1);
        Pass();
        // On a refusal the kind, the range and the open menu are all left as they were; a
        // selection closes the menu.
        EXPECT_EQ(SelectedTowerKind, c.selects ? c.kind : 0);
        EXPECT_EQ(BuildMenuState, c.selects ? 0 : 1);
        EXPECT_EQ(SelectedRange, c.range);
        EXPECT_EQ(Player->Money, c.money); // paid only on placing
    }
}

// Digits 5 and 2 are held together with Shift. The lower one, kind 2, is taken, and with Shift
// down it only sets the help kind, with no selection.
TEST_F(BuildMenuTest, LowestHeldDigitDecidesAndShiftShowsItsHelp) {
    BuildMenuState = 1;
    gamelib::testing::PushKeyDown(kDigit1 + 4);
    gamelib::testing::PushKeyDown(kDigit1 + 1);
    gamelib::testing::PushKeyDown(kShiftKey);
    Pass();
    EXPECT_EQ(HelpTowerKind, 2);
    EXPECT_EQ(SelectedTowerKind, 0);
    EXPECT_EQ(BuildMenuState, 1);

    // Digit 2 stays held, so once Shift is up the next pass selects kind 2, which the starting
    // money can pay.
    gamelib::testing::PushKeyUp(kShiftKey);
    Pass();
    EXPECT_EQ(SelectedTowerKind, 2);
    EXPECT_EQ(HelpTowerKind, 0); // reset by the digit 1, which is up
}

// Help needs both keys: releasing the digit while Shift stays down clears it on the next pass.
TEST_F(BuildMenuTest, HelpLineStaysOnlyWhileShiftAndItsDigitAreHeld) {
    BuildMenuState = 1;
    gamelib::testing::PushKeyDown(kShiftKey);
    gamelib::testing::PushKeyDown(kDigit1 + 3);
    Pass();
    EXPECT_EQ(HelpTowerKind, 4);
    gamelib::testing::PushKeyUp(kDigit1 + 3);
    Pass();
    EXPECT_EQ(HelpTowerKind, 0);

    // A digit that cannot be paid leaves the help line as it was.
    HelpTowerKind = 4;
    // With no money no digit can be paid, and Shift is up, so this is the selection path and it
    // refuses.
    Player->Money = 0;
    gamelib::testing::PushKeyUp(kShiftKey);
    gamelib::testing::PushKeyDown(kDigit1);
    Pass();
    EXPECT_EQ(HelpTowerKind, 4);
    EXPECT_EQ(SelectedTowerKind, 0);
}

// The digit and the right click come in the same pass: the click still wins and both the kind and
// the menu end at 0.
TEST_F(BuildMenuTest, RightClickCancelsASelectionEvenInTheFrameOfIt) {
    BuildMenuState = 1;
    gamelib::testing::PushKeyDown(kDigit1);
    RightClicks(1);
    Pass();
    EXPECT_EQ(SelectedTowerKind, 0);
    EXPECT_EQ(BuildMenuState, 0);

    // A kind set directly, with the menu already shut, is cancelled just like one picked from the
    // menu.
    SelectedTowerKind = 4;
    RightClicks(2); // two clicks are no click
    Pass();
    EXPECT_EQ(SelectedTowerKind, 4);
    RightClicks(1);
    Pass();
    EXPECT_EQ(SelectedTowerKind, 0);
    EXPECT_EQ(BuildMenuState, 0);
}

TEST_F(BuildMenuTest, BuildTileIsClampedToTheMapAboveTheBottomRow) {
    struct Case {
        int32_t mouseX, mouseY, tileX, tileY;
    };
    // The tile is the pointer divided by 32, clamped to columns 0 to 19 and rows 0 to 18. For
    // example, (100, 200) gives (3, 6) from 3.125 and 6.25. (700, 608) clamps 21 to 19 and 19 to
    // 18, and (-40, -40) clamps to (0, 0).
    for (const Case c :
         {Case{100, 200, 3, 6}, Case{639, 607, 19, 18}, Case{700, 608, 19, 18},
          Case{100, 639, 3, 18}, Case{-40, -40, 0, 0}, Case{-1, 31, 0, 0}, Case{32, 32, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.mouseX << ", " << c.mouseY);
        SelectedTowerKind = 4;
        CurMouseX = c.mouseX;
        CurMouseY = c.mouseY;
        BuildMenuToggleAndPlacementTest();
        EXPECT_EQ(BuildTileX, c.tileX);
        EXPECT_EQ(BuildTileY, c.tileY);
    }
}

TEST_F(BuildMenuTest, PlacementRules) {
    struct Case {
        const char* what;
        int32_t kind, tileX, tileY;
        float playerX, playerY;
        bool built;
        int32_t expected;
    };
    const Case cases[] = {
        {"tower above a wall", 1, 3, 6, 32, 192, false, 1},
        {"tower above an empty tile", 1, 3, 5, 32, 192, false, 0},
        {"sphere above an empty tile", 4, 3, 5, 32, 192, false, 1},
        {"tower above an exit tile", 3, 9, 18, 288, 560, false, 0},
        {"sphere above an exit tile", 6, 9, 18, 288, 560, false, 1},
        {"wall tile", 4, 0, 6, 32, 192, false, 0},
        {"incoming tile", 4, 1, 0, 32, 32, false, 0},
        {"tile built on", 1, 3, 6, 32, 192, true, 0},
        {"offset (150, 17)", 4, 8, 4, 106, 111, false, 1},
        {"offset (150, 18)", 4, 8, 4, 106, 110, false, 0},
        {"offset (151, 0)", 4, 8, 4, 105, 128, false, 0},
        {"offset (150, 17) truncated", 4, 8, 4, 106.9f, 111.9f, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewGame(kStartClock);
        SelectedTowerKind = c.kind;
        Player->X = c.playerX;
        Player->Y = c.playerY;
        // Buildable 0 marks a tile as built on; every other case sets 1 so only the rule under
        // test can refuse.
        GameMap->Buildable(c.tileX, c.tileY) = c.built ? 0 : 1;
        // The pointer sits on the tile's centre, so the division by 32 lands on exactly that tile.
        CurMouseX = 32 * c.tileX + 16;
        CurMouseY = 32 * c.tileY + 16;
        BuildMenuToggleAndPlacementTest();
        EXPECT_EQ(CanBuild, c.expected);
    }
}

TEST_F(BuildMenuTest, ClickPlacesOnThePreviewedTileAndTheHeldButtonFiresNoShot) {
    Settle();
    RightClicks(1);
    Pass();
    ASSERT_EQ(BuildMenuState, 1);
    // 112 / 32 = 3.5 and 208 / 32 = 6.5, so the tile is (3, 6), directly above the platform of row
    // 7.
    gamelib::testing::PushMouseMove(112, 208); // tile (3, 6), over the wall row 7
    gamelib::testing::PushKeyDown(kDigit1);
    Pass();
    gamelib::testing::PushKeyUp(kDigit1);
    ASSERT_EQ(SelectedTowerKind, 1);
    ASSERT_EQ(CanBuild, 1);

    // The pointer has moved on to a tile where no tower may stand; the preview was (3, 6).
    gamelib::testing::PushMouseMove(400, 208);
    // The tower still lands on (3, 6), so the click acts on the tile from the previous pass before
    // the new pointer position is turned into a tile.
    gamelib::testing::PushMouseDown(1);
    Pass();
    ASSERT_EQ(GameMap->TowerList->Count(), 1u);
    auto tower = GameMap->TowerList->ObjectEnumerator().NextObject();
    EXPECT_EQ(tower->X, 3);
    EXPECT_EQ(tower->Y, 6);
    EXPECT_EQ(tower->Typ, 1);
    EXPECT_EQ(tower->Range, 100);
    // 250 starting money less the 125 of kind 1; the tile is marked built on and the selection is
    // used up.
    EXPECT_EQ(Player->Money, 125);
    EXPECT_EQ(GameMap->Buildable(3, 6), 0);
    EXPECT_EQ(SelectedTowerKind, 0);

    // The button is still held from the placing click; half a second passes so that time alone is
    // not what holds the shot back. Only a fresh press fires.
    Advance(500);
    Pass();
    EXPECT_EQ(GameMap->ShotList->Count(), 0u);
    gamelib::testing::PushMouseUp(1);
    gamelib::testing::PushMouseDown(1);
    Pass();
    EXPECT_EQ(GameMap->ShotList->Count(), 1u);
}

TEST_F(BuildMenuTest, ClickOnARefusedTileDoesNothing) {
    Settle();
    SelectedTowerKind = 1;
    // 80 / 32 = 2.5 and 176 / 32 = 5.5; row 6 below tile (2, 5) is not solid, so a tower is
    // refused.
    gamelib::testing::PushMouseMove(80, 176); // tile (2, 5): no wall below
    Pass();
    ASSERT_EQ(CanBuild, 0);
    Advance(500);
    gamelib::testing::PushMouseDown(1);
    Pass();
    EXPECT_EQ(GameMap->TowerList->Count(), 0u);
    EXPECT_EQ(GameMap->ShotList->Count(), 0u);
    // Money and selection stay, and the click fires no shot either while a kind is selected.
    EXPECT_EQ(Player->Money, 250);
    EXPECT_EQ(SelectedTowerKind, 1);
}

TEST_F(BuildMenuTest, PreviewTileIsGreenOrRedAtHalfAlpha) {
    Settle();
    SelectedTowerKind = 1;
    SelectedRange = 100;
    gamelib::testing::PushMouseMove(112, 208);
    Pass();
    ASSERT_EQ(CanBuild, 1);
    // Half alpha halves the background's blue: 42 gives 21 here, and 35 gives 17.5 below, which
    // either rounding meets within one.
    ExpectColourNear(Pixel(100, 200), 0, 100, 21); // over the background band of blue 42

    gamelib::testing::PushMouseMove(80, 176);
    Pass();
    ASSERT_EQ(CanBuild, 0);
    ExpectColourNear(Pixel(70, 170), 100, 0, 17); // band of blue 35
}

// The expected outlines are drawn by DrawEllipse itself on a cleared back buffer, so that
// they follow the drawing layer's pixel mapping.
TEST_F(BuildMenuTest, PreviewCirclesShowTheBuildReachAndTheSelectedKindsRange) {
    struct Case {
        int32_t kind, range;
    };
    // The box holds both circles. The reach circle spans x 66 to 366 and y 250 to 550. The range
    // circle of 140 around (272, 400) spans x 132 to 412 and y 260 to 540.
    const Box around{40, 230, 440, 570};
    for (const Case c : {Case{3, 120}, Case{5, 140}}) {
        SCOPED_TRACE(c.kind);
        NewGame(kStartClock);
        Player->X = 200; // centre (216, 400)
        Player->Y = 384;
        SelectedTowerKind = c.kind;
        SelectedRange = c.range;
        BuildTileX = 8; // centre (272, 400)
        BuildTileY = 12;
        CanBuild = 1;
        gamelib::ClearScreen();
        Player->Render();
        const auto frame = ColourMask(kWhite, around.x0, around.y0, around.x1, around.y1);

        gamelib::ClearScreen();
        // The build reach: radius 150 around the player's centre (216, 400), so the box starts at
        // (66, 250) and is 300 wide.
        DrawEllipse(66, 250, 300, 300, 0);
        const auto r = static_cast<float>(c.range);
        DrawEllipse(272 - r, 400 - r, 2 * r, 2 * r, 0);
        const auto expected = ColourMask(kWhite, around.x0, around.y0, around.x1, around.y1);
        // A non-empty expected mask keeps the equality from passing on two empty frames.
        EXPECT_GT(CountTrue(expected), 0);
        EXPECT_EQ(frame, expected);
    }
}

TEST_F(BuildMenuTest, MenuPanelAndItsLines) {
    // Enter replaces the start text, which would lie under the first lines, by the countdown.
    gamelib::testing::PushKeyDown(kEnterKey);
    gamelib::testing::PushKeyUp(kEnterKey);
    // Five dollars keeps the money text from overlapping the first price line, so each line's box
    // holds only its own text.
    Player->Money = 5; // keeps the money text clear of the first price
    RightClicks(1);
    Pass();
    ASSERT_EQ(BuildMenuState, 1);

    ExpectColourNear(Pixel(300, 150), 20, 20, 84); // over the band of blue 28
    ExpectColourNear(Pixel(519, 209), 20, 20, 91); // over the band of blue 42
    // The panel ends at x 519 and y 209: the next pixels show the plain background bands, blue
    // 0x1C and 0x2A.
    EXPECT_EQ(Pixel(520, 150), 0x00001Cu);         // beside the panel
    EXPECT_EQ(Pixel(300, 210), 0x00002Au);         // below it

    struct Line {
        const char* text;
        int x, y;
    };
    const Line lines[] = {
        {"(1) Multiple-Missiles-Tower", 35, 35},
        {"125$", 470, 35},
        {"(2) Puncturing-Missiles-Tower", 35, 55},
        {"150$", 470, 55},
        {"(3) Laser-Tower", 35, 75},
        {"350$", 470, 75},
        {"(4) Slowing-Sphere", 35, 110},
        {"100$", 470, 110},
        {"(5) Buff-Sphere", 35, 130},
        {"300$", 470, 130},
        {"(6) Controlling-Sphere", 35, 150},
        {"200$", 470, 150},
        {"Press Shift + Number to display help text", 35, 185},
    };
    // All frame masks are taken first, before any expected mask is built, so the frame is read as
    // the pass drew it.
    std::vector<std::vector<bool>> frame;
    for (const Line& line : lines) {
        const Box box = TextBox(line.text, line.x, line.y, 1);
        frame.push_back(ColourMask(kWhite, box.x0, box.y0, box.x1, box.y1));
    }
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        SCOPED_TRACE(lines[i].text);
        const Box box = TextBox(lines[i].text, lines[i].x, lines[i].y, 1);
        const auto expected = TextMask(lines[i].text, static_cast<float>(lines[i].x),
                                       static_cast<float>(lines[i].y), 1, kWhite, box);
        EXPECT_GT(CountTrue(expected), 0);
        EXPECT_EQ(frame[i], expected);
    }
}

// Shift stays held throughout while each digit is pressed for one pass. Each release is taken up
// at the start of the next pass, so only one digit is down at a time.
TEST_F(BuildMenuTest, HelpLinesOfTheKinds) {
    const char* const help[] = {
        "Fires multiple missiles",
        "Fires missiles which go through multiple enemies",
        "Damages enemies with a constant laser ray",
        "Enemies are slower while being in this tower's range",
        "Strength of towers and player, while in range, is increased",
        "Projectiles in range are being moved towards enemies",
    };
    gamelib::testing::PushKeyDown(kEnterKey);
    gamelib::testing::PushKeyUp(kEnterKey);
    gamelib::testing::PushKeyDown(kShiftKey);
    BuildMenuState = 1;
    // Kind 3 costs 350, more than the 250 the other tests start with, yet its help line still
    // appears: showing help does not ask for payment.
    for (int kind = 1; kind <= 6; ++kind) {
        SCOPED_TRACE(help[kind - 1]);
        gamelib::testing::PushKeyDown(kDigit1 + kind - 1);
        Pass();
        gamelib::testing::PushKeyUp(kDigit1 + kind - 1);
        ASSERT_EQ(HelpTowerKind, kind);
        // Each help line takes the place of the "Press Shift" line at (35, 185).
        const Box box = TextBox(help[kind - 1], 35, 185, 1);
        const auto frame = ColourMask(kWhite, box.x0, box.y0, box.x1, box.y1);
        EXPECT_EQ(frame, TextMask(help[kind - 1], 35, 185, 1, kWhite, box));
    }
}

} // namespace
} // namespace ruttenfort
