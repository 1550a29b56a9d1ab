#pragma once
// A host activity for tests and the runner: each method is present or absent by name and
// signature (with a default for the rest), answers what it was told to, and every call is kept.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/HostActivity.h"

namespace engine {

struct HostCall {
    std::string class_path;
    std::string name;
    std::string signature;
    std::vector<HostValue> args;
};

using HostMethodHandler = std::function<HostValue(const std::vector<HostValue> &)>;

class RecordingHost : public HostActivity {
public:
    bool hasStaticMethod(const std::string &class_path, const std::string &name,
                         const std::string &signature) override;
    HostValue callStaticMethod(const std::string &class_path, const std::string &name,
                               const std::string &signature, const std::vector<HostValue> &args) override;

    // Methods nobody configured are present unless this is switched off.
    void setDefaultPresent(bool present) { default_present_ = present; }
    void setPresent(const std::string &name, const std::string &signature, bool present);
    // An answer or a handler also makes the method present; a handler wins over an answer.
    // Unanswered methods give void (false, 0 or "" to the caller).
    void setAnswer(const std::string &name, const std::string &signature, const HostValue &answer);
    void setHandler(const std::string &name, const std::string &signature, HostMethodHandler handler);

    // Calls in order (methods actually called, not lookups of absent ones).
    const std::vector<HostCall> &calls() const { return calls_; }
    size_t countCalls(const std::string &name) const;
    // Every lookup, present or not: the bridge looks up anew at each call.
    size_t countLookups(const std::string &name) const;
    // The last call of that name, or null.
    const HostCall *lastCall(const std::string &name) const;
    void clearCalls();

private:
    using MethodKey = std::pair<std::string, std::string>;

    std::map<MethodKey, bool> present_;
    std::map<MethodKey, HostValue> answers_;
    std::map<MethodKey, HostMethodHandler> handlers_;
    bool default_present_ = true;
    std::vector<HostCall> calls_;
    std::map<std::string, size_t> lookups_;
};

}  // namespace engine
