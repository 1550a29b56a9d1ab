/*
 * Keeps textures in one table by key and owns one reference for each entry. The pointers that the
 * add and get calls hand out are borrowed: a caller that keeps one must retain it, or a later
 * removal may destroy it. Files are listed by resolved path, images and ready-made textures by the
 * key exactly as given.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
TextureCache *g_instance = nullptr;
}

TextureCache *TextureCache::getInstance() {
    if (!g_instance) g_instance = new TextureCache();
    return g_instance;
}

void TextureCache::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

TextureCache::~TextureCache() {
    removeAllTextures();
}

std::map<std::string, Texture2D *>::const_iterator TextureCache::find(const std::string &key) const {
    auto it = textures_.find(key);
    // The key as given wins over its resolved path, so an entry listed under a plain name hides a
    // file of that name. An empty key is not resolved.
    if (it != textures_.end() || key.empty()) return it;
    std::string full = FileUtils::getInstance()->fullPathForFilename(key);
    return full.empty() ? textures_.end() : textures_.find(full);
}

Texture2D *TextureCache::addImage(const std::string &path) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) {
        Log::error("render", "image file not found: %s", path.c_str());
        return nullptr;
    }
    auto it = textures_.find(full);
    if (it != textures_.end()) return it->second;

    Image *image = new Image();
    Texture2D *texture = nullptr;
    if (image->initWithImageFile(full)) {
        texture = new Texture2D();
        texture->initWithImage(image);
        texture->setKey(full);
        // The reference from new becomes the cache's, so nothing is retained here; addTexture does
        // retain, because there the caller keeps its own.
        textures_[full] = texture;
    }
    // After success the texture still holds the image; after a failed load this frees it.
    image->release();
    return texture;
}

Texture2D *TextureCache::addImage(Image *image, const std::string &key) {
    if (key.empty()) {
        Log::error("render", "a texture from an image needs a key");
        return nullptr;
    }
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    Texture2D *texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        texture->release();
        return nullptr;
    }
    texture->setKey(key);
    textures_[key] = texture;
    return texture;
}

bool TextureCache::addTexture(Texture2D *texture, const std::string &key) {
    if (!texture || key.empty() || textures_.count(key)) return false;
    texture->retain();
    texture->setKey(key);
    textures_[key] = texture;
    return true;
}

Texture2D *TextureCache::getTextureForKey(const std::string &key) const {
    auto it = find(key);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture2D *texture) {
    if (!texture) return;
    // The whole table is walked because addTexture can list one texture under several keys, each
    // with its own reference.
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second == texture) {
            texture->setKey("");
            it = textures_.erase(it);
            texture->release();
        } else {
            ++it;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string &key) {
    auto it = find(key);
    if (it == textures_.end()) return;
    Texture2D *texture = it->second;
    textures_.erase(it);
    texture->setKey("");
    texture->release();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the cache's own reference.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    std::map<std::string, Texture2D *> old;
    // Emptied before the releases, so whatever they set off finds an empty table and not one half
    // cleared.
    old.swap(textures_);
    for (auto &entry : old) {
        entry.second->setKey("");
        entry.second->release();
    }
}

}  // namespace engine
