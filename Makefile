# Two commands: `make run` sets up, builds and starts handicap; `make test` sets up,
# builds with the sanitizers and runs every test, then the fuzz targets for a bounded time.

BUILD      ?= build
TEST_BUILD ?= build-test
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
FUZZ_TARGETS := fuzz_form_editor fuzz_scroll_list fuzz_key_decoder
PACKAGES   := cmake ninja-build g++ libncurses-dev libgtest-dev libgmock-dev \
              libbenchmark-dev tmux python3-pyte clang libclang-rt-14-dev

.PHONY: run test deps build bench install clean

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	  else \
	    echo "Missing packages; install them with:"; \
	    echo "  sudo apt-get install $$missing"; exit 1; \
	  fi; \
	fi

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)

run: build
	cd $(BUILD) && ./handicap

test: deps
	cmake -S . -B $(TEST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DHANDICAP_BUILD_TESTS=ON -DHANDICAP_SANITIZE=ON
	cmake --build $(TEST_BUILD)
	ctest --test-dir $(TEST_BUILD) --output-on-failure -j2
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHANDICAP_FUZZ=ON
	cmake --build $(FUZZ_BUILD) --target $(FUZZ_TARGETS)
	ctest --test-dir $(FUZZ_BUILD) --output-on-failure

bench: deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DHANDICAP_BUILD_BENCH=ON
	cmake --build $(BENCH_BUILD)
	$(BENCH_BUILD)/bench/terminal_writer_bench
	/usr/bin/python3 bench/terminal_programs_bench.py $(BENCH_BUILD)/handicap $(BENCH_BUILD)/enrol

install: build
	cmake --install $(BUILD)

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD)
