#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <type_traits>

namespace quenzo::model {

// A list, and the project file after it, holds a choice as the index of the
// chosen entry, counted from 0, or kNoSelection when no entry is selected.
// The entries themselves are enumerations whose values are those indices.
inline constexpr int kNoSelection = -1;

template <typename Entry>
requires std::is_enum_v<Entry>
constexpr int ListIndex(Entry entry) { return static_cast<int>(entry); }

// The entry at `index` of a list of `entries`; none for kNoSelection or an
// index outside the list.
template <typename Entry, std::size_t N>
constexpr std::optional<Entry> EntryAt(const std::array<Entry, N>& entries, int index) {
  if (index < 0 || index >= static_cast<int>(N)) return std::nullopt;
  return entries[static_cast<std::size_t>(index)];
}

}  // namespace quenzo::model
