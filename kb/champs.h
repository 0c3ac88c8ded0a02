// The arguments of a term, found from the struct itself so that they are described only once.
#pragma once

#include <concepts>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace talvix {

template <class T>
concept Terme = std::is_aggregate_v<T> && std::same_as<decltype(T::nom), const std::string_view>;

namespace detail {

struct Quelconque {
    template <class T>
    operator T() const;
};

/// The most initialisers that the struct takes.
template <class T, class... Initialiseurs>
consteval std::size_t nombre_de_champs() {
    if constexpr (requires { T{Initialiseurs{}..., Quelconque{}}; })
        return nombre_de_champs<T, Initialiseurs..., Quelconque>();
    else
        return sizeof...(Initialiseurs);
}

}  // namespace detail

/// References to the members of a term, in order.
template <class T>
    requires Terme<std::remove_const_t<T>>
auto champs(T& terme) {
    constexpr std::size_t nombre = detail::nombre_de_champs<std::remove_const_t<T>>();
    if constexpr (nombre == 0) {
        return std::tie();
    } else if constexpr (nombre == 1) {
        auto& [a] = terme;
        return std::tie(a);
    } else if constexpr (nombre == 2) {
        auto& [a, b] = terme;
        return std::tie(a, b);
    } else if constexpr (nombre == 3) {
        auto& [a, b, c] = terme;
        return std::tie(a, b, c);
    } else if constexpr (nombre == 4) {
        auto& [a, b, c, d] = terme;
        return std::tie(a, b, c, d);
    } else {
        auto& [a, b, c, d, e] = terme;
        return std::tie(a, b, c, d, e);
    }
}

}  // namespace talvix
