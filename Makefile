# make play     builds and starts the game; give it options with ARGS="--editor"
# make test     the format check, every test under ASan and UBSan, and the release game in a window
# make build    the release programs, in build/release/bin
# make bench    the benchmarks
# make format   formats the code as `make test` wants it
#
# Each first installs what is missing from packages.txt; test, format and check-format also from packages-test.txt.

JOBS ?= $(shell nproc)
TESTING = $(filter test format check-format,$(MAKECMDGOALS))
PACKAGES := $(shell grep -h '^[a-z]' packages.txt $(if $(TESTING),packages-test.txt))
SOURCES = $(shell find $(wildcard src tools tests bench) -name '*.cpp' -o -name '*.h')
APT = $(if $(filter 0,$(shell id -u)),,sudo) env DEBIAN_FRONTEND=noninteractive apt-get -q

# Without dpkg nothing counts as missing, and CMake names what it cannot find.
INSTALLED = $(shell dpkg-query -W -f '$${db:Status-Status}:$${Package}\n' $(PACKAGES) 2>/dev/null)
MISSING = $(if $(shell command -v dpkg-query),$(filter-out $(INSTALLED:installed:%=%),$(PACKAGES)))

.PHONY: play test build bench format check-format packages
.NOTPARALLEL:

play: build/release/build.ninja
	cmake --build --preset release -j $(JOBS) --target zorvel
	build/release/bin/zorvel $(ARGS)

test: check-format build build/dev/build.ninja
	cmake --build --preset dev -j $(JOBS)
	ZORVEL_BUILD_TO_INSTALL="$(CURDIR)/build/release" ctest --preset dev -j $(JOBS)

build: build/release/build.ninja
	cmake --build --preset release -j $(JOBS)

bench: build/release/build.ninja
	cmake --build --preset release -j $(JOBS) --target zorvel-bench
	build/release/bin/zorvel-bench $(ARGS)

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

packages:
	$(if $(MISSING),$(APT) update && $(APT) install -y --no-install-recommends $(MISSING),@:)

build/%/build.ninja: CMakePresets.json | packages
	cmake --preset $*
