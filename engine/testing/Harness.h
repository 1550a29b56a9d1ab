#pragma once
// A fresh engine for one test or one scripted run: every singleton reset, file utilities rooted in a
// resource folder, the settings store in a temporary writable folder, a recording host, and a fixed
// frame time of 1/60 s. Helpers step frames, touch the screen and read what happened.
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Vec2.h"
#include "engine/core/Application.h"
#include "engine/input/EventAcceleration.h"
#include "engine/platform/RecordingHost.h"
#include "engine/testing/TempFolder.h"

namespace engine {

class Node;
class Scene;
class UserDefault;
class RecordingAudioBackend;

class Harness {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    // resource_dir empty: an empty temporary resource folder (see resourceDir()); writable_dir
    // empty: a temporary one, removed with the harness. A given folder is made and kept.
    explicit Harness(const std::string &resource_dir = "", const std::string &writable_dir = "");
    ~Harness();
    Harness(const Harness &) = delete;
    Harness &operator=(const Harness &) = delete;

    const std::string &resourceDir() const { return resource_dir_; }
    const std::string &writableDir() const { return writable_dir_; }
    // Writes a file under the resource folder, making its folders.
    void writeResource(const std::string &relative_path, const std::string &content) const;

    // Frames of 1/60 s through the director's main loop.
    void step(int frames = 1);
    // As many whole frames as the seconds take (rounded to the nearest frame).
    void advance(double seconds);
    long framesRun() const { return frames_run_; }
    double secondsRun() const { return frames_run_ * static_cast<double>(kFrameTime); }

    // Touches at world points; each finger keeps its id.
    void touchDown(const Vec2 &world, int id = 0);
    void touchMove(const Vec2 &world, int id = 0);
    void touchUp(const Vec2 &world, int id = 0);
    void touchCancel(const Vec2 &world, int id = 0);
    // Down, then `steps` moves along the line (a frame after each), then up.
    void drag(const Vec2 &from, const Vec2 &to, int steps = 10, int id = 0);
    void tap(const Vec2 &world, int id = 0);
    void pressBack();
    void accelerate(const Acceleration &sample);

    void setDeviceLanguage(LanguageType language);

    // Finds a node under the running scene by a '/'-separated path of names; each name is matched
    // by the shallowest descendant of the previous node. Null when any step is missing.
    Node *find(const std::string &path) const;
    static Node *findIn(Node *root, const std::string &path);

    const std::vector<LogEntry> &logs() const { return Log::entries(); }
    bool logged(const std::string &text) const { return Log::contains(text); }
    RecordingHost &host() { return host_; }
    // Another host instead of the recording one (the runner's desktop host); not owned.
    void useHost(HostActivity *host);
    UserDefault *settings() const;
    RecordingAudioBackend *sounds() const;

private:
    // First, so the folder exists before the paths under it are set up.
    TempFolder temp_root_;
    std::string resource_dir_;
    std::string writable_dir_;
    RecordingHost host_;
    long frames_run_ = 0;
};

}  // namespace engine
