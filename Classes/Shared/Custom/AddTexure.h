#pragma once
// The one operation the drawing kit adds to the texture cache: list a texture under a key when the key
// is free, taking over the caller's reference (the cache keeps the one the caller had).
#include <string>

namespace engine {
class Texture2D;
}

// True when the texture went in; an existing entry stays and the caller keeps its reference.
bool AddTexure(const std::string &key, engine::Texture2D *texture);
