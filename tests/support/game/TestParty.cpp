// Helpers for tests that need the game belong in this folder.
