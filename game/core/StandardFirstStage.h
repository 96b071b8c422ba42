// The first stage most office levels open with, before their own placing of the actors: the in-game
// page, the player, the boss and the office camera shown, the player's random idle and the opening
// camera move of the story chapter. The phone-call and tap-to-start openings begin with it; a level
// that opens its own way calls it first in its `StartLevel`.
#pragma once

void StandardFirstStage();
