// The farm solver on four fields with the real model: how long a farm takes
// to solve with one and with two jobs, how many runs of the model it made,
// and its answer. Prints its figures; the aim is under 20 s on two cores.
#include <chrono>
#include <cstdio>
#include <string>

#include "core/app/planfile.h"
#include "core/output/farmtable.h"
#include "core/run/farm.h"
#include "support/fakehost.h"
#include "support/shippedcopy.h"
#include "support/tempdir.h"

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

int main() {
  zel::test::TempAppDir app;
  zel::test::copyShippedFiles(ZEL_STAGED_APPDIR, app);
  const std::string plans = std::string(ZEL_STAGED_APPDIR) + "/plans/";
  zel::FarmRequest request;
  request.litterTons = 300;
  request.month = 4;  // April on every field: the hay meadow applies no litter of its own
  request.fields = {{"north-pasture.zel", plans + "north-pasture.zel", "1.5"},
                    {"hay-meadow.zel", plans + "hay-meadow.zel", "2"},
                    {"over-allocation.zel", plans + "over-allocation.zel", "50"},
                    {"north-pasture (east).zel", plans + "north-pasture.zel", "2.5"}};
  for (int jobs : {1, 2}) {
    zel::Session session;
    session.appDir = app.path();
    session.options.integrityCheckOn = 0;
    zel::test::FakeHost host;
    const auto t0 = Clock::now();
    const zel::FarmAnswer a = zel::solveFarm(session, request, jobs);
    const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    std::printf("four fields, %.0f tons, --jobs %d: %.2f s, %d model runs\n", request.litterTons,
                jobs, seconds, a.runs);
    if (jobs == 2) std::printf("%s", zel::farmText(a).c_str());
    std::fflush(stdout);
  }
  return 0;
}
