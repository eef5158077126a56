# Entry points: `make run` starts Kdraw, `make test` builds and runs every test and a short run
# of each fuzz target, `make bench` runs the benchmarks, `make fuzz` fuzzes every reader for
# FUZZ_SECONDS each, or for FUZZ_RUNS inputs each (then without a time limit unless FUZZ_SECONDS
# is given too), FUZZ_JOBS targets at once. Each installs the Debian packages it needs first (as root).

JOBS ?= $(shell nproc)
FUZZ_RUNS ?=
FUZZ_SECONDS ?= $(if $(FUZZ_RUNS),0,60)
FUZZ_JOBS ?= $(JOBS)
CMAKE_GEN = -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON

.PHONY: run test bench deps release-build test-build frezik format-check fuzz fuzz-build fuzz-smoke

deps:
	@bash scripts/deps.sh

release-build: deps
	cmake -S . -B build/release $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKREDIX_TESTS=OFF
	cmake --build build/release -j $(JOBS)

run: release-build
	./build/release/bin/kdraw

frezik: release-build
	./build/release/bin/frezik

test-build: deps
	cmake -S . -B build/test $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DKREDIX_SANITIZE=ON
	cmake --build build/test -j $(JOBS)

# The sources keep the one layout of .clang-format and the one-way arrows between folders; a
# change that breaks either fails the tests.
format-check: deps
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
	@bash scripts/check-layers.sh

test: format-check test-build
	cd build/test && ctest --output-on-failure -j $(JOBS) --timeout 900
	@$(MAKE) --no-print-directory fuzz-smoke

# The fuzz targets (tests/fuzz) are a clang build of their own; only the libraries they link are
# built. The smoke run is CTest: each target a few seconds from its seeds, or the time its source
# names in "// smoke seconds:".
fuzz-build: deps
	cmake -S . -B build/fuzz $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
		-DCMAKE_CXX_COMPILER=clang++ -DKREDIX_FUZZ=ON
	cmake --build build/fuzz -j $(JOBS) --target fuzz_all

fuzz-smoke: fuzz-build
	cd build/fuzz && ctest --output-on-failure -j $(JOBS) --timeout 120

fuzz: fuzz-build
	FUZZ_RUNS=$(FUZZ_RUNS) bash scripts/fuzz.sh $(FUZZ_SECONDS) $(FUZZ_JOBS)

bench: deps
	cmake -S . -B build/bench $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DKREDIX_TESTS=OFF -DKREDIX_BENCH=ON
	cmake --build build/bench -j $(JOBS)
	@rm -rf $(BENCH_RESULTS) && mkdir -p $(BENCH_RESULTS)
	@for b in build/bench/bin/bench_*; do echo "== $$b"; \
		QT_QPA_PLATFORM=offscreen $$b --benchmark_repetitions=$(BENCH_REPETITIONS) \
			--benchmark_display_aggregates_only=true --benchmark_out_format=json \
			--benchmark_out=$(BENCH_RESULTS)/$$(basename $$b).json || echo "!! $$b failed"; done
	@echo
	@python3 scripts/bench_report.py bench/goals.tsv $(BENCH_RESULTS) --results bench/RESULTS.md

# `make bench` runs each benchmark program BENCH_REPETITIONS times, each writing its results as
# JSON into BENCH_RESULTS, and ends with one table of every ratio (the median of the repetitions)
# beside the goal its issue set (bench/goals.tsv), kept in bench/RESULTS.md.
BENCH_RESULTS = build/bench/results
BENCH_REPETITIONS ?= 3
