#pragma once
// The main of every GUI test program: a Qt application (offscreen unless told otherwise), the
// platform given `resources`, a configuration folder of the run's own (XDG_CONFIG_HOME), and the
// tests run with a guard on their modal waits.

struct ResourceTable;

int RunGuiTests(int argc, char** argv, const ResourceTable& resources);
