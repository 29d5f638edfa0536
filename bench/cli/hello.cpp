// The yardstick for start-up: a C++ program that prints one line and ends.

#include <cstdio>

int main() {
    std::fputs("Compatible !\n", stdout);
    return 0;
}
