#pragma once
// Creates and plays skeletal animations by table id and changes what their slots show.
// One heap instance, made on first use and purged at shutdown.
#include "engine/base/Ref.h"

class SpineTools : public engine::Ref {
public:
    static SpineTools *SharedSpineTools();
    static void PurgeSpineTools();

private:
    SpineTools() = default;
    ~SpineTools() override = default;

    static SpineTools *s_instance_;
};
