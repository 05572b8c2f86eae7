/*
 * Runs the text farm game and passes its exit status on.
 */
#include "commands.h"

int main() {
    return furrowdale::Main();
}
