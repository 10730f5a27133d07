// A program in a process of its own, as a shell sees it.
#pragma once

#include <csignal>
#include <cstdio>

#include <sys/wait.h>

#include "support/sandbox.h"

namespace Testing {

class ProgramRun {
public:
    struct Ending {
        int exitCode;
        Lines output;
    };

    // One that hangs is stopped after two minutes.
    ProgramRun(const Files::Path& folder, const std::string& program, const std::string& arguments) {
        const std::string command = fmt::format("cd '{}' && echo $$ && exec timeout --foreground 120 '{}' {} 2>&1",
                                                folder.string(), program, arguments);
        _pipe = popen(command.c_str(), "r");
        if (!_pipe || !ReadLine()) throw std::runtime_error("Can not start " + program);
        _process = std::stoi(_output.back());
        _output.clear();
    }

    ~ProgramRun() {
        if (_pipe) Stop();
    }

    // False when the program ends without having said it.
    bool WaitFor(const std::string& text) {
        while (ReadLine()) {
            if (_output.back().find(text) != std::string::npos) return true;
        }
        return false;
    }

    Ending Wait() {
        while (ReadLine()) {
        }
        const int status = pclose(std::exchange(_pipe, nullptr));
        EXPECT_TRUE(WIFEXITED(status));
        return {WEXITSTATUS(status), _output};
    }

    // As closing its window would.
    Ending Stop() {
        kill(_process, SIGTERM);
        return Wait();
    }

private:
    bool ReadLine() {
        char line[1000];
        if (!std::fgets(line, sizeof line, _pipe)) return false;
        _output.emplace_back(line);
        return true;
    }

    std::FILE* _pipe = nullptr;
    pid_t _process = 0;
    Lines _output;
};

}  // namespace Testing
