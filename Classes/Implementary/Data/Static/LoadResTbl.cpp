#include "Implementary/Data/Static/LoadResTbl.h"

LoadResTbl *LoadResTbl::SharedLoadResTbl() {
    static LoadResTbl instance;
    return &instance;
}

LoadResTbl::~LoadResTbl() {
    Clear();
}

bool LoadResTbl::Load(const std::string &path) {
    return LoadRows(path, [](const rapidjson::Value &) {});
}

void LoadResTbl::Clear() {}
