/*
 * Supplies a message box layout and drives the live box as a player would: open it, read it, tap a
 * button and step frames until it has gone. The box is fetched from the view manager on every
 * call, so no helper keeps a pointer between steps. A helper that cannot act records a test
 * failure and returns false or null instead of stopping the test, so callers should check the
 * result. The node names in the layout are the ones the helpers search for.
 */
#include "support/MsgBoxFixture.h"

#include <gtest/gtest.h>

#include "Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Implementary/Screen/ViewManager.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

bool CloseUnlockPanel(engine::Harness &harness) {
    View *view = ViewManager::SharedLayoutManager()->GetLayout(kViewShop);
    engine::Node *root = view ? view->ui() : nullptr;
    engine::Node *panel = root ? root->getChildByName("Panel_unlock") : nullptr;
    engine::Node *icon = panel ? panel->getChildByName("Image_icon") : nullptr;
    // A found icon implies a found panel, so the panel is not tested for null again.
    if (!icon || !panel->isVisible()) {
        ADD_FAILURE() << "no unlock celebration shows";
        return false;
    }
    const engine::Size &size = icon->getContentSize();
    // Taps the icon's centre: half its size in its own coordinates, (51, 44) for a 102 x 88 icon,
    // turned into a world point. True means that the tap was made and time moved on; the panel's
    // state afterwards is left for the test to check.
    harness.tap(icon->convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f)));
    harness.advance(1.0);
    return true;
}

namespace {

// Keys come without a leading comma, as one is added here, and may be empty. Children are finished
// objects separated by commas, without brackets.
std::string Node(const std::string &type, const std::string &name, const std::string &keys,
                 const std::string &children = "") {
    std::string text = "{ \"type\": \"" + type + "\", \"name\": \"" + name + "\"";
    if (!keys.empty()) text += ", " + keys;
    if (!children.empty()) text += ", \"children\": [" + children + "]";
    return text + " }";
}

// The extra text follows the size directly, so unlike the keys of Node it must start with a comma.
std::string Image(const std::string &name, int x, int y, int w, int h, const std::string &children = "",
                  const std::string &extra = "") {
    return Node("ImageView", name,
                "\"position\": [" + std::to_string(x) + ", " + std::to_string(y) +
                    "], \"anchor\": [0.5, 0.5], " + "\"size\": [" + std::to_string(w) + ", " +
                    std::to_string(h) + "]" + extra,
                children);
}

std::string Button(const std::string &name, int x, int y, int w, int h, const std::string &children = "") {
    return Image(name, x, y, w, h, children, ", \"touchEnabled\": true");
}

std::string Label(const std::string &name) {
    return Node("TextBMFont", name, "\"text\": \"0\", \"position\": [80, 40]");
}

}  // namespace

// Holds the parts of every kind of box at once, many on the same spot: the three titles of
// Image_bg all sit at (250, 360) and the four unlock buttons at (250, 80). Nearly all start
// visible, so it is up to the view to hide what a given box does not use before a test taps there.
std::string MsgBoxLayout() {
    const std::string bg_titles = Image("Image_fg", 250, 360, 300, 60) + "," +
                                  Image("Image_fg_unlock", 250, 360, 300, 60) + "," +
                                  Image("Image_fg_coming_soon", 250, 360, 300, 60);
    const std::string board_children =
        Image("Image_bg", 250, 200, 500, 400, bg_titles) + "," +
        Image("Image_bg_comming", 250, 200, 500, 400, Image("fg_comming", 250, 360, 300, 60)) + "," +
        Image("Image_bg_unlock", 250, 200, 500, 400, Image("Image_fg_unlock", 250, 360, 300, 60)) + "," +
        Button("Image_ok", 250, 60, 160, 70) + "," +
        Image("Image_ok_comming_soon", 250, 60, 160, 70, "", ", \"touchEnabled\": true, \"visible\": false") +
        "," + Button("Image_yes", 130, 60, 160, 70) + "," + Button("Image_no", 370, 60, 160, 70) + "," +
        Button("Image_close", 470, 370, 60, 60) + "," + Button("Image_unlock_rate", 250, 80, 200, 80) + "," +
        Button("Image_unlock_video", 250, 80, 200, 80) + "," +
        Button("Image_unlock_minigame", 250, 80, 200, 80) + "," +
        Button("Image_unlock_coin", 250, 80, 200, 80, Label("BitmapFontLabel_coin")) + "," +
        Node("Text", "Text_content",
             "\"text\": \"\", \"fontSize\": 28, \"position\": [250, 220], \"anchor\": [0.5, 0.5], "
             "\"size\": [440, 120]") +
        "," + Node("Node", "Node_rate", "\"position\": [250, 300]") + "," +
        Image("Image_icon", 250, 230, 102, 88) + "," +
        Image("Image_coin_get", 250, 220, 300, 120, Label("BitmapFontLabel_coin")) + "," +
        Image("Image_coming_soon", 250, 230, 300, 200) + "," + Image("Image_jisaw", 160, 230, 150, 150) +
        "," + Image("Image_bisai", 340, 230, 150, 150);
    const std::string panel_bg = Node(
        "Layout", "Panel_bg",
        "\"size\": [640, 960], \"touchEnabled\": true, \"backgroundColor\": [0, 0, 0, 150]",
        Node("Layout", "Panel_board",
             "\"size\": [500, 400], \"position\": [320, 560], \"anchor\": [0.5, 0.5]", board_children) +
            "," +
            Node("Layout", "Panel_ad", "\"size\": [405, 316], \"position\": [117, 40], \"visible\": false"));
    return R"({ "format": "layout", "size": [640, 960],
  "root": { "type": "Layout", "name": "root", "size": [640, 960], "children": [)" +
           panel_bg + R"(] },
  "timeline": { "fps": 60, "duration": 60, "animations": [] } })" +
           "\n";
}

// Returns true once the box has hidden or has been shown again by the button's callback. The
// button must be visible at the time of the call, but it may still be disabled.
bool PressMsgBoxButton(engine::Harness &harness, const std::string &button) {
    View *view = ViewManager::SharedLayoutManager()->GetLayout(kViewMsgBox);
    engine::Node *root = view ? view->ui() : nullptr;
    auto *widget = dynamic_cast<engine::ui::Widget *>(root ? engine::Harness::findIn(root, button) : nullptr);
    engine::Node *panel = root ? root->getChildByName("Panel_bg") : nullptr;
    if (!widget || !panel || !widget->isVisible() || !panel->isVisible()) {
        ADD_FAILURE() << "no visible " << button << " on a live message box";
        return false;
    }
    // Gives a disabled button up to 120 frames to become enabled, so a test can press right after
    // opening the box.
    for (int frame = 0; frame < 120 && !widget->isEnabled(); ++frame) harness.step(1);
    const engine::Size &size = widget->getContentSize();
    harness.tap(widget->convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f)));
    // The board pops out; 0.1 s later the box hides and the callback runs, which may show the next box.
    engine::Node *board = panel->getChildByName("Panel_board");
    // One budget of 180 frames covers both waits: if the board is gone after 30, then 150 remain
    // for the panel to hide. A board that never goes uses up the whole budget and ends in the
    // failure below.
    int frame = 0;
    for (; frame < 180 && board && board->isVisible(); ++frame) harness.step(1);
    for (; frame < 180; ++frame) {
        harness.step(1);
        // A board that is visible again means the callback has opened the next box in the same
        // view, so the panel may never be seen hidden. Waiting for the panel alone would then fail
        // a press that worked.
        if (!panel->isVisible() || (board && board->isVisible())) return true;
    }
    ADD_FAILURE() << "the message box did not hide after " << button;
    return false;
}

namespace {

engine::Node *BoxNode(const std::string &path) {
    View *view = ViewManager::SharedLayoutManager()->GetLayout(kViewMsgBox);
    // Null when the box was never added, has no node tree or lacks the path, so the two readers
    // below also work before any box opens.
    return view && view->ui() ? engine::Harness::findIn(view->ui(), path) : nullptr;
}

}  // namespace

MsgBoxView *OpenMsgBox() {
    View *view = ViewManager::SharedLayoutManager()->AddLayout(kViewMsgBox);
    engine::Scene *scene = engine::Director::getInstance()->getRunningScene();
    if (!view || !view->ui() || !scene) {
        ADD_FAILURE() << "no message box or no running scene";
        return nullptr;
    }
    // Attached only when it has no parent yet, since a second call can meet a box that is already
    // in the scene and a node must not be added twice.
    if (!view->ui()->getParent()) scene->addChild(view->ui(), view->zorder());
    MsgBoxView *box = view->logic_cast<MsgBoxView>();
    // The data is refreshed before the box opens, with the node tree already in the scene.
    box->RefreshData();
    box->Open();
    return box;
}

// False both for a box that is hidden and for one that does not exist.
bool MsgBoxShown() {
    engine::Node *panel = BoxNode("Panel_bg");
    return panel && panel->isVisible();
}

std::string MsgBoxText() {
    auto *text = dynamic_cast<engine::ui::Text *>(BoxNode("Text_content"));
    // An empty result can mean an empty text or no box at all; MsgBoxShown tells the two apart.
    return text ? text->getString() : std::string();
}
