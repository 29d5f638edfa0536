// A painted picture is the window at its own size and font whatever the toolkit is told by
// the environment: scale factors and font resolutions change nothing, in the platform's own
// rendering and in the command-line reader's --png.

#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/pictures.h"
#include "tests/support/run_program.h"

namespace {

struct Surroundings {
    const char* label;
    std::vector<std::string> environment;
};

const Surroundings kSurroundings[] = {
    {"scale factor 2", {"QT_SCALE_FACTOR=2"}},
    {"scale factor 1.25 passed through",
     {"QT_SCALE_FACTOR=1.25", "QT_SCALE_FACTOR_ROUNDING_POLICY=PassThrough"}},
    {"font resolution 200", {"QT_FONT_DPI=200"}},
    {"screen scale factor 3", {"QT_SCREEN_SCALE_FACTORS=3"}},
    {"high resolution scaling off", {"QT_ENABLE_HIGHDPI_SCALING=0"}},
};

void PrintTo(const Surroundings& surroundings, std::ostream* out) {
    *out << surroundings.label;
}

// Runs `args` with the picture's file name last but for `after`, and reads the picture.
QImage Picture(std::vector<std::string> args, const std::vector<std::string>& after,
               const std::vector<std::string>& environment) {
    TemporaryFolder folder;
    const std::string file = folder.Path() + "/picture.png";
    args.push_back(file);
    args.insert(args.end(), after.begin(), after.end());
    const ProgramResult run = RunProgram(args, {}, environment);
    EXPECT_EQ(run.status, 0) << run.err;
    return DecodedPng(QByteArray::fromStdString(ReadWholeFile(file)));
}

class PictureEnvironment : public testing::TestWithParam<Surroundings> {};

TEST_P(PictureEnvironment, LeavesThePlatformsPictureAsItIs) {
    const QImage plain = Picture({PAIRLORE_PICTURE_PROBE}, {}, {});
    ASSERT_FALSE(plain.isNull());
    EXPECT_EQ(DifferentPixels(Picture({PAIRLORE_PICTURE_PROBE}, {}, GetParam().environment), plain),
              0);
}

// One-line and two-line verdicts, the heart at both ends and in the middle.
const std::pair<const char*, const char*> kReadings[] = {
    {"10/26/49", "11/13/67"},
    {"11/20/27", "07/11/42"},
    {"01/20/98", "07/04/76"},
    {"04/02/58", "03/10/06"},
};

// With its caption and without: the caption's text is painted in the picture's own font too.
TEST_P(PictureEnvironment, LeavesTheCommandLinePictureAsItIs) {
    for (const auto& [own, partner] : kReadings) {
        SCOPED_TRACE(std::string(own) + " " + partner);
        for (const bool caption : {true, false}) {
            std::vector<std::string> after = {own, partner};
            if (!caption) after.insert(after.begin(), "--no-caption");
            const QImage plain = Picture({PAIRLORE_CLI, "--png"}, after, {});
            ASSERT_EQ(plain.width(), 420);
            if (caption) {
                EXPECT_GT(plain.height(), 242);
            } else {
                EXPECT_EQ(plain.height(), 242);
            }
            EXPECT_EQ(DifferentPixels(
                          Picture({PAIRLORE_CLI, "--png"}, after, GetParam().environment), plain),
                      0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Toolkit, PictureEnvironment, testing::ValuesIn(kSurroundings),
                         LabelName<Surroundings>);

}  // namespace
