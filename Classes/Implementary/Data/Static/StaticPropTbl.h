#pragma once
// The prop table, read from three files: the prop rows (care tools and wardrobe categories, by
// EGamePropType + 1), the handler-prop rows and the dress-up-prop rows (by a prop row's SubID).
#include <map>
#include <string>

#include "Implementary/Data/Static/StaticData.h"
#include "Implementary/Data/Static/StaticDressupProp.h"
#include "Implementary/Data/Static/StaticHandlerProp.h"
#include "Implementary/Data/Static/StaticProp.h"

class StaticPropTbl : public StaticData {
public:
    static StaticPropTbl *SharedStaticPropTbl();

    // Reads the three files in this order and stops at the first that does not load (false, logged).
    // Prop rows: "ClassID", "SubType", "SubID", "Targets", "SoundID", "HandleEvents", "ShopItemID",
    // "MissionID", "Order". Handler rows: "ClassID", "Trigger", "DisplayRect", "MoveRange", "AniID",
    // "HandleEvents", "ShopItemID". Dress-up rows: "ClassID", "Icon", "Res", "HandleEvents",
    // "ShopItemID", "Score". A MoveRange whose right edge is 0 takes the visible width, then one whose
    // top edge is 0 the visible height, as the director reports them while loading.
    bool Load(const std::string &prop_path, const std::string &handler_path, const std::string &dressup_path);
    // The rows, or null.
    StaticProp *static_prop(int id) const;
    StaticHandlerProp *static_handler_prop(int id) const;
    StaticDressupProp *static_dressup_prop(int id) const;
    const std::map<int, StaticProp *> &static_props() const { return static_props_; }
    const std::map<int, StaticHandlerProp *> &static_handler_props() const { return static_handler_props_; }
    const std::map<int, StaticDressupProp *> &static_dressup_props() const { return static_dressup_props_; }
    void Clear();

private:
    StaticPropTbl() = default;
    ~StaticPropTbl() override;

    bool LoadProps(const std::string &path);
    bool LoadHandlerProps(const std::string &path);
    bool LoadDressupProps(const std::string &path);

    std::map<int, StaticProp *> static_props_;
    std::map<int, StaticHandlerProp *> static_handler_props_;
    std::map<int, StaticDressupProp *> static_dressup_props_;
};
