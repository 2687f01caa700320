// The plain-text load's sort shared among threads, as the load shares it and as tests share it to
// see that any sharing sorts alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace UDict {

// Below this many words a task sorts in less time than a thread takes to start.
inline constexpr std::size_t MinSortTaskWords = 16384;

// SortWordStarts on at most Threads threads, none sorting fewer than about MinTaskWords words.
void SortWordStartsShared(std::span<std::uint32_t> Starts, std::string_view Text,
                          std::size_t Threads, std::size_t MinTaskWords);

}  // namespace UDict
