#include "tests/cli/cli_run.h"

#include <gtest/gtest.h>

ProgramResult RunCli(std::vector<std::string> args, std::string_view input) {
    args.insert(args.begin(), PAIRLORE_CLI);
    return RunProgram(args, input);
}

std::string Shown(const std::vector<std::string>& args) {
    std::string shown;
    for (const std::string& a : args)
        shown.append("'").append(a).append("' ");
    return shown;
}

double Number(const JsonValue& v, const std::string& name) {
    const JsonValue* m = v.Member(name);
    EXPECT_NE(m, nullptr) << name;
    return m != nullptr ? m->number : -99;
}
