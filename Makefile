BUILD              ?= build
ASAN_BUILD         ?= build-asan
FUZZ_BUILD         ?= build-fuzz
BENCH_BUILD        ?= build-bench
PACKAGE_BUILD      ?= build-package
WEB_BUILD          ?= build-wasm
FUZZ_SECONDS       ?= 60
FUZZ_CHECK_SECONDS ?= 30
SOAK_ACTIONS       ?= 200000
JOBS               ?= $(shell nproc)

.PHONY: all deps configure build run test test-sanitize soak fuzz bench package screenshots \
	translations web format clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/korvel

# The headless tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
define run-sanitized-tests
	@cmake -S . -B $(ASAN_BUILD) -DKORVEL_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS) --target korvel_headless_tests
	@cd $(ASAN_BUILD) && UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS) -L headless --no-tests=error
endef

test: build web
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(run-sanitized-tests)
	$(run-fuzz-check)

test-sanitize: deps
	$(run-sanitized-tests)

# The program soak at length: SOAK_ACTIONS random actions; SOAK_SEED picks another sequence.
soak: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen SOAK_ACTIONS=$(SOAK_ACTIONS) \
		$(if $(SOAK_SEED),SOAK_SEED=$(SOAK_SEED)) bin/korvel_soak_tests

# The fuzzers, built with clang: libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer.
define build-fuzzers
	@cmake -S . -B $(FUZZ_BUILD) -DKORVEL_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target korvel_map_fuzzer korvel_text_map_fuzzer
endef

# Runs each fuzzer for FUZZ_SECONDS: the map reader on any bytes, then the text grid map reader;
# new inputs collect in $(FUZZ_BUILD)/corpus and $(FUZZ_BUILD)/text-corpus.
fuzz: deps
	$(build-fuzzers)
	@mkdir -p $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/text-corpus
	$(FUZZ_BUILD)/bin/korvel_map_fuzzer -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
		-artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus fuzz/corpus
	$(FUZZ_BUILD)/bin/korvel_text_map_fuzzer -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
		-artifact_prefix=$(FUZZ_BUILD)/text- $(FUZZ_BUILD)/text-corpus fuzz/text-corpus

# The tests' short run of the fuzzers: each for FUZZ_CHECK_SECONDS from its seed corpus alone and
# a fixed seed (what it finds goes to a scratch folder), so that every run starts alike and a
# fault near the seeds fails the tests. Its output shows only when it fails.
define run-fuzz-check
	$(build-fuzzers)
	@for fuzzer in map:fuzz/corpus text_map:fuzz/text-corpus; do \
		scratch=$$(mktemp -d) && \
		out=$$($(FUZZ_BUILD)/bin/korvel_$${fuzzer%%:*}_fuzzer -seed=1 \
			-max_total_time=$(FUZZ_CHECK_SECONDS) -artifact_prefix=$(FUZZ_BUILD)/ \
			$$scratch $${fuzzer#*:} 2>&1); status=$$?; rm -rf $$scratch; \
		if [ $$status -ne 0 ]; then echo "$$out"; exit $$status; fi; \
		echo "$${fuzzer%%:*} fuzzer: $$(echo "$$out" | grep -ao 'Done [0-9]* runs.*')"; \
	done
endef

# Benchmarks: a Release build of their own, then the figures and the table of ratios.
bench:
	@scripts/install-deps --bench
	@cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DKORVEL_BENCH=ON >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target korvel-bench
	@$(BENCH_BUILD)/bin/korvel-bench

# The browser page in $(BUILD)/web: the map core compiled with Debian's emscripten, from the
# libraries install-deps --web built with it into its cache folder; the build downloads nothing.
# Debian's emcc finds its node modules through NODE_PATH when node is not Debian's own.
web:
	@scripts/install-deps --web
	@NODE_PATH=/usr/share/nodejs emcmake cmake -S web -B $(WEB_BUILD) \
		-DKORVEL_WEB_OUT=$(abspath $(BUILD))/web >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j $(JOBS)

# Lays every C++ source out as .clang-format says (make test checks it).
format: deps
	@scripts/check-layout --apply

# The Debian package, from a Release build of its own: $(PACKAGE_BUILD)/korvel_<version>_<arch>.deb.
package: deps
	@cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target korvel_installed
	@cd $(PACKAGE_BUILD) && cpack

# The README's screenshots (docs/*.png), taken of the program under a virtual X server.
screenshots: build
	@scripts/install-deps --screenshots
	scripts/make-screenshots $(BUILD)

# Refreshes res/translations/*.ts from the texts the code marks (lupdate): new texts come in
# unfinished, texts gone from the code go.
translations: configure
	@cmake --build $(BUILD) --target update_translations

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD) $(PACKAGE_BUILD) $(WEB_BUILD)
