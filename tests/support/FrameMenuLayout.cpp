/*
 * Builds the frame menu's layout as JSON text by nesting small string helpers, and writes the
 * particle and skeleton files that go with it. The second half reads a live menu back: it looks
 * nodes up by the names the layout gave them, or scans the engine log for what no node keeps. Node
 * names, file paths and sizes therefore tie the halves together, and a change to one needs the
 * matching change in the other. Readers return a marker value when the menu or node is absent, so
 * a test fails on a comparison and not on a null pointer.
 */
#include "support/FrameMenuLayout.h"

#include <cstdio>
#include <vector>

#include "Implementary/Screen/Menu/FrameMenuView.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Helper.h"
#include "engine/ui/TextBMFont.h"
#include "support/ViewFiles.h"

namespace {

// Children are pasted in as they come, so the caller passes finished objects separated by commas,
// without brackets. The text must end in " }", because Hidden cuts exactly those two characters.
// Touch is on unless turned off, so purely decorative images pass false.
std::string Image(const std::string &name, int x, int y, int w, int h, const std::string &children = "",
                  bool touch = true) {
    return R"({ "type": "ImageView", "name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " +
           std::to_string(y) + R"(], "anchor": [0.5, 0.5], "size": [)" + std::to_string(w) + ", " +
           std::to_string(h) + "]" + (touch ? R"(, "touchEnabled": true)" : "") +
           (children.empty() ? "" : R"(, "children": [)" + children + "]") + " }";
}

// The extra text lands right after the position array, so it has to bring its own leading comma,
// as in ", \"children\": [...]".
std::string Node(const std::string &type, const std::string &name, int x, int y,
                 const std::string &extra = "") {
    return R"({ "type": ")" + type + R"(", "name": ")" + name + R"(", "position": [)" + std::to_string(x) +
           ", " + std::to_string(y) + "]" + extra + " }";
}

std::string Label(int x, int y) {
    return R"({ "type": "TextBMFont", "name": "BitmapFontLabel_coin", "text": "0", "position": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(], "anchor": [0.5, 0.5] })";
}

// The object shown hidden, as the menu keeps it until it is asked for.
std::string Hidden(const std::string &object) {
    // Drops the closing " }" and adds the flag before a new one: "[60, 60] }" becomes "[60, 60],
    // \"visible\": false }". An object that ends in any other way would come out as broken JSON.
    return object.substr(0, object.size() - 2) + R"(, "visible": false })";
}

// Shared by the layout's particle nodes and WriteFrameMenuFiles, so the path named is the path
// written.
const char *const kParticle = "particle/frame_menu_test.plist";

}  // namespace

// The pieces are built from the inside out and joined at the end. Some names occur more than once
// under different parents, such as Image_close in the button row, the jigsaw panel and the board,
// so a lookup has to start from the right parent.
std::string FrameMenuLayout() {
    // The menu along the top edge, out of the way of the world objects the tests touch.
    const std::string buttons =
        Image("Image_open", 40, 50, 70, 70) + "," + Image("Image_close", 40, 50, 70, 70) + "," +
        Image("Image_home", 120, 50, 70, 70) + "," + Image("Image_sound_on", 200, 50, 70, 70) + "," +
        Image("Image_sound_off", 200, 50, 70, 70) + "," + Image("Image_camera", 280, 50, 70, 70) + "," +
        Image("Image_more", 360, 50, 70, 70) + "," + Image("Image_minigame", 440, 50, 70, 70);
    const std::string box_gift =
        R"({ "type": "Layout", "name": "Panel_liwuhe", "position": [0, 0], "size": [100, 100], "anchor": [0.5, 0.5] },)" +
        Node("Node", "Node_jifen", 0, 0) + "," +
        R"({ "type": "Button", "name": "Button_off", "position": [0, 0], "size": [100, 100], "anchor": [0.5, 0.5], "touchEnabled": true })";
    // The inner Image_coin repeats the name of the panel that holds this text, and its label
    // repeats the counter's name; FrameMenuCoins has to tell them apart. Panel_clip is 66 high,
    // the height of a full bar.
    const std::string coin =
        Label(130, 30) + "," +
        Image(
            "Image_percent_bg", 30, 30, 20, 66,
            R"({ "type": "Layout", "name": "Panel_clip", "position": [0, 0], "size": [20, 66], "clipping": true })",
            false) +
        "," + Image("Image_coin", 30, 30, 40, 40, Label(20, 20), false) + "," +
        Node("Node", "ani_collect", 30, 30);
    std::string clips;
    for (int i = 1; i <= 6; ++i) {
        // Lays the six clips out in three columns and two rows, 100 apart. For i = 5, 4 % 3 = 1
        // and 4 / 3 = 1, so the clip sits at (100, 100). The comma goes before every clip but the
        // first, as JSON allows none at the end.
        clips += std::string(i > 1 ? "," : "") +
                 Node("Node", "Node_clip" + std::to_string(i), 100 * ((i - 1) % 3), 100 * ((i - 1) / 3),
                      R"(, "children": [)" + Image("Image_clip", 0, 0, 100, 100, "", false) + "," +
                          Image("Image_tips", 0, 0, 40, 40, "", false) + "]");
    }
    // Starts with a comma because it is passed as the extra text of Node.
    const std::string particle = std::string(R"(, "file": ")") + kParticle + "\"";
    const std::string jigsaw_bg = Image("Image_jigsaw", 250, 200, 400, 300, "", false) + "," +
                                  Image("Image_frame_jisaw", 250, 200, 400, 300,
                                        Node("Particle", "Particle_eye", 200, 150, particle), false) +
                                  "," + Image("Image_frame_reward", 250, 200, 400, 300, "", false) + "," +
                                  Node("Node", "Node_jigsaw", 150, 150, R"(, "children": [)" + clips + "]") +
                                  "," + Image("Image_go", 250, 40, 120, 60) + "," +
                                  Image("Image_close", 470, 370, 60, 60) + "," +
                                  Node("Particle", "Particle_complete", 250, 200, particle);
    // The four reward nodes stand 110 apart across the 500 wide board. The mask covers the whole
    // board and takes touches, but starts hidden.
    const std::string board =
        Image("Image_bg", 250, 200, 500, 400, Image("Image_fg", 250, 360, 300, 60, "", false), false) + "," +
        Image("Image_close", 470, 370, 60, 60) + "," + Image("boardTitle", 250, 370, 200, 50, "", false) +
        "," + Node("Node", "Node_1", 80, 150) + "," + Node("Node", "Node_2", 190, 150) + "," +
        Node("Node", "Node_3", 300, 150) + "," + Node("Node", "Node_4", 410, 150) + "," +
        R"({ "type": "Layout", "name": "mask", "position": [0, 0], "size": [500, 400], "touchEnabled": true, "visible": false })";
    // Panels that the menu opens on demand start hidden, either through Hidden or with the flag
    // written out where the object also has children. The camera image here is a second one,
    // besides the one in the button row.
    const std::string children =
        R"({ "type": "Layout", "name": "Panel_btns", "position": [0, 860], "size": [520, 100], "children": [)" +
        buttons + "] }," +
        Node("Node", "Node_boxGift", 560, 620, R"(, "visible": false, "children": [)" + box_gift + "]") +
        "," + Hidden(Image("Image_reward", 320, 480, 100, 100, "", false)) + "," +
        Hidden(Image("Image_gift", 600, 780, 60, 60)) + "," +
        Hidden(Image("Image_competition", 560, 120, 120, 120)) + "," +
        Hidden(Image("Image_photography", 600, 300, 60, 60)) + "," +
        Hidden(Image("Image_camera", 600, 440, 60, 60)) + "," +
        Image("Image_coin", 540, 900, 160, 60, coin, false) + "," +
        Node("Node", "ani_coin_effect", 480, 900) + "," + Node("Node", "ani_hand_tips", 0, 0) + "," +
        R"({ "type": "Layout", "name": "Panel_jigsaw", "position": [0, 0], "size": [640, 960], "touchEnabled": true, "visible": false, "children": [)" +
        Image("Image_bg", 320, 480, 500, 400, jigsaw_bg, false) + "] }," +
        R"({ "type": "Layout", "name": "Panel_board", "position": [0, 0], "size": [500, 400], "anchor": [0.5, 0.5], "visible": false, "children": [)" +
        board + "] }";
    return ViewFiles::Panel(children);
}

// Needs to run before the menu or its animations load these paths. The skeleton's animation names
// must match those in FrameMenuAniRows: idle, open and reveal.
void WriteFrameMenuFiles(const FixtureFiles &files) {
    files.Write(kParticle, R"({"format": "particle", "duration": 0.5, "life": 0.4, "maxParticles": 4})");
    // The gift: a 100 x 100 touch box in slot "001", the four skins, and its three animations.
    files.Write("ani/spine/gift/gift.json", R"({"format": "skeleton", "size": [100, 100],
  "bones": [{"name": "root"}],
  "slots": [{"name": "001", "bone": "root", "attachment": "001"}],
  "skins": {"default": {"001": {"001": {"type": "boundingbox", "vertices": [-50, -50, 50, -50, 50, 50, -50, 50]}}},
            "skins": {}, "skins1": {}, "skins2": {}, "skins3": {}},
  "animations": {"idle": {"duration": 1.0}, "open": {"duration": 0.5}, "reveal": {"duration": 0.5}}})");
    files.Write("ani/spine/gift/gift.atlas", R"({"format": "atlas", "pages": ["gift.png"], "regions": []})");
    // The promotion's skeleton: the face slot and its two animations.
    files.Write("ani/spine/ui/ui.json", R"({"format": "skeleton", "size": [110, 110],
  "bones": [{"name": "root"}],
  "slots": [{"name": "common_button_jifenqiang", "bone": "root", "attachment": "common_button_jifenqiang"}],
  "skins": {"default": {"common_button_jifenqiang": {"common_button_jifenqiang":
            {"type": "region", "x": 0, "y": 0, "width": 110, "height": 110, "path": "face"}}}},
  "animations": {"chuxian": {"duration": 0.5}, "stand": {"duration": 1.0}}})");
    files.Write(
        "ani/spine/ui/ui.atlas",
        R"({"format": "atlas", "pages": ["ui.png"], "regions": [{"name": "face", "page": 0, "rect": [0, 0, 110, 110]}]})");
}

std::string FrameMenuAniRows() {
    std::string rows;
    // The first number is the row's ID, the second part the animation it plays; all three rows
    // point at the same skeleton and atlas.
    const std::pair<int, const char *> animations[] = {{19, "idle"}, {20, "open"}, {21, "reveal"}};
    for (const auto &animation : animations) {
        // The separator is added only once there is text, so the result can go between brackets or
        // after other rows plus a comma.
        rows += std::string(rows.empty() ? "" : ",\n") + "{\"ID\": " + std::to_string(animation.first) +
                ", \"Name\": \"gift\", \"Type\": 2, \"AniFilePath\": \"ani/spine/gift/gift.json\", "
                "\"AniFileName\": \"ani/spine/gift/gift.atlas\", \"AniName\": \"" +
                animation.second + "\"}";
    }
    return rows;
}

std::string FrameMenuCoins(const FrameMenuView *menu) {
    // A null menu or a menu without a root leaves the panel null; the loop then runs over an empty
    // list and the result is "(no counter)".
    engine::Node *panel =
        menu && menu->root() ? engine::ui::Helper::seekNodeByName(menu->root(), "Image_coin") : nullptr;
    engine::Node *label = nullptr;
    // The panel's own label, not the flying amount's inside the inner "Image_coin".
    for (engine::Node *child : panel ? panel->getChildren() : std::vector<engine::Node *>()) {
        // Looks at direct children only, which is what skips the label one level deeper.
        if (child->getName() == "BitmapFontLabel_coin") label = child;
    }
    auto *text = dynamic_cast<engine::ui::TextBMFont *>(label);
    return text ? text->getString() : std::string("(no counter)");
}

float FrameMenuBarHeight(const FrameMenuView *menu) {
    engine::Node *clip =
        menu && menu->root() ? engine::ui::Helper::seekNodeByName(menu->root(), "Panel_clip") : nullptr;
    // -1 means that there is no bar, which a test can tell from an empty bar of height 0.
    return clip ? clip->getContentSize().height : -1.0f;
}

// Scans the whole log and lets each match overwrite the one before, so the newest flight wins.
// Clearing the log brings the result back to (-1, -1).
engine::Vec2 LastProgressFlightFrom() {
    engine::Vec2 from(-1.0f, -1.0f);
    for (const engine::LogEntry &entry : engine::Log::entries()) {
        int points = 0;
        float x = 0.0f, y = 0.0f;
        // All three numbers must parse before the point is taken, so a line cut short changes
        // nothing. The points are read only to get past them. A change to the wording of this log
        // line needs the same change here.
        if (std::sscanf(entry.text.c_str(), "FrameMenuView::AddProgress %d %f %f", &points, &x, &y) == 3)
            from = engine::Vec2(x, y);
    }
    return from;
}
