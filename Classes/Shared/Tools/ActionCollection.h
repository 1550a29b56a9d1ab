#pragma once
// The library of canned node animations and of delayed calls on the running screen.
// One heap instance, made on first use and purged at shutdown.
#include "engine/base/Ref.h"

class ActionCollection : public engine::Ref {
public:
    static ActionCollection *SharedActionCollection();
    static void PurgeActionCollection();

private:
    ActionCollection() = default;
    ~ActionCollection() override = default;

    static ActionCollection *s_instance_;
};
