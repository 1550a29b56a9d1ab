#pragma once
// One row of the particle table: a particle file and the name its node is given, found and removed by.
#include <string>

#include "engine/base/Ref.h"

class Particle : public engine::Ref {
public:
    static Particle *Create(int id);

    int id() const { return id_; }
    const std::string &name() const { return name_; }
    const std::string &res_file_path() const { return res_file_path_; }

private:
    friend class ParticleTbl;
    explicit Particle(int id) : id_(id) {}

    int id_;
    std::string name_;
    std::string res_file_path_;
};
