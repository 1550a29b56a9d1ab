/*
 * Loads props from three files into three separate maps: the general prop rows, the handler
 * details and the dress-up details. A prop row links to its details only by number, through
 * sub_type_ and sub_id_. The link is not checked while loading, so a caller has to follow it with
 * the matching lookup and be ready for null. Handler rows also depend on the screen, because open
 * drag areas are completed from the director's visible size.
 */
#include "Implementary/Data/Static/StaticPropTbl.h"

#include "engine/core/Director.h"

namespace {

// A drag area left open on the right or at the top reaches the edge of the screen.
engine::Rect OpenMoveRange(engine::Rect range, const engine::Size &visible) {
    // The right edge is x plus width, so a range of 0,0,0,0 on a 960 by 640 view becomes
    // 0,0,960,640. Each direction is tested by itself: 0,0,300,0 keeps its width of 300 and only
    // gains the height of 640.
    if (range.getMaxX() == 0.0f) range.size.width = visible.width;
    if (range.getMaxY() == 0.0f) range.size.height = visible.height;
    return range;
}

}  // namespace

StaticPropTbl *StaticPropTbl::SharedStaticPropTbl() {
    static StaticPropTbl instance;
    return &instance;
}

StaticPropTbl::~StaticPropTbl() {
    Clear();
}

bool StaticPropTbl::Load(const std::string &prop_path, const std::string &handler_path,
                         const std::string &dressup_path) {
    // The && chain skips the remaining files after a failure. Nothing here undoes the files
    // already read, so a false result can leave the table partly filled.
    return LoadProps(prop_path) && LoadHandlerProps(handler_path) && LoadDressupProps(dressup_path);
}

bool StaticPropTbl::LoadProps(const std::string &path) {
    return LoadRows(path, [this](const rapidjson::Value &row) {
        StaticProp *prop = StaticProp::Create(ReadInt(row, "ClassID"));
        StoreRow(static_props_, prop->class_id_, prop);
        prop->sub_type_ = ReadInt(row, "SubType");
        prop->sub_id_ = ReadInt(row, "SubID");
        prop->targets_ = ReadIntLists(row, "Targets");
        prop->sound_ids_ = ReadIntList(row, "SoundID");
        prop->ReadEvents(row, "HandleEvents");
        prop->shop_item_id_ = ReadInt(row, "ShopItemID");
        prop->mission_ids_ = ReadIntList(row, "MissionID");
        prop->order_ = ReadInt(row, "Order");
    });
}

bool StaticPropTbl::LoadHandlerProps(const std::string &path) {
    // The size is taken once for the whole file. Ranges already stored do not follow a later
    // change of the view, and the director must know its view before this runs.
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The callback borrows visible by reference, so it may only run while this method is still
    // active.
    return LoadRows(path, [this, &visible](const rapidjson::Value &row) {
        StaticHandlerProp *prop = StaticHandlerProp::Create();
        // Create takes no id for handler rows, so ClassID is passed straight on as the map key. It
        // is the number a prop row's SubID refers to.
        StoreRow(static_handler_props_, ReadInt(row, "ClassID"), prop);
        prop->trigger_ = ReadRect(row, "Trigger");
        prop->display_rect_ = ReadRect(row, "DisplayRect");
        prop->move_range_ = OpenMoveRange(ReadRect(row, "MoveRange"), visible);
        prop->ani_ids_ = ReadIntList(row, "AniID");
        prop->ReadEvents(row, "HandleEvents");
        prop->shop_item_ids_ = ReadIntList(row, "ShopItemID");
    });
}

bool StaticPropTbl::LoadDressupProps(const std::string &path) {
    return LoadRows(path, [this](const rapidjson::Value &row) {
        StaticDressupProp *prop = StaticDressupProp::Create();
        // As with handler rows, the id is used as the key and is not handed to the row.
        StoreRow(static_dressup_props_, ReadInt(row, "ClassID"), prop);
        prop->icons_ = ReadIntList(row, "Icon");
        prop->res_ = ReadIntList(row, "Res");
        prop->ReadEvents(row, "HandleEvents");
        prop->shop_item_ids_ = ReadIntList(row, "ShopItemID");
        prop->scores_ = ReadIntList(row, "Score");
    });
}

StaticProp *StaticPropTbl::static_prop(int id) const {
    return FindRow(static_props_, id);
}

StaticHandlerProp *StaticPropTbl::static_handler_prop(int id) const {
    return FindRow(static_handler_props_, id);
}

StaticDressupProp *StaticPropTbl::static_dressup_prop(int id) const {
    return FindRow(static_dressup_props_, id);
}

// The three maps are emptied together, since prop rows refer to the other two by id.
void StaticPropTbl::Clear() {
    ClearDocument();
    ClearRows(static_props_);
    ClearRows(static_handler_props_);
    ClearRows(static_dressup_props_);
}
