# The two commands a newcomer needs: `make run` and `make test`.
# ARGS passes options to the game, e.g. `make run ARGS="--vehicle car"`, and
# SCENE picks the scene `make run` opens: the start scene (consent, garage menu, city) unless
# another is named, e.g. `make run SCENE=city` straight into the city.

SCENE ?= start

.PHONY: run test build bench format bootstrap

bootstrap:
	@scripts/bootstrap

# Release builds are for playing and measuring: warnings are errors in the
# sanitizer build that `make test` and CI run, where they are checked.
run: bootstrap
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target empina
	./build/release/empina --scene $(SCENE) $(ARGS)

# The suite, then each fuzzer for a few seconds from its seeds (a clang build of its own).
test: bootstrap
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize
	ctest --preset sanitize
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	ctest --preset fuzz

build: bootstrap
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug

bench: bootstrap
	@cmake --preset release >/dev/null
	@cmake --build --preset release
	@for b in build/release/*_bench; do $$b --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; done

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i
