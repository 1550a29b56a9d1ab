#pragma once
// The view table for a test: a row for every view id 1 to 18 whose "Edit" load resource (a type-3
// row of the load-resource table) names a layout "ui/view<id>.json", and that layout: an empty root
// panel with a 60 fps timeline unless the test gives its own (the unlock panel and the reward
// pop-up get their widgets, with small particle files; so does the photo panel). Background and further load lists and
// other load-resource rows can be added; Write puts both tables and the layouts under the files'
// root, replacing the empty tables WriteGameData left.
#include <map>
#include <string>
#include <vector>

#include "support/FixtureFiles.h"

class ViewFiles {
public:
    // The load-resource id of a view's layout, and its file.
    static int LayoutRes(int view_id) { return 100 + view_id; }
    static std::string LayoutFile(int view_id) { return "ui/view" + std::to_string(view_id) + ".json"; }
    // A root panel of 640 x 960 with the children (JSON objects, comma separated) and a timeline of
    // the animations (JSON objects, comma separated) at 60 fps.
    static std::string Panel(const std::string &children = "", const std::string &animations = "",
                             int duration = 60);

    // The layout a view gets unless the test gives its own: the loading, lock and background views
    // with the nodes they look up, the message box's, and an empty panel for the others.
    static std::string DefaultLayout(int view_id);
    // The room stage's tree (view 16's default): "Panel_bg" with "Node_role" at (320, 300) holding the
    // bubble "Node_tips" at (120, 380) with "ani_tips" and "Image_icon", "ani_click" and
    // "ani_cangying"; "Node_role_enter", "Panel_fg"; "Particle_complete" and "Text_skip" on the root.
    // Its armatures and particle file are written with the layouts.
    static std::string RoomStageLayout();
    // The movements of the stage's armatures: "pop" (ani_tips, 12 frames), "tap" (ani_click, looping)
    // and "fly" (ani_cangying, 30 frames), in "ani/room_stage.json".
    static const char *const kRoomStageArmatures;

    ViewFiles &Layout(int view_id, const std::string &layout);
    // The view's "Bg" load resource and its "Load" list.
    ViewFiles &Resources(int view_id, int bg, const std::vector<int> &load);
    ViewFiles &LoadRes(int id, int type, const std::string &file);
    // No row for the view (its layout is not written either).
    ViewFiles &WithoutRow(int view_id);
    // The row stays, its layout file is not written.
    ViewFiles &WithoutLayout(int view_id);

    void Write(const FixtureFiles &files) const;

private:
    struct Row {
        int bg = 0;
        std::vector<int> load;
        bool present = true;
        bool layout_written = true;
    };
    Row &row(int view_id) { return rows_[view_id]; }

    std::map<int, Row> rows_;
    std::map<int, std::string> layouts_;
    std::map<int, std::string> load_res_;  // rows by id
};
