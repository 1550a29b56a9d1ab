#pragma once
// Short names for the shared services the views call on almost every line.
#include <functional>

#include "GameAudioManager.h"
#include "Shared/Tools/ActionCollection.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/actions/ActionInstant.h"

namespace view_shortcuts {

inline ActionCollection *Actions() {
    return ActionCollection::SharedActionCollection();
}

inline GameAudioManager *Sounds() {
    return GameAudioManager::SharedGameAudioManager();
}

inline PlatformInterface *Host() {
    return PlatformInterface::SharedPlatformInterface();
}

inline engine::CallFunc *Call(const std::function<void()> &function) {
    return engine::CallFunc::create(function);
}

}  // namespace view_shortcuts
