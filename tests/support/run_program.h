#pragma once
// Runs a program with a given standard input and collects what it printed.

#include <string>
#include <string_view>
#include <vector>

struct ProgramResult {
    int status = -1;  // the exit status; -1 when it did not exit normally
    std::string out;
    std::string err;
    long maxResidentKb = 0;
};

// The program is args[0]; `environment` entries ("NAME=value") are added to the current one.
ProgramResult RunProgram(const std::vector<std::string>& args, std::string_view input = {},
                         const std::vector<std::string>& environment = {});

// Like RunProgram, with standard input read from a file.
ProgramResult RunProgramWithInputFile(const std::vector<std::string>& args,
                                      const std::string& inputFile,
                                      const std::vector<std::string>& environment = {});

// A fresh empty folder under the test's temporary folder; removed with everything in it by
// the returned object's destructor.
class TemporaryFolder {
  public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::string& Path() const { return path_; }
    std::vector<std::string> Entries() const;  // names, sorted

  private:
    std::string path_;
};

// The names in a folder, sorted.
std::vector<std::string> FolderEntries(const std::string& path);

std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, std::string_view data);
