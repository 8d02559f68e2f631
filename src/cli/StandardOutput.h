// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Standard output written with write(2), so that a failed write is seen with its reason.

#include <ostream>
#include <streambuf>
#include <string>

namespace quorva {

class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int fd);
    ~DescriptorBuffer() override;
    // The errno of the first failed write; 0 while all went through.
    int Error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize count) override;
    int sync() override;

private:
    bool Drain();
    int fd_;
    int error_ = 0;
    char buffer_[8192];
};

class DescriptorStream : public std::ostream {
public:
    explicit DescriptorStream(int fd) : std::ostream(nullptr), buffer_(fd) { rdbuf(&buffer_); }
    int Error() const { return buffer_.Error(); }

private:
    DescriptorBuffer buffer_;
};

// Flushes out; status as it was when every byte went through, else 1 with one line on err.
// A closed pipe (EPIPE) ends quietly, as other command-line tools do.
int FinishOutput(DescriptorStream& out, std::ostream& err, int status);

}  // namespace quorva
