#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace talvix::bench {

/// The seconds that the action takes.
double chronometre(const std::invocable auto& action) {
    const auto debut = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

/// Registers a benchmark that gives its own time. Each run is a new process, as cold as the user's,
/// whose peak memory is reported too.
void mesure(const std::string& nom, std::function<double()> essai);

void mesures_de_la_base();
void mesures_de_la_consultation();
void mesures_de_la_traduction();

}  // namespace talvix::bench
