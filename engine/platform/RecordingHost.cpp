/*
 * Answers host method queries from tables keyed by method name and signature, and logs what was
 * asked. A lookup consults the presence table and then the default, while a call is recorded first
 * and then served by a handler, a stored answer or void, in that order. The class path is recorded
 * with a call but plays no part in matching.
 */
#include "engine/platform/RecordingHost.h"

namespace engine {

bool RecordingHost::hasStaticMethod(const std::string &, const std::string &name,
                                    const std::string &signature) {
    ++lookups_[name];
    auto it = present_.find(MethodKey(name, signature));
    return it == present_.end() ? default_present_ : it->second;
}

HostValue RecordingHost::callStaticMethod(const std::string &class_path, const std::string &name,
                                          const std::string &signature, const std::vector<HostValue> &args) {
    // Recorded before the handler runs, so a handler that reads calls() finds its own call as the
    // last entry. Presence is not checked here: a method marked absent still answers if it is
    // called.
    calls_.push_back(HostCall{class_path, name, signature, args});
    MethodKey key(name, signature);
    auto handler = handlers_.find(key);
    if (handler != handlers_.end()) {
        // A copy: the handler may reconfigure this host while it runs.
        HostMethodHandler run = handler->second;
        // The handler gets the caller's args, not the recorded copy: a nested call may grow calls_
        // and move its elements.
        return run(args);
    }
    auto answer = answers_.find(key);
    return answer == answers_.end() ? HostValue() : answer->second;
}

void RecordingHost::setPresent(const std::string &name, const std::string &signature, bool present) {
    present_[MethodKey(name, signature)] = present;
}

void RecordingHost::setAnswer(const std::string &name, const std::string &signature,
                              const HostValue &answer) {
    answers_[MethodKey(name, signature)] = answer;
    // Replaces an earlier setPresent(false); a later one hides the method from lookups but keeps
    // the answer.
    setPresent(name, signature, true);
}

void RecordingHost::setHandler(const std::string &name, const std::string &signature,
                               HostMethodHandler handler) {
    if (handler) {
        handlers_[MethodKey(name, signature)] = std::move(handler);
    } else {
        // An empty handler uncovers an answer set earlier, if there is one.
        handlers_.erase(MethodKey(name, signature));
    }
    setPresent(name, signature, true);
}

size_t RecordingHost::countCalls(const std::string &name) const {
    size_t count = 0;
    for (const HostCall &call : calls_) count += call.name == name ? 1 : 0;
    return count;
}

size_t RecordingHost::countLookups(const std::string &name) const {
    auto it = lookups_.find(name);
    return it == lookups_.end() ? 0 : it->second;
}

// The pointer leads into calls_, so it holds only until the next recorded call or clearCalls.
const HostCall *RecordingHost::lastCall(const std::string &name) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
        if (it->name == name) return &*it;
    }
    return nullptr;
}

// Forgets the history but keeps presence, answers and handlers.
void RecordingHost::clearCalls() {
    calls_.clear();
    lookups_.clear();
}

}  // namespace engine
