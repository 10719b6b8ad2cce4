# The two commands of the README. Both install what is missing first.
PRESET ?= dev

.PHONY: run test deps configure build bench fuzz format clean

run: build
	./build/$(PRESET)/dungeon

test: build
	ctest --preset $(PRESET)

deps:
	tools/install-deps

configure: deps
	cmake --preset $(PRESET) >/dev/null

build: configure
	cmake --build --preset $(PRESET)

bench:
	$(MAKE) build PRESET=release
	for b in build/release/bench/bench_*; do $$b; done

# The fuzz targets (clang, libFuzzer, sanitizers); not part of `test`. Run one
# with tools/fuzz TARGET [SECONDS].
fuzz:
	tools/install-deps --fuzz
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
