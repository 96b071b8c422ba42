// The game library's anchor file, so the library exists before any game class does.
