#pragma once
// Decoded pixels: always RGBA8888, 4 bytes per pixel, rows top first. Read from PNG files through
// libpng (any PNG colour type becomes RGBA), built from raw pixels, and saved back as PNG.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"

namespace engine {

class Image : public Ref {
public:
    // File formats callers name when saving; only PNG is written.
    enum class Format { JPG, PNG };

    Image() = default;
    // An empty image, autoreleased.
    static Image *create();

    // A resource name resolved through the file utilities. A missing or broken file leaves the image
    // empty, returns false and logs one error naming the file.
    bool initWithImageFile(const std::string &path);
    // PNG bytes in memory; `name` only labels the error line.
    bool initWithImageData(const unsigned char *data, size_t length, const std::string &name = "<memory>");
    // Copies width * height * 4 bytes of RGBA, rows top first.
    bool initWithRawData(const unsigned char *data, int width, int height);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    const unsigned char *getData() const { return pixels_.data(); }
    unsigned char *getData() { return pixels_.data(); }
    size_t getDataLen() const { return pixels_.size(); }
    bool isEmpty() const { return pixels_.empty(); }
    const std::string &getFilePath() const { return file_path_; }

    // Column x, row y counted from the top; outside the image gives (0, 0, 0, 0).
    Color4B getPixel(int x, int y) const;
    void setPixel(int x, int y, const Color4B &color);

    // Writes a PNG at an absolute path, or under the writable path for a relative one. RGBA is kept
    // unless `is_rgb` asks to drop the alpha channel.
    bool saveToFile(const std::string &path, bool is_rgb = false) const;

private:
    void clear();

    int width_ = 0;
    int height_ = 0;
    std::vector<unsigned char> pixels_;
    std::string file_path_;
};

}  // namespace engine
