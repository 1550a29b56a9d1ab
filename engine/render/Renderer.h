#pragma once
// Where a frame is drawn when one is attached to the director (screenshots); tests draw nothing.

namespace engine {

class Node;

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws the running scene (or any node tree) for this frame.
    virtual void drawScene(Node *scene) = 0;
};

}  // namespace engine
