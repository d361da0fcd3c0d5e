#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "savegame/errors.h"

namespace z2 {

// Interface languages: 0 Russian, 1 English.
inline constexpr int LanguageCount = 2;

// N texts per interface language: the N Russian entries first, then the N
// English ones, so entry i of language L is texts[L * N + i].
template <std::size_t N>
class TwoLanguageTable {
public:
    static constexpr std::size_t count = N;

    template <typename... Text>
    constexpr explicit TwoLanguageTable(Text... text) : texts_{std::string_view(text)...} {
        static_assert(sizeof...(Text) == 2 * N, "a two-language table holds N Russian and N English entries");
    }

    // The entries of one language, in index order.
    constexpr std::span<const std::string_view, N> entries(int lang) const {
        if (lang < 0 || lang >= LanguageCount) throw RangeError("interface language out of range");
        return std::span<const std::string_view, N>(texts_.data() + static_cast<std::size_t>(lang) * N, N);
    }

private:
    std::array<std::string_view, 2 * N> texts_;
};

// Entry i of a two-language table in language `lang`; a language or an index
// outside the table is a RangeError.
template <std::size_t N>
constexpr std::string_view text(const TwoLanguageTable<N>& table, int lang, std::size_t i) {
    if (i >= N) throw RangeError("text table index out of range");
    return table.entries(lang)[i];
}

// The one text of a table with a single entry per language.
template <std::size_t N>
    requires(N == 1)
constexpr std::string_view text(const TwoLanguageTable<N>& table, int lang) {
    return text(table, lang, 0);
}

// Entry i of a one-language table; an index outside it is a RangeError.
template <typename T, std::size_t N>
constexpr const T& entry(const std::array<T, N>& table, std::size_t i) {
    if (i >= N) throw RangeError("table index out of range");
    return table[i];
}

}  // namespace z2
