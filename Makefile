# The two commands of the README: `make run` plays, `make test` builds and runs every test and
# fuzzes every reader of outside input for a minute (scripts/fuzz).
PRESET ?= release
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)
GAME := $(BUILD_DIR)/src/app/gunfront
# Seconds each fuzz target runs after the tests (0: none; the asan build's sweep skips them, the
# fuzz build has the sanitizers already).
FUZZ_SECONDS ?= 60

.PHONY: run test build setup configure asan clean

setup:
	@bash scripts/bootstrap

configure: setup
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@bash scripts/play $(GAME) $(ARGS)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
	@if [ "$(FUZZ_SECONDS)" != 0 ]; then JOBS=$(JOBS) bash scripts/fuzz $(FUZZ_SECONDS); fi

asan:
	@$(MAKE) test PRESET=asan FUZZ_SECONDS=0

clean:
	rm -rf build
