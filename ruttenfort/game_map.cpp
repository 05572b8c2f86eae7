// Filled in as the game is built.
