#pragma once
// The tool menu's layout for a test, as a table of (parent path, name, kind, extra keys) rows: every
// widget the menu binds, in its parent chain, at the origin unless a row says otherwise. Tests vary
// rows (a place, a missing widget) and write the layout with the small armature and particle files
// its armature and particle rows name.
#include <string>
#include <vector>

#include "support/FixtureFiles.h"

class ToolMenuLayout {
public:
    struct Row {
        std::string parent;  // "" for the root's children, else "A/B/C"
        std::string name;
        std::string kind;   // a layout node type
        std::string extra;  // further keys of the node object, comma separated ("" for none)
    };
    // The armature data every armature row uses, and the particle file of the particle rows.
    static constexpr const char *kArmatureFile = "ani/toolmenu_fixture.json";
    static constexpr const char *kArmatureName = "toolmenu_box";
    static constexpr const char *kParticleFile = "particle/toolmenu_fixture.plist";
    // The guide hand's layout, with its standing animation.
    static constexpr const char *kGuideHandFile = "common/Ani_Hand.csb";

    ToolMenuLayout();

    std::vector<Row> &rows() { return rows_; }
    // The row of the node at the path ("Panel_menu/CheckBox_kitchen"); null when there is none.
    Row *Find(const std::string &path);
    // Replaces the row's extra keys.
    ToolMenuLayout &Set(const std::string &path, const std::string &extra);
    // The row and every row beneath it.
    ToolMenuLayout &Remove(const std::string &path);

    // The root's children as JSON objects, comma separated (for ViewFiles::Panel).
    std::string Children() const;
    // The whole layout document.
    std::string Json() const;
    // The armature and particle files the rows name, and the guide hand's layout.
    static void WriteSupportFiles(const FixtureFiles &files);
    // The layout at the path, with the support files.
    void Write(const FixtureFiles &files, const std::string &path) const;

private:
    std::string NodeJson(const std::string &path, const Row &row) const;
    std::vector<Row> rows_;
};
