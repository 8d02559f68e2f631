// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/StandardOutput.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <sstream>
#include <string>

#include "support/TestEnvironment.h"
#include "support/TextFiles.h"

namespace quorva {
namespace {

// More than one buffer's worth, so that writes fail before the final flush as well.
const std::string kLongText(20000, 'x');

// Seven bytes fit in the pipe's own buffer, so the writer does not block although nothing reads
// until it has finished, and a single read takes them all.
TEST(StandardOutputTest, EveryByteArrivesAndTheStatusIsKept) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    std::ostringstream err;
    {
        // The inner scope ends the stream's life before its descriptor is closed.
        DescriptorStream out(ends[1]);
        out << "row\n" << 42 << '\n';
        EXPECT_EQ(FinishOutput(out, err, 0), 0);
    }
    ::close(ends[1]);
    char buffer[64];
    const ssize_t got = ::read(ends[0], buffer, sizeof buffer);
    ::close(ends[0]);
    // read gives -1 on failure; clamping it to 0 yields an empty string and a plain mismatch
    // instead of an enormous length.
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(got > 0 ? got : 0)), "row\n42\n");
    EXPECT_EQ(err.str(), "");
}

TEST(StandardOutputTest, AFailedWriteOrFlushIsStatusOneWithItsReason) {
    for (const std::string& text : {std::string("short, failing only at the final flush\n"), kLongText}) {
        SCOPED_TRACE(text.size());
        // The device opens normally and refuses each write with ENOSPC, the error whose text is
        // expected below.
        const int fd = ::open("/dev/full", O_WRONLY);
        ASSERT_GE(fd, 0);
        std::ostringstream err;
        DescriptorStream out(fd);
        out << text;
        EXPECT_EQ(FinishOutput(out, err, 0), 1);
        EXPECT_EQ(err.str(), "quorva: could not write standard output: No space left on device\n");
        ::close(fd);
    }
}

TEST(StandardOutputTest, AClosedPipeEndsQuietly) {
    // By default SIGPIPE would kill the test process at the first write; ignored, the write fails
    // with EPIPE and the stream can report it.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    std::ostringstream err;
    {
        DescriptorStream out(ends[1]);
        out << kLongText;
        // The status still tells of the failure, but no message is written when the reader has
        // gone.
        EXPECT_EQ(FinishOutput(out, err, 0), 1);
    }
    ::close(ends[1]);
    std::signal(SIGPIPE, previous);
    EXPECT_EQ(err.str(), "");
}

// The program itself, as a shell runs it.
TEST(StandardOutputTest, TheProgramReportsAFullDevice) {
    const test::TempDir dir("stdout");
    const std::string errFile = dir.File("err");
    for (const char* command : {"table", "riseset", "--help"}) {
        SCOPED_TRACE(command);
        // system returns a wait status, so the exit code is taken from it only after WIFEXITED
        // holds. The shell truncates the error file on each run, so each command is judged by its
        // own message.
        const int status = std::system(
            (std::string("'") + QUORVA_BINARY + "' " + command + " >/dev/full 2>'" + errFile + "'").c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_EQ(test::ReadBytes(errFile), "quorva: could not write standard output: No space left on device\n");
    }
}

}  // namespace
}  // namespace quorva
