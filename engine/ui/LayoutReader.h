#pragma once
// Reads layout files ("format": "layout", whatever their extension) into node trees of widgets,
// sprites, armatures, skeletons, particle systems and plain nodes, and their timelines.
//
// A file that is missing, does not parse, is of another format or has no root node is refused with
// one logged error: no root, no timeline. Within a good file, unknown node types and unknown keys are
// skipped with a logged warning, and so are values of the wrong form. A "ProjectNode" builds another
// layout file in its place (the ProjectNode's own keys then apply to that file's root); a file that
// would include itself, directly or through others, is refused there with a logged error.
//
// Image widgets with a "size" and no "ignoreSize" keep that size rather than their texture's.
#include <string>

namespace engine {

class Node;

namespace ui {

class Timeline;

class LayoutReader {
public:
    // The root node, autoreleased; null when the file is refused.
    static Node *createNode(const std::string &path);
    // The file's timeline, autoreleased and not yet run; null when the file is refused (logged) or
    // has no timeline (not logged).
    static Timeline *createTimeline(const std::string &path);
};

}  // namespace ui
}  // namespace engine
