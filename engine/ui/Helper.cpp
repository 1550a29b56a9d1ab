/*
 * Searches a node tree level by level with one shared walk, breadthFirst, which stops at the first
 * node its matcher accepts. The seek methods differ only in the matcher they pass; doLayout passes
 * one that acts on list views and never accepts, so the walk reaches the whole tree.
 */
#include "engine/ui/Helper.h"

#include <deque>
#include <functional>

#include "engine/ui/ListView.h"

namespace engine {
namespace ui {

namespace {

const ChildList &childrenOf(const Node *node) {
    // The cast makes the call use ScrollView's own getChildren.
    if (auto *view = dynamic_cast<const ScrollView *>(node)) return view->getChildren();
    return node->getChildren();
}

// If A and B are the root's children and both B and A's child are named "ok", B is found first.
// The queue holds plain pointers, so a matcher must not destroy queued nodes.
Node *breadthFirst(Node *root, const std::function<bool(Node *)> &match) {
    if (!root) return nullptr;
    std::deque<Node *> queue{root};
    while (!queue.empty()) {
        Node *node = queue.front();
        queue.pop_front();
        if (match(node)) return node;
        for (Node *child : childrenOf(node)) queue.push_back(child);
    }
    return nullptr;
}

}  // namespace

Widget *Helper::seekWidgetByName(Node *root, const std::string &name) {
    // The matcher has already proved the node is a Widget, so the static_cast holds; null stays
    // null.
    return static_cast<Widget *>(breadthFirst(root, [&name](Node *node) {
        return node->getName() == name && dynamic_cast<Widget *>(node) != nullptr;
    }));
}

Widget *Helper::seekWidgetByTag(Node *root, int tag) {
    return static_cast<Widget *>(breadthFirst(root, [tag](Node *node) {
        return node->getTag() == tag && dynamic_cast<Widget *>(node) != nullptr;
    }));
}

Node *Helper::seekNodeByName(Node *root, const std::string &name) {
    return breadthFirst(root, [&name](Node *node) { return node->getName() == name; });
}

void Helper::doLayout(Node *root) {
    breadthFirst(root, [](Node *node) {
        if (auto *list = dynamic_cast<ListView *>(node)) list->refreshView();
        return false;
    });
}

}  // namespace ui
}  // namespace engine
