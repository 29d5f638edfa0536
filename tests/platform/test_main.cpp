/*
 * Runs the platform tests with the test resource table.
 */
#include "test_resources.h"
#include "tests/support/gui_test_main.h"

int main(int argc, char** argv) {
    return RunGuiTests(argc, argv, TestResources());
}
