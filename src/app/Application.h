// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop program: application, settings, main window, start-up timer, event loop.

namespace quorva {

// Runs the desktop program until its main window closes; the process's exit code.
int RunDesktop(int argc, char** argv);

}  // namespace quorva
