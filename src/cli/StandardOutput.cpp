// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/StandardOutput.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace quorva {

// Buffers a stream's output and writes it to a file descriptor, remembering the first error.
// Characters collect in buffer_ until it is full or flushed, and Drain then sends them.
// FinishOutput makes the last flush and turns a failure into the exit status, so it must run
// before the stream is destroyed, when an error could no longer be reported.
DescriptorBuffer::DescriptorBuffer(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }

DescriptorBuffer::~DescriptorBuffer() { Drain(); }

bool DescriptorBuffer::Drain() {
    const char* data = pbase();
    std::size_t left = static_cast<std::size_t>(pptr() - pbase());
    // Once a write failed, nothing more is sent: the output would have a hole.
    while (left > 0 && error_ == 0) {
        const ssize_t written = ::write(fd_, data, left);
        if (written < 0) {
            // An interrupted call wrote nothing, so the same bytes are tried again.
            if (errno == EINTR) continue;
            error_ = errno;
            break;
        }
        // A write may take only part of the data; the loop goes on with the rest.
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // The buffer is emptied even after a failure, and the unsent bytes are dropped.
    setp(buffer_, buffer_ + sizeof buffer_);
    return error_ == 0;
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
    if (!Drain()) return traits_type::eof();
    // Called with end of file there is no character to store, only the buffer to empty.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

std::streamsize DescriptorBuffer::xsputn(const char* data, std::streamsize count) {
    std::streamsize done = 0;
    while (done < count) {
        if (pptr() == epptr() && !Drain()) break;
        const std::streamsize room = epptr() - pptr();
        const std::streamsize chunk = count - done < room ? count - done : room;
        std::memcpy(pptr(), data + done, static_cast<std::size_t>(chunk));
        pbump(static_cast<int>(chunk));
        done += chunk;
    }
    return done;
}

int DescriptorBuffer::sync() { return Drain() ? 0 : -1; }

int FinishOutput(DescriptorStream& out, std::ostream& err, int status) {
    out.flush();
    if (out && out.Error() == 0) return status;
    // On EPIPE the reader has closed the pipe, so no message is written, but the status is still
    // 1.
    if (out.Error() != EPIPE) {
        err << "quorva: could not write standard output";
        if (out.Error() != 0) err << ": " << std::generic_category().message(out.Error());
        err << '\n';
    }
    return 1;
}

}  // namespace quorva
