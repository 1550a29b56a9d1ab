#include "Implementary/Data/Static/FramesEventTbl.h"

FramesEventTbl *FramesEventTbl::SharedFramesEventTbl() {
    static FramesEventTbl instance;
    return &instance;
}

FramesEventTbl::~FramesEventTbl() {
    Clear();
}

bool FramesEventTbl::Load(const std::string &path) {
    return LoadRows(path, [](const rapidjson::Value &) {});
}

void FramesEventTbl::Clear() {}
