/*
 * Holds a picture as tightly packed RGBA bytes, four per pixel, and converts it from and to PNG
 * through libpng's simplified API. Each init function clears the image first, so a failed load
 * leaves it empty instead of showing the previous picture. Loading a file resolves the path, reads
 * the bytes and hands them to the in-memory decoder. Saving encodes in memory and then writes the
 * result in one go.
 */
#include "engine/render/Image.h"

#include <png.h>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
const char *kTag = "render";
// A forged header must not make us allocate gigabytes: 64 megapixels is far beyond any game image.
const unsigned long long kMaxPixels = 64ull * 1024 * 1024;
}  // namespace

Image *Image::create() {
    Image *image = new Image();
    image->autorelease();
    return image;
}

void Image::clear() {
    width_ = 0;
    height_ = 0;
    pixels_.clear();
    file_path_.clear();
}

bool Image::initWithImageFile(const std::string &path) {
    clear();
    FileUtils *files = FileUtils::getInstance();
    std::string full = files->fullPathForFilename(path);
    if (full.empty()) {
        Log::error(kTag, "image file not found: %s", path.c_str());
        return false;
    }
    std::vector<uint8_t> bytes = files->getDataFromFile(full);
    if (!initWithImageData(bytes.data(), bytes.size(), full)) return false;
    // Set after decoding because initWithImageData clears the path as well.
    file_path_ = full;
    return true;
}

bool Image::initWithImageData(const unsigned char *data, size_t length, const std::string &name) {
    clear();
    png_image png;
    // libpng expects a zeroed structure with the version set. It also leaves the message empty, so
    // null or empty input is logged as "no data".
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!data || length == 0 || !png_image_begin_read_from_memory(&png, data, length)) {
        Log::error(kTag, "image is not a readable PNG: %s (%s)", name.c_str(),
                   png.message[0] ? png.message : "no data");
        png_image_free(&png);
        return false;
    }
    // Multiplied in 64 bits, since 65536 x 65536 would wrap to 0 in 32. The largest accepted count
    // is 67108864 pixels, such as 8192 x 8192, or 256 MiB as RGBA.
    unsigned long long count = static_cast<unsigned long long>(png.width) * png.height;
    if (png.width == 0 || png.height == 0 || count > kMaxPixels) {
        Log::error(kTag, "image has an unsupported size %ux%u: %s", png.width, png.height, name.c_str());
        png_image_free(&png);
        return false;
    }
    // Has to be set before PNG_IMAGE_SIZE, which derives the buffer size from it; libpng then
    // converts whatever the file holds to RGBA.
    png.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        Log::error(kTag, "image is a broken PNG: %s (%s)", name.c_str(), png.message);
        png_image_free(&png);
        return false;
    }
    width_ = static_cast<int>(png.width);
    height_ = static_cast<int>(png.height);
    // Decoding went into a local buffer, so a PNG that breaks off midway never reaches the image.
    pixels_.swap(pixels);
    png_image_free(&png);
    return true;
}

// No length is passed, so the caller must provide width * height * 4 readable bytes: 24 for a 2x3
// picture. The sign checks come before the casts to unsigned, where a negative size would turn
// into a huge one.
bool Image::initWithRawData(const unsigned char *data, int width, int height) {
    clear();
    if (!data || width <= 0 || height <= 0 ||
        static_cast<unsigned long long>(width) * static_cast<unsigned long long>(height) > kMaxPixels) {
        Log::error(kTag, "raw image data refused: %dx%d", width, height);
        return false;
    }
    width_ = width;
    height_ = height;
    pixels_.assign(data, data + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    return true;
}

Color4B Image::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color4B(0, 0, 0, 0);
    // In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. The widening cast
    // keeps the product out of int range limits.
    const unsigned char *p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

void Image::setPixel(int x, int y, const Color4B &color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    unsigned char *p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

bool Image::saveToFile(const std::string &path, bool is_rgb) const {
    if (pixels_.empty()) {
        Log::error(kTag, "cannot save an empty image: %s", path.c_str());
        return false;
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width_);
    png.height = static_cast<png_uint_32>(height_);
    png.format = PNG_FORMAT_RGBA;

    std::vector<unsigned char> rgb;
    const unsigned char *source = pixels_.data();
    // Copies three of every four bytes. Alpha is dropped and the colours are not adjusted for it.
    if (is_rgb) {
        rgb.resize(static_cast<size_t>(width_) * height_ * 3);
        for (size_t i = 0, n = static_cast<size_t>(width_) * height_; i < n; ++i)
            std::memcpy(&rgb[i * 3], &pixels_[i * 4], 3);
        source = rgb.data();
        png.format = PNG_FORMAT_RGB;
    }

    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size needed; the second call does the encoding
    // into a buffer of that size.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, source, 0, nullptr)) {
        Log::error(kTag, "cannot encode image %s: %s", path.c_str(), png.message);
        return false;
    }
    std::vector<unsigned char> encoded(size);
    if (!png_image_write_to_memory(&png, encoded.data(), &size, 0, source, 0, nullptr)) {
        Log::error(kTag, "cannot encode image %s: %s", path.c_str(), png.message);
        return false;
    }
    // The second call sets size to the bytes really written, so any surplus is cut off before the
    // file is written.
    encoded.resize(size);
    // The file utilities log a failed write; a half-written picture is not left behind.
    FileUtils *files = FileUtils::getInstance();
    if (files->writeDataToFile(encoded, path)) return true;
    files->removeFile(path);
    return false;
}

}  // namespace engine
