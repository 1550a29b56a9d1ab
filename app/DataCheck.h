#pragma once
// The data check: loads every table of a resource folder with the game's own loaders and follows every
// reference (ids between tables, files named by rows, layouts and load lists, animation and movement
// names in armature and skeleton files). One line per broken reference on stdout.
#include <string>
#include <vector>

// The broken references, one line each: "<table> row <id> column <column>: <what is missing>".
std::vector<std::string> CheckData(const std::string &resources);

// The runner's --check-data: prints the lines; 0 when there are none, 1 otherwise.
int RunDataCheck(const std::string &resources);
