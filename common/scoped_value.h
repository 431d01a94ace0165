// A global switched for a while: the guard keeps the value it found and puts it back when it
// goes out of scope, however the scope is left (a return, an alert that unwinds).
#pragma once
#include <utility>

template <typename T>
class ScopedValue {
 public:
  explicit ScopedValue(T& variable) : variable_(variable), kept_(variable) {}
  ScopedValue(T& variable, T value) : variable_(variable), kept_(std::move(variable)) {
    variable_ = std::move(value);
  }
  ~ScopedValue() { variable_ = std::move(kept_); }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

 private:
  T& variable_;
  T kept_;
};
