// A picture animation that does not loop stops on its last pattern, also
// when a move lands exactly on its end.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sprites.h"

using platform::ImageSprite;

TEST(SpriteAnimation, AOneShotAnimationStopsOnItsLastPattern) {
  // Four patterns from `start`, `speed` patterns per move unit, the moves
  // in turn; `pattern` is the one shown after them.
  struct Caso {
    int start;
    double speed;
    std::vector<int> moves;
    int pattern;
  };
  const Caso casos[] = {
      {0, 1, {4}, 3},          // lands on its end in one move
      {0, 0.5, {2, 2, 4}, 3},  // lands on its end in steps
      {2, 0.25, {16}, 5},      // lands on its end from a later start
      {0, 1, {7}, 3},          // runs past its end
      {0, 1, {3}, 3},          // reaches its last pattern
      {0, 1, {2}, 2},          // halfway
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "from " << c.start << " at " << c.speed << ", " << c.moves.size() << " moves");
    ImageSprite s;
    s.AnimCount = 4;
    s.AnimStart = c.start;
    s.AnimSpeed = c.speed;
    for (int m : c.moves) s.DoMove(m);
    EXPECT_EQ(s.Pattern(), c.pattern);
    // Stopped on its last pattern, it stays there.
    if (c.pattern == c.start + 3) {
      s.DoMove(5);
      EXPECT_EQ(s.Pattern(), c.pattern);
    }
  }
}
