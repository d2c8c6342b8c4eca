# The game's commands on a fresh Debian machine; `make` alone lists them.
JOBS ?= $(shell nproc)
# WERROR=ON turns compiler warnings into errors (CI does).
WERROR ?= OFF
ASAN_DIR := build/asan
REL_DIR  := build/release
FUZZ_DIR := build/fuzz
CLOUD_DIR := build/cloud
FUZZ_SECONDS ?= 60
# Where `make install` puts the game; DESTDIR stages it elsewhere.
PREFIX ?= /usr/local
CONFIGURE := scripts/configure.sh

.PHONY: help deps deps-dev run release test quick bench fuzz install package clean cloud cloud-stop

help:
	@echo "make run       build the game and play it in a window"
	@echo "make test      build with sanitizers and run every test (WERROR=ON as CI does)"
	@echo "make quick     the unit and tool tests only, in under a minute"
	@echo "make bench     the benchmarks, in an optimised build"
	@echo "make fuzz      the fuzz targets, FUZZ_SECONDS each (clang)"
	@echo "make install   install the game under PREFIX (default /usr/local; DESTDIR honoured)"
	@echo "make package   a .deb of the game in build/"
	@echo "make cloud     the record service on this machine (PostgreSQL), cloud-stop ends it"
	@echo "make deps      the Debian packages the game needs; deps-dev adds the test tools"
	@echo "make clean     remove build/"
	@echo "Options: JOBS=N (default: the number of cores), WERROR=ON."

deps:
	@scripts/deps.sh run

deps-dev:
	@scripts/deps.sh dev

# The optimised build of the game and its tools, without the tests.
release: deps
	@$(CONFIGURE) $(REL_DIR) -DCMAKE_BUILD_TYPE=Release -DTM_TESTS=OFF -DTM_BENCH=OFF -DTM_CLOUD=OFF -DTM_WERROR=$(WERROR)
	@cmake --build $(REL_DIR) -j $(JOBS)

# Only what the window needs.
run: deps
	@$(CONFIGURE) $(REL_DIR) -DCMAKE_BUILD_TYPE=Release -DTM_TESTS=OFF -DTM_BENCH=OFF -DTM_CLOUD=OFF -DTM_WERROR=$(WERROR)
	@cmake --build $(REL_DIR) -j $(JOBS) --target tarvessa tarvessa-play
	@scripts/run.sh $(REL_DIR)

test: deps-dev
	@$(CONFIGURE) $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DTM_SANITIZE=ON -DTM_WERROR=$(WERROR)
	@cmake --build $(ASAN_DIR) -j $(JOBS)
	@cd $(ASAN_DIR) && ctest --output-on-failure -j $(JOBS)

quick: deps-dev
	@$(CONFIGURE) $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DTM_SANITIZE=ON -DTM_WERROR=$(WERROR)
	@cmake --build $(ASAN_DIR) -j $(JOBS)
	@cd $(ASAN_DIR) && ctest --output-on-failure -j $(JOBS) -L quick

bench: deps-dev
	@$(CONFIGURE) $(REL_DIR) -DCMAKE_BUILD_TYPE=Release -DTM_TESTS=OFF -DTM_BENCH=ON -DTM_CLOUD=OFF -DTM_WERROR=$(WERROR)
	@cmake --build $(REL_DIR) -j $(JOBS)
	@scripts/bench.sh $(REL_DIR)

# libFuzzer targets built by clang, each run FUZZ_SECONDS seconds (scripts/fuzz.sh).
fuzz: deps-dev
	@$(CONFIGURE) $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DTM_FUZZ=ON
	@cmake --build $(FUZZ_DIR) -j $(JOBS)
	@FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz.sh $(FUZZ_DIR) $(FUZZ_TARGETS)

# The record service on this machine: a throwaway PostgreSQL cluster and the server on
# 127.0.0.1 (scripts/cloud.sh); it prints the settings that point the game at it.
cloud: deps-dev
	@$(CONFIGURE) $(REL_DIR) -DCMAKE_BUILD_TYPE=Release -DTM_TESTS=OFF -DTM_CLOUD=ON -DTM_WERROR=$(WERROR)
	@cmake --build $(REL_DIR) -j $(JOBS) --target tarvessa-cloud
	@scripts/cloud.sh start $(REL_DIR) $(CLOUD_DIR)

cloud-stop:
	@scripts/cloud.sh stop $(CLOUD_DIR)

install: release
	@cmake --install $(REL_DIR) --prefix $(PREFIX)

# Install it with `apt install ./build/tarvessa-mirelow_*.deb`.
package: release
	@cd $(REL_DIR) && cpack -G DEB -B $(CURDIR)/build

clean:
	rm -rf build
