/*
 * Gathers a run's costs, counting the bends from the start point.
 */
#include "search/search_costs.h"

SearchCosts CostsOf(const SearchResult& run, POINT start) {
    return SearchCosts{run.result, run.LabelledCount(), run.StepCount(), PathBends(start, run.path),
                       run.bitsPerCell};
}
