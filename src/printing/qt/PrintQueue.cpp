// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/qt/PrintQueue.h"

#ifdef QUORVA_WITH_CUPS
#include <cups/cups.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#endif

namespace quorva {

#ifdef QUORVA_WITH_CUPS

namespace {

// Calls visit for each of this user's jobs of the queue, finished ones included; false when
// the spooler could not be asked.
template <typename Visit>
bool ForEachJob(const std::string& queue, Visit visit) {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 1, CUPS_WHICHJOBS_ALL);
    if (count < 0) return false;
    for (int i = 0; i < count; ++i) visit(jobs[i]);
    cupsFreeJobs(count, jobs);
    return true;
}

// The queue's printer-state as the spooler reports it (IPP: 3 idle, 4 processing, 5 stopped).
std::optional<int> PrinterState(const std::string& queue) {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr);
    if (dest == nullptr) return std::nullopt;
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    std::optional<int> answer;
    if (state != nullptr) answer = std::atoi(state);
    cupsFreeDests(1, dest);
    return answer;
}

// Called when the server has not answered for the connection's timeout: give up.
int GiveUp(http_t*, void*) { return 0; }

}  // namespace

bool SpoolerAnswers(double timeoutSeconds) {
    const int timeoutMs = static_cast<int>(timeoutSeconds * 1000);
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, timeoutMs, nullptr);
    if (http == nullptr) return false;
    httpSetTimeout(http, timeoutSeconds, GiveUp, nullptr);
    // A server with no default queue answers "not found": it answers all the same.
    ipp_t* response = cupsDoRequest(http, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    const bool answered = response != nullptr || cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND;
    ippDelete(response);
    httpClose(http);
    return answered;
}

bool QueueStopped(const std::string& queue) { return PrinterState(queue) == IPP_PSTATE_STOPPED; }

std::optional<bool> QueueAcceptsJobs(const std::string& queue) {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr);
    if (dest == nullptr) return std::nullopt;
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    std::optional<bool> answer;
    if (accepting != nullptr) answer = std::strcmp(accepting, "false") != 0;
    cupsFreeDests(1, dest);
    return answer;
}

std::optional<int> LatestJobId(const std::string& queue) {
    int latest = 0;
    if (!ForEachJob(queue, [&](const cups_job_t& job) { latest = std::max(latest, job.id); })) return std::nullopt;
    return latest;
}

bool JobArrivedSince(const std::string& queue, int previousId, const std::string& title) {
    bool arrived = false;
    ForEachJob(queue, [&](const cups_job_t& job) {
        if (job.id > previousId && job.title != nullptr && title == job.title) arrived = true;
    });
    return arrived;
}

#else

bool SpoolerAnswers(double) { return true; }
std::optional<bool> QueueAcceptsJobs(const std::string&) { return std::nullopt; }
bool QueueStopped(const std::string&) { return false; }
std::optional<int> LatestJobId(const std::string&) { return std::nullopt; }
bool JobArrivedSince(const std::string&, int, const std::string&) { return true; }

#endif

}  // namespace quorva
