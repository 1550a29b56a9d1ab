#pragma once
// Small sprite effects (grey, outline, blur and others) given to a node's real render node.
// One heap instance, made on first use and purged at shutdown.
#include "engine/base/Ref.h"

class ShaderCollection : public engine::Ref {
public:
    static ShaderCollection *SharedShaderCollection();
    static void PurgeShaderCollection();

private:
    ShaderCollection() = default;
    ~ShaderCollection() override = default;

    static ShaderCollection *s_instance_;
};
