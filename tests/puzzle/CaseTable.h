// Tables of named cases: each case struct has a `const char* Name` that names its test and shows
// in failure output instead of the struct's bytes.
#pragma once

#include <ostream>
#include <string>

namespace U_Zarnel::Testing {

template <typename TCase>
requires requires(const TCase& Case) {
  Case.Name;
}
void PrintTo(const TCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

struct TCaseName {
  template <typename TInfo>
  std::string operator()(const TInfo& Info) const {
    return Info.param.Name;
  }
};

}  // namespace U_Zarnel::Testing
