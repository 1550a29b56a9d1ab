#pragma once
// The host activity's side of the bridge: static methods found by class path, method name and
// signature (such as "(Ljava/lang/String;)V"). The runner's desktop host and the tests' recording
// host implement it; a method the host lacks simply answers false to hasStaticMethod.
#include <string>
#include <vector>

#include "engine/platform/HostValue.h"

namespace engine {

class HostActivity {
public:
    virtual ~HostActivity() = default;

    virtual bool hasStaticMethod(const std::string &class_path, const std::string &name,
                                 const std::string &signature) = 0;
    // Only called after hasStaticMethod said yes, with arguments that match the signature.
    virtual HostValue callStaticMethod(const std::string &class_path, const std::string &name,
                                       const std::string &signature, const std::vector<HostValue> &args) = 0;
};

}  // namespace engine
