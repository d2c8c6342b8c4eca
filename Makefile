# Two set-up commands for a fresh Debian machine: `make run` and `make test`.
JOBS ?= $(shell nproc)
# WERROR=ON turns compiler warnings into errors (CI does).
WERROR ?= OFF
ASAN_DIR := build/asan
REL_DIR  := build/release

.PHONY: deps run test bench build release clean

deps:
	@scripts/deps.sh

release: deps
	@cmake -S . -B $(REL_DIR) -DCMAKE_BUILD_TYPE=Release -DTM_WERROR=$(WERROR) >/dev/null
	@cmake --build $(REL_DIR) -j $(JOBS)

run: release
	@scripts/run.sh $(REL_DIR)

test: deps
	@cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DTM_SANITIZE=ON -DTM_WERROR=$(WERROR) >/dev/null
	@cmake --build $(ASAN_DIR) -j $(JOBS)
	@cd $(ASAN_DIR) && ctest --output-on-failure -j $(JOBS)

bench: deps
	@cmake -S . -B $(REL_DIR) -DCMAKE_BUILD_TYPE=Release -DTM_BENCH=ON -DTM_WERROR=$(WERROR) >/dev/null
	@cmake --build $(REL_DIR) -j $(JOBS)
	@scripts/bench.sh $(REL_DIR)

clean:
	rm -rf build
