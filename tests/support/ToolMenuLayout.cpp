/*
 * Builds the tool menu's layout as JSON from a flat table of rows, so that a test can change or
 * drop single nodes before the file is written. A row names its parent by full path, and that path
 * is the key for every step: Set and Remove find rows by it, and NodeJson gathers a node's
 * children by it. The constructor fills the table, the test's edits follow, and Write nests what
 * is left and saves it together with the small armature, guide hand and particle files. Edits made
 * after Write reach a file only through another Write.
 */
#include "support/ToolMenuLayout.h"

#include "support/ViewFiles.h"

namespace {

// The key of a row: its parent's path, a slash and its own name, or the name alone at the top
// level. The parent "Panel_shower/Panel_submenu" and the name "Image_bg" give
// "Panel_shower/Panel_submenu/Image_bg". The bare name would not do as a key, since Image_bg,
// Image_lock, Panel_submenu and others occur under several parents.
std::string PathOf(const ToolMenuLayout::Row &row) {
    return row.parent.empty() ? row.name : row.parent + "/" + row.name;
}

}  // namespace

// Each row holds the parent's path, the name, the kind and extra JSON fields. A top-level node has
// an empty parent; for the others the parent must be spelt exactly as PathOf gives it, or the node
// is reached from nowhere and drops out of the text. Row order matters only among siblings, which
// are written in the order they have here. The extra part is a raw string whose outer brackets are
// not part of it: R"("tag": 1)" stands for "tag": 1, with no comma at either end, because NodeJson
// puts one in front.
ToolMenuLayout::ToolMenuLayout()
    : rows_({
          {"", "Panel_interactive", "Layout", ""},
          {"Panel_interactive", "Panel_submenu", "Layout", ""},
          {"Panel_interactive/Panel_submenu", "Image_bg", "ImageView", ""},
          {"Panel_interactive/Panel_submenu/Image_bg", "Panel_goods", "Layout", ""},
          {"Panel_interactive/Panel_submenu/Image_bg/Panel_goods", "Node_goods", "Node", ""},
          {"Panel_interactive/Panel_submenu/Image_bg/Panel_goods/Node_goods", "ani_yinyue", "Armature", ""},
          {"Panel_interactive/Panel_submenu/Image_bg/Panel_goods/Node_goods/ani_yinyue", "Image_lock",
           "ImageView", ""},
          {"Panel_interactive/Panel_submenu/Image_bg/Panel_goods/Node_goods", "ani_qiu", "Armature", ""},
          {"Panel_interactive/Panel_submenu/Image_bg/Panel_goods/Node_goods/ani_qiu", "Image_lock",
           "ImageView", ""},
          {"Panel_interactive/Panel_submenu/Image_bg/Panel_goods/Node_goods", "ani_shuiqiang", "Armature",
           ""},
          {"Panel_interactive/Panel_submenu/Image_bg/Panel_goods/Node_goods/ani_shuiqiang", "Image_lock",
           "ImageView", ""},
          {"Panel_interactive/Panel_submenu/Image_bg/Panel_goods/Node_goods", "ani_laoshu", "Armature", ""},
          {"Panel_interactive/Panel_submenu/Image_bg/Panel_goods/Node_goods/ani_laoshu", "Image_lock",
           "ImageView", ""},
          {"Panel_interactive/Panel_submenu/Image_bg/Panel_goods/Node_goods", "ani_xiaochuang", "Armature",
           ""},
          {"Panel_interactive/Panel_submenu/Image_bg/Panel_goods/Node_goods/ani_xiaochuang", "Image_lock",
           "ImageView", ""},
          {"Panel_interactive/Panel_submenu/Image_bg/Panel_goods/Node_goods", "ani_xiaoche", "Armature", ""},
          {"Panel_interactive/Panel_submenu/Image_bg/Panel_goods/Node_goods/ani_xiaoche", "Image_lock",
           "ImageView", ""},
          {"Panel_interactive/Panel_submenu/Image_bg", "Image_up", "ImageView", ""},
          {"Panel_interactive/Panel_submenu/Image_bg", "Image_down", "ImageView", ""},
          {"", "Panel_shower", "Layout", ""},
          {"Panel_shower", "Panel_submenu", "Layout", ""},
          {"Panel_shower/Panel_submenu", "Image_bg", "ImageView", ""},
          {"Panel_shower/Panel_submenu/Image_bg", "Panel_prop", "Layout", ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop", "Node_props", "Node", ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props", "ani_shuzi", "Armature", ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props/ani_shuzi", "Image_lock", "ImageView",
           ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props/ani_shuzi", "Image_xx", "ImageView",
           ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props/ani_shuzi", "mask", "Layout", ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props", "ani_huasa", "Armature", ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props/ani_huasa", "Image_lock", "ImageView",
           ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props/ani_huasa", "Image_xx", "ImageView",
           ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props/ani_huasa", "mask", "Layout", ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props", "ani_muyuye", "Armature", ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props/ani_muyuye", "Image_lock", "ImageView",
           ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props/ani_muyuye", "Image_xx", "ImageView",
           ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props/ani_muyuye", "mask", "Layout", ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props", "ani_yuhua", "Armature", ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props/ani_yuhua", "Image_lock", "ImageView",
           ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props/ani_yuhua", "Image_xx", "ImageView",
           ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props/ani_yuhua", "mask", "Layout", ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props", "ani_huasa_0", "Armature", ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props/ani_huasa_0", "Image_lock", "ImageView",
           ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props/ani_huasa_0", "Image_xx", "ImageView",
           ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props/ani_huasa_0", "mask", "Layout", ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props", "ani_chuifengji", "Armature", ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props/ani_chuifengji", "Image_lock",
           "ImageView", ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props/ani_chuifengji", "Image_xx",
           "ImageView", ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props/ani_chuifengji", "mask", "Layout", ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props", "ani_maojin_0", "Armature", ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props/ani_maojin_0", "Image_lock",
           "ImageView", ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props/ani_maojin_0", "Image_xx", "ImageView",
           ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props/ani_maojin_0", "mask", "Layout", ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props", "ani_yanyaoshui1", "Armature", ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props/ani_yanyaoshui1", "Image_lock",
           "ImageView", ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props/ani_yanyaoshui1", "Image_xx",
           "ImageView", ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props/ani_yanyaoshui1", "mask", "Layout", ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props", "ani_niezi", "Armature", ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props/ani_niezi", "Image_lock", "ImageView",
           ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props/ani_niezi", "Image_xx", "ImageView",
           ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props/ani_niezi", "mask", "Layout", ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props", "ani_zhijiadao", "Armature", ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props/ani_zhijiadao", "Image_lock",
           "ImageView", ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props/ani_zhijiadao", "Image_xx", "ImageView",
           ""},
          {"Panel_shower/Panel_submenu/Image_bg/Panel_prop/Node_props/ani_zhijiadao", "mask", "Layout", ""},
          {"Panel_shower/Panel_submenu/Image_bg", "Image_up", "ImageView", ""},
          {"Panel_shower/Panel_submenu/Image_bg", "Image_down", "ImageView", ""},
          {"", "Panel_dressup", "Layout", ""},
          {"Panel_dressup", "Panel_submenu", "Layout", ""},
          {"Panel_dressup/Panel_submenu", "Image_submenu_bg", "ImageView", ""},
          {"Panel_dressup/Panel_submenu/Image_submenu_bg", "Image_menu_up", "ImageView", ""},
          {"Panel_dressup/Panel_submenu/Image_submenu_bg", "Image_menu_down", "ImageView", ""},
          {"Panel_dressup/Panel_submenu/Image_submenu_bg", "ListView_icon", "ListView",
           R"("direction": "vertical")"},
          {"Panel_dressup/Panel_submenu/Image_submenu_bg", "Image_template", "ImageView", ""},
          {"Panel_dressup/Panel_submenu", "Image_bg", "ImageView", ""},
          {"Panel_dressup/Panel_submenu/Image_bg", "ScrollView_cloth", "ScrollView",
           R"("direction": "vertical")"},
          {"Panel_dressup/Panel_submenu/Image_bg/ScrollView_cloth", "Image_maozi", "ImageView", ""},
          {"Panel_dressup/Panel_submenu/Image_bg/ScrollView_cloth", "Image_shangyi", "ImageView", ""},
          {"Panel_dressup/Panel_submenu/Image_bg/ScrollView_cloth", "Image_kuzi", "ImageView", ""},
          {"Panel_dressup/Panel_submenu/Image_bg/ScrollView_cloth", "Image_xiezi", "ImageView", ""},
          {"Panel_dressup/Panel_submenu/Image_bg/ScrollView_cloth", "Image_shipin", "ImageView", ""},
          {"Panel_dressup/Panel_submenu/Image_bg/ScrollView_cloth", "Image_taozhuang", "ImageView", ""},
          {"Panel_dressup/Panel_submenu/Image_bg", "Image_sub_menu_fg", "ImageView", ""},
          {"Panel_dressup/Panel_submenu/Image_bg", "Image_menu_up", "ImageView", ""},
          {"Panel_dressup/Panel_submenu/Image_bg", "Image_menu_down", "ImageView", ""},
          {"", "Panel_bubble", "Layout", ""},
          {"", "Panel_shuiqiang", "Layout", ""},
          {"Panel_shuiqiang", "Image_point", "ImageView", ""},
          {"Panel_shuiqiang", "Particle_hit", "Particle", ""},
          {"Panel_shuiqiang", "Panel_area", "Layout", ""},
          {"Panel_shuiqiang/Panel_area", "Node_shuiqiang", "Node", ""},
          {"Panel_shuiqiang/Panel_area/Node_shuiqiang", "Image_hand", "ImageView", ""},
          {"Panel_shuiqiang/Panel_area/Node_shuiqiang", "Particle_shot", "Particle", ""},
          {"", "Panel_laoshu", "Layout", ""},
          {"Panel_laoshu", "Image_bg", "ImageView", ""},
          {"Panel_laoshu/Image_bg", "Image_close", "ImageView", ""},
          {"Panel_laoshu/Image_bg", "ani_laoshu", "Armature", ""},
          {"Panel_laoshu/Image_bg", "ani_tips", "Armature", ""},
          {"Panel_laoshu/Image_bg", "Panel_touch", "Layout", ""},
          {"", "Panel_yanyaoshui", "Layout", ""},
          {"Panel_yanyaoshui", "Image_bg", "ImageView", ""},
          {"Panel_yanyaoshui/Image_bg", "Image_close", "ImageView", ""},
          {"Panel_yanyaoshui/Image_bg", "Node_yanyaoshui", "Node", ""},
          {"Panel_yanyaoshui/Image_bg/Node_yanyaoshui", "Image_role_bg", "ImageView", ""},
          {"Panel_yanyaoshui/Image_bg", "Image_yanshi_1", "ImageView", ""},
          {"Panel_yanyaoshui/Image_bg", "Image_yanshi_2", "ImageView", ""},
          {"Panel_yanyaoshui/Image_bg", "Image_yanyaoshui_1", "ImageView", R"("tag": 1)"},
          {"Panel_yanyaoshui/Image_bg", "Image_yanyaoshui_2", "ImageView", R"("tag": 1)"},
          {"Panel_yanyaoshui/Image_bg", "left_check", "Layout", ""},
          {"Panel_yanyaoshui/Image_bg", "right_check", "Layout", ""},
          {"Panel_yanyaoshui", "Panel_Tools", "Layout", ""},
          {"Panel_yanyaoshui/Panel_Tools", "Item_yanyaoshui", "ImageView", ""},
          {"Panel_yanyaoshui/Panel_Tools/Item_yanyaoshui", "xx", "ImageView", ""},
          {"Panel_yanyaoshui/Panel_Tools", "Item_chouzhi", "ImageView", ""},
          {"Panel_yanyaoshui/Panel_Tools/Item_chouzhi", "xx", "ImageView", ""},
          {"Panel_yanyaoshui/Panel_Tools", "item_chouzhi_jin", "ImageView", ""},
          {"Panel_yanyaoshui/Panel_Tools", "ani_yanshui_hit", "Armature", ""},
          {"", "Panel_xierduo", "Layout", ""},
          {"Panel_xierduo", "Image_bg", "ImageView", ""},
          {"Panel_xierduo/Image_bg", "Image_close", "ImageView", ""},
          {"Panel_xierduo/Image_bg", "Image_role_bg", "ImageView", ""},
          {"Panel_xierduo/Image_bg", "monster_zawu1", "ImageView", ""},
          {"Panel_xierduo/Image_bg", "monster_zawu2", "ImageView", ""},
          {"Panel_xierduo/Image_bg", "monster_zawu3", "ImageView", ""},
          {"Panel_xierduo/Image_bg", "monster_zamao", "ImageView", ""},
          {"Panel_xierduo/Image_bg", "monster_zamao_0", "ImageView", ""},
          {"Panel_xierduo/Image_bg", "monster_chongzi", "ImageView", ""},
          {"Panel_xierduo", "Panel_Tools", "Layout", ""},
          {"Panel_xierduo/Panel_Tools", "img_niezi", "ImageView", ""},
          {"Panel_xierduo/Panel_Tools/img_niezi", "xx", "ImageView", ""},
          {"Panel_xierduo/Panel_Tools", "img_mianqian", "ImageView", ""},
          {"Panel_xierduo/Panel_Tools/img_mianqian", "xx", "ImageView", ""},
          {"Panel_xierduo/Panel_Tools", "ani_niezi", "Armature", ""},
          {"Panel_xierduo/Panel_Tools", "ani_mianqian", "Armature", ""},
          {"", "Panel_jianzhijia", "Layout", ""},
          {"Panel_jianzhijia", "jianzhijia_hou", "ImageView", ""},
          {"Panel_jianzhijia/jianzhijia_hou", "Image_role_bg", "ImageView", ""},
          {"Panel_jianzhijia/jianzhijia_hou", "Image_close", "ImageView", ""},
          {"Panel_jianzhijia/jianzhijia_hou", "zhijia0", "ImageView", R"("tag": 1)"},
          {"Panel_jianzhijia/jianzhijia_hou", "zhijia1", "ImageView", R"("tag": 1)"},
          {"Panel_jianzhijia/jianzhijia_hou", "zhijia2", "ImageView", R"("tag": 1)"},
          {"Panel_jianzhijia/jianzhijia_hou", "zhijia3", "ImageView", R"("tag": 1)"},
          {"Panel_jianzhijia/jianzhijia_hou", "zhijia4", "ImageView", R"("tag": 1)"},
          {"Panel_jianzhijia/jianzhijia_hou", "zhijia5", "ImageView", R"("tag": 1)"},
          {"Panel_jianzhijia", "jianzhijia_qian", "ImageView", ""},
          {"Panel_jianzhijia/jianzhijia_qian", "Image_role_bg", "ImageView", ""},
          {"Panel_jianzhijia/jianzhijia_qian", "Image_close", "ImageView", ""},
          {"Panel_jianzhijia/jianzhijia_qian", "zhijia0", "ImageView", R"("tag": 1)"},
          {"Panel_jianzhijia/jianzhijia_qian", "zhijia1", "ImageView", R"("tag": 1)"},
          {"Panel_jianzhijia/jianzhijia_qian", "zhijia2", "ImageView", R"("tag": 1)"},
          {"Panel_jianzhijia/jianzhijia_qian", "zhijia3", "ImageView", R"("tag": 1)"},
          {"Panel_jianzhijia/jianzhijia_qian", "zhijia4", "ImageView", R"("tag": 1)"},
          {"Panel_jianzhijia/jianzhijia_qian", "zhijia5", "ImageView", R"("tag": 1)"},
          {"Panel_jianzhijia", "jianzhijia_qian_0", "ImageView", ""},
          {"Panel_jianzhijia/jianzhijia_qian_0", "Image_role_bg", "ImageView", ""},
          {"Panel_jianzhijia/jianzhijia_qian_0", "Image_close", "ImageView", ""},
          {"Panel_jianzhijia/jianzhijia_qian_0", "zhijia0", "ImageView", R"("tag": 1)"},
          {"Panel_jianzhijia/jianzhijia_qian_0", "zhijia1", "ImageView", R"("tag": 1)"},
          {"Panel_jianzhijia/jianzhijia_qian_0", "zhijia2", "ImageView", R"("tag": 1)"},
          {"Panel_jianzhijia/jianzhijia_qian_0", "zhijia3", "ImageView", R"("tag": 1)"},
          {"Panel_jianzhijia/jianzhijia_qian_0", "zhijia4", "ImageView", R"("tag": 1)"},
          {"Panel_jianzhijia/jianzhijia_qian_0", "zhijia5", "ImageView", R"("tag": 1)"},
          {"Panel_jianzhijia/jianzhijia_qian_0", "zhijia6", "ImageView", R"("tag": 1)"},
          {"Panel_jianzhijia/jianzhijia_qian_0", "zhijia7", "ImageView", R"("tag": 1)"},
          {"Panel_jianzhijia/jianzhijia_qian_0", "zhijia8", "ImageView", R"("tag": 1)"},
          {"Panel_jianzhijia/jianzhijia_qian_0", "zhijia9", "ImageView", R"("tag": 1)"},
          {"Panel_jianzhijia", "Panel_Tools", "Layout", ""},
          {"Panel_jianzhijia/Panel_Tools", "img_zhijiadao", "ImageView", ""},
          {"Panel_jianzhijia/Panel_Tools/img_zhijiadao", "xx", "ImageView", ""},
          {"Panel_jianzhijia/Panel_Tools", "bound", "ImageView", ""},
          {"Panel_jianzhijia/Panel_Tools", "ani_zhijiadao", "Armature", ""},
          {"", "SceneNode", "Node", ""},
          {"", "Tool_Guide", "Layout", ""},
          {"", "Node_touch", "Node", ""},
          {"", "Panel_menu", "Layout", ""},
          {"Panel_menu", "CheckBox_interactive", "CheckBox", R"("size": [100, 100])"},
          {"Panel_menu", "CheckBox_shower", "CheckBox", R"("size": [100, 100])"},
          {"Panel_menu", "CheckBox_photography", "CheckBox", R"("size": [100, 100])"},
          {"Panel_menu", "CheckBox_clothing", "CheckBox", R"("size": [100, 100])"},
          {"Panel_menu", "CheckBox_kitchen", "CheckBox", R"("size": [100, 100])"},
          {"", "Image_skin_bg", "ImageView", ""},
          {"", "Image_skin_fg", "ImageView", ""},
          {"Image_skin_fg", "Node_skin_icons", "Node", ""},
          {"Image_skin_fg/Node_skin_icons", "Image_1", "ImageView", ""},
          {"Image_skin_fg/Node_skin_icons/Image_1", "Image_lock", "ImageView", ""},
          {"Image_skin_fg/Node_skin_icons", "Image_2", "ImageView", ""},
          {"Image_skin_fg/Node_skin_icons/Image_2", "Image_lock", "ImageView", ""},
          {"Image_skin_fg/Node_skin_icons", "Image_3", "ImageView", ""},
          {"Image_skin_fg/Node_skin_icons/Image_3", "Image_lock", "ImageView", ""},
          {"Image_skin_fg/Node_skin_icons", "Image_4", "ImageView", ""},
          {"Image_skin_fg/Node_skin_icons/Image_4", "Image_lock", "ImageView", ""},
          {"Image_skin_fg/Node_skin_icons", "Image_5", "ImageView", ""},
          {"Image_skin_fg/Node_skin_icons/Image_5", "Image_lock", "ImageView", ""},
      }) {}

// Goes through the table from the top and compares full paths, so the first match wins. The
// pointer leads into rows_ and is good only until the table is next replaced, as Remove does; Set
// uses it at once and does not keep it.
ToolMenuLayout::Row *ToolMenuLayout::Find(const std::string &path) {
    for (Row &row : rows_) {
        if (PathOf(row) == path) return &row;
    }
    // An unknown path gives null rather than a test failure, and the caller has to check for it.
    return nullptr;
}

// Replaces the extra fields of one row as a whole and returns the layout, so that calls can be
// chained. Nothing is merged: CheckBox_shower starts with a size of 100 by 100, and setting only
// "visible": false on it drops that size, so a test that wants both passes both. An empty text
// takes the extra fields away.
ToolMenuLayout &ToolMenuLayout::Set(const std::string &path, const std::string &extra) {
    // A path that matches no row changes nothing and reports nothing, so a misspelt path shows
    // only in the written layout.
    if (Row *row = Find(path)) row->extra = extra;
    return *this;
}

// Takes a node out together with everything below it. The descendants have to go too: left in the
// table they would have a parent that is no longer there, and Find would still answer for nodes
// that Json never writes. A path without a row leaves the table as it was. Like Set it returns the
// layout, so the two can be mixed in one chain.
ToolMenuLayout &ToolMenuLayout::Remove(const std::string &path) {
    std::vector<Row> kept;
    for (const Row &row : rows_) {
        const std::string own = PathOf(row);
        // The slash in the prefix keeps siblings with a longer name. Removing
        // "Panel_jianzhijia/jianzhijia_qian" takes "Panel_jianzhijia/jianzhijia_qian/zhijia0"
        // along but not "Panel_jianzhijia/jianzhijia_qian_0", which goes on with an underscore
        // where the slash would be. A path shorter than the prefix cannot equal it, so compare
        // needs no length check before it.
        if (own == path || own.compare(0, path.size() + 1, path + "/") == 0) continue;
        kept.push_back(row);
    }
    // The table is swapped only after the loop, so the rows being read stay in place while the
    // kept ones are copied. Pointers from an earlier Find end here.
    rows_ = kept;
    return *this;
}

// Writes one node and, by calling itself, the whole tree below it. The path must be the row's own
// PathOf, because the children are found by it. Each level goes to a longer path and the table is
// finite, so the recursion ends at the nodes without children. Every node scans the whole table
// once, which is cheap for a table of this size.
std::string ToolMenuLayout::NodeJson(const std::string &path, const Row &row) const {
    // Kind and name go between the quotes as they are, without escaping, so a row must not have
    // quotes or backslashes in them.
    std::string text = "{ \"type\": \"" + row.kind + "\", \"name\": \"" + row.name + "\"";
    // The search is for the key with its quotes, so a word such as "profile" in the extra fields
    // does not count. It keeps the same object from getting two "file" fields when a test gives a
    // node a file of its own.
    const bool own_file = row.extra.find("\"file\"") != std::string::npos;
    // An armature with its own file gets no default armature name either, so the extra fields then
    // have to bring "armature" as well as "file". The others all share the one small armature of
    // WriteSupportFiles, whatever their node is called: ani_shuzi and ani_huasa differ in name
    // only.
    if (row.kind == "Armature" && !own_file)
        text += std::string(", \"file\": \"") + kArmatureFile + "\", \"armature\": \"" + kArmatureName + "\"";
    // A particle node needs only the file, so no second field goes with it. Particle_hit and
    // Particle_shot both point to the same effect.
    if (row.kind == "Particle" && !own_file) text += std::string(", \"file\": \"") + kParticleFile + "\"";
    // The extra fields are pasted in unparsed, after the defaults. The row zhijia0 with "tag": 1
    // becomes { "type": "ImageView", "name": "zhijia0", "tag": 1 }. The check for empty text
    // avoids a comma with nothing behind it, which would break the JSON.
    if (!row.extra.empty()) text += ", " + row.extra;
    std::string children;
    for (const Row &child : rows_) {
        // Only direct children match here, as the parent has to equal the path in full.
        // Grandchildren come in through the call for their own parent, so no node is written
        // twice.
        if (child.parent != path) continue;
        // The separator goes before every child but the first, which leaves no comma at the end of
        // the list.
        children += (children.empty() ? "" : ", ") + NodeJson(PathOf(child), child);
    }
    // A leaf gets no "children" field at all, rather than an empty list.
    if (!children.empty()) text += ", \"children\": [" + children + "]";
    return text + " }";
}

// Joins the top-level nodes, each with its tree, into the inside of a JSON list; the square
// brackets are not included. With every row removed the text is empty.
std::string ToolMenuLayout::Children() const {
    std::string text;
    for (const Row &row : rows_) {
        // The rows below the top are skipped here because NodeJson reaches them through their
        // parents. Writing them here too would put them in the layout a second time.
        if (!row.parent.empty()) continue;
        // For a top-level row the path is just its name, the same as PathOf would give.
        text += (text.empty() ? "" : ",\n") + NodeJson(row.name, row);
    }
    return text;
}

// The text is made from the table on each call and nothing is kept, so it shows all edits up to
// now. Tests that need the layout without a file can use it directly.
std::string ToolMenuLayout::Json() const {
    return ViewFiles::Panel(Children());
}

// Writes the files the nodes refer to, at the fixed names that NodeJson puts into the layout, and
// the guide hand's layout. They do not depend on the table, so Set and Remove have no influence on
// them.
void ToolMenuLayout::WriteSupportFiles(const FixtureFiles &files) {
    // The raw string is broken off around kArmatureName so that the file and the nodes take the
    // name from the same constant; with two different names the nodes would ask for an armature
    // the file does not have. The "touch" bone is at (20, 20), the middle of the 40 by 40 size
    // counted from the anchor at the corner. The idle movement loops over 30 frames at 60 a
    // second, so one pass takes half a second.
    files.Write(kArmatureFile,
                std::string(R"({ "format": "armature", "fps": 60, "armatures": [ { "name": ")") +
                    kArmatureName + R"(", "size": [40, 40], "anchor": [0, 0],
      "bones": [ { "name": "touch", "position": [20, 20] } ],
      "movements": [ { "name": "idle", "frames": 30, "loop": true } ] } ] })");
    // A layout with a timeline: over frames 0 to 30, half a second at 60 frames a second, the hand
    // shrinks from full size to 0.8. The track finds its node by the name Image_hand, so the two
    // have to be renamed together. No row of the constructor's table refers to this file.
    files.Write(kGuideHandFile,
                R"({ "format": "layout", "root": { "type": "Node", "name": "root", "children": [
      { "type": "ImageView", "name": "Image_hand", "size": [40, 40] } ] },
      "timeline": { "fps": 60, "duration": 30, "animations": [ { "name": "aniHandStand", "start": 0, "end": 30 } ],
        "tracks": [ { "node": "Image_hand", "property": "scale", "frames": [
          { "frame": 0, "value": 1 }, { "frame": 30, "value": 0.8 } ] } ] } })");
    // At most four particles, with the same start and end size, keep the effect small for tests
    // that only need the node to load.
    files.Write(kParticleFile, R"({ "format": "particle", "duration": -1, "maxParticles": 4, "life": 1,
      "startSize": 4, "endSize": 4, "speed": 10 })");
}

// The one call a test needs after its edits: the path is where the layout goes, while the support
// files keep their fixed names. Being const, it leaves the table alone, so one layout can be
// written, edited further and written again.
void ToolMenuLayout::Write(const FixtureFiles &files, const std::string &path) const {
    // The support files go first, so everything the layout refers to by default is in place once
    // the layout itself exists. Files that a test names in the extra fields are not written here;
    // the test brings them.
    WriteSupportFiles(files);
    files.Write(path, Json());
}
