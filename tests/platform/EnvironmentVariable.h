// An environment variable set, or unset, for the object's lifetime; what it was is put back.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace PlatformTests {

class TEnvironmentVariable {
 public:
  TEnvironmentVariable(const char* Name, const std::optional<std::string>& Value) : Name(Name) {
    if (const char* found = std::getenv(Name)) Saved = found;
    Set(Value);
  }
  ~TEnvironmentVariable() { Set(Saved); }
  TEnvironmentVariable(const TEnvironmentVariable&) = delete;
  TEnvironmentVariable& operator=(const TEnvironmentVariable&) = delete;

 private:
  void Set(const std::optional<std::string>& Value) const {
    if (Value)
      setenv(Name, Value->c_str(), 1);
    else
      unsetenv(Name);
  }
  const char* Name;
  std::optional<std::string> Saved;
};

}  // namespace PlatformTests
