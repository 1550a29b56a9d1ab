/*
 * Loads a particle effect from JSON and animates it without storing a single particle. Loading
 * checks the values, fills the fields and resets the clock; from then on update() advances one
 * elapsed time and decides when emission, and later the whole effect, is over. draw() derives each
 * live particle from that time, its birth index and a hash, so it changes no state and repeats the
 * same picture for the same time. What it draws goes to the Rasterizer that is current during the
 * call.
 */
#include "engine/scene/ParticleSystem.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/Angle.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

const char *kTag = "particle";
// A time is reached once we are this close to it, as with the engine's other waits.
const double kEpsilon = 1e-6;
// No effect lasts days; larger numbers are damage.
const double kLimit = 1e6;

// Keeps the trailing slash so a file name can be appended directly: "fx/snow.json" gives "fx/", a
// bare name gives an empty string.
std::string folderOf(const std::string &path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// A missing key keeps the fallback; a present one must be a sane number.
bool readNumber(const rapidjson::Value &doc, const char *key, double *out) {
    const rapidjson::Value *found = json::member(doc, key);
    if (!found) return true;
    if (!found->IsNumber()) return false;
    double value = found->GetDouble();
    // The bound also keeps later narrowing casts in range: maxParticles can reach 1000000 at most,
    // which fits an int. The output is written only after this test, so a rejected value leaves
    // the fallback in place.
    if (!std::isfinite(value) || std::fabs(value) > kLimit) return false;
    *out = value;
    return true;
}

// A pair or a colour, when present.
bool readNumbers(const rapidjson::Value &doc, const char *key, double *out, rapidjson::SizeType low,
                 rapidjson::SizeType high) {
    const rapidjson::Value *found = json::member(doc, key);
    if (!found) return true;
    const rapidjson::Value &list = *found;
    if (!list.IsArray() || list.Size() < low || list.Size() > high) return false;
    // A list shorter than the maximum leaves the remaining outputs at their fallback. A bad
    // element stops the loop after earlier ones were already stored, so callers pass scratch
    // arrays and ignore them on failure.
    for (rapidjson::SizeType i = 0; i < list.Size(); ++i) {
        if (!list[i].IsNumber() || !std::isfinite(list[i].GetDouble()) ||
            std::fabs(list[i].GetDouble()) > kLimit)
            return false;
        out[i] = list[i].GetDouble();
    }
    return true;
}

// Seeds the scratch values from the current colour in 0..255, so a three-number list keeps the
// alpha already there: [255, 0, 51] over opaque white gives (1, 0, 0.2, 1). On failure the colour
// is untouched.
bool readColor(const rapidjson::Value &doc, const char *key, Color4F *out) {
    double c[4] = {out->r * 255.0, out->g * 255.0, out->b * 255.0, out->a * 255.0};
    if (!readNumbers(doc, key, c, 3, 4)) return false;
    for (double v : c) {
        if (v < 0.0 || v > 255.0) return false;
    }
    *out = Color4F(static_cast<float>(c[0] / 255.0), static_cast<float>(c[1] / 255.0),
                   static_cast<float>(c[2] / 255.0), static_cast<float>(c[3] / 255.0));
    return true;
}

// 0..1, the same for the same particle and draw every time.
float unitNoise(uint64_t particle, uint64_t draw) {
    // Unsigned arithmetic wraps by definition, so the mix gives the same bits on every platform.
    // The shifts and multiplications spread small differences, so that neighbouring particles do
    // not get neighbouring values.
    uint64_t z = particle * 0x9E3779B97F4A7C15ull + draw * 0xBF58476D1CE4E5B9ull + 0x94D049BB133111EBull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits convert to float exactly, so the largest result is (2^24 - 1) / 2^24 and 1
    // itself is not reached.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

}  // namespace

// Sizes and motion are read into locals and stored only once they all pass, while the colours go
// straight to their fields. After a false return the object is therefore half filled, and
// initWithFile() must fail too.
bool ParticleSystem::readLook(const rapidjson::Value &doc) {
    double size = start_size_, end_size = -1.0, speed = 0.0, angle = angle_, variance = 0.0;
    double gravity[2] = {0.0, 0.0}, source[2] = {0.0, 0.0};
    if (!readColor(doc, "startColor", &start_color_)) return false;
    // Has to follow the start colour: without an endColor the particle keeps one colour for life,
    // and a three-number endColor inherits the start alpha.
    end_color_ = start_color_;
    if (!readColor(doc, "endColor", &end_color_)) return false;
    bool ok = readNumber(doc, "startSize", &size) && size >= 0.0 && readNumber(doc, "endSize", &end_size) &&
              readNumber(doc, "speed", &speed) && readNumber(doc, "angle", &angle) &&
              readNumber(doc, "angleVariance", &variance) && variance >= 0.0 &&
              readNumbers(doc, "gravity", gravity, 2, 2) &&
              readNumbers(doc, "sourceVariance", source, 2, 2) && source[0] >= 0.0 && source[1] >= 0.0;
    if (!ok) return false;
    start_size_ = static_cast<float>(size);
    // A negative or absent end size means no change: startSize 20 alone stays 20, while endSize 0
    // shrinks the particle to nothing.
    end_size_ = end_size < 0.0 ? start_size_ : static_cast<float>(end_size);
    speed_ = static_cast<float>(speed);
    angle_ = static_cast<float>(angle);
    angle_variance_ = static_cast<float>(variance);
    gravity_ = Vec2(static_cast<float>(gravity[0]), static_cast<float>(gravity[1]));
    source_variance_ = Vec2(static_cast<float>(source[0]), static_cast<float>(source[1]));
    return true;
}

void ParticleSystem::draw(Renderer * /*renderer*/, const AffineTransform &transform, uint8_t opacity) {
    Rasterizer *target = Rasterizer::current();
    if (!target || finished_ || life_ <= 0.0f || total_particles_ <= 0) return;
    // With 100 particles and a life of 2 the rate is 50 a second. At 3 seconds the indices run
    // from 50 to 150; number 50 is exactly 2 seconds old and is skipped below, which leaves 100
    // particles.
    const double rate = total_particles_ / static_cast<double>(life_);
    // Once emission has stopped this stays fixed while elapsed_ goes on, so no new index appears
    // and the existing particles keep ageing.
    const double emit_end = active_ ? elapsed_ : stop_time_;
    // Born within the last life and before emission ended.
    const double first = std::max(0.0, std::ceil((elapsed_ - life_) * rate - kEpsilon));
    const double last = std::floor(emit_end * rate + kEpsilon);
    const float o = opacity / 255.0f;
    for (double n = first; n <= last; ++n) {
        const double age = elapsed_ - n / rate;
        // The epsilons above can let in an index just outside the living range; this drops it.
        if (age < 0.0 || age >= life_) continue;
        // The birth index is the particle's identity, so it keeps its direction and start offset
        // from frame to frame.
        const uint64_t id = static_cast<uint64_t>(n);
        const float p = static_cast<float>(age / life_);
        double sine = 0.0, cosine = 1.0;
        // Draw 0 sets the direction, 1 and 2 the start offset. Doubling and subtracting one turns
        // 0..1 into -1..1, so angle 90 with variance 10 gives 80 to 100 degrees.
        sinCosDegrees(angle_ + angle_variance_ * (unitNoise(id, 0) * 2.0f - 1.0f), sine, cosine);
        const float t = static_cast<float>(age);
        // Closed-form motion, independent of frame rate: straight up at speed 100 with gravity y
        // -50, a particle has risen 200 - 100 = 100 after 2 seconds, plus its start offset.
        const Vec2 at(source_variance_.x * (unitNoise(id, 1) * 2.0f - 1.0f) +
                          static_cast<float>(cosine) * speed_ * t + 0.5f * gravity_.x * t * t,
                      source_variance_.y * (unitNoise(id, 2) * 2.0f - 1.0f) +
                          static_cast<float>(sine) * speed_ * t + 0.5f * gravity_.y * t * t);
        const float size = start_size_ + (end_size_ - start_size_) * p;
        const Color4F color(start_color_.r + (end_color_.r - start_color_.r) * p,
                            start_color_.g + (end_color_.g - start_color_.g) * p,
                            start_color_.b + (end_color_.b - start_color_.b) * p,
                            (start_color_.a + (end_color_.a - start_color_.a) * p) * o);
        if (size <= 0.0f) continue;
        if (!texture_) {
            target->fillDot(transform, at, size * 0.5f, color, BlendFunc::ALPHA_NON_PREMULTIPLIED);
            continue;
        }
        Rasterizer::TexturedQuad quad =
            Rasterizer::TexturedQuad::of(texture_, transform,
                                         Color3B(static_cast<uint8_t>(color.r * displayed_color_.r + 0.5f),
                                                 static_cast<uint8_t>(color.g * displayed_color_.g + 0.5f),
                                                 static_cast<uint8_t>(color.b * displayed_color_.b + 0.5f)),
                                         static_cast<uint8_t>(color.a * 255.0f + 0.5f));
        quad.quad = Rect(at.x - size * 0.5f, at.y - size * 0.5f, size, size);
        target->drawTexturedQuad(quad);
    }
}

ParticleSystem *ParticleSystem::create(const std::string &file) {
    ParticleSystem *system = new ParticleSystem();
    if (!system->initWithFile(file)) {
        system->release();
        return nullptr;
    }
    system->autorelease();
    return system;
}

ParticleSystem::~ParticleSystem() {
    safeRelease(texture_);
}

bool ParticleSystem::initWithFile(const std::string &file) {
    if (!Node::init()) return false;
    FileUtils *files = FileUtils::getInstance();
    std::string full = file.empty() ? "" : files->fullPathForFilename(file);
    if (full.empty()) {
        Log::error(kTag, "particle file not found: %s", file.c_str());
        return false;
    }
    std::string text = files->getStringFromFile(full);
    rapidjson::Document doc;
    if (!json::parse(text, &doc) || !doc.IsObject()) {
        Log::error(kTag, "particle file does not parse: %s", file.c_str());
        return false;
    }
    if (json::stringMember(doc, "format") != "particle") {
        Log::error(kTag, "not a particle file (format): %s", file.c_str());
        return false;
    }
    // These defaults apply to absent keys: no duration means emit until stopped, and a life or
    // maxParticles of 0 makes draw() show nothing.
    double duration = DURATION_INFINITY, life = 0.0, total = 0.0;
    const rapidjson::Value *texture = json::member(doc, "texture");
    // Among negative durations only exactly -1 passes. The particle count must be whole because it
    // is cast to int below.
    bool ok = readNumber(doc, "duration", &duration) && (duration == DURATION_INFINITY || duration >= 0.0) &&
              readNumber(doc, "life", &life) && life >= 0.0 && readNumber(doc, "maxParticles", &total) &&
              total >= 0.0 && total == std::floor(total) && (!texture || texture->IsString());
    if (!ok) {
        Log::error(kTag, "particle file %s: duration, life, maxParticles or texture is malformed",
                   file.c_str());
        return false;
    }
    if (!readLook(doc)) {
        Log::error(kTag, "particle file %s: colours, sizes, speed, angles, gravity or variance are malformed",
                   file.c_str());
        return false;
    }
    file_ = file;
    duration_ = static_cast<float>(duration);
    life_ = static_cast<float>(life);
    total_particles_ = static_cast<int>(total);

    std::string image = texture ? texture->GetString() : "";
    if (!image.empty()) {
        // As written (from the resource root), else next to the particle file.
        std::string path = image;
        // For a particle file found at "fx/snow.json", an image "star.png" that does not resolve
        // by itself is tried as "fx/star.png".
        if (files->fullPathForFilename(path).empty()) path = folderOf(full) + image;
        if (files->fullPathForFilename(path).empty()) {
            Log::error(kTag, "image file not found: %s (particle file %s)", image.c_str(), file.c_str());
        } else {
            setTexture(TextureCache::getInstance()->addImage(path));
        }
    }
    resetSystem();
    return true;
}

void ParticleSystem::setTexture(Texture2D *texture) {
    setRetained(texture_, texture);
}

void ParticleSystem::stopSystem() {
    // A repeated stop must not move stop_time_ forward, or draw() would add the particles born
    // between the two calls.
    if (!active_) return;
    active_ = false;
    stop_time_ = elapsed_;
}

// Particles follow from elapsed_, so those on screen vanish at once and the same pseudo-random
// sequence plays again.
void ParticleSystem::resetSystem() {
    active_ = true;
    finished_ = false;
    elapsed_ = 0.0;
    stop_time_ = 0.0;
}

void ParticleSystem::update(float delta) {
    if (finished_) return;
    // A negative step counts as zero, so time never runs backwards.
    elapsed_ += delta > 0.0f ? delta : 0.0f;
    if (active_ && duration_ >= 0.0f && elapsed_ >= duration_ - kEpsilon) {
        active_ = false;
        // Uses the duration rather than the elapsed time, so a late frame adds no births: with
        // duration 1 and an update landing at 1.25, emission still ends at 1.
        stop_time_ = duration_;
    }
    // Runs in the same call as the check above, so one long step can end emission and finish the
    // effect together.
    if (active_ || elapsed_ < stop_time_ + life_ - kEpsilon) return;
    finished_ = true;
    // The scheduler holds us through this call, so leaving the tree here is safe.
    if (auto_remove_on_finish_ && getParent()) removeFromParentAndCleanup(true);
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Undoes onEnter() in reverse order, so updates stop before the node itself leaves.
void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

}  // namespace engine
