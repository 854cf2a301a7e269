#include <fmt/core.h>

#include <map>

#include "Bench.h"

namespace zorvel {
namespace {

struct Comparison {
    std::string title, measured, reference;
    double aim;
    Ratio::Clock clock;
};

struct Seconds {
    double cpu, real;
};

std::vector<Comparison>& comparisons() {
    static std::vector<Comparison> all;
    return all;
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string& argument = run.run_name.args;
            _seconds[run.run_name.function_name + (argument.empty() ? "" : "/" + argument)] = {
                run.cpu_accumulated_time / double(run.iterations), run.real_accumulated_time / double(run.iterations)};
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        fmt::print("\n");
        for (const auto& [title, measured, reference, aim, clock] : comparisons()) {
            if (!_seconds.contains(measured) || !_seconds.contains(reference)) continue;
            const Seconds& time = _seconds[measured];
            const Seconds& referenceTime = _seconds[reference];
            const double ratio =
                clock == Ratio::Clock::Real ? time.real / referenceTime.real : time.cpu / referenceTime.cpu;
            fmt::print("{}: {:.2f} (at most {}){}\n", title, ratio, aim, ratio > aim ? "  MISSED" : "");
        }
    }

private:
    std::map<std::string, Seconds> _seconds;
};

} // namespace

Ratio::Ratio(std::string title, std::string measured, std::string reference, double aim, Clock clock) {
    comparisons().push_back({std::move(title), std::move(measured), std::move(reference), aim, clock});
}

} // namespace zorvel

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    zorvel::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
