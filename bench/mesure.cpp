/*
 * Runs each benchmark in a forked child and prints the results as a table. The child times itself
 * and sends the seconds through a pipe; the parent passes them to Google Benchmark as manual time
 * and takes the peak memory from wait4. main registers all the measures before it runs them, and
 * returns 1 if one of them failed.
 */
#include "bench/mesure.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include <benchmark/benchmark.h>

#include "tests/outils/dossier.h"

namespace talvix::bench {
namespace {

void dans_un_processus_neuf(benchmark::State& etat, const std::function<double()>& essai) {
    for ([[maybe_unused]] auto tour : etat) {
        int tube[2];
        if (::pipe(tube) != 0) return etat.SkipWithError("no pipe");
        double secondes = 0;
        const pid_t enfant = ::fork();
        if (enfant == 0) {
            // _exit keeps the child from returning into the benchmark loop, and from flushing
            // output buffers inherited from the parent.
            secondes = essai();
            ::_exit(::write(tube[1], &secondes, sizeof secondes) < 0);
        }
        ::close(tube[1]);
        // The parent has closed its own write end, so if the child dies before writing, read
        // returns 0 instead of waiting forever.
        const bool recu = ::read(tube[0], &secondes, sizeof secondes) > 0;
        ::close(tube[0]);
        // The child is reaped before the result is tested, so a failed run leaves no zombie.
        rusage usage{};
        ::wait4(enfant, nullptr, 0, &usage);
        if (!recu) return etat.SkipWithError("the run failed");
        etat.SetIterationTime(secondes);
        // Linux gives ru_maxrss in kilobytes.
        etat.counters["MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    }
}

/// One line for each benchmark, as a Markdown table.
class Tableau final : public benchmark::BenchmarkReporter {
public:
    bool echec = false;

    bool ReportContext(const Context&) override {
        // Each rule is as wide as its column with the two spaces around it: a colon and 53 dashes
        // for 52 characters.
        std::printf("| %-52s | %10s | %7s |\n|:%s|%s:|%s:|\n", "benchmark", "median, ms", "peak MB",
                    std::string(53, '-').c_str(), std::string(11, '-').c_str(), std::string(8, '-').c_str());
        return true;
    }

    void ReportRuns(const std::vector<Run>& resultats) override {
        for (const Run& resultat : resultats) {
            const char* nom = resultat.run_name.function_name.c_str();
            if (resultat.error_occurred) {
                echec = true;
                std::printf("| %-52s | %s\n", nom, resultat.error_message.c_str());
            } else if (resultat.repetitions == 1 || resultat.aggregate_name == "median") {
                // A single repetition has no aggregates, so its own run is printed. With several,
                // only the median is.
                std::printf("| %-52s | %10.1f | %7.0f |\n", nom, resultat.GetAdjustedRealTime(),
                            resultat.counters.at("MB").value);
            }
        }
        std::fflush(stdout);
    }
};

}  // namespace

void mesure(const std::string& nom, std::function<double()> essai) {
    benchmark::RegisterBenchmark(nom.c_str(), dans_un_processus_neuf, std::move(essai))
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace talvix::bench

int main(int argc, char** argv) {
    using namespace talvix::bench;
    // Declared before the runs so that it lasts until main returns.
    const talvix::test::DossierTemporaire dossier;
    benchmark::Initialize(&argc, argv);
    mesures_de_la_base();
    mesures_de_la_consultation();
    mesures_de_la_traduction();
    Tableau tableau;
    benchmark::RunSpecifiedBenchmarks(&tableau);
    return tableau.echec ? 1 : 0;
}
