#pragma once
// A particle effect read from a particle file. Headless, it keeps its emission state: it emits for
// its duration (or until stopped when the duration is -1), then its last particles live out their
// life, and it is finished; asked to, it then removes itself from its parent. Time advances in the
// scheduler's update while the node is in the running scene and not paused.
//
// Particles exist only in pictures, worked out from the emission time alone: maxParticles / life
// are born each second, the n-th at n / rate seconds, each leaving the node's origin (spread by the
// source variance) in its own fixed pseudo-random direction within the angle's variance, at its
// speed, pulled by gravity; its colour and size run from their start to their end values over its
// life. Each is the texture's image at its size, or a round dot without a texture.
#include <rapidjson/document.h>

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

class ParticleSystem : public Node {
public:
    static constexpr float DURATION_INFINITY = -1.0f;

    // Autoreleased; null with one logged error naming the file when it is missing or damaged. A
    // missing image leaves the system without a texture (logged by the texture loading).
    static ParticleSystem *create(const std::string &file);
    ~ParticleSystem() override;

    const std::string &getFile() const { return file_; }

    // Emission stops now; the system finishes `life` seconds later.
    void stopSystem();
    // Emission starts over from time 0.
    void resetSystem();
    // Emitting.
    bool isActive() const { return active_; }
    // Emission is over and the last particles have died.
    bool isFinished() const { return finished_; }
    void setAutoRemoveOnFinish(bool remove) { auto_remove_on_finish_ = remove; }
    bool isAutoRemoveOnFinish() const { return auto_remove_on_finish_; }

    // Seconds of emission, DURATION_INFINITY for "until stopped".
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    // Seconds each particle lives.
    float getLife() const { return life_; }
    void setLife(float life) { life_ = life < 0.0f ? 0.0f : life; }
    int getTotalParticles() const { return total_particles_; }
    // Seconds since the last reset.
    float getElapsed() const { return static_cast<float>(elapsed_); }

    // Retained; may be null.
    Texture2D *getTexture() const { return texture_; }
    void setTexture(Texture2D *texture);

    void draw(Renderer *renderer, const AffineTransform &transform, uint8_t opacity) override;
    void update(float delta) override;
    void onEnter() override;
    void onExit() override;

protected:
    ParticleSystem() = default;
    bool initWithFile(const std::string &file);
    bool readLook(const rapidjson::Value &doc);

private:
    std::string file_;
    float duration_ = DURATION_INFINITY;
    float life_ = 0.0f;
    int total_particles_ = 0;
    Texture2D *texture_ = nullptr;
    bool active_ = true;
    bool finished_ = false;
    bool auto_remove_on_finish_ = false;
    double elapsed_ = 0.0;
    double stop_time_ = 0.0;  // when emission stopped
    // How particles look and move.
    Color4F start_color_ = Color4F::WHITE, end_color_ = Color4F::WHITE;
    float start_size_ = 16.0f, end_size_ = 16.0f;
    float speed_ = 0.0f;
    float angle_ = 90.0f, angle_variance_ = 0.0f;  // degrees, counter-clockwise from +x
    Vec2 gravity_;
    Vec2 source_variance_;
};

}  // namespace engine
