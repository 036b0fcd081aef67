# Two commands: `make run` sets up, builds and starts handicap; `make test` sets up,
# builds with the sanitizers and runs every test, then the fuzz targets for a bounded
# time, then builds the Debian package and checks it. `make fuzz` runs each fuzz target
# for FUZZ_SECONDS and keeps its corpus, minimised.

BUILD      ?= build
TEST_BUILD ?= build-test
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
PACKAGE_BUILD ?= build-package
FUZZ_LONG_BUILD ?= build-fuzz-long
FUZZ_TARGETS := fuzz_form_editor fuzz_scroll_list fuzz_key_decoder fuzz_configuration \
                fuzz_screen_file fuzz_ranking fuzz_real_forms fuzz_handicap_program \
                fuzz_enrol_program fuzz_rank_csv
FUZZ_SECONDS ?= 600

# What building and running the programs need; a library the programs are built
# with goes into BUILD_LIBRARIES.
BUILD_LIBRARIES  := libncurses-dev libcsv-dev
RUN_PACKAGES     := cmake ninja-build g++ $(BUILD_LIBRARIES)
# What making the Debian package needs besides: dpkg-shlibdeps, and file, with which
# CPack finds the programs to give it.
PACKAGE_PACKAGES := dpkg-dev file
# What testing needs besides: the unit tests and the benchmark, the end-to-end
# tests, the fuzzers (clang and its runtimes), the manual page lint, the package check.
TEST_PACKAGES    := $(PACKAGE_PACKAGES) libgtest-dev libgmock-dev libbenchmark-dev \
                    tmux python3-pyte clang libclang-rt-14-dev mandoc

# Builds for users leave warnings as warnings; the test builds make them errors.
USER_BUILD := cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHANDICAP_WERROR=OFF

.PHONY: run test deps test-deps package-deps build bench install uninstall package \
        package-check fuzz clean

# Installs the packages of a list that are missing (as root), or says how to.
define install-missing
missing=$$(for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
if [ -n "$$missing" ]; then \
  if [ "$$(id -u)" = 0 ]; then \
    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
  else \
    echo "Missing packages; install them with:"; \
    echo "  sudo apt-get install $$missing"; exit 1; \
  fi; \
fi
endef

deps:
	@$(call install-missing,$(RUN_PACKAGES))

test-deps:
	@$(call install-missing,$(RUN_PACKAGES) $(TEST_PACKAGES))

package-deps:
	@$(call install-missing,$(RUN_PACKAGES) $(PACKAGE_PACKAGES))

build: deps
	$(USER_BUILD)
	cmake --build $(BUILD)

run: build
	cd $(BUILD) && ./handicap

test: test-deps
	cmake -S . -B $(TEST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DHANDICAP_BUILD_TESTS=ON -DHANDICAP_SANITIZE=ON -DHANDICAP_WERROR=ON
	cmake --build $(TEST_BUILD)
	ctest --test-dir $(TEST_BUILD) --output-on-failure -j2
# The fuzz build is the clang build of everything; it runs all but the tmux scenarios.
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHANDICAP_FUZZ=ON \
	  -DHANDICAP_WERROR=ON -DHANDICAP_BUILD_TESTS=ON -DHANDICAP_BUILD_BENCH=ON
	cmake --build $(FUZZ_BUILD)
	ctest --test-dir $(FUZZ_BUILD) --output-on-failure -j2 --exclude-regex '^e2e_'
	$(MAKE) --no-print-directory package-check

# The package as a user would build it, with warnings as errors, then listed,
# unpacked and run, and installed and uninstalled under a temporary prefix.
package-check: package-deps
	cmake -S . -B $(PACKAGE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHANDICAP_WERROR=ON
	cmake --build $(PACKAGE_BUILD) --target package
	/usr/bin/python3 tests/package/check_package.py $(PACKAGE_BUILD)

bench: test-deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DHANDICAP_BUILD_BENCH=ON
	cmake --build $(BENCH_BUILD)
	$(BENCH_BUILD)/bench/terminal_writer_bench
	/usr/bin/python3 bench/terminal_programs_bench.py $(BENCH_BUILD)/handicap $(BENCH_BUILD)/enrol

fuzz: test-deps
	CXX=clang++ cmake -S . -B $(FUZZ_LONG_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DHANDICAP_FUZZ=ON
	cmake --build $(FUZZ_LONG_BUILD) --target $(FUZZ_TARGETS)
	fuzz/long_run.sh $(FUZZ_LONG_BUILD) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

package: package-deps
	$(USER_BUILD)
	cmake --build $(BUILD) --target package

install: build
	cmake --install $(BUILD) --strip

uninstall:
	cmake -P $(BUILD)/uninstall.cmake

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD) $(FUZZ_LONG_BUILD) $(PACKAGE_BUILD)
