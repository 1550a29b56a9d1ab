#include "Implementary/Data/Static/ParticleTbl.h"

ParticleTbl *ParticleTbl::SharedParticalTbl() {
    static ParticleTbl instance;
    return &instance;
}

ParticleTbl::~ParticleTbl() {
    Clear();
}

bool ParticleTbl::Load(const std::string &path) {
    return LoadRows(path, [](const rapidjson::Value &) {});
}

void ParticleTbl::Clear() {}
