// Test support library: the harness that boots the game headless lives here.
