# Two set-up commands for a fresh Debian machine: `make run` and `make test`.
JOBS ?= $(shell nproc)
# WERROR=ON turns compiler warnings into errors (CI does).
WERROR ?= OFF
ASAN_DIR := build/asan
REL_DIR  := build/release
CLOUD_DIR := build/cloud
FUZZ_DIR := build/fuzz
FUZZ_SECONDS ?= 60

.PHONY: deps run test bench fuzz build release clean cloud cloud-stop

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

# libFuzzer targets built by clang, each run FUZZ_SECONDS seconds (scripts/fuzz.sh).
fuzz: deps
	@cmake -S . -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DTM_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS)
	@FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz.sh $(FUZZ_DIR) $(FUZZ_TARGETS)

# The record service on this machine: a throwaway PostgreSQL cluster and the server on
# 127.0.0.1 (scripts/cloud.sh); it prints the settings that point the game at it.
cloud: deps
	@cmake -S . -B $(REL_DIR) -DCMAKE_BUILD_TYPE=Release -DTM_WERROR=$(WERROR) >/dev/null
	@cmake --build $(REL_DIR) -j $(JOBS) --target tarvessa-cloud
	@scripts/cloud.sh start $(REL_DIR) $(CLOUD_DIR)

cloud-stop:
	@scripts/cloud.sh stop $(CLOUD_DIR)

clean:
	rm -rf build
