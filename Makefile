# The two commands of the README: `make run` plays, `make test` builds and runs every test.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)
GAME := $(BUILD_DIR)/src/app/gunfront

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

asan:
	@$(MAKE) test PRESET=asan

clean:
	rm -rf build
