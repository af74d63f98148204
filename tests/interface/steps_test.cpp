// The labelled-step runner: exits, jumps, the step budget and the recorded
// path.
#include "steps.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "aa_builder.h"
#include "globals.h"

namespace {

enum class L { S1, S2, S3, LOOP, NEXT, DONE };

int visits_s3 = 0;

L S1() { return TC ? L::S3 : L::S2; }  // a jump over S2 when TC is set
L S2() { return L::S3; }                // a fall-through
L S3() {
  ++visits_s3;
  return L::NEXT;
}
L step(L l) {
  switch (l) {
    case L::S1: return S1();
    case L::S2: return S2();
    case L::S3: return S3();
    case L::LOOP: return L::LOOP;  // never leaves
    default: return L::DONE;
  }
}
bool is_exit(L l) { return l == L::NEXT || l == L::DONE; }
const char* name(L l) { return l == L::LOOP ? "LOOP" : "?"; }

std::vector<std::pair<const char*, int>> path;
void record(const char* proc, int label) { path.emplace_back(proc, label); }

struct StepsTest : ::testing::Test {
  void SetUp() override {
    path.clear();
    step_hook = record;
  }
  void TearDown() override { step_hook = nullptr; }
};

TEST_F(StepsTest, RunsToAnExitAndRecordsThePath) {
  kt::AaBuilder b;
  const StepProc<L> p{"T", step, is_exit, L::DONE};
  EXPECT_EQ(run_steps(p, L::S1), L::NEXT);
  std::vector<int> labels;
  for (auto& [proc, l] : path) labels.push_back(l);
  EXPECT_EQ(labels, (std::vector<int>{0, 1, 2, 4}));  // S1 S2 S3 NEXT
  EXPECT_STREQ(path[0].first, "T");
}

TEST_F(StepsTest, AJumpSkipsTheStepsBetween) {
  kt::AaBuilder b;
  TC = 1;
  const StepProc<L> p{"T", step, is_exit, L::DONE};
  visits_s3 = 0;
  EXPECT_EQ(run_steps(p, L::S1), L::NEXT);
  ASSERT_EQ(path.size(), 3u);  // S1 S3 NEXT
  EXPECT_EQ(path[1].second, static_cast<int>(L::S3));
  EXPECT_EQ(visits_s3, 1);
}

TEST_F(StepsTest, TheBudgetEndsALoopWithATraceAndThePlainExit) {
  kt::AaBuilder b;
  kt::TraceFile trace;
  StepProc<L> p{"LOOPER", step, is_exit, L::DONE, name};
  p.budget = 50;
  EXPECT_EQ(run_steps(p, L::LOOP), L::DONE);
  EXPECT_EQ(trace.count("LOOPER: step budget spent at LOOP\n"), 1u);
  EXPECT_EQ(path.back().second, static_cast<int>(L::DONE));
  EXPECT_EQ(path.size(), 52u);  // 51 visits of LOOP, then the plain exit
}


// A procedure whose labels are written once: the enum, the names and the
// dispatch come from its two lists.
#define M_STEPS(X) X(M1) X(M2) X(M3)
#define M_EXITS(X) X(OUT) X(GIVE_UP)
STEP_LABELS(M, M_STEPS, M_EXITS)
int m2_runs = 0;
M M1() { return TC ? M::M3 : M::M2; }
M M2() {
  ++m2_runs;
  return TC == 0 ? M::OUT : M::M1;
}
M M3() { return M::M3; }  // never leaves
STEP_DISPATCH(M, M_STEPS)
const StepProc<M> m_proc = step_proc<M>("MPROC", [](M l) { return l >= M::OUT; }, M::GIVE_UP, 50);

TEST_F(StepsTest, LabelListsGiveTheEnumTheNamesAndTheDispatch) {
  EXPECT_STREQ(label_name(M::M1), "M1");
  EXPECT_STREQ(label_name(M::GIVE_UP), "GIVE_UP");
  TC = 0;
  m2_runs = 0;
  EXPECT_EQ(run_steps(m_proc, M::M1), M::OUT);
  EXPECT_EQ(m2_runs, 1);
  EXPECT_EQ(path, (std::vector<std::pair<const char*, int>>{
                      {"MPROC", int(M::M1)}, {"MPROC", int(M::M2)}, {"MPROC", int(M::OUT)}}));
  EXPECT_EQ(run_step(M::OUT), M::OUT);  // an exit has no step
  kt::AaBuilder b;
  kt::TraceFile trace;
  TC = 1;
  EXPECT_EQ(run_steps(m_proc, M::M1), M::GIVE_UP);
  EXPECT_EQ(trace.count("MPROC: step budget spent at M3\n"), 1u);
  TC = 0;
}

}  // namespace
