#include "Shared/Custom/AddTexure.h"

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

bool AddTexure(const std::string &key, engine::Texture2D *texture) {
    if (!engine::TextureCache::getInstance()->addTexture(texture, key)) return false;
    // The cache retained it; the caller's reference is now the cache's.
    texture->release();
    return true;
}
