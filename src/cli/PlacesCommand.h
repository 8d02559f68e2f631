// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quorva places QUERY: the places the name finds, most populous first.

#include <iosfwd>
#include <string>

namespace quorva {

// At most 20 places unless all; as aligned text or JSON into content. The exit status: 0, or 2
// with a message on err when no place begins so.
int RunPlaces(const std::string& query, bool all, bool json, std::string& content, std::ostream& err);

}  // namespace quorva
