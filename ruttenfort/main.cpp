/*
 * Starts the game by handing control to ruttenfort::Main.
 */
#include "game.h"

int main() {
    ruttenfort::Main();
}
