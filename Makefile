# Barnstack: the two everyday commands are `make run` and `make test`.
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/asan
BENCH_DIR := build/bench
ARGS ?=
MAKEFLAGS += --no-print-directory

.PHONY: run test bench build lint layers format format-check package package-check clean fuzz web web-test first-session

# The player's build: no tests, no benchmarks.
build:
	@scripts/deps.sh build
	@cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(RELEASE_DIR) -j $(JOBS) --target barnstack

run: build
	@$(RELEASE_DIR)/barnstack $(ARGS)

test:
	@scripts/deps.sh test
	@cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DBARNSTACK_SANITIZE=ON >/dev/null
	@cmake --build $(TEST_DIR) -j $(JOBS)
	@cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)
	@JOBS=$(JOBS) scripts/fuzz.sh --brief
	@if scripts/web-deps.sh --check; then WEB_JOBS=$(JOBS) $(MAKE) web-test; \
	else echo "web test skipped: no browser-build library cache (make web-test builds it once)"; fi

# libFuzzer with clang: every target FUZZ_SECONDS on its corpus.
FUZZ_SECONDS ?= 60
fuzz:
	@scripts/deps.sh test
	@JOBS=$(JOBS) scripts/fuzz.sh $(FUZZ_SECONDS)

bench:
	@scripts/deps.sh bench
	@cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DBARNSTACK_BENCH=ON >/dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS)
	@# bench_render's window loop wants a display: Xvfb when there is none.
	@for b in $(BENCH_DIR)/bench/bench_*; do echo "== $$b"; \
	  if [ "$${b##*/}" = bench_render ] && [ -z "$$DISPLAY" ] && command -v xvfb-run >/dev/null; then xvfb-run -a $$b; else $$b; fi; done

# Includes point down the layers, SDL stays in its folders, no library cycle (needs the
# sanitizer build's configuration for the library graph).
layers:
	@cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DBARNSTACK_SANITIZE=ON >/dev/null
	@python3 scripts/check-layers.py $(TEST_DIR)

# The code's layout is .clang-format's: `make format` applies it, `make format-check` (CI)
# fails on any file it would change.
FORMAT_FILES = $(shell git ls-files '*.h' '*.cpp')
format:
	@clang-format -i $(FORMAT_FILES)
format-check:
	@clang-format --dry-run --Werror $(FORMAT_FILES) && echo "format: clean"

# The designer's check of the design tables.
lint: build
	@$(RELEASE_DIR)/barnstack lint

# docs/screenshots/first-session.png: the first ten minutes of a new farm, played and shot.
first-session: build
	@tools/screenshots/first_session.sh $(RELEASE_DIR)/barnstack

# A .deb of the player's build in build/release, with its manual page and changelog.
package:
	@scripts/deps.sh package
	@cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(RELEASE_DIR) -j $(JOBS) --target barnstack barnstack_docs
	@cd $(RELEASE_DIR) && cpack -G DEB >/dev/null && ls barnstack_*.deb

# The .deb as Debian's lintian sees it: any error or warning fails.
package-check: package
	@lintian --fail-on error,warning $(RELEASE_DIR)/barnstack_*.deb

# The game in a phone's browser: build/web with Debian's emscripten; the first run builds the
# libraries into a cache that later runs reuse (scripts/web-deps.sh).
web:
	@scripts/web-build.sh

# build/web in headless Chromium with a phone's viewport and touch (tests/web).
web-test: web
	@tests/web/run.sh

clean:
	rm -rf build
