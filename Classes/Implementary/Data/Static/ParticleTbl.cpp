/*
 * Reads the particle rows into one shared map that retains them, and finds them by id.
 */
#include "Implementary/Data/Static/ParticleTbl.h"

#include "Shared/Tools/FailedCheck.h"

ParticleTbl *ParticleTbl::SharedParticalTbl() {
    static ParticleTbl instance;
    return &instance;
}

ParticleTbl::~ParticleTbl() {
    Clear();
}

bool ParticleTbl::Load(const std::string &path) {
    return LoadRows(path, [this](const rapidjson::Value &row) {
        Particle *particle = Particle::Create(ReadInt(row, "ID"));
        StoreRow(particles_, particle->id_, particle);
        particle->name_ = ReadString(row, "Name");
        particle->res_file_path_ = ReadString(row, "ResFilePath");
    });
}

Particle *ParticleTbl::particle(int id) const {
    // A row whose "ID" is missing or not an integer is stored under 0 too, so this lookup can
    // still return a row.
    if (id == 0) GAME_CHECK_FAILED();
    return FindRow(particles_, id);
}

void ParticleTbl::Clear() {
    ClearDocument();
    ClearRows(particles_);
}
