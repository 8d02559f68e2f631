// SPDX-License-Identifier: GPL-3.0-or-later
// In a GoogleTest program, a failure of ScriptedPrompt fails the running test.
#include <gtest/gtest.h>

#include "support/ScriptedPrompt.h"

namespace {

[[maybe_unused]] const bool kReportedToTheTest = [] {
    quorva::test::ScriptedPrompt::SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    return true;
}();

}  // namespace
