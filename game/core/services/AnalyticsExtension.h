// Three custom-event senders for the kind of level started; nothing in the game calls them yet.
#pragma once

class AnalyticsExtension {
public:
    static void StartedNormalLevel(int level);
    static void StartedPrankLevel(int level);
    static void StartedTriviaLevel(int level);
};
