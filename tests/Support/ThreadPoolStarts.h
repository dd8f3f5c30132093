#pragma once

namespace Tests {

/// How many tasks Qt has handed to a thread pool in this process so far.
long threadPoolStarts();

} // namespace Tests
