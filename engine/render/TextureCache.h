#pragma once
// The shared table of textures by key. Image files are cached under their full path, so two names of
// one file share a texture. The cache holds one reference to each texture it lists.
#include <map>
#include <string>

namespace engine {

class Image;
class Texture2D;

class TextureCache {
public:
    static TextureCache *getInstance();
    static void destroyInstance();

    // The texture of an image file, loaded on first use. Null and one logged error when the file is
    // missing or broken.
    Texture2D *addImage(const std::string &path);
    // A texture made from the image, listed under the key; a texture already under the key is returned.
    Texture2D *addImage(Image *image, const std::string &key);
    // Lists the caller's texture under the key when the key is free (retaining it); an existing entry
    // stays and the call answers false.
    bool addTexture(Texture2D *texture, const std::string &key);

    // By key as given, else by the key's full path; null when absent.
    Texture2D *getTextureForKey(const std::string &key) const;
    void removeTexture(Texture2D *texture);
    void removeTextureForKey(const std::string &key);
    // Drops every texture that nobody but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    size_t getTextureCount() const { return textures_.size(); }

private:
    TextureCache() = default;
    ~TextureCache();
    std::map<std::string, Texture2D *>::const_iterator find(const std::string &key) const;

    std::map<std::string, Texture2D *> textures_;
};

}  // namespace engine
