// Results of the data store: a value, or a short message with its context that the caller
// shows to the user ("SALES line 12: not a number").
#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace orv {

/// Why a store operation failed.
enum class StoreFailure {
  kCannotOpen,  ///< the file is missing or cannot be opened (a data set reads as not found)
  kBadData,     ///< a file holds an item that is not a number, or more than a table allows
  kSystem,      ///< the system refused a write, rename or delete (message carries errno text)
  kNotAFile,    ///< the name is a folder, pipe, device or socket, or a link where one is written
};

/// A failure and the message to show, e.g. "SALES line 12: not a number".
struct StoreError {
  StoreFailure failure = StoreFailure::kSystem;
  std::string message;
};

/// Success of an operation that yields nothing.
struct Done {};

/// Either a value or a StoreError.
template <class T>
class Result {
 public:
  Result(T value) : value_(std::move(value)) {}           // NOLINT: implicit by design
  Result(StoreError error) : error_(std::move(error)) {}  // NOLINT: implicit by design

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  /// The value; only when ok().
  T& value() {
    assert(ok());
    return *value_;
  }
  const T& value() const {
    assert(ok());
    return *value_;
  }
  /// The failure; only when not ok().
  const StoreError& error() const {
    assert(!ok());
    return error_;
  }

 private:
  std::optional<T> value_;
  StoreError error_;
};

/// The result of an operation that yields nothing.
using Status = Result<Done>;

}  // namespace orv
