// Two idioms that the standard library lacks.
#pragma once

#include <utility>

namespace talvix {

/// Runs an action when the scope ends, however it ends.
template <class Action>
class ALaSortie {
public:
    [[nodiscard]] explicit ALaSortie(Action action) : action_(std::move(action)) {}
    ALaSortie(const ALaSortie&) = delete;
    ALaSortie& operator=(const ALaSortie&) = delete;
    ~ALaSortie() { action_(); }

private:
    Action action_;
};

/// One visitor made of several lambdas.
template <class... Cas>
struct Selon : Cas... {
    using Cas::operator()...;
};
template <class... Cas>
Selon(Cas...) -> Selon<Cas...>;

}  // namespace talvix
