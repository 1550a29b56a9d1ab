#pragma once
// A callback whose copies share one target, so taking a copy to call (the guard against a callback
// that replaces itself while it runs) never allocates. Assigning a new callable makes a new target;
// function() hands out an independent std::function for a copy that must not share state.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

template <typename Signature>
class SharedFunction;

template <typename R, typename... Args>
class SharedFunction<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    SharedFunction() = default;
    SharedFunction(std::nullptr_t) {}
    template <typename F, typename = std::enable_if_t<!std::is_same<std::decay_t<F>, SharedFunction>::value &&
                                                      std::is_constructible<Function, F>::value>>
    SharedFunction(F &&callable) {
        Function function(std::forward<F>(callable));
        if (function) target_ = std::make_shared<const Function>(std::move(function));
    }

    explicit operator bool() const { return target_ != nullptr; }
    R operator()(Args... args) const { return (*target_)(std::forward<Args>(args)...); }
    friend bool operator==(const SharedFunction &f, std::nullptr_t) { return !f; }
    friend bool operator!=(const SharedFunction &f, std::nullptr_t) { return static_cast<bool>(f); }
    // A copy of the target (empty when there is none).
    Function function() const { return target_ ? *target_ : Function(); }

private:
    std::shared_ptr<const Function> target_;
};

}  // namespace engine
