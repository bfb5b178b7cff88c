/*
 * Builds the program's error, keeping the number, the description and the source.
 */
#include "base/Error.h"

#include <utility>

namespace mirvex {

MirvexError::MirvexError(const std::string& description, ErrorNumber number, std::string source)
    : MirvexError(description, static_cast<std::int32_t>(number), std::move(source)) {}

// The description serves both as what() and as Description().
MirvexError::MirvexError(const std::string& description, std::int32_t number, std::string source)
    : std::runtime_error(description),
      mNumber(number),
      mDescription(description),
      mSource(std::move(source)) {}

}  // namespace mirvex
