# The two commands of the README: `make run` and `make test`. Both install what is missing,
# configure and build first. `make run` needs and builds only the install set (the programs and
# their files in build/zem/); `make test` and plain `make` build everything, tests included.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifdef CI
CMAKE_FLAGS += -DZEM_WERROR=ON
endif

# The checked builds that `make test` runs beside the normal one.
ASAN_BUILD ?= build-asan
TSAN_BUILD ?= build-tsan
FUZZ_BUILD ?= build-fuzz
# The tests that run the timer tick on its own thread beside the program: the end-to-end tests,
# where the terminal host runs the status clock and the star field in the real programs.
TICK_TESTS_LABEL ?= e2e
# Seconds each fuzz target runs: a smoke run in `make test`, a longer one in `make fuzz`.
FUZZ_SMOKE_SECONDS ?= 5
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := $(sort $(basename $(notdir $(wildcard fuzz/fuzz_*.cpp))))
CHECKED_FLAGS = $(CMAKE_FLAGS) -DZEM_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The leak checker leaves out what fontconfig (under the PDF reports) keeps until the process
# ends: see tests/lsan.supp. The thread checker leaves out the font matching that pango does on
# threads of its own when zemcalc prints a report: see tests/tsan.supp.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=$(CURDIR)/tests/tsan.supp

.PHONY: all setup setup-run build build-run run test test-normal test-asan test-tsan fuzz-build fuzz-smoke fuzz clean

all: build

setup:
	@bash scripts/setup.sh test

setup-run:
	@bash scripts/setup.sh run

build: setup
	cmake -S . -B $(BUILD) -DZEM_TESTS=ON -DZEM_BENCH=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

# The install set alone. Where the test packages are missing the build is configured without
# the tests and benchmarks (whose libraries CMake would look for); otherwise it keeps what it has.
build-run: setup-run
	@tests=; bash scripts/setup.sh --check test || tests="-DZEM_TESTS=OFF -DZEM_BENCH=OFF"; \
	  echo cmake -S . -B $(BUILD) $$tests $(CMAKE_FLAGS); \
	  cmake -S . -B $(BUILD) $$tests $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target zem_install_set

run: build-run
	cd $(BUILD)/zem && ./zemcalc

# The normal build's tests, the whole suite again with AddressSanitizer and
# UndefinedBehaviorSanitizer, the timer-tick tests with ThreadSanitizer, and a short run of every
# fuzz target. Each part stops the run when it fails.
test: test-normal test-asan test-tsan fuzz-smoke

test-normal: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-asan: setup
	cmake -S . -B $(ASAN_BUILD) $(CHECKED_FLAGS) -DZEM_SANITIZE=address,undefined
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	$(SANITIZER_ENV) ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

test-tsan: setup
	cmake -S . -B $(TSAN_BUILD) $(CHECKED_FLAGS) -DZEM_SANITIZE=thread
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target zem_e2e_tests
	$(SANITIZER_ENV) ctest --test-dir $(TSAN_BUILD) --output-on-failure -j $(JOBS) \
	  -L '$(TICK_TESTS_LABEL)'

fuzz-build: setup
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) $(CHECKED_FLAGS) -DZEM_FUZZ=ON -DZEM_TESTS=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZ_TARGETS)

# Each target starts from its seed corpus in fuzz/corpus/<name>/ and writes what it finds to
# $(FUZZ_BUILD)/corpus/<name>/, so the seeds in the repository stay as they are. A crash leaves
# its input in $(FUZZ_BUILD)/crashes/.
define run-fuzzers
	@mkdir -p $(FUZZ_BUILD)/crashes
	@set -e; for name in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$name fuzz/corpus/$$name; \
	  echo "fuzzing $$name for $(1) s"; \
	  $(FUZZ_BUILD)/fuzz/$$name -max_total_time=$(1) -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_BUILD)/crashes/$$name- \
	    $(FUZZ_BUILD)/corpus/$$name fuzz/corpus/$$name 2>&1 | tail -n 12; \
	  test $${PIPESTATUS[0]} -eq 0; \
	done
endef

fuzz-smoke: SHELL := /bin/bash
fuzz-smoke: fuzz-build
	$(call run-fuzzers,$(FUZZ_SMOKE_SECONDS))

fuzz: SHELL := /bin/bash
fuzz: fuzz-build
	$(call run-fuzzers,$(FUZZ_SECONDS))

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD)
