/*
 * Picks one time per benchmark out of the reported runs, records it in nanoseconds and prints just
 * the picked runs and the failed ones.
 */
#include "bench/collecting_reporter.h"

void CollectingReporter::ReportRuns(const std::vector<Run>& runs) {
    std::vector<Run> shown;
    for (const Run& run : runs) {
        if (run.error_occurred) {
            m_summary.AddFailure(run.run_name.function_name + ": " + run.error_message);
            shown.push_back(run);
            continue;
        }
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        // Without repetitions there is no median, so the lone run counts itself.
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        if (median || single) {
            // Dividing by the unit's multiplier gives seconds: 2.5 ms is 2.5 / 1e3 * 1e9 = 2.5e6
            // ns.
            const double ns =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
            m_summary.Record(run.run_name.function_name, ns);
            shown.push_back(run);
        }
    }
    if (!shown.empty()) {
        ConsoleReporter::ReportRuns(shown);
    }
}
