#pragma once
// The runner's way onto the play screen (--play and the script's play step): from the home page at
// rest, the game goes to the pet-selection state, the pet becomes the current pet and the loading
// screen takes the game to the play screen, as the pet selection's start does.
#include <string>

namespace PlayEntry {

// The pet for a runner value "1" to "4" (its role row), -1 for anything else.
int ParsePet(const std::string &text);

// Goes when the home page is up and no screen change is under way; otherwise *why says what stands
// instead and nothing happens. Answers whether it went.
bool EnterFromHome(int pet, std::string *why);

}  // namespace PlayEntry
