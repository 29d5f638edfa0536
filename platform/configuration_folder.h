#pragma once
// Where the user's configuration files go, as the toolkit finds it.

#include <string>

// The toolkit's folder for the user's configuration, held to the base-directory rules: it is
// $XDG_CONFIG_HOME, or ~/.config when that is unset or not an absolute path; empty when HOME is
// not an absolute path either.
std::string ConfigurationFolder();
