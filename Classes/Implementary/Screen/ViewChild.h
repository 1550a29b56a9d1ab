#pragma once
// A view's widget lookup: the direct child of that name and kind under the parent. A missing one
// writes the failed-check line of the calling view's own source (and line) and answers null, so
// building goes on.
#include "Shared/Tools/FailedCheck.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

template <typename T>
T *ViewChild(engine::Node *parent, const char *name, const char *file = __builtin_FILE(),
             const char *function = __builtin_FUNCTION(), int line = __builtin_LINE()) {
    T *node = parent ? dynamic_cast<T *>(parent->getChildByName(name)) : nullptr;
    if (!node) {
        engine::Log::debug(kGameLogTag, "no node %s", name);
        WriteFailedCheck(file, function, line);
    }
    return node;
}
