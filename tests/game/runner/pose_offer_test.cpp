/*
 * Checks how a pose offer of up to four cells is drawn from owned and locked rows. One
 * parameterized test builds the rows for a case, splits them into two pointer lists, and repeats
 * the draw with different random seeds. What must hold for each seed is the size, the mix, the
 * order and the absence of repeats, not which rows are picked.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/base/random.h"
#include "foundation/data/rows/photo_rows.h"
#include "runner/main_form/pose_offer.h"

namespace modara {
namespace {

// One input mix and the number of offered poses expected from each group.
struct OfferCase {
  const char* what;
  int owned;
  int locked;
  int lastChosen;  ///< an index into the owned rows, or -1
  size_t ownedOffered;
  size_t lockedOffered;
};

class PoseOfferTest : public testing::TestWithParam<OfferCase> {};

TEST_P(PoseOfferTest, StartsWithTheLastChoiceAndFillsUpWithLockedOnes) {
  const OfferCase& c = GetParam();
  // The rows are sized once because both lists hold pointers into this vector; growing it later
  // would leave them dangling.
  std::vector<DRCombinatePose> rows(static_cast<size_t>(c.owned + c.locked));
  Poses owned;
  Poses locked;
  for (size_t i = 0; i < rows.size(); ++i) {
    // Owned rows take the lowest ids, so with three owned they are 901 to 903 and isOwned can
    // decide by id alone.
    rows[i].Id = 901 + static_cast<int>(i);
    (static_cast<int>(i) < c.owned ? owned : locked).push_back(&rows[i]);
  }
  // Ids start at 901, so 0 matches no row and stands for no earlier choice.
  const int last = c.lastChosen >= 0 ? owned.at(c.lastChosen)->Id : 0;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    Random::Seed(seed);
    const Poses offer = DrawPoseOffer(owned, locked, last, 4);
    ASSERT_EQ(offer.size(), c.ownedOffered + c.lockedOffered) << c.what;
    if (c.lastChosen >= 0) {
      EXPECT_EQ(offer.front()->Id, last) << c.what;
    }
    const auto isOwned = [&](const DRCombinatePose* pose) { return pose->Id < 901 + c.owned; };
    EXPECT_EQ(static_cast<size_t>(std::ranges::count_if(offer, isOwned)), c.ownedOffered) << c.what;
    EXPECT_TRUE(std::ranges::is_partitioned(offer, isOwned)) << c.what << ": owned ones first";
    // A set drops repeated pointers, so equal sizes prove that no pose is offered twice.
    EXPECT_EQ(std::set<const DRCombinatePose*>(offer.begin(), offer.end()).size(), offer.size())
        << c.what;
  }
}

// Two owned poses are offered when locked ones can fill the rest, as 3 and 3 give 2 and 2. With 5
// owned and 1 locked, the owned share rises to 3 to reach four cells.
INSTANTIATE_TEST_SUITE_P(Draws, PoseOfferTest,
                         testing::Values(OfferCase{"one owned pose", 1, 5, -1, 1, 3},
                                         OfferCase{"the last choice and one more", 3, 3, 2, 2, 2},
                                         OfferCase{"two more owned beside one locked", 5, 1, 0, 3,
                                                   1},
                                         OfferCase{"all owned", 6, 0, 4, 4, 0},
                                         OfferCase{"too few rows make fewer cells", 1, 1, 0, 1, 1},
                                         OfferCase{"nothing owned", 0, 6, -1, 0, 4}));

}  // namespace
}  // namespace modara
