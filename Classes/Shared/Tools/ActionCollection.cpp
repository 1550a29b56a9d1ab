#include "Shared/Tools/ActionCollection.h"

#include "Shared/Tools/FailedCheck.h"
#include "engine/base/Log.h"

ActionCollection *ActionCollection::s_instance_ = nullptr;

ActionCollection *ActionCollection::SharedActionCollection() {
    if (!s_instance_) {
        s_instance_ = new ActionCollection();
        engine::Log::debug(kGameLogTag, "ActionCollection created");
    }
    return s_instance_;
}

void ActionCollection::PurgeActionCollection() {
    if (!s_instance_) return;
    engine::safeRelease(s_instance_);
    engine::Log::debug(kGameLogTag, "ActionCollection purged");
}
