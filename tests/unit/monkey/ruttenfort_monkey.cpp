/*
 * Plays the tower-defence game from a fixed game seed, clock and input state, so the monkey's seed
 * alone decides the play. Each pass the monkey pushes events and sometimes adds money, the clock
 * advances, an exit request ends the run as a failure, and Pass and PresentPass run the game;
 * RuttenfortInvariants then checks lists, towers, tiles, money, hit points and drawing state. Once
 * a lost game has stood for kLostPasses passes, NewGame resets the menu globals and sets up a
 * fresh game.
 */
#include "ruttenfort_monkey.h"

#include <memory>
#include <set>
#include <utility>

#include "enemy.h"
#include "game.h"
#include "game_map.h"
#include "gamelib/graphics.h"
#include "gamelib/keys.h"
#include "gamelib/random.h"
#include "gamelib/testing.h"
#include "globals.h"
#include "monkey_hand.h"
#include "player.h"
#include "shot.h"
#include "ticker.h"
#include "tower.h"

namespace monkey {

namespace {

namespace seams = gamelib::testing;
using namespace ruttenfort;

constexpr int32_t kStartClock = 100000;
constexpr int32_t kGameSeed = 4660;
constexpr int kMapTiles = 20;
constexpr int kFirstKindKey = gamelib::KeyDigit0 + 1;
constexpr int kLastKindKey = gamelib::KeyDigit0 + 6;
constexpr int kMoveKeys[] = {gamelib::KeySpace, gamelib::KeyW, gamelib::KeyA, gamelib::KeyD};
// How long a lost game stays on screen before the next one starts.
constexpr int kLostPasses = 120;
constexpr uint32_t kWhite = 0xFFFFFF;

// Stops at the first object whose Del is 1, so each list adds at most one line however many are
// flagged.
template <class T> std::string FlaggedIn(gamelib::TList<T>& list, const char* name) {
    for (auto it = list.ObjectEnumerator(); it.HasNext();) {
        if (it.NextObject()->Del == 1) {
            return std::string("a flagged ") + name + " is still listed\n";
        }
    }
    return "";
}

std::string CheckLists() {
    return FlaggedIn(*GameMap->EnemyList, "enemy") + FlaggedIn(*GameMap->ShotList, "shot") +
           FlaggedIn(*GameMap->TowerList, "tower");
}

std::string Tile(int c, int r) {
    std::string tile = "(";
    tile += std::to_string(c);
    tile += ", ";
    tile += std::to_string(r);
    tile += ")";
    return tile;
}

std::string CheckTowersAndTargets() {
    std::string problems;
    std::set<std::shared_ptr<TEnemy>> enemies;
    // Enemies are kept by pointer, so a tower's target is judged by identity, not by value.
    for (auto it = GameMap->EnemyList->ObjectEnumerator(); it.HasNext();) {
        enemies.insert(it.NextObject());
    }
    std::set<std::pair<int, int>> towerTiles;
    for (auto it = GameMap->TowerList->ObjectEnumerator(); it.HasNext();) {
        const TTower& tower = *it.NextObject();
        if (!towerTiles.emplace(tower.X, tower.Y).second) {
            problems += "two towers on tile " + Tile(tower.X, tower.Y) + "\n";
        }
        // A tower with no target passes.
        if (tower.Target && !enemies.contains(tower.Target)) {
            problems += "tower on " + Tile(tower.X, tower.Y) + " aims at an unlisted enemy\n";
        }
    }
    for (int c = 0; c < kMapTiles; ++c) {
        for (int r = 0; r < kMapTiles; ++r) {
            // Every tile of the 20 by 20 map must hold exactly 0 under a tower and 1 elsewhere;
            // any other value is reported too.
            const int expected = towerTiles.contains({c, r}) ? 0 : 1;
            if (GameMap->Buildable(c, r) != expected) {
                problems += "tile " + Tile(c, r) + " buildable " +
                            std::to_string(GameMap->Buildable(c, r)) + "\n";
            }
        }
    }
    return problems;
}

// A white 2 by 2 square at (8, 8) on the cleared back buffer comes out exactly white and exactly
// that size only while the colour is white, the alpha 1 and the scale 1.
std::string CheckDrawState() {
    // (10, 10) lies just beyond the square's far corner, so before drawing it gives the clear
    // colour.
    const uint32_t clear = seams::ReadPixel(10, 10);
    gamelib::DrawFilledRect(8, 8, 2, 2);
    const bool square = seams::ReadPixel(8, 8) == kWhite && seams::ReadPixel(9, 9) == kWhite;
    // A colour, alpha or scale left changed shows as a pixel inside that is not exactly white, or
    // a pixel just outside that is not the clear colour.
    const bool sized = seams::ReadPixel(10, 10) == clear && seams::ReadPixel(10, 8) == clear &&
                       seams::ReadPixel(8, 10) == clear && seams::ReadPixel(7, 7) == clear;
    gamelib::ClearScreen();
    return square && sized ? "" : "drawing state not white, opaque and unscaled after the pass\n";
}

void NewGame() {
    GameOver = 0;
    LostTextScale = 7.0f;
    LostTextScaleSpeed = 0.3f;
    BuildMenuState = HelpTowerKind = SelectedTowerKind = 0;
    BuildTileX = BuildTileY = CanBuild = SelectedRange = 0;
    SetupGame();
}

class RuttenfortMonkey {
  public:
    explicit RuttenfortMonkey(uint32_t seed) : hand_(seed) {}

    // Events come every pass, even on a lost game; the rest waits for play. 640 by 640 is the 20
    // tiles at 32 px.
    void Act() {
        hand_.RandomEvents(640, 640);
        if (GameOver != 0) {
            return;
        }
        // About one pass in 500 adds 500 money.
        if (hand_.Chance(0.002)) {
            Player->Money += 500;
        }
        // Enter is tapped only while CountdownStart is 0, 5% a pass.
        if (GameMap->CountdownStart == 0 && hand_.Chance(0.05)) {
            hand_.TapKey(gamelib::KeyEnter);
        }
        MoveThePlayer();
        UseTheBuildMenu();
    }

    int32_t ClockStep() { return hand_.ClockStep(); }

  private:
    void MoveThePlayer() {
        for (int key : kMoveKeys) {
            // Each move key flips on its own with 3% a pass, so keys stay held for spells.
            if (hand_.Chance(0.03)) {
                hand_.ToggleKey(key);
            }
        }
    }

    void UseTheBuildMenu() {
        // Kind keys count only while held: let go of them a pass later.
        for (int key = kFirstKindKey; key <= kLastKindKey; ++key) {
            if (hand_.IsHeld(key)) {
                hand_.ReleaseKey(key);
            }
        }
        // Shift is let go half the time, so it may stay down across a kind press.
        if (hand_.IsHeld(gamelib::KeyLeftShift) && hand_.Chance(0.5)) {
            hand_.ReleaseKey(gamelib::KeyLeftShift);
        }
        if (SelectedTowerKind == 0 && BuildMenuState == 0 && hand_.Chance(0.03)) {
            hand_.Click(2);
        }
        // With the menu in state 1, one pass in five presses a kind key, a fifth of those with
        // shift first; the next pass releases it.
        if (BuildMenuState == 1 && hand_.Chance(0.2)) {
            if (hand_.Chance(0.2)) {
                hand_.PressKey(gamelib::KeyLeftShift);
            }
            hand_.PressKey(hand_.Roll(kFirstKindKey, kLastKindKey));
        }
        if (SelectedTowerKind != 0 && hand_.Chance(0.2)) {
            ClickNearThePlayer();
        }
    }

    void ClickNearThePlayer() {
        // The player's tile is found from its centre: an X of 100 gives (100 + 16) / 32 = 3. Then
        // up to 5 tiles either way are added, which can fall off the map.
        const int column = static_cast<int>(Player->X + 16) / 32 + hand_.Roll(-5, 5);
        const int row = static_cast<int>(Player->Y + 16) / 32 + hand_.Roll(-5, 5);
        hand_.MoveMouse(32 * column + hand_.Roll(0, 31), 32 * row + hand_.Roll(0, 31));
        // Placing takes the button held in the pass after the one that judged the tile.
        if (hand_.Chance(0.5)) {
            hand_.PressButton(1);
        } else {
            hand_.ReleaseButton(1);
        }
    }

    MonkeyHand hand_;
};

void NoteProgress(MonkeyReport& report) {
    report.Note("wave", GameMap->WaveNR);
    report.Note("towers", static_cast<int64_t>(GameMap->TowerList->Count()));
    report.Note("enemies", static_cast<int64_t>(GameMap->EnemyList->Count()));
    report.Note("shots", static_cast<int64_t>(GameMap->ShotList->Count()));
}

} // namespace

void RuttenfortInvariants::NewGame() {
    // Takes the hit points of the fresh game as the baseline.
    hpBefore_ = Player->HP;
}

std::string RuttenfortInvariants::Check() {
    std::string problems = CheckLists() + CheckTowersAndTargets();
    if (Player->Money < 0) {
        problems += "money " + std::to_string(Player->Money) + "\n";
    }
    // Within a game hit points may fall but never rise.
    if (Player->HP > hpBefore_) {
        problems += "hit points rose from " + std::to_string(hpBefore_) + " to " +
                    std::to_string(Player->HP) + "\n";
    }
    hpBefore_ = Player->HP;
    return problems + CheckDrawState();
}

MonkeyReport RunRuttenfortMonkey(uint32_t seed, int64_t passes) {
    ResetGlobals();
    gamelib::SeedRandom(kGameSeed);
    seams::SetClock(kStartClock);
    seams::ResetInput();
    StartUp();
    RuttenfortMonkey monkey(seed);
    RuttenfortInvariants invariants;
    invariants.NewGame();
    MonkeyReport report;
    const Ticker ticker;
    int64_t games = 1;
    int lostPasses = 0;
    for (report.passes = 0; report.passes < passes;) {
        monkey.Act();
        seams::AdvanceClock(monkey.ClockStep());
        // The monkey sends neither Escape nor a close request, so any exit request is a failure,
        // and the run stops short of its passes.
        if (ExitRequested()) {
            report.Fail("exit requested without Escape or a close request\n");
            break;
        }
        Pass();
        PresentPass();
        ++report.passes;
        if (const std::string problems = invariants.Check(); !problems.empty()) {
            report.Fail(problems);
        }
        NoteProgress(report);
        // lostPasses counts only passes of a lost game; on the 120th the next game starts.
        if (GameOver != 0 && ++lostPasses == kLostPasses) {
            lostPasses = 0;
            report.Note("games", ++games);
            NewGame();
            invariants.NewGame();
        }
    }
    return report;
}

} // namespace monkey
