// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a save dialog opens: a remembered folder only while it is still a usable one.

#include <string>
#include <vector>

namespace quorva {

// True for a folder that exists, may be listed and searched, and lies on an ordinary file
// system: not /proc, /sys, /dev or another kernel file system, whose entries can block a reader.
bool IsOrdinaryFolder(const std::string& path);

// The newest of the remembered folders (last in the list) that is ordinary; else home.
std::string SaveDialogFolder(const std::vector<std::string>& remembered, const std::string& home);

}  // namespace quorva
