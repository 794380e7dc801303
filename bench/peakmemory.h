#pragma once

namespace Quillet {

// Measures the editor's peak memory, each case in a child process of its own so nothing the
// benchmarks allocate counts: an empty editor, and one started with the max table. Prints the
// figures and the limit they are held to. Call it before anything else allocates much.
void reportEditorPeakMemory(int argc, char **argv);

} // namespace Quillet
