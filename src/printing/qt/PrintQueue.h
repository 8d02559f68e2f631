// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the print spooler (CUPS) tells about a queue: whether it takes jobs, and whether a job
// arrived. Qt's printing hands a job to the spooler without reporting a refusal; these answers
// let the program tell the user. Built without CUPS, every answer is "not known".

#include <optional>
#include <string>

namespace quorva {

// Whether the print server answers a request within timeoutSeconds: one that is not running,
// or is running but frozen, does not. True when built without CUPS.
bool SpoolerAnswers(double timeoutSeconds);

// False when the queue is known to refuse jobs; nullopt when the spooler does not say.
std::optional<bool> QueueAcceptsJobs(const std::string& queue);

// True when the queue is known to be stopped (cupsdisable): a job sent to it would wait there.
bool QueueStopped(const std::string& queue);

// The highest id of the queue's jobs of this user, 0 for none; nullopt when not known.
std::optional<int> LatestJobId(const std::string& queue);

// True when a job titled title with an id above previousId is in the queue (done or not).
bool JobArrivedSince(const std::string& queue, int previousId, const std::string& title);

}  // namespace quorva
