// A store of assessments as a ward's long use leaves it, for the store's and the patients
// window's benchmarks: 1,000 patients with 30 days each, 30,000 assessments, every record with
// typed and slider values, choices in both grids and a diagnosis.
#pragma once

#include <QString>

#include "store/assessment_store.h"

namespace triagon::bench {

inline constexpr int kPatients = 1000;
inline constexpr int kDays = 30;

// A SQLite file of that name in a temporary folder that lasts as long as the program.
DatabaseTarget TemporaryStore(const char* name);

// The assessment of `patient` (1..kPatients, labelled "Койка <patient>") on `day`.
Assessment LargeStoreAssessment(int patient, int day);

// The store of `patients` patients with kDays days each, made by saves at the first call for
// that number (without syncing each save, which changes nothing of what is measured on it).
// Where TRIAGON_BENCH_STORES names a folder (one only its owner may write, as the store
// requires), the store is kept there and later runs open it as it is: 10,000 patients take
// several minutes of saves.
const DatabaseTarget& LargeStore(int patients = kPatients);

}  // namespace triagon::bench
