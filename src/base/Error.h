// The program's one error type. Like the numbered errors the program has always
// raised, it carries a number, a description a person can act on, and the source
// that raised it. Steps that may continue after a failure catch this type only.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace mirvex {

// Numbers of the failures the generator can meet; they keep the values the
// program's earlier releases reported, so messages stay recognisable.
enum class ErrorNumber : std::int32_t {
    General = 0,
    InvalidArgument = 5,
    Overflow = 6,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
    FileNotOpen = 52,
    FileNotFound = 53,
    PathNotFound = 76,
    ObjectNotSet = 91,
    InvalidUseOfNull = 94,
    DuplicateKey = 457,
    Database = 3000,
    BadInput = 30000,
};

class MirvexError : public std::runtime_error {
public:
    explicit MirvexError(const std::string& description, ErrorNumber number = ErrorNumber::General,
                         std::string source = "Mirvex");
    MirvexError(const std::string& description, std::int32_t number, std::string source);

    std::int32_t Number() const { return mNumber; }
    const std::string& Description() const { return mDescription; }
    const std::string& Source() const { return mSource; }

private:
    std::int32_t mNumber;
    std::string mDescription;
    std::string mSource;
};

}  // namespace mirvex
