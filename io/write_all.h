#pragma once
// Writing a whole buffer to a file descriptor, through short writes and interruptions.

#include <string_view>

// False when the descriptor reports an error; errno then tells which.
bool WriteAll(int fd, std::string_view data);
