#pragma once
// Finding widgets and nodes deep in a tree. Layouts repeat names under different parents, so the
// search takes the shallowest match (breadth first, children in drawing order), starting with the
// root itself. A scroll view's inner container counts as the view itself.
#include <string>

namespace engine {

class Node;

namespace ui {

class Widget;

class Helper {
public:
    // Null when nothing under the root (or the root) is a widget of that name.
    static Widget *seekWidgetByName(Node *root, const std::string &name);
    static Widget *seekWidgetByTag(Node *root, int tag);
    // Any node kind.
    static Node *seekNodeByName(Node *root, const std::string &name);
    // Lays out every list view under the root against its current size.
    static void doLayout(Node *root);
};

}  // namespace ui
}  // namespace engine
