#include "support/TempDir.h"

// Stays empty rather than "/" when no folder could be made, so nothing lands in the root.
TempDir::TempDir() : folder_("pet-test-"), path_(folder_.path().empty() ? "" : folder_.path() + "/") {}
