/*
 * Carries calls both ways between the game and the host. Outgoing calls pass through invoke, which
 * parses the signature, checks the arguments and expected result against it, and only then asks
 * the host for the method; the typed wrappers turn the HostValue answer into a plain value or a
 * fallback. Incoming calls go by name through a map of registered functions. Both directions share
 * one lazily made instance, which holds the host pointer and that map.
 */
#include "engine/platform/HostBridge.h"

#include "engine/base/Log.h"

namespace engine {

namespace {

const char *kTag = "HostBridge";
HostBridge *g_instance = nullptr;

// One type of a method signature at `at`, as a HostValue signature letter; '?' for a type the
// bridge cannot pass (arrays, objects other than strings, shorts, doubles...).
char readType(const std::string &signature, size_t *at) {
    // Running off the end counts as an unknown type, so a signature cut short after its ')' is
    // refused.
    if (*at >= signature.size()) return '?';
    char code = signature[(*at)++];
    switch (code) {
        case 'Z':
        case 'I':
        case 'J':
        case 'F':
        case 'V':
            return code;
        case 'L': {
            size_t end = signature.find(';', *at);
            if (end == std::string::npos) return '?';
            std::string class_name = signature.substr(*at, end - *at);
            *at = end + 1;
            // In "(Ljava/lang/String;I)V" the 'L' is at 1 and the ';' at 18, so the position moves
            // to 19, where the 'I' is read next.
            return class_name == "java/lang/String" ? 'L' : '?';
        }
        default:
            return '?';
    }
}

// Splits "(IZ)V" into its parameter letters and result letter.
bool parseSignature(const std::string &signature, std::string *params, char *result) {
    if (signature.empty() || signature[0] != '(') return false;
    size_t at = 1;
    while (at < signature.size() && signature[at] != ')') {
        char code = readType(signature, &at);
        // Void is a valid result but not a parameter, so "(V)V" is refused here.
        if (code == '?' || code == 'V') return false;
        *params += code;
    }
    // The loop also ends when the text runs out, which means the closing ')' was never found.
    if (at >= signature.size()) return false;
    ++at;
    *result = readType(signature, &at);
    // Nothing may follow the result type: "(I)VV" has five characters but reading stops at 4, so
    // it does not parse.
    return *result != '?' && at == signature.size();
}

// Builds the argument list for the error log, such as "I:3, Z:true".
std::string describeArgs(const std::vector<HostValue> &args) {
    std::string text;
    for (const HostValue &arg : args) text += (text.empty() ? "" : ", ") + arg.describe();
    return text;
}

}  // namespace

HostBridge *HostBridge::getInstance() {
    if (!g_instance) g_instance = new HostBridge();
    return g_instance;
}

void HostBridge::destroyInstance() {
    // Pointers from an earlier getInstance dangle after this; the next getInstance starts with no
    // host and an empty map.
    delete g_instance;
    g_instance = nullptr;
}

bool HostBridge::hasStaticMethod(const std::string &class_path, const std::string &name,
                                 const std::string &signature) const {
    return host_ && host_->hasStaticMethod(class_path, name, signature);
}

bool HostBridge::invoke(const std::string &class_path, const std::string &name, const std::string &signature,
                        const std::vector<HostValue> &args, char result_code, HostValue *result) {
    std::string params;
    char declared = '?';
    // The order matters: the letters are compared only after a successful parse, and equal counts
    // keep params[i] in range in the loop below.
    bool fits = parseSignature(signature, &params, &declared) && declared == result_code &&
                params.size() == args.size();
    // Kinds must match exactly, with no widening: a Long given for an 'I' is refused even when its
    // value would fit.
    for (size_t i = 0; fits && i < args.size(); ++i) fits = args[i].signatureCode() == params[i];
    if (!fits) {
        // The host would be handed values of the wrong kind; a real one would crash.
        Log::error(kTag, "%s.%s%s cannot be called with (%s)", class_path.c_str(), name.c_str(),
                   signature.c_str(), describeArgs(args).c_str());
        return false;
    }
    // Kept for the call: a host may set another host from inside its own method.
    HostActivity *host = host_;
    // An absent host or method is an ordinary outcome, so unlike a mismatch it is not logged.
    if (!host || !host->hasStaticMethod(class_path, name, signature)) return false;
    *result = host->callStaticMethod(class_path, name, signature, args);
    return true;
}

bool HostBridge::callStaticVoidMethod(const std::string &class_path, const std::string &name,
                                      const std::string &signature, const std::vector<HostValue> &args) {
    HostValue ignored;
    return invoke(class_path, name, signature, args, 'V', &ignored);
}

bool HostBridge::callStaticBooleanMethod(const std::string &class_path, const std::string &name,
                                         const std::string &signature, const std::vector<HostValue> &args,
                                         bool *present, bool fallback) {
    // The fallback covers only a call that was not made; once the host has answered, its value is
    // used even when it is false.
    HostValue answer;
    bool found = invoke(class_path, name, signature, args, 'Z', &answer);
    if (present) *present = found;
    return found ? answer.asBool() : fallback;
}

int32_t HostBridge::callStaticIntMethod(const std::string &class_path, const std::string &name,
                                        const std::string &signature, const std::vector<HostValue> &args,
                                        bool *present, int32_t fallback) {
    HostValue answer;
    bool found = invoke(class_path, name, signature, args, 'I', &answer);
    if (present) *present = found;
    return found ? answer.asInt() : fallback;
}

std::string HostBridge::callStaticStringMethod(const std::string &class_path, const std::string &name,
                                               const std::string &signature,
                                               const std::vector<HostValue> &args, bool *present) {
    HostValue answer;
    bool found = invoke(class_path, name, signature, args, 'L', &answer);
    // Lets a caller tell an absent method from one that answered with an empty string, as both
    // return "".
    if (present) *present = found;
    return found ? answer.asString() : std::string();
}

void HostBridge::registerNativeMethod(const std::string &name, NativeMethod method) {
    // An empty function is never stored, since calling it would throw; registering one removes the
    // name instead, so hasNativeMethod implies something callable.
    if (!method) {
        native_methods_.erase(name);
        return;
    }
    native_methods_[name] = std::move(method);
}

void HostBridge::unregisterNativeMethod(const std::string &name) {
    native_methods_.erase(name);
}

bool HostBridge::hasNativeMethod(const std::string &name) const {
    return native_methods_.find(name) != native_methods_.end();
}

bool HostBridge::callNativeMethod(const std::string &name, const std::vector<HostValue> &args) {
    // Uses find because operator[] would insert an empty function under the unknown name.
    auto it = native_methods_.find(name);
    if (it == native_methods_.end()) {
        Log::error(kTag, "the host called the unknown native entry point '%s'", name.c_str());
        return false;
    }
    // A copy, so the entry point may replace or remove itself while it runs.
    NativeMethod method = it->second;
    method(args);
    return true;
}

}  // namespace engine
