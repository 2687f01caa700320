/*
 * Turns a level into its name and back; parsing compares against LevelName itself, so the
 * spellings agree and "Hard" is refused.
 */
#include "zarnel/puzzle/Level.h"

namespace U_Zarnel {

std::string_view LevelName(TLevel Level) {
  switch (Level) {
    case TLevel::Easy:
      return "easy";
    case TLevel::Medium:
      return "medium";
    case TLevel::Hard:
      break;
  }
  return "hard";
}

std::optional<TLevel> ParseLevel(std::string_view Name) {
  for (const TLevel Level : AllLevels) {
    if (LevelName(Level) == Name) return Level;
  }
  return std::nullopt;
}

}  // namespace U_Zarnel
