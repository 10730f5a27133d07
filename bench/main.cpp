// The benchmarks, or one whole program that they have started.

#include <string_view>

#include <benchmark/benchmark.h>

#include "program_runs.h"

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == Bench::kProgramFlag) return Bench::RunProgram(argc - 2, argv + 2);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
