/*
 * Runs the benchmarks and then prints how their medians compare. Ratio constants in the benchmark
 * sources fill one list before main starts, and the reporter gathers names and medians as results
 * come in. Finalize joins the two by name. A missed aim is marked in the text only; the program
 * still returns 0.
 */
#include <fmt/core.h>

#include <map>
#include <set>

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

// A static inside a function is built on first use, so a Ratio constant can register whichever
// source file is initialized first.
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
            // Only the function and its arguments make the name, as in "Frame/111"; the library
            // keeps settings such as the iteration count apart, so a Ratio must leave them out.
            const std::string name = run.run_name.function_name + (argument.empty() ? "" : "/" + argument);
            _ran.insert(name);
            // A median's accumulated times are scaled so that dividing by its iterations gives the median of a run.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                _medians[name] = {run.cpu_accumulated_time / double(run.iterations),
                                  run.real_accumulated_time / double(run.iterations)};
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        fmt::print("\n");
        for (const auto& [title, measured, reference, aim, clock] : comparisons()) {
            // A command-line filter can leave either benchmark out.
            if (!_ran.contains(measured) || !_ran.contains(reference)) continue;
            if (!_medians.contains(measured) || !_medians.contains(reference)) {
                fmt::print("{}: no median, as {} or {} ran only once\n", title, measured, reference);
                continue;
            }
            const Seconds& time = _medians[measured];
            const Seconds& referenceTime = _medians[reference];
            const double ratio =
                clock == Ratio::Clock::Real ? time.real / referenceTime.real : time.cpu / referenceTime.cpu;
            // The unrounded ratio is tested, so 4.004 against an aim of 4 prints as 4.00 and is
            // still MISSED.
            fmt::print("{}: {:.2f} (at most {}){}\n", title, ratio, aim, ratio > aim ? "  MISSED" : "");
        }
    }

private:
    std::set<std::string> _ran;
    std::map<std::string, Seconds> _medians;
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
