#pragma once
// Creates the shared service singletons at launch and purges them at shutdown, in one fixed order.
#include "engine/base/Ref.h"

class Common : public engine::Ref {
public:
    static void AppStart();
    static void AppEnd();

private:
    Common() = delete;
};
