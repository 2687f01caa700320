/// @file
/// @brief `Zarnel::TWord`: a word as a store's iterators give it, of which no view outlives it
/// unnoticed.
#pragma once

#include <compare>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

/// The word store and what comes with it.
namespace Zarnel {

class TWordIterator;
class TSearchIterator;

/// A word given by an iterator of a store: a copy of its letters, its own.
///
/// A word that is a variable (`for (auto word : range)`) converts to `std::string_view`, valid
/// while the variable is; the temporary that dereferencing gives does not, since a view of it
/// would dangle at the end of the statement, unnoticed: `std::vector<std::string_view>(r.begin(),
/// r.end())` is refused where `std::vector<std::string>(r.begin(), r.end())` keeps the words.
class TWord {
 public:
  /// The empty word.
  TWord() = default;

  /// The letters, valid while this word is and stays unchanged.
  std::string_view View() const& noexcept { return Letters; }
  /// Refused: the view would outlive the temporary unnoticed.
  std::string_view View() const&& = delete;
  /// As View().
  operator std::string_view() const& noexcept { return Letters; }  // NOLINT(*-explicit-*)
  /// Refused, as View() of a temporary.
  operator std::string_view() const&& = delete;
  /// A copy of the letters.
  operator std::string() const& { return Letters; }  // NOLINT(*-explicit-*)
  /// The letters, moved out of a word that is no longer needed.
  operator std::string() && noexcept { return std::move(Letters); }  // NOLINT(*-explicit-*)

  /// How many letters.
  std::size_t size() const noexcept { return Letters.size(); }
  /// Whether it has none.
  bool empty() const noexcept { return Letters.empty(); }
  /// The letter at Index. REQUIRES: Index < size().
  char operator[](std::size_t Index) const noexcept { return Letters[Index]; }

  /// Equal when the letters are.
  friend bool operator==(const TWord& A, const TWord& B) noexcept { return A.Letters == B.Letters; }
  /// Equal when the letters are the text's.
  friend bool operator==(const TWord& A, std::string_view B) noexcept { return A.Letters == B; }
  /// Ordered as the letters are, byte by byte.
  friend std::strong_ordering operator<=>(const TWord& A, const TWord& B) noexcept {
    return A <=> std::string_view(B.Letters);
  }
  /// Ordered as the letters are against the text, byte by byte.
  friend std::strong_ordering operator<=>(const TWord& A, std::string_view B) noexcept {
    // Through compare(): not every standard library orders strings by <=> yet.
    const int order = std::string_view(A.Letters).compare(B);
    return order < 0   ? std::strong_ordering::less
           : order > 0 ? std::strong_ordering::greater
                       : std::strong_ordering::equal;
  }
  /// Writes the letters.
  friend std::ostream& operator<<(std::ostream& Out, const TWord& Word) {
    return Out << Word.Letters;
  }

 private:
  friend class TWordIterator;
  friend class TSearchIterator;
  explicit TWord(std::string_view Letters) : Letters(Letters) {}
  std::string Letters;
};

}  // namespace Zarnel

// The std::ranges algorithms compare words with text (a literal, a view) through a common
// reference: a view, which a word that is a variable converts to.
/// @cond
template <template <class> class TQualifiers, template <class> class UQualifiers>
struct std::basic_common_reference<Zarnel::TWord, std::string_view, TQualifiers, UQualifiers> {
  using type = std::string_view;
};
template <template <class> class TQualifiers, template <class> class UQualifiers>
struct std::basic_common_reference<std::string_view, Zarnel::TWord, TQualifiers, UQualifiers> {
  using type = std::string_view;
};
template <std::size_t Length, template <class> class TQualifiers,
          template <class> class UQualifiers>
struct std::basic_common_reference<Zarnel::TWord, char[Length], TQualifiers, UQualifiers> {
  using type = std::string_view;
};
template <std::size_t Length, template <class> class TQualifiers,
          template <class> class UQualifiers>
struct std::basic_common_reference<char[Length], Zarnel::TWord, TQualifiers, UQualifiers> {
  using type = std::string_view;
};
template <template <class> class TQualifiers, template <class> class UQualifiers>
struct std::basic_common_reference<Zarnel::TWord, const char*, TQualifiers, UQualifiers> {
  using type = std::string_view;
};
template <template <class> class TQualifiers, template <class> class UQualifiers>
struct std::basic_common_reference<const char*, Zarnel::TWord, TQualifiers, UQualifiers> {
  using type = std::string_view;
};
/// @endcond
