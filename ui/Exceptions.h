#pragma once
#include <stdexcept>
#include <string>

namespace ui {

// Errors the platform raises; the game's own code catches none of them.
class Exception : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class EResNotFound : public Exception { // a named resource is not in the executable
  public:
    using Exception::Exception;
};

class EFOpenError : public Exception { // a file could not be opened or read
  public:
    using Exception::Exception;
};

class EInvalidGraphic : public Exception { // bytes that are not a picture we can read
  public:
    using Exception::Exception;
};

} // namespace ui
