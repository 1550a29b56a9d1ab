#pragma once
// The root of a node tree the director runs. It covers the window: its content size is the
// director's window size and its origin is the window's lower-left corner.
#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene *create();
    bool init() override;

protected:
    Scene() = default;
};

}  // namespace engine
