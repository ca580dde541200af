#pragma once

namespace engine {

// Whether a pointer to a member function names the version that Base itself declares: true
// for &T::F when T, derived from Base, does not override F. Used as
// requires { requires kBasesOwn<Base, decltype(&T::F)>; }, which is also false when F cannot
// be named from there (not public, or overloaded), so that such a member counts as overridden.
template <class Base, class Member>
inline constexpr bool kBasesOwn = false;
template <class Base, class R, class... Args>
inline constexpr bool kBasesOwn<Base, R (Base::*)(Args...)> = true;

}  // namespace engine
