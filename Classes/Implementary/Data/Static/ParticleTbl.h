#pragma once
// The particle table: particle effect files, by id. Its Shared function is spelled SharedParticalTbl.
#include <map>
#include <string>

#include "Implementary/Data/Static/Particle.h"
#include "Implementary/Data/Static/StaticData.h"

class ParticleTbl : public StaticData {
public:
    static ParticleTbl *SharedParticalTbl();

    // Reads the rows "ID", "Name", "ResFilePath"; false, logged, when the file does not load.
    bool Load(const std::string &path);
    // The row, or null. Id 0 is no particle: asking for it is reported, then looked up as usual.
    Particle *particle(int id) const;
    void Clear();

private:
    ParticleTbl() = default;
    ~ParticleTbl() override;

    std::map<int, Particle *> particles_;
};
