# The two commands of the README: `make run` plays, `make test` builds and runs every test (the
# browser build's in headless chromium too) and fuzzes every reader of outside input for a
# minute (scripts/fuzz).
PRESET ?= release
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)
GAME := $(BUILD_DIR)/src/app/gunfront
# Seconds each fuzz target runs after the tests (0: none; the asan build's sweep skips them, the
# fuzz build has the sanitizers already).
FUZZ_SECONDS ?= 60

# The browser build: `make web` writes the page to build/web/, `make serve-web` serves it.
WEB_BUILD := build/web-build
WEB_OUT := build/web
WEB_PORT ?= 8640

.PHONY: run test build setup configure asan clean web serve-web

setup:
	@bash scripts/bootstrap

configure: setup
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@bash scripts/play $(GAME) $(ARGS)

test: build web
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
	@if [ "$(FUZZ_SECONDS)" != 0 ]; then JOBS=$(JOBS) bash scripts/fuzz $(FUZZ_SECONDS); fi

asan:
	@$(MAKE) test PRESET=asan FUZZ_SECONDS=0

# Debian's emscripten finds its JavaScript tools (acorn) in Debian's node folder, which a node
# from elsewhere does not search by itself.
web: setup
	@bash scripts/web-deps
	@emcmake cmake -S . -B $(WEB_BUILD) -DGUNFRONT_PLATFORM=web -DCMAKE_BUILD_TYPE=Release \
	  "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" "-DCMAKE_C_FLAGS_RELEASE=-O2 -DNDEBUG" >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j $(JOBS)
	@mkdir -p $(WEB_OUT)
	@cp $(WEB_BUILD)/src/app/index.html $(WEB_BUILD)/src/app/index.js $(WEB_BUILD)/src/app/index.wasm \
	  $(WEB_BUILD)/src/app/index.data $(WEB_OUT)/
	@echo "web: the page is in $(WEB_OUT)/ (make serve-web serves it)"

serve-web:
	@test -e $(WEB_OUT)/index.html || { echo "serve-web: no page in $(WEB_OUT)/; run make web first"; exit 1; }
	@node scripts/serve-web.mjs $(WEB_OUT) $(WEB_PORT)

clean:
	rm -rf build
