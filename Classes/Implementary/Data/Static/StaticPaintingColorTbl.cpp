#include "Implementary/Data/Static/StaticPaintingColorTbl.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// One decimal channel (white space and a sign allowed), clamped to the int range before its low 8 bits
// are kept; false when no digits follow.
bool ReadChannel(const char *&cursor, uint8_t &channel) {
    char *end = nullptr;
    long value = std::strtol(cursor, &end, 10);
    if (end == cursor) return false;
    if (value > INT_MAX) value = INT_MAX;
    if (value < INT_MIN) value = INT_MIN;
    channel = static_cast<uint8_t>(static_cast<unsigned int>(static_cast<int>(value)) & 0xFFu);
    cursor = end;
    return true;
}

// The colour of a "{r,g,b}" text; channels the text does not give stay 0.
engine::Color3B ParseColor(const std::string &text) {
    engine::Color3B color = engine::Color3B::BLACK;
    const char *cursor = text.c_str();
    if (*cursor != '{') return color;
    ++cursor;
    if (!ReadChannel(cursor, color.r) || *cursor != ',') return color;
    ++cursor;
    if (!ReadChannel(cursor, color.g) || *cursor != ',') return color;
    ++cursor;
    ReadChannel(cursor, color.b);
    return color;
}

}  // namespace

StaticPaintingColorTbl *StaticPaintingColorTbl::SharedStaticPaintingColorTbl() {
    static StaticPaintingColorTbl instance;
    return &instance;
}

StaticPaintingColorTbl::~StaticPaintingColorTbl() {
    Clear();
}

bool StaticPaintingColorTbl::Load(const std::string &path) {
    return LoadRows(path, [this](const rapidjson::Value &row) {
        StaticPaintingColor *color = StaticPaintingColor::Create(ReadInt(row, "ID"));
        StoreRow(static_painting_colors_, color->id_, color);
        color->color_ = ParseColor(ReadString(row, "Color"));
        color->shop_item_id_ = ReadInt(row, "ShopItemID");
    });
}

StaticPaintingColor *StaticPaintingColorTbl::static_painting(int id) const {
    return FindRow(static_painting_colors_, id);
}

void StaticPaintingColorTbl::Clear() {
    ClearDocument();
    ClearRows(static_painting_colors_);
}
