# make run    builds and starts the desktop program
# make test   builds and runs every test (windows on the offscreen platform)
# make bench  builds and runs the benchmarks
# make torture builds and kills and damages the data files through the command line
#              (TORTURE="--kills 2000 --damage 4000 --jobs 4" for more cases)
# make package builds the Debian package (in $(BUILD))
BUILD      ?= build
BENCHBUILD ?= build-bench
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
DATA_DIR   ?= $(or $(XDG_DATA_HOME),$(HOME)/.local/share)/Scorewell

.PHONY: all deps configure build test run bench torture package format clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) --parallel $(JOBS)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel $(JOBS) --timeout 600

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	  echo "No display found: Scorewell is a desktop program and needs a window system."; \
	  echo "On a machine without one, run:  xvfb-run make run"; \
	  exit 1; \
	fi
	@mkdir -p "$(DATA_DIR)"
	cd "$(DATA_DIR)" && "$(CURDIR)/$(BUILD)/src/app/scorewell"

# The generated files are kept in $(BENCHBUILD)/bench-files for the next run.
bench: deps
	cmake -S . -B $(BENCHBUILD) -DCMAKE_BUILD_TYPE=Release -DSCOREWELL_BENCH=ON
	cmake --build $(BENCHBUILD) --parallel $(JOBS) --target run-benchmarks run-trends-benchmarks run-report-benchmarks run-report-window-benchmarks scorewell-generate
	@rm -f $(BENCHBUILD)/ratios.txt
	@# The window figures on an X display need one: Xvfb, when there is none.
	if [ -z "$$DISPLAY" ] && command -v xvfb-run >/dev/null 2>&1; then \
	  SCOREWELL_BENCH_RATIOS=$(BENCHBUILD)/ratios.txt xvfb-run -a -s "-screen 0 1920x1200x24" $(BENCHBUILD)/bench/run-benchmarks --files $(BENCHBUILD)/bench-files; \
	else SCOREWELL_BENCH_RATIOS=$(BENCHBUILD)/ratios.txt $(BENCHBUILD)/bench/run-benchmarks --files $(BENCHBUILD)/bench-files; fi
	$(BENCHBUILD)/bench/run-trends-benchmarks
	SCOREWELL_BENCH_RATIOS=$(BENCHBUILD)/ratios.txt $(BENCHBUILD)/bench/run-report-window-benchmarks --files $(BENCHBUILD)/bench-files
	@SCOREWELL_BENCH_RATIOS=$(BENCHBUILD)/ratios.txt $(BENCHBUILD)/bench/run-report-benchmarks --files $(BENCHBUILD)/bench-files; \
	  status=$$?; echo; echo "Every ratio of this run (program / reference, the median of pairs run in turns):"; \
	  cat $(BENCHBUILD)/ratios.txt; exit $$status

package: build
	cd $(BUILD) && cpack -G DEB

torture: build
	tests/torture/run-torture --cli $(BUILD)/src/cli/scorewell-cli $(TORTURE)

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(BENCHBUILD)
