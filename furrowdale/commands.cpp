/*
 * Turns each command line into changes to the farm and a reply on the console. AnswerNextLine
 * reads and lower-cases a line and splits it into state.Words, and RunCommand passes it to one
 * handler by its first word; handlers read their arguments from Words[1] on. Buying turns money
 * into seeds or water, planting turns a seed into state.Planted, harvesting turns a grown crop
 * into money, and sleeping runs PassDay once per day asked. CommandLoop repeats this until the
 * first word is "quit".
 */
#include "commands.h"

#include <algorithm>

#include "day.h"
#include "gamelib/console.h"
#include "gamelib/maths.h"
#include "gamelib/random.h"
#include "reports.h"

namespace furrowdale {

using gamelib::IntToString;
using gamelib::PrintLine;
using gamelib::String;

namespace {

struct ShopItem {
    const char* Word;
    int32_t Price;
    int32_t SeedKind; // index into Seeds; -1 for water
};

// SeedKind is the crop kind minus one, the same offset PlantCrop uses, so carrotseeds at 1 stocks
// what "plant carrots" (kind 2) spends.
constexpr std::array<ShopItem, 4> Shop = {{
    {"saladseeds", 600, 0},
    {"carrotseeds", 600, 1},
    {"tomatoseeds", 400, 2},
    {"water", 50, -1},
}};

// The check comes before the subtraction, so Money never goes below zero here; each purchase adds
// exactly one unit.
void BuyItem(GameState& state, const ShopItem& item) {
    if (state.Money < item.Price) {
        PrintLine("You need at least $" + IntToString(item.Price) + ".");
        return;
    }
    state.Money -= item.Price;
    if (item.SeedKind < 0) {
        state.Water = SaturatingAdd(state.Water, 1);
        PrintLine("Bought Water.");
    } else {
        state.Seeds[item.SeedKind] = SaturatingAdd(state.Seeds[item.SeedKind], 1);
        PrintLine("Bought Seeds.");
    }
}

// A missing item word gets "RTFM."; an item word not in the shop gets no reply and costs nothing.
void Buy(GameState& state) {
    if (state.Words.size() < 2) {
        PrintLine("RTFM.");
        return;
    }
    for (const ShopItem& item : Shop) {
        if (state.Words[1] == item.Word) {
            BuyItem(state, item);
            return;
        }
    }
}

// 0 for a word that names no crop.
int32_t CropKind(const String& word) {
    for (int32_t kind = 1; kind < static_cast<int32_t>(CropNames.size()); ++kind) {
        if (word == CropNames[kind]) {
            return kind;
        }
    }
    return 0;
}

void Plant(GameState& state) {
    if (state.Planted != 0) {
        PrintLine("You need to harvest first.");
        return;
    }
    // A line without a crop word names the empty crop.
    const String word = state.Words.size() > 1 ? state.Words[1] : String();
    const int32_t kind = CropKind(word);
    // The unknown word is reported here, and PlantCrop then refuses kind 0 without a message, so
    // no seed is used.
    if (kind == 0) {
        PrintLine("I don't have " + word + ".");
    }
    if (PlantCrop(state.Seeds, kind)) {
        state.Planted = kind;
    }
}

void Harvest(GameState& state) {
    if (state.Planted == 0) {
        PrintLine("You don't have any crops planted to harvest.");
        return;
    }
    const int32_t kind = state.Planted;
    PrintLine("You harvest the " + CropNames[kind] + ".");
    // A crop harvested on the day it was planted pays as a one-day crop.
    const int32_t ratio = GrowDays[kind] / std::max(state.CropAge, 1);
    const int32_t amount = gamelib::TruncateToInt(static_cast<double>(CropPrices[kind] * ratio) *
                                                  gamelib::RandomRange(0.5, 1.5));
    state.Money = SaturatingAdd(state.Money, amount);
    PrintLine("You sell the harvest for $" + IntToString(amount) + ".");
    state.Planted = 0;
    state.CropAge = 0;
}

void Check(const GameState& state) {
    if (state.Words.size() < 2) {
        PrintLine("You check the README first, mister.");
        return;
    }
    PrintLine(Report(state, state.Words[1]));
}

void OfferPig() {
    PrintLine("You don't have a wife. Would you prefer a pig instead?");
    const String answer = gamelib::ToLowerCase(gamelib::InputLine("yes/no >"));
    PrintLine(answer == "yes" ? "What the fuck is wrong with you?!" : "Hey, it was just an offer.");
}

// Exactly two words read the second as the count; any other line sleeps one day, after the pig
// offer when it is "sleep with wife".
int32_t DaysToSleep(const GameState& state) {
    const std::vector<String>& words = state.Words;
    if (words.size() == 2) {
        return gamelib::StringToInt(words[1]);
    }
    if (words.size() == 3 && words[1] == "with" && words[2] == "wife") {
        OfferPig();
    }
    return 1;
}

void Sleep(GameState& state) {
    const int32_t days = DaysToSleep(state);
    PrintLine("You sleep for " + IntToString(days) + " day(s).");
    // The reply shows the count as read, and a count of zero or less passes no day.
    RepeatDays(days, [&state] { PassDay(state); });
}

void WaterField(GameState& state) {
    if (state.Water <= 0) {
        PrintLine("You need to buy more water.");
        return;
    }
    PrintLine("You water the crops.");
    state.Dryness = 0.0f;
    state.Water--;
}

void PrintGreeting() {
    PrintLine("Welcome to Furrowdale Version 0.1a!");
    PrintLine("Please read the file called 'README' first. It is located");
    PrintLine("on the same floppy disk!");
    PrintLine("");
    PrintLine("Have fun!");
}

} // namespace

int Main() {
    GameState state;
    PrintGreeting();
    CommandLoop(state);
    return 0;
}

void CommandLoop(GameState& state) {
    // Checked before each read; Words starts as one empty word, so at least one line is read, and
    // a "quit" line goes through RunCommand, which ignores it, before the loop ends.
    while (state.Words[0] != "quit") {
        AnswerNextLine(state);
    }
}

void AnswerNextLine(GameState& state) {
    state.Words = gamelib::SplitString(gamelib::ToLowerCase(gamelib::InputLine(">")), " ");
    RunCommand(state);
}

void RunCommand(GameState& state) {
    const String& command = state.Words[0];
    if (command == "buy") {
        Buy(state);
    } else if (command == "plant") {
        Plant(state);
    } else if (command == "harvest") {
        Harvest(state);
    } else if (command == "check") {
        Check(state);
    } else if (command == "sleep") {
        Sleep(state);
    } else if (command == "water") {
        WaterField(state);
    }
}

// A seed is used only for kind 1 to 3, from Seeds[kind - 1]; kind 0 returns false silently because
// Plant has already replied.
bool PlantCrop(std::array<int32_t, 3>& seeds, int32_t kind) {
    if (kind == 0) {
        return false;
    }
    if (seeds[kind - 1] <= 0) {
        PrintLine("You don't have enough seeds.");
        return false;
    }
    PrintLine("You plant " + CropNames[kind] + ".");
    seeds[kind - 1]--;
    return true;
}

} // namespace furrowdale
