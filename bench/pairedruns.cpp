/*
 * Times pieces of work by wall clock, and by processor time where asked, and condenses the times
 * into medians and ratios. A benchmark runs its work through the timing calls, in the order the
 * turn-taking gives, then hands both times to record(), which files them under the ratio's name
 * and refreshes the counters. Printing comes last and only reads what was filed.
 */
#include "pairedruns.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace scorewell::bench {

namespace {

double processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::optional<double> timed(const std::function<bool()>& work) {
    const auto start = std::chrono::steady_clock::now();
    if (!work()) return std::nullopt;
    return msSince(start);
}

std::optional<Timing> timedWithCpu(const std::function<bool()>& work) {
    // The processor time is read first before the work and last after it, so its span encloses the
    // wall time's. Threads add up: four busy for 10 ms count about 40 ms.
    const double cpu = processCpuMs();
    const auto start = std::chrono::steady_clock::now();
    if (!work()) return std::nullopt;
    return Timing{msSince(start), processCpuMs() - cpu};
}

void inTurns(int iteration, const std::vector<std::function<void()>>& runs) {
    const std::size_t n = runs.size();
    // With three runs, iteration 4 starts at 4 % 3 = 1 and goes 1, 2, 0. An empty list never
    // reaches the modulo.
    for (std::size_t i = 0; i < n; ++i)
        runs[(static_cast<std::size_t>(iteration) + i) % n]();
}

// Sorts its own copy: record() passes the stored times, whose order must stay that of the pairs.
// An even count takes the mean of the middle two, so 1.0, 1.2, 1.1, 1.5 gives 1.15.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::vector<double> PairedRuns::Pairs::ratios() const {
    std::vector<double> r;
    for (std::size_t i = 0; i < program.size(); ++i)
        r.push_back(program[i] / reference[i]);
    std::sort(r.begin(), r.end());
    return r;
}

void PairedRuns::record(benchmark::State& st, const char* ratio, std::optional<double> program,
                        std::optional<double> reference, std::optional<double> referenceCpu) {
    if (!program || !reference) {
        st.SkipWithError("a run failed");
        return;
    }
    st.SetIterationTime(*program / 1000.0);
    // Reached only with both times present, so a stored entry has at least one pair and its two
    // lists stay equally long; ratios() and the front() and back() in print() rely on that.
    Pairs& pairs = m_pairs[ratio];
    pairs.program.push_back(*program);
    pairs.reference.push_back(*reference);
    if (referenceCpu) pairs.referenceCpu.push_back(*referenceCpu);
    const std::string name(ratio);
    st.counters["ref_ms:" + name] = benchmark::Counter(median(pairs.reference));
    st.counters["ratio:" + name] = benchmark::Counter(median(pairs.ratios()));
}

void PairedRuns::record(benchmark::State& st, const char* ratio, std::optional<double> program,
                        std::optional<Timing> reference) {
    // A failed reference becomes two empty values, which the other overload reports as a failed
    // run.
    record(st, ratio, program, reference ? std::optional(reference->wallMs) : std::nullopt,
           reference ? std::optional(reference->cpuMs) : std::nullopt);
}

void PairedRuns::print(std::span<const Ratio> ratios) const {
    std::printf("\nRatios (the median of the pairs, program / reference, each pair measured in turn):\n");
    for (const Ratio& r : ratios) {
        const auto it = m_pairs.find(r.name);
        if (it == m_pairs.end()) continue;
        const Pairs& p = it->second;
        const std::vector<double> sorted = p.ratios();
        const double value = median(sorted);
        std::printf("  %-26s %s\n  %-26s   against %s\n", r.name, r.program, "", r.reference);
        std::printf("  %-26s   %5.2f (%zu pairs, %.2f to %.2f; program %.1f ms, reference %.1f ms", "", value,
                    sorted.size(), sorted.front(), sorted.back(), median(p.program), median(p.reference));
        if (!p.referenceCpu.empty()) std::printf(" wall, %.1f ms CPU", median(p.referenceCpu));
        // The unrounded median is compared: 1.204 prints as 1.20 but misses a target of 1.2.
        std::printf(")  target <= %.2f  %s\n", r.target, value <= r.target ? "met" : "MISSED");
    }
    std::printf("\n");
    QFile all(qEnvironmentVariable("SCOREWELL_BENCH_RATIOS"));
    // Appending lets several programs add their lines to one file.
    const bool keep = !all.fileName().isEmpty() && all.open(QIODevice::Append | QIODevice::Text);
    for (const Ratio& r : ratios) {
        const auto it = m_pairs.find(r.name);
        if (it == m_pairs.end()) continue;
        const QByteArray line = QStringLiteral("ratio %1 %2   (target <= %3)\n")
                                    .arg(QLatin1String(r.name))
                                    .arg(median(it->second.ratios()), 0, 'f', 2)
                                    .arg(r.target, 0, 'f', 2)
                                    .toUtf8();
        std::fputs(line.constData(), stdout);
        if (keep) all.write(line);
    }
}

} // namespace scorewell::bench
