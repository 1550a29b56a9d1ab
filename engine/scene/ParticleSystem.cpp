#include "engine/scene/ParticleSystem.h"

#include <rapidjson/document.h>

#include <cmath>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

const char *kTag = "particle";
// A time is reached once we are this close to it, as with the engine's other waits.
const double kEpsilon = 1e-6;
// No effect lasts days; larger numbers are damage.
const double kLimit = 1e6;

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
    if (!std::isfinite(value) || std::fabs(value) > kLimit) return false;
    *out = value;
    return true;
}

}  // namespace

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
    double duration = DURATION_INFINITY, life = 0.0, total = 0.0;
    const rapidjson::Value *texture = json::member(doc, "texture");
    bool ok = readNumber(doc, "duration", &duration) && (duration == DURATION_INFINITY || duration >= 0.0) &&
              readNumber(doc, "life", &life) && life >= 0.0 && readNumber(doc, "maxParticles", &total) &&
              total >= 0.0 && total == std::floor(total) && (!texture || texture->IsString());
    if (!ok) {
        Log::error(kTag, "particle file %s: duration, life, maxParticles or texture is malformed",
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
    if (!active_) return;
    active_ = false;
    stop_time_ = elapsed_;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    finished_ = false;
    elapsed_ = 0.0;
    stop_time_ = 0.0;
}

void ParticleSystem::update(float delta) {
    if (finished_) return;
    elapsed_ += delta > 0.0f ? delta : 0.0f;
    if (active_ && duration_ >= 0.0f && elapsed_ >= duration_ - kEpsilon) {
        active_ = false;
        stop_time_ = duration_;
    }
    if (active_ || elapsed_ < stop_time_ + life_ - kEpsilon) return;
    finished_ = true;
    // The scheduler holds us through this call, so leaving the tree here is safe.
    if (auto_remove_on_finish_ && getParent()) removeFromParentAndCleanup(true);
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

}  // namespace engine
