/*
 * Sets up the engine's singletons for a scripted run, drives them and takes them down again. The
 * constructor resets everything before it points file access, host and language at the harness's
 * own values. Input helpers pass events straight to the director's dispatcher, and time moves only
 * through step(), which the other time helpers build on. State is shared through singletons, so
 * two harnesses alive at once would disturb each other.
 */
#include "engine/testing/Harness.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <fstream>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Calls mkdir on each prefix that ends at a slash, then on the full path: "a/b" tries "a/" and
// then "a/b". Results are ignored, so folders that already exist do no harm, and a real failure
// shows only when a file is opened later.
void makeDirectories(const std::string &path) {
    std::string partial;
    for (size_t i = 0; i < path.size(); ++i) {
        partial += path[i];
        if (path[i] == '/' || i + 1 == path.size()) mkdir(partial.c_str(), 0755);
    }
}

}  // namespace

Harness::Harness(const std::string &resource_dir, const std::string &writable_dir)
    : temp_root_("pet-harness-") {
    resetAll();
    Log::setEchoToStderr(false);
    resource_dir_ = resource_dir.empty() ? temp_root_.path() + "/resources" : resource_dir;
    writable_dir_ = writable_dir.empty() ? temp_root_.path() + "/writable/" : writable_dir;
    // The writable path must end in a slash, whereas resource_dir_ gets its slash when
    // writeResource() joins the names. back() is valid because an empty argument was replaced
    // above.
    if (writable_dir_.back() != '/') writable_dir_ += '/';
    makeDirectories(resource_dir_);
    makeDirectories(writable_dir_);
    FileUtils::getInstance()->setResourceRoot(resource_dir_);
    FileUtils::getInstance()->setWritablePath(writable_dir_);
    HostBridge::getInstance()->setHost(&host_);
    Application::setDeviceLanguage(LanguageType::ENGLISH);
}

Harness::~Harness() {
    // host_ is a member and dies with the harness, so the bridge must let go of it first. The
    // temporary folder outlasts this body and is removed by its own destructor after the reset.
    HostBridge::getInstance()->setHost(nullptr);
    resetAll();
    Log::setEchoToStderr(true);
}

// Null switches back to the built-in recording host.
void Harness::useHost(HostActivity *host) { HostBridge::getInstance()->setHost(host ? host : &host_); }

void Harness::writeResource(const std::string &relative_path, const std::string &content) const {
    std::string path = resource_dir_ + "/" + relative_path;
    size_t slash = path.rfind('/');
    if (slash != std::string::npos) makeDirectories(path.substr(0, slash));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Director::getInstance()->mainLoop(kFrameTime);
        ++frames_run_;
    }
}

// 0.1 s gives 6 frames and 0.02 s gives 1.2, rounded to 1. Less than half a frame runs nothing.
void Harness::advance(double seconds) { step(static_cast<int>(std::lround(seconds / kFrameTime))); }

void Harness::touchDown(const Vec2 &world, int id) {
    Director::getInstance()->getEventDispatcher()->handleTouchBegan(id, world);
}

void Harness::touchMove(const Vec2 &world, int id) {
    Director::getInstance()->getEventDispatcher()->handleTouchMoved(id, world);
}

void Harness::touchUp(const Vec2 &world, int id) {
    Director::getInstance()->getEventDispatcher()->handleTouchEnded(id, world);
}

void Harness::touchCancel(const Vec2 &world, int id) {
    Director::getInstance()->getEventDispatcher()->handleTouchCancelled(id, world);
}

void Harness::drag(const Vec2 &from, const Vec2 &to, int steps, int id) {
    touchDown(from, id);
    step();
    // At least one move is sent, even for zero or negative steps. Four steps from x = 0 to x = 100
    // move to 25, 50, 75 and 100; with the frame after the touch down, that runs five frames.
    int count = steps < 1 ? 1 : steps;
    for (int i = 1; i <= count; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(count);
        touchMove(from + (to - from) * t, id);
        step();
    }
    touchUp(to, id);
}

// No frame runs between down and up, so code that needs time to pass in the main loop sees none
// during a tap.
void Harness::tap(const Vec2 &world, int id) {
    touchDown(world, id);
    touchUp(world, id);
}

void Harness::pressBack() {
    EventDispatcher *dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->handleKey(EventKeyboard::KeyCode::KEY_BACK, true);
    dispatcher->handleKey(EventKeyboard::KeyCode::KEY_BACK, false);
}

void Harness::accelerate(const Acceleration &sample) {
    Director::getInstance()->getEventDispatcher()->handleAcceleration(sample);
}

void Harness::setDeviceLanguage(LanguageType language) { Application::setDeviceLanguage(language); }

Node *Harness::find(const std::string &path) const {
    return findIn(Director::getInstance()->getRunningScene(), path);
}

// Narrows the search one name at a time and never backtracks: if the first match for "a" has no
// "b" below it, "a/b" gives null even when another "a" has one. The root itself is not matched,
// and an empty path returns it.
Node *Harness::findIn(Node *root, const std::string &path) {
    Node *current = root;
    size_t start = 0;
    while (current && start <= path.size()) {
        size_t end = path.find('/', start);
        std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Moving past the end after the last name is what stops the loop.
        start = end == std::string::npos ? path.size() + 1 : end + 1;
        // Leading, doubled and trailing slashes give empty names, which leave the current node as
        // it is.
        if (name.empty()) continue;
        // Breadth first, so the shallowest match wins.
        Node *found = nullptr;
        std::deque<Node *> queue(current->getChildren().begin(), current->getChildren().end());
        while (!queue.empty() && !found) {
            Node *node = queue.front();
            queue.pop_front();
            if (node->getName() == name) found = node;
            else queue.insert(queue.end(), node->getChildren().begin(), node->getChildren().end());
        }
        current = found;
    }
    return current;
}

UserDefault *Harness::settings() const { return UserDefault::getInstance(); }

RecordingAudioBackend *Harness::sounds() const { return AudioEngine::getRecordingBackend(); }

}  // namespace engine
