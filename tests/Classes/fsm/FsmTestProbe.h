#pragma once
// A callback target for the state-machine tests: every callback writes one line to a shared log and
// may run a hook, which is how the tests re-enter the kit from inside a callback.
#include <functional>
#include <string>
#include <vector>

#include "Shared/Tools/BaseState.h"
#include "engine/base/Ref.h"

class FsmTestProbe : public engine::Ref {
public:
    FsmTestProbe(std::string name, std::vector<std::string> *log, bool *destroyed = nullptr)
        : name_(std::move(name)), log_(log), destroyed_(destroyed) {}
    ~FsmTestProbe() override {
        if (destroyed_) *destroyed_ = true;
    }

    void Enter(BaseState *state) { Note("enter", state->state_id()); }
    void Exit(BaseState *state) { Note("exit", state->state_id()); }
    void Update(float, BaseState *state) { Note("update", state->state_id()); }
    bool Condition(float, BaseState *state) {
        Note("condition", state->state_id());
        return condition_result_;
    }
    void Event(int event_id) { Note("event", event_id); }

    bool condition_result_ = false;
    // Counted after the hook, so a probe freed by its own hook shows up as a use after free.
    int calls_ = 0;
    // Runs after the line is written.
    std::function<void()> hook_;

private:
    void Note(const char *what, int value) {
        log_->push_back(name_ + " " + what + " " + std::to_string(value));
        if (hook_) hook_();
        ++calls_;
    }

    std::string name_;
    std::vector<std::string> *log_;
    bool *destroyed_;
};

inline std::string JoinLog(const std::vector<std::string> &log) {
    std::string text;
    for (const std::string &line : log) text += (text.empty() ? "" : ", ") + line;
    return text;
}
