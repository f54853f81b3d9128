BUILD ?= build
BENCH_BUILD ?= build-bench
JOBS  ?= $(shell nproc)

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/korvel-solve examples/corridor.map

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Benchmarks: a Release build of their own, then the figures and the table of ratios.
bench: deps
	@cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DKORVEL_BENCH=ON >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target korvel-bench
	@$(BENCH_BUILD)/bin/korvel-bench

clean:
	rm -rf $(BUILD) $(BENCH_BUILD)
