// The sentence a window shows for a failure: a MirvexError's description (its
// message a person can act on), or what any other exception says.
#pragma once

#include <QString>
#include <exception>

#include "base/Error.h"

namespace mirvex {

inline QString FailureText(const std::exception& error) {
    if (const auto* mirvexError = dynamic_cast<const MirvexError*>(&error)) {
        return QString::fromStdString(mirvexError->Description());
    }
    return QString::fromStdString(error.what());
}

}  // namespace mirvex
