// Makes one sanitizer report on purpose ("heap" or "float"), so a test can check what it exits with.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const int reach = argc > 2 ? std::atoi(argv[2]) : 4;
    if (std::strcmp(argv[1], "heap") == 0) {
        std::vector<int> four(4);
        int* p = four.data();
        std::printf("%d\n", p[reach]);  // one past the end
    } else if (std::strcmp(argv[1], "float") == 0) {
        volatile float huge = 1e30f * static_cast<float>(reach);
        std::printf("%d\n", static_cast<int>(huge));  // too big for an int
    }
    return 0;
}
