#include "dictionary/WordList.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace UDict {

namespace {

constexpr std::size_t MaxTextBytes = std::numeric_limits<std::uint32_t>::max();
constexpr std::size_t MaxCount = std::numeric_limits<std::int32_t>::max();

}  // namespace

TWordList::TWordList(std::string Text, std::vector<std::uint32_t> Ends)
    : Text(std::move(Text)), Ends(std::move(Ends)) {
  assert(this->Ends.size() <= MaxCount && std::is_sorted(this->Ends.begin(), this->Ends.end()));
  this->Text.resize(this->Ends.empty() ? 0 : this->Ends.back());
}

void TWordList::Add(std::string_view Item) {
  if (Ends.size() >= MaxCount || Item.size() > MaxTextBytes - Text.size())
    throw std::length_error("word list full");
  Text.append(Item);
  Ends.push_back(static_cast<std::uint32_t>(Text.size()));
}

void TWordList::Clear() {
  // Swapping, unlike assigning an empty string, also frees the text's buffer.
  std::string().swap(Text);
  std::vector<std::uint32_t>().swap(Ends);
}

void TWordList::Sort() {
  std::vector<std::uint32_t> order(Ends.size());
  std::iota(order.begin(), order.end(), 0u);
  // string_view compares through char_traits<char>, which orders bytes as unsigned char.
  std::sort(order.begin(), order.end(),
            [this](std::uint32_t a, std::uint32_t b) { return (*this)[a] < (*this)[b]; });

  TWordList sorted;
  sorted.Reserve(Ends.size(), Text.size());
  for (const std::uint32_t index : order) sorted.Add((*this)[index]);
  *this = std::move(sorted);
}

void TWordList::Reserve(std::size_t Items, std::size_t Bytes) {
  Ends.reserve(Ends.size() + Items);
  Text.reserve(Text.size() + Bytes);
}

void TWordList::ShrinkToFit() {
  Text.shrink_to_fit();
  Ends.shrink_to_fit();
}

std::size_t TWordList::MemoryUsed() const {
  return Text.capacity() + Ends.capacity() * sizeof(std::uint32_t);
}

}  // namespace UDict
