// A program in a process of its own, as a shell sees it.
#pragma once

#include <csignal>
#include <cstdio>
#include <fstream>

#include <sys/wait.h>

#include "support/sandbox.h"

namespace Testing {

class ProgramRun {
public:
    struct Ending {
        int exitCode;
        Lines output;
    };

    // One that hangs is stopped after two minutes. The launch is a shell's text that ends in a command that execs what
    // follows it, so that it can set the scene: limits, or a namespace of its own.
    ProgramRun(const Files::Path& folder, const std::string& program, const std::string& arguments,
               const std::string& launch = "exec") {
        const std::string command = fmt::format("cd '{}' && echo $$ && {} timeout --foreground 120 '{}' {} 2>&1",
                                                folder.string(), launch, program, arguments);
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

    // As closing its window would, or with SIGINT as Ctrl+C on its terminal would.
    Ending Stop(int signal = SIGTERM) {
        kill(_process, signal);
        return Wait();
    }

    // As a crash or a power cut would: the program itself, not the time limit that watches it, gets a SIGKILL. Returns
    // what it said until then.
    Lines Kill() {
        std::ifstream children(fmt::format("/proc/{0}/task/{0}/children", _process));
        pid_t program = 0;
        if (!(children >> program)) throw std::runtime_error("The program has already ended");
        kill(program, SIGKILL);
        while (ReadLine()) {
        }
        pclose(std::exchange(_pipe, nullptr));
        return _output;
    }

    const Lines& Output() const { return _output; }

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

// A data folder in which a game starts straight at its table: the consent given, and Spider's number of suits chosen.
inline void PrepareTableFolder(const Files::Path& data, const std::string& program) {
    setenv("SDL_VIDEODRIVER", "dummy", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    Files::Write(data / "Preferences.json", R"({"GDPR_Consent": 1})");
    if (program == SPIDER) {
        Files::Write(data / "DefaultProfile/Solitaire.Spider.SpiderUserData",
                     R"({"$type":"Solitaire.Spider.SpiderUserData","numberOfSuit":1,"Version":1})");
    }
}

}  // namespace Testing
