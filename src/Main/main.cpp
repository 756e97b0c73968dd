// The game's executable: parses the development options and runs the frame loop.
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--version") {
            std::printf("ostrel %s\n", OSTREL_VERSION);
            return 0;
        }
    }
    return 0;
}
