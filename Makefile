# Two set-up commands for a fresh Debian machine: `make run` and `make test`.
JOBS ?= $(shell nproc)
# WERROR=ON turns compiler warnings into errors (CI does).
WERROR ?= OFF
ASAN_DIR := build/asan
REL_DIR  := build/release
FUZZ_DIR := build/fuzz
FUZZ_SECONDS ?= 60

.PHONY: deps run test bench fuzz build release clean install package

deps:
	@scripts/deps.sh

release: deps
	@cmake -S . -B $(REL_DIR) -DCMAKE_BUILD_TYPE=Release -DTM_WERROR=$(WERROR) >/dev/null
	@cmake --build $(REL_DIR) -j $(JOBS)

run: release
	@scripts/run.sh $(REL_DIR)

# Installs the game under PREFIX (default /usr/local); DESTDIR stages it elsewhere.
PREFIX ?= /usr/local
install: release
	@cmake --install $(REL_DIR) --prefix $(PREFIX)

# A .deb of the game in build/: install it with `apt install ./build/tarvessa-mirelow_*.deb`.
package: release
	@cd $(REL_DIR) && cpack -G DEB -B $(CURDIR)/build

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

clean:
	rm -rf build
