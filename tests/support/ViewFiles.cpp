/*
 * Turns a test's choices about views into files: two JSON tables that refer to each other by id,
 * plus the layouts, particle files and armatures they name. The chained setters only record
 * choices in maps keyed by view or resource id, and nothing reaches the disk until Write. Write
 * walks the view ids, fills what the test left open with the built-in layouts, and collects the
 * rows of both tables on the way. It changes none of the recorded state, so one object can be
 * written to several roots.
 */
#include "support/ViewFiles.h"

#include "support/FrameMenuLayout.h"
#include "support/MsgBoxFixture.h"
#include "support/ToolMenuLayout.h"

// The children and animations are pasted in unparsed, so the caller supplies the commas between
// objects and leaves none at the end. Empty strings give empty arrays, which is still valid JSON.
std::string ViewFiles::Panel(const std::string &children, const std::string &animations, int duration) {
    return R"({ "format": "layout", "size": [640, 960],
  "root": { "type": "Layout", "name": "root", "size": [640, 960], "children": [)" +
           children + R"(] },
  "timeline": { "fps": 60, "duration": )" +
           std::to_string(duration) + R"(, "animations": [)" + animations + "] } }\n";
}

// Each case holds the node names, and in places the parent chain, that a view needs, so renaming
// or moving a node here affects the tests that look it up.
std::string ViewFiles::DefaultLayout(int view_id) {
    switch (view_id) {
        case 2:
            return Panel(R"({ "type": "ImageView", "name": "Image_bg", "position": [320, 480] },
                { "type": "Node", "name": "Node_loading", "position": [320, 420] },
                { "type": "Node", "name": "Node_loading_bar", "position": [320, 200] },
                { "type": "Layout", "name": "Panel_ad", "position": [0, 560], "size": [640, 400] })");
        case 3:
            return Panel(
                R"({ "type": "Layout", "name": "Panel_lock", "position": [320, 480], "anchor": [0.5, 0.5],
                "size": [4096, 4096], "backgroundColor": [0, 0, 0, 0], "touchEnabled": true })");
        case 4:
            return Panel(
                R"({ "type": "ImageView", "name": "Image_bg", "position": [320, 480], "anchor": [0.5, 0.5],
                "ignoreSize": true })");
        case 16:
            return RoomStageLayout();
        case 9:
            return Panel(
                R"({ "type": "Layout", "name": "Panel_shadow", "size": [640, 960], "visible": false },
                { "type": "Layout", "name": "Panel_bg", "size": [640, 960], "children": [
                { "type": "ImageView", "name": "Image_bg", "position": [320, 480], "anchor": [0.5, 0.5],
                  "size": [600, 860] },
                { "type": "Layout", "name": "Panel_photo", "size": [640, 960], "children": [
                  { "type": "Button", "name": "Button_close", "position": [560, 880], "size": [60, 60] },
                  { "type": "Button", "name": "Button_email", "position": [200, 120], "size": [160, 70] },
                  { "type": "Button", "name": "Button_photo", "position": [440, 120], "size": [160, 70] },
                  { "type": "Layout", "name": "Panel_draw", "position": [80, 200], "size": [480, 640] } ] } ] })");
        case 10:
            // The panel starts hidden with its two particles and images inside, while
            // "Particle_unlock" is its sibling on the root with a visible flag of its own, so
            // showing the panel does not show the burst.
            return Panel(R"({ "type": "Layout", "name": "Panel_unlock", "size": [640, 960], "visible": false,
                "children": [
                { "type": "Particle", "name": "Particle_back", "file": "particles/test_loop.plist",
                  "position": [320, 480] },
                { "type": "ImageView", "name": "Image_icon", "position": [320, 480], "anchor": [0.5, 0.5],
                  "touchEnabled": true },
                { "type": "Particle", "name": "Particle_front", "file": "particles/test_loop.plist",
                  "position": [320, 480] },
                { "type": "ImageView", "name": "Image_title", "position": [320, 700] } ] },
                { "type": "Particle", "name": "Particle_unlock", "file": "particles/test_burst.plist",
                  "visible": false })");
        case 12:
            return Panel(R"({ "type": "Layout", "name": "Panel_bg", "size": [640, 960], "visible": false,
                "children": [ { "type": "Layout", "name": "Panel_pos", "position": [320, 520] } ] })");
        case 15:
            // Json already returns a whole document with its own root, so it is not wrapped in
            // Panel.
            return ToolMenuLayout().Json();
        default:
            // Ids 7 and 8 also end here and get an empty panel; Write picks their fuller layouts
            // itself before it asks this function.
            return Panel();
    }
}

// The armature names must match the "armature" keys in RoomStageLayout, and Write must put this
// text at the "file" path given there. The bones have displays of type "none", so no image files
// are needed.
const char *const ViewFiles::kRoomStageArmatures = R"({ "format": "armature", "fps": 60, "armatures": [
  { "name": "ani_tips", "size": [150, 140], "bones": [ { "name": "bubble", "displays": [ { "type": "none" } ] } ],
    "movements": [ { "name": "pop", "frames": 12, "loop": false } ] },
  { "name": "ani_click", "size": [80, 80], "bones": [ { "name": "hand", "displays": [ { "type": "none" } ] } ],
    "movements": [ { "name": "tap", "frames": 40, "loop": true } ] },
  { "name": "ani_cangying", "size": [40, 40], "bones": [ { "name": "fly", "displays": [ { "type": "none" } ] } ],
    "movements": [ { "name": "fly", "frames": 30, "loop": false } ] } ] })";

std::string ViewFiles::RoomStageLayout() {
    return Panel(R"({ "type": "Layout", "name": "Panel_bg", "size": [640, 960], "children": [
        { "type": "Node", "name": "Node_role", "position": [320, 300], "children": [
          { "type": "Node", "name": "Node_tips", "position": [120, 380], "children": [
            { "type": "Armature", "name": "ani_tips", "file": "ani/room_stage.json", "armature": "ani_tips" },
            { "type": "ImageView", "name": "Image_icon", "size": [85, 85], "touchEnabled": true } ] },
          { "type": "Armature", "name": "ani_click", "file": "ani/room_stage.json", "armature": "ani_click" },
          { "type": "Armature", "name": "ani_cangying", "file": "ani/room_stage.json", "armature": "ani_cangying" } ] },
        { "type": "Node", "name": "Node_role_enter", "position": [320, 600] },
        { "type": "Layout", "name": "Panel_fg", "size": [640, 960] } ] },
      { "type": "Particle", "name": "Particle_complete", "file": "particle/room_pass.plist", "position": [320, 560] },
      { "type": "Text", "name": "Text_skip", "text": "skip", "position": [560, 60] })");
}

ViewFiles &ViewFiles::Layout(int view_id, const std::string &layout) {
    layouts_[view_id] = layout;
    return *this;
}

// Replaces both values of an earlier call for the same view rather than adding to the list.
ViewFiles &ViewFiles::Resources(int view_id, int bg, const std::vector<int> &load) {
    row(view_id).bg = bg;
    row(view_id).load = load;
    return *this;
}

// A later call with the same id replaces the earlier row. The file name goes into the JSON without
// escaping, so it must hold no quotes or backslashes.
ViewFiles &ViewFiles::LoadRes(int id, int type, const std::string &file) {
    load_res_[id] = "{\"ID\": " + std::to_string(id) + ", \"Name\": \"res" + std::to_string(id) +
                    "\", \"Type\": " + std::to_string(type) + ", \"File\": \"" + file + "\"}";
    return *this;
}

// Only a flag is set: a layout or resources given for the view stay recorded, but Write skips
// them.
ViewFiles &ViewFiles::WithoutRow(int view_id) {
    row(view_id).present = false;
    return *this;
}

ViewFiles &ViewFiles::WithoutLayout(int view_id) {
    row(view_id).layout_written = false;
    return *this;
}

void ViewFiles::Write(const FixtureFiles &files) const {
    // The particle files the default layouts and the reward pop-up name.
    const std::string loop = R"({"format": "particle", "duration": -1, "life": 0.5, "maxParticles": 4})";
    const std::string burst = R"({"format": "particle", "duration": 0.5, "life": 0.5, "maxParticles": 4})";
    files.Write("particles/test_loop.plist", loop);
    files.Write("particles/test_burst.plist", burst);
    files.Write("particles/shop_get/effect_huodedaoju_star2.plist", loop);
    files.Write("particles/unlock/effect_jiesuo2.plist", burst);
    // The economy manager's reward art: the coins on an image, in both languages.
    files.Write("common/Ani_glob.csb", Panel(R"(
        { "type": "ImageView", "name": "Image_1", "children": [ { "type": "Text", "name": "coin" } ] },
        { "type": "ImageView", "name": "Image_1_cn", "children": [ { "type": "Text", "name": "coin" } ] })"));
    std::string views = "[";
    // Works on a copy because the default layout rows are added to it below, while this method is
    // const.
    std::map<int, std::string> load_res = load_res_;
    for (int id = 1; id <= 18; ++id) {
        auto found = rows_.find(id);
        // The row helper would insert a missing entry, which a const method cannot do, so a view
        // the test never touched gets a default Row: present, layout written, no background and an
        // empty load list.
        const Row row = found == rows_.end() ? Row() : found->second;
        // Skipping here also leaves out the view's default load-resource row and its layout file,
        // not just the table row.
        if (!row.present) continue;
        // The list is stored as a string in braces, so {4, 9} becomes "{4,9}" and an empty list
        // "{}".
        std::string load = "{";
        for (size_t i = 0; i < row.load.size(); ++i) load += (i ? "," : "") + std::to_string(row.load[i]);
        load += "}";
        // The text holds just "[" before the first row, so a size above 1 means a comma is due.
        // For example, Resources(3, 7, {4, 9}) gives ID 3, Name "view3", Edit 103, Bg 7 and Load
        // "{4,9}".
        views += std::string(views.size() > 1 ? ",\n" : "\n") + "{\"ID\": " + std::to_string(id) +
                 ", \"Name\": \"view" + std::to_string(id) +
                 "\", \"Edit\": " + std::to_string(LayoutRes(id)) + ", \"Bg\": " + std::to_string(row.bg) +
                 ", \"Load\": \"" + load + "\"}";
        // emplace keeps an existing entry, so a row the test gave through LoadRes wins:
        // LoadRes(103, ...) replaces the default row for view 3's layout.
        load_res.emplace(LayoutRes(id), "{\"ID\": " + std::to_string(LayoutRes(id)) + ", \"Name\": \"layout" +
                                            std::to_string(id) + "\", \"Type\": 3, \"File\": \"" +
                                            LayoutFile(id) + "\"}");
        // When the layout is left out, both table rows still name it, which lets a test see how a
        // missing file is handled.
        if (row.layout_written) {
            auto layout = layouts_.find(id);
            // The message box has its real layout unless the test gives another.
            // The message box and the frame menu have their real layouts unless the test gives another.
            const std::string fallback = id == 8   ? MsgBoxLayout()
                                         : id == 7 ? FrameMenuLayout()
                                                   : DefaultLayout(id);
            files.Write(LayoutFile(id), layout == layouts_.end() ? fallback : layout->second);
        }
    }
    WriteFrameMenuFiles(files);
    // This table and the load-resource table below must agree: every "Edit" id written here has a
    // row there, from the test or from the emplace above.
    files.Write(FixtureFiles::TableFile(6), views + "\n]\n");
    // What the room stage's layout names.
    files.Write("ani/room_stage.json", kRoomStageArmatures);
    files.Write("particle/room_pass.plist",
                R"({ "format": "particle", "duration": -1, "maxParticles": 8, "life": 1.0 })");
    // Written whatever the test chose for view 15, so a custom layout may name the same support
    // files.
    ToolMenuLayout::WriteSupportFiles(files);
    std::string res = "[";
    // The map is ordered, so the rows come out by ascending id, with the test's own rows sorted
    // among the default ones.
    for (const auto &entry : load_res) res += std::string(res.size() > 1 ? ",\n" : "\n") + entry.second;
    files.Write(FixtureFiles::TableFile(5), res + "\n]\n");
}
