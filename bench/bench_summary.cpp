/*
 * Gathers times under benchmark names and looks them up only when printing, so a line may be added
 * before its times are recorded. AddRatio, AddShare and AddValue all store a Ratio, and Print
 * tells them apart by its fields: a known value that is not negative, a fixed time above 0, or
 * else two names to look up.
 */
#include "bench/bench_summary.h"

#include <utility>

void BenchSummary::AddFailure(const std::string& message) {
    m_failures.push_back(message);
}

void BenchSummary::Record(const std::string& benchmark, double ns) {
    // Recording a name again replaces its earlier time.
    m_ns[benchmark] = ns;
}

double BenchSummary::Nanoseconds(const std::string& benchmark) const {
    const auto it = m_ns.find(benchmark);
    return it == m_ns.end() ? -1.0 : it->second;
}

bool BenchSummary::Ran(std::initializer_list<std::string> benchmarks) const {
    for (const std::string& name : benchmarks) {
        if (m_ns.count(name) == 0) {
            return false;
        }
    }
    return true;
}

void BenchSummary::AddTable(std::function<void(const BenchSummary&, std::FILE*)> print) {
    // The function runs only in Print, so whatever it refers to must live until then.
    m_tables.push_back(std::move(print));
}

void BenchSummary::AddRatio(const std::string& name, const std::string& numerator,
                            const std::string& denominator, Goal goal, double value) {
    m_ratios.push_back(Ratio{name, numerator, denominator, goal, value, 0.0});
}

void BenchSummary::AddShare(const std::string& name, const std::string& benchmark, double ns,
                            Goal goal, double percent) {
    m_ratios.push_back(Ratio{name, benchmark, std::string(), goal, percent, ns});
}

void BenchSummary::AddValue(const std::string& name, double value, Goal goal, double goalValue) {
    // The value must not be negative, as a negative one marks a line still to be worked out from
    // times.
    m_ratios.push_back(Ratio{name, std::string(), std::string(), goal, goalValue, 0.0, value});
}

void BenchSummary::Print(std::FILE* out) const {
    for (const auto& print : m_tables) {
        std::fputc('\n', out);
        print(*this, out);
    }

    std::fprintf(out, "\n%-40s %8s  %-8s %s\n", "ratio", "value", "goal", "met");
    for (const Ratio& r : m_ratios) {
        const bool share = r.fixedNs > 0;
        const bool known = r.known >= 0;
        const double num = known ? r.known : Nanoseconds(r.numerator);
        // Dividing the fixed time by 100 makes the quotient a percentage: 50 ns against a fixed
        // 2000 ns is 50 / 20 = 2.5. A known value is divided by 1 and so stays as it is.
        const double den = known ? 1.0 : share ? r.fixedNs / 100.0 : Nanoseconds(r.denominator);
        char goal[32] = "-";
        if (r.goal != Goal::none) {
            std::snprintf(goal, sizeof goal, "%s %g%s",
                          r.goal == Goal::atLeast ? ">=" : "<=", r.value, share ? " %" : "");
        }
        // A time of -1 on either side means that the benchmark did not run; this also keeps a zero
        // denominator out of the division.
        if (num < 0 || den <= 0) {
            std::fprintf(out, "%-40s %8s  %-8s %s\n", r.name.c_str(), "-", goal, "not run");
            continue;
        }
        const double ratio = num / den;
        // Both kinds of goal include their bound: a ratio of exactly 2 meets >= 2 and <= 2 alike.
        const char* met = r.goal == Goal::none                                              ? "-"
                          : (r.goal == Goal::atLeast ? ratio >= r.value : ratio <= r.value) ? "yes"
                                                                                            : "no";
        std::fprintf(out, "%-40s %8.2f%s %-8s %s\n", r.name.c_str(), ratio, share ? "%" : " ", goal,
                     met);
    }

    for (const std::string& failure : m_failures) {
        std::fprintf(out, "FAILED: %s\n", failure.c_str());
    }
}
