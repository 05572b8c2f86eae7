/*
 * Program entry: hands control to mazorb::Main, which is declared never to return.
 */
#include "game.h"

int main() {
    mazorb::Main();
}
