// BenchSummary: what the benchmarks found. It holds the time of every benchmark, the failed
// checks, the tables of figures that the comparisons add and the ratios with their goals, and
// prints them when the benchmarks are done.
#pragma once

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

class BenchSummary {
public:
    enum class Goal { atLeast, atMost, none };

    // A check that both sides did the same work failed; the run fails.
    void AddFailure(const std::string& message);
    bool Failed() const { return !m_failures.empty(); }

    // Nanoseconds per iteration of the named benchmark.
    void Record(const std::string& benchmark, double ns);
    // The recorded time, or a negative value when the benchmark did not run.
    double Nanoseconds(const std::string& benchmark) const;
    // True when every one of the benchmarks ran (a filter may leave some out).
    bool Ran(std::initializer_list<std::string> benchmarks) const;

    // A table of figures, printed from the recorded times.
    void AddTable(std::function<void(const BenchSummary&, std::FILE*)> print);
    // A line of the final table: time of numerator / time of denominator against the goal.
    void AddRatio(const std::string& name, const std::string& numerator,
                  const std::string& denominator, Goal goal, double value);
    // A line of the final table: time of the benchmark as a share of a fixed time of ns
    // nanoseconds, in per cent, against the goal in per cent.
    void AddShare(const std::string& name, const std::string& benchmark, double ns, Goal goal,
                  double percent);

    // A line of the final table whose value is known already (sizes, counts), against the goal.
    void AddValue(const std::string& name, double value, Goal goal, double goalValue);

    // Prints the failures, the tables and the ratios.
    void Print(std::FILE* out) const;

private:
    struct Ratio {
        std::string name, numerator, denominator;
        Goal goal;
        double value;
        double fixedNs;     // the denominator when it is a fixed time, else 0
        double known = -1;  // the value itself when it is known already, else negative
    };

    std::vector<std::string> m_failures;
    std::map<std::string, double> m_ns;
    std::vector<std::function<void(const BenchSummary&, std::FILE*)>> m_tables;
    std::vector<Ratio> m_ratios;
};
