/*
 * Gives the state root an out-of-line destructor that adds no cleanup.
 */
#include "Shared/Tools/BaseState.h"

BaseState::~BaseState() = default;
