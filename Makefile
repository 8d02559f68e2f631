# SPDX-License-Identifier: GPL-3.0-or-later
# Thin wrapper over CMake. `make run` starts the program, `make test` runs every test.
JOBS ?= $(shell nproc)
GEN := -G Ninja
# A compiler cache serves the builds that share flags (the normal build and the one without the
# desktop that its packaging test makes); objects do not depend on the build folder's name.
LAUNCHER := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
export CCACHE_NOHASHDIR = 1
FUZZ_SECONDS ?= 20
# 1 fails the package test when there is no package instead of skipping it; `make test` sets it.
REQUIRE_PACKAGE ?= 0

.PHONY: deps run build package package-for-test test test-normal test-sanitize fuzz-run fuzz lint bench clean

deps:
	scripts/install-deps

build: deps
	cmake -S . -B build $(GEN) $(LAUNCHER) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)

run: build
	./build/quorva

# The Debian package, tests run in its build: quorva_VERSION_ARCH.deb in this folder.
package: deps
	JOBS=$(JOBS) scripts/build-package

# The package is built first, without its own run of the tests (test-normal runs them), so
# that the normal suite's package test finds it.
test: REQUIRE_PACKAGE = 1
test: deps package-for-test test-normal test-sanitize fuzz-run

package-for-test:
	JOBS=$(JOBS) scripts/build-package --no-tests

test-normal:
	cmake -S . -B build $(GEN) $(LAUNCHER) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVA_WARNINGS_AS_ERRORS=ON
	cmake --build build -j $(JOBS)
	cd build && QT_QPA_PLATFORM=offscreen QUORVA_REQUIRE_PACKAGE=$(REQUIRE_PACKAGE) ctest --output-on-failure -j $(JOBS)

# The sanitizer build is clang's, with the fuzzers' coverage in it, so that the same build runs
# the tests under AddressSanitizer and UndefinedBehaviorSanitizer and the fuzz targets (fuzz-run);
# -O1 keeps the sanitizers' findings and halves the tests' time.
# intercept_tls_get_addr=0: the leak checker can misread a dynamic TLS block of a library Qt loads
# (its glibc version guess) and its tracer then crashes at exit; without the interception it
# scans less, so it can report more, never fewer, leaks.
test-sanitize:
	CXX=clang++ cmake -S . -B build-asan $(GEN) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
		-DQUORVA_SANITIZE=ON -DQUORVA_FUZZ=ON -DQUORVA_BENCH=OFF -DQUORVA_WARNINGS_AS_ERRORS=ON
	cmake --build build-asan -j $(JOBS)
	cd build-asan && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS) -LE package

# The fuzz targets of the sanitizer build, each for FUZZ_SECONDS.
fuzz-run:
	scripts/run-fuzzers build-asan $(FUZZ_SECONDS) $(JOBS)

# The fuzz targets alone, in a build of their own without the desktop.
fuzz:
	CXX=clang++ cmake -S . -B build-fuzz $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVA_FUZZ=ON \
		-DQUORVA_GUI=OFF -DBUILD_TESTING=OFF -DQUORVA_WARNINGS_AS_ERRORS=ON
	cmake --build build-fuzz -j $(JOBS) --target fuzzers
	scripts/run-fuzzers build-fuzz $(FUZZ_SECONDS) $(JOBS)

# The static checks (clang-tidy over src/, clang-format over the lines changed since main); not
# part of `make test`. LINT_BASE names another commit to compare the layout with.
lint: deps
	cmake -S . -B build $(GEN) $(LAUNCHER) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVA_WARNINGS_AS_ERRORS=ON
	cmake --build build -j $(JOBS)
	scripts/lint build "$(LINT_BASE)" $(JOBS)

# Every benchmark beside its peer in one run, printed as one table (bench/bench-table).
bench: build
	bench/bench-table build

clean:
	rm -rf build build-asan build-fuzz
	rm -f quorva_*_*.deb quorva-dbgsym_*_*.deb quorva_*_*.changes quorva_*_*.buildinfo
