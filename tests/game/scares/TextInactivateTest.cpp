// A notice that goes away by itself: shown high, sinking, gone after three seconds, ready again.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/scares/TextInactivate.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;

namespace {

TEST(TextInactivate, EachShowingSinksForThreeSecondsThenHidesAndStartsHighAgain) {
    BehaviourWorld w;
    SceneObject& notice = w.element("Notice", {0, -300}, {400, 60});
    auto* fade = w.add<game::TextInactivate>(notice);
    // Hidden before the first frame, so the first showing in the loop goes through activation just
    // as the second does.
    notice.setActive(false);
    w.frames(1);
    RectTransform* rt = notice.getComponent<RectTransform>();

    // The second pass shows that hiding left the position and timer ready for another full
    // showing.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        notice.setActive(true);
        EXPECT_EQ(rt->anchoredPosition, Vector2(0, 120));
        w.advance(2.9f);
        EXPECT_TRUE(notice.activeSelf());
        // Sinking 45 units a second for 2.9 seconds takes it from 120 to about -10.5.
        EXPECT_NEAR(rt->anchoredPosition.y, 120 - 45 * 2.9f, 1.0f);
        // Brings the total to 3.1 seconds, just past the limit.
        w.advance(0.2f);
        EXPECT_FALSE(notice.activeSelf());
        EXPECT_EQ(rt->anchoredPosition, Vector2(0, 120));
        EXPECT_FALSE(fade->travelDown);
        EXPECT_FLOAT_EQ(fade->timer, 3);
    }

    // Paused, it stays where it is, shown.
    notice.setActive(true);
    w.engine().time().timeScale = 0;
    // Five seconds would be enough to hide it if the timer ignored the time scale.
    w.advance(5);
    EXPECT_TRUE(notice.activeSelf());
    EXPECT_EQ(rt->anchoredPosition, Vector2(0, 120));
}

}  // namespace
