#include "engine/base/json.h"

#include "support/matchers.h"

namespace modara {
namespace {

TEST(JsonTest, RefusesADeepTextWhateverFollowsIt) {
  const auto nested = [](int depth) {
    return R"({"deep":)" + std::string(depth, '[') + std::string(depth, ']') + R"(,"next":1})";
  };
  EXPECT_EQ(JsonView::Parse(nested(JsonView::kMaxDepth), "shallow")["next"].As<int>(), 1);
  // Copying the deep member, as the object grows for the next one, would use up the stack.
  EXPECT_THAT(ErrorOf([&] { JsonView::Parse(nested(1'000'000), "deep"); }),
              testing::StartsWith("deep: it is nested more than"));
  EXPECT_THAT(ErrorOf([] { JsonView::Parse(R"({"a":)", "cut"); }), testing::StartsWith("cut: "));
}

}  // namespace
}  // namespace modara
