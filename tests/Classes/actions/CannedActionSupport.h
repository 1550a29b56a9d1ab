#pragma once
// What the canned-action tests share: a running scene with a fresh node on it, the easing curves
// as their usual published formulas, and a track of what a node property should read at every
// moment of a chain, checked frame by frame at 1/60 s.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Shared/Tools/ActionCollection.h"
#include "engine/base/Vec2.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/GameFixture.h"

namespace canned {

using Ease = double (*)(double);

inline double Linear(double t) {
    return t;
}
inline double ExpIn(double t) {
    return t == 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0));
}
inline double ExpOut(double t) {
    return t == 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
}
inline double BackIn(double t) {
    const double s = 1.70158;
    return t * t * ((s + 1.0) * t - s);
}
inline double BackOut(double t) {
    const double s = 1.70158;
    t -= 1.0;
    return t * t * ((s + 1.0) * t + s) + 1.0;
}
inline double BackInOut(double t) {
    const double s = 1.70158 * 1.525;
    t *= 2.0;
    if (t < 1.0) return 0.5 * t * t * ((s + 1.0) * t - s);
    t -= 2.0;
    return 0.5 * (t * t * ((s + 1.0) * t + s) + 2.0);
}
inline double BounceTime(double t) {
    if (t < 1.0 / 2.75) return 7.5625 * t * t;
    if (t < 2.0 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}
inline double BounceOut(double t) {
    return BounceTime(t);
}
// Period 0.3.
inline double ElasticIn(double t) {
    if (t == 0.0 || t == 1.0) return t;
    const double period = 0.3;
    const double s = period / 4.0;
    t -= 1.0;
    return -std::pow(2.0, 10.0 * t) * std::sin((t - s) * 2.0 * M_PI / period);
}
inline double ElasticOut(double t) {
    if (t == 0.0 || t == 1.0) return t;
    const double period = 0.3;
    const double s = period / 4.0;
    return std::pow(2.0, -10.0 * t) * std::sin((t - s) * 2.0 * M_PI / period) + 1.0;
}
inline double QuadInOut(double t) {
    t *= 2.0;
    if (t < 1.0) return 0.5 * t * t;
    t -= 1.0;
    return -0.5 * (t * (t - 2.0) - 1.0);
}
template <int kRateTenths>
double PowerIn(double t) {
    return std::pow(t, kRateTenths / 10.0);
}
template <int kRateTenths>
double PowerOut(double t) {
    return std::pow(t, 10.0 / kRateTenths);
}
template <int kRateTenths>
double PowerInOut(double t) {
    const double rate = kRateTenths / 10.0;
    t *= 2.0;
    if (t < 1.0) return 0.5 * std::pow(t, rate);
    return 1.0 - 0.5 * std::pow(2.0 - t, rate);
}

// What a property should read over time: eased runs from value to value, waits, and instant sets.
// Durations are taken as the floats the game writes, as the engine gets them.
class Track {
public:
    Track() = default;
    explicit Track(engine::Vec2 start) : start_(start), used_(true) {}
    Track(float x, float y) : Track(engine::Vec2(x, y)) {}

    Track &To(float duration, engine::Vec2 to, Ease ease = Linear) {
        pieces_.push_back({double(duration), to, ease, false});
        return *this;
    }
    Track &To(float duration, float x, float y, Ease ease = Linear) { return To(duration, {x, y}, ease); }
    Track &Wait(float duration) { return To(duration, End()); }
    Track &Set(engine::Vec2 to) {
        pieces_.push_back({0.0, to, Linear, true});
        return *this;
    }
    Track &Set(float x, float y) { return Set({x, y}); }

    bool used() const { return used_; }
    double Length() const {
        double total = 0.0;
        for (const Piece &piece : pieces_) total += piece.duration;
        return total;
    }
    engine::Vec2 End() const { return pieces_.empty() ? start_ : pieces_.back().to; }
    engine::Vec2 At(double t) const {
        engine::Vec2 value = start_;
        double begin = 0.0;
        for (const Piece &piece : pieces_) {
            if (piece.instant) {
                if (t >= begin - 1e-6) value = piece.to;
                continue;
            }
            const double end = begin + piece.duration;
            if (t < end - 1e-6) {
                if (t <= begin) return value;
                const double p = piece.ease((t - begin) / piece.duration);
                return engine::Vec2(float(value.x + (piece.to.x - value.x) * p),
                                    float(value.y + (piece.to.y - value.y) * p));
            }
            value = piece.to;
            begin = end;
        }
        return value;
    }

private:
    struct Piece {
        double duration;
        engine::Vec2 to;
        Ease ease;
        bool instant;
    };
    engine::Vec2 start_;
    bool used_ = false;
    std::vector<Piece> pieces_;
};

enum class Probe { Scale, Position, Rotation, Opacity };

inline engine::Vec2 Read(const engine::Node *node, Probe probe) {
    switch (probe) {
        case Probe::Scale:
            return engine::Vec2(node->getScaleX(), node->getScaleY());
        case Probe::Position:
            return node->getPosition();
        case Probe::Rotation:
            return engine::Vec2(node->getRotation(), node->getRotation());
        case Probe::Opacity:
            return engine::Vec2(node->getOpacity(), node->getOpacity());
    }
    return engine::Vec2();
}

inline float Tolerance(Probe probe) {
    switch (probe) {
        case Probe::Scale:
            return 2e-3f;
        case Probe::Position:
            return 0.05f;
        case Probe::Rotation:
            return 0.01f;
        case Probe::Opacity:
            return 1.01f;  // opacity is whole numbers
    }
    return 0.0f;
}

inline const char *Name(Probe probe) {
    switch (probe) {
        case Probe::Scale:
            return "scale";
        case Probe::Position:
            return "position";
        case Probe::Rotation:
            return "rotation";
        case Probe::Opacity:
            return "opacity";
    }
    return "";
}

// The first frame (counted from 1 after the operation) at whose end `seconds` have passed.
inline int FrameOf(double seconds) {
    const int frame = static_cast<int>(std::ceil(seconds * 60.0 - 1e-6));
    return frame < 1 ? 1 : frame;
}

class CannedActionTest : public GameFixture {
protected:
    CannedActionTest() {
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        harness_.step();
        node_ = AddNode();
    }

    engine::Node *AddNode() {
        engine::Node *node = engine::Node::create();
        scene_->addChild(node);
        return node;
    }
    static ActionCollection *actions() { return ActionCollection::SharedActionCollection(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ++frame_;
            harness_.step();
        }
    }
    // Frames are counted from the operation on.
    void ResetClock() { frame_ = 0; }
    int frame() const { return frame_; }
    // A callback that notes the frame it ran in.
    ActionCollection::Callback NoteFrame(std::vector<int> &frames) {
        return [this, &frames]() { frames.push_back(frame_); };
    }

    // Steps to the end of the longest track (or to `at_least` seconds) and a few frames on, checking
    // each track every frame; reports the first frame a property leaves its track. A frame that
    // lands on a step boundary may read either side of it (curves like exponential-in jump there).
    void ExpectTracks(engine::Node *node, const std::vector<std::pair<Probe, Track>> &tracks,
                      double at_least = 0.0) {
        double length = at_least;
        for (const auto &entry : tracks) length = std::max(length, entry.second.Length());
        std::vector<bool> failed(tracks.size(), false);
        const int frames = FrameOf(length) + 3;
        for (int k = 0; k < frames; ++k) {
            Step();
            const double t = frame_ / 60.0;
            for (size_t i = 0; i < tracks.size(); ++i) {
                if (failed[i]) continue;
                const Probe probe = tracks[i].first;
                const engine::Vec2 got = Read(node, probe);
                const float tolerance = Tolerance(probe);
                auto near = [&](const engine::Vec2 &want) {
                    return std::fabs(got.x - want.x) <= tolerance && std::fabs(got.y - want.y) <= tolerance;
                };
                const engine::Vec2 want = tracks[i].second.At(t);
                if (!near(want) && !near(tracks[i].second.At(t - 2e-6)) &&
                    !near(tracks[i].second.At(t + 2e-6))) {
                    failed[i] = true;
                    ADD_FAILURE() << Name(probe) << " at frame " << frame_ << " (t=" << t << "): got ("
                                  << got.x << ", " << got.y << "), want (" << want.x << ", " << want.y << ")";
                }
            }
        }
    }

    engine::Scene *scene_ = nullptr;
    engine::Node *node_ = nullptr;
    int frame_ = 0;
};

}  // namespace canned
