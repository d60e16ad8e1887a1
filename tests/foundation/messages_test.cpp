// The accessors of the message table: the variant for a number of
// unknowns, a choice counted from 1, and the refusal of a variant that a
// message does not have.
#include <gtest/gtest.h>

#include <stdexcept>

#include "dialogue/messages.h"

namespace talax {
namespace {

TEST(MessageTable, VariantsByUnknownsAndChoices) {
  const struct {
    int neqn;
    int number;
  } cases[] = {{1, 327}, {2, 328}, {3, 329}, {4, 330}, {5, 330}, {99, 330}};
  for (const auto& c : cases) {
    EXPECT_EQ(msg::gen2dc::kQuantity[variant_for(c.neqn)].number(), c.number) << c.neqn;
  }
  EXPECT_EQ(msg::box::kFace.choice(1).number(), 313);
  EXPECT_EQ(msg::box::kFace.choice(6).number(), 318);
  EXPECT_EQ(msg::kMethod.choice(2).number(), 6);
  EXPECT_EQ(msg::kClosing.number(), 411);
}

TEST(MessageTable, AVariantAMessageLacksIsRefused) {
  // The stress field has no message for one unknown.
  EXPECT_THROW(msg::gen2dg::kStressQuantities[Variant::one], std::logic_error);
  EXPECT_EQ(msg::gen2dg::kStressQuantities[Variant::two].number(), 272);
  EXPECT_THROW(msg::gen1dc::kEndpoint.choice(3), std::logic_error);
  EXPECT_THROW(msg::box::kFace.choice(0), std::logic_error);
  // A message of variants is never shown without its variant.
  EXPECT_THROW(msg::gen2dc::kQuantity.number(), std::logic_error);
  EXPECT_TRUE(Message{}.none());
  EXPECT_EQ(msg::gen3d::kSolid.group(), "gen3d");
  EXPECT_EQ(msg::kScale.group(), "");
}

}  // namespace
}  // namespace talax
