#include "tests/cli/batch_output.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

#include "cli/batch/batch_stream.h"

BatchOutput RunBatchStream(std::string_view input, const BatchSettings& settings,
                           const std::vector<std::size_t>& pieces) {
    const int fd = ::memfd_create("answers", MFD_CLOEXEC);
    EXPECT_GE(fd, 0);
    BatchOutput output;
    {
        BatchStream stream(fd, settings);
        for (std::size_t i = 0; !input.empty(); ++i) {
            const std::size_t n =
                pieces.empty() ? input.size() : std::min(pieces[i % pieces.size()], input.size());
            EXPECT_TRUE(stream.Feed(input.substr(0, n)));
            input.remove_prefix(n);
        }
        EXPECT_TRUE(stream.Finish());
        output.allValid = stream.AllValid();
    }
    output.answers.resize(static_cast<std::size_t>(::lseek(fd, 0, SEEK_END)));
    EXPECT_EQ(::pread(fd, output.answers.data(), output.answers.size(), 0),
              static_cast<ssize_t>(output.answers.size()));
    ::close(fd);
    return output;
}

std::string BatchAnswer(std::string_view line, bool explain, YearRange years) {
    BatchSettings settings;
    settings.explain = explain;
    settings.years = years;
    return RunBatchStream(std::string(line) + "\n", settings).answers;
}
