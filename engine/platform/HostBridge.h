#pragma once
// The game's one way to the host activity. Host methods are looked up anew at every call by class
// path, name and signature, so a method the host gains later is used from then on; a method it
// lacks is reported absent and the caller applies its own fallback. Calls run synchronously on the
// game-loop thread, and the host calls the game's native entry points back on that same thread.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/HostActivity.h"
#include "engine/platform/HostValue.h"

namespace engine {

using NativeMethod = std::function<void(const std::vector<HostValue> &)>;

class HostBridge {
public:
    static HostBridge *getInstance();
    // Forgets the host and every native entry point.
    static void destroyInstance();

    // The bridge does not own the host: whoever sets it keeps it alive until it sets another one
    // or nullptr. Without a host every method is absent.
    void setHost(HostActivity *host) { host_ = host; }
    HostActivity *getHost() const { return host_; }

    bool hasStaticMethod(const std::string &class_path, const std::string &name,
                         const std::string &signature) const;
    // Each returns or reports whether the method was present and called. Arguments must match
    // the signature ("(IIII)V" takes four ints); a mismatch is logged and nothing is called.
    bool callStaticVoidMethod(const std::string &class_path, const std::string &name,
                              const std::string &signature, const std::vector<HostValue> &args = {});
    bool callStaticBooleanMethod(const std::string &class_path, const std::string &name,
                                 const std::string &signature, const std::vector<HostValue> &args = {},
                                 bool *present = nullptr, bool fallback = false);
    int32_t callStaticIntMethod(const std::string &class_path, const std::string &name,
                                const std::string &signature, const std::vector<HostValue> &args = {},
                                bool *present = nullptr, int32_t fallback = 0);
    // An absent method or a null answer gives "".
    std::string callStaticStringMethod(const std::string &class_path, const std::string &name,
                                       const std::string &signature, const std::vector<HostValue> &args = {},
                                       bool *present = nullptr);

    // Native entry points the host calls back; registering a name again replaces it.
    void registerNativeMethod(const std::string &name, NativeMethod method);
    void unregisterNativeMethod(const std::string &name);
    bool hasNativeMethod(const std::string &name) const;
    // False (and logged) when no entry point has that name.
    bool callNativeMethod(const std::string &name, const std::vector<HostValue> &args = {});

private:
    HostBridge() = default;

    // Looks the method up and calls it; false when absent or the arguments do not fit.
    bool invoke(const std::string &class_path, const std::string &name, const std::string &signature,
                const std::vector<HostValue> &args, char result_code, HostValue *result);

    HostActivity *host_ = nullptr;
    std::map<std::string, NativeMethod> native_methods_;
};

}  // namespace engine
