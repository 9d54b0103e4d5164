/*
 * Tests TimelineIndex, which stores flagged intervals and answers queries with non-overlapping
 * TimelineSpans. Each add sets flag bits over an interval, and bit n comes out as kind n: flags 2
 * give kind 1 (the recorded stretches), 4 give kind 2, 8 give kind 3 and 1 gives kind 0 (video
 * off). A query takes a window, a mask of visible bits and a merge switch. The parameterised cases
 * check how recorded stretches join, where events split or are clipped, which kind wins an overlap
 * and how merge absorbs short slivers. The plain tests cover window overlap, rebuilding after
 * later adds, removal, out-of-range bits, empty input and findNearest.
 */
#include "TimelineIndex.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

using SecuredPlayer::TimelineIndex;
using SecuredPlayer::TimelineSpan;
using Interval = TimelineIndex::Interval;
using Spans    = std::vector<TimelineSpan>;

namespace SecuredPlayer
{
    // Declared in SecuredPlayer so that gtest finds it by argument-dependent lookup and prints a
    // failing span as {start, end, kind} instead of raw bytes.
    void PrintTo(const TimelineSpan& s, std::ostream* out)
    {
        *out << "{" << s.start << ", " << s.end << ", " << s.kind << "}";
    }
}

namespace
{
    // Covers every mark the cases add, so a query over it returns all spans.
    const Interval kAll(0, 1000000);

    // One add call: the interval from lower to upper and the flag bits set over it.
    struct Mark
    {
        int64_t lower;
        int64_t upper;
        int     flags;
    };

    // Marks are added in order to a fresh index, then kAll is queried with mask and merge and the
    // result compared to expected; name becomes the test's suffix.
    struct QueryCase
    {
        const char*       name;
        std::vector<Mark> marks;
        int               mask;
        bool              merge;
        Spans             expected;
    };

    // Prints only the name, so a failure names its case instead of dumping the vectors.
    void PrintTo(const QueryCase& c, std::ostream* out) { *out << c.name; }

    class Query : public testing::TestWithParam<QueryCase>
    {
    };
}

TEST_P(Query, ShapesSpansByMaskAndMerge)
{
    TimelineIndex index;
    for (const Mark& m : GetParam().marks)
        index.add(Interval(m.lower, m.upper), m.flags);
    // Each case builds its own index, so no flags carry over from one case to the next.
    EXPECT_EQ(index.query(kAll, GetParam().mask, GetParam().merge), GetParam().expected);
}

// In these cases an event outside every recorded stretch is not drawn and an overhanging one is
// clipped to the stretch, while kind 0 is drawn on its own. Where kinds overlap the highest wins:
// 100..200 holds kinds 1 and 3 and gives 3, and 200..300 holds 3 and 4 and gives 4. With merge on,
// a 10 ms head or tail beside an event takes the event's kind, a 25 ms head does not, and a
// masked-out kind 5 under the head keeps it recorded.
INSTANTIATE_TEST_SUITE_P(
    TimelineIndex, Query,
    testing::Values(
        QueryCase{"touching recorded stretches join", {{100, 200, 2}, {200, 300, 2}}, 2, false, {{100, 300, 1}}},
        QueryCase{"overlapping recorded stretches join", {{100, 250, 2}, {200, 300, 2}}, 2, false, {{100, 300, 1}}},
        QueryCase{"mask 0 shows no recorded stretch", {{100, 200, 2}}, 0, false, {}},
        QueryCase{"an event splits its stretch", {{0, 1000, 2}, {400, 500, 4}}, 6, false, {{0, 400, 1}, {400, 500, 2}, {500, 1000, 1}}},
        QueryCase{"the mask hides an event", {{0, 1000, 2}, {400, 500, 4}}, 2, false, {{0, 1000, 1}}},
        QueryCase{"an event outside every stretch is not drawn", {{0, 100, 2}, {200, 300, 8}}, 255, false, {{0, 100, 1}}},
        QueryCase{"an overhanging event is clipped", {{100, 200, 2}, {150, 300, 8}}, 255, false, {{100, 150, 1}, {150, 200, 3}}},
        QueryCase{"the highest kind wins an overlap",
                  {{0, 1000, 2}, {100, 300, 8}, {200, 400, 16}},
                  255,
                  false,
                  {{0, 100, 1}, {100, 200, 3}, {200, 400, 4}, {400, 1000, 1}}},
        QueryCase{"video off shows as kind 0", {{0, 100, 1}}, 1, false, {{0, 100, 0}}},
        QueryCase{"recorded wins over video off", {{0, 100, 1}, {50, 150, 2}}, 3, false, {{0, 50, 0}, {50, 150, 1}}},
        QueryCase{"merge: a short head takes the event's kind",
                  {{0, 1000, 2}, {10, 500, 8}},
                  255,
                  true,
                  {{0, 500, 3}, {500, 1000, 1}}},
        QueryCase{"merge: a head of the limit stays recorded",
                  {{0, 1000, 2}, {25, 500, 8}},
                  255,
                  true,
                  {{0, 25, 1}, {25, 500, 3}, {500, 1000, 1}}},
        QueryCase{"merge: a short tail takes the event's kind",
                  {{0, 1000, 2}, {500, 990, 8}},
                  255,
                  true,
                  {{0, 500, 1}, {500, 1000, 3}}},
        QueryCase{"merge with another mask needs the event to reach the sliver's neighbour",
                  {{0, 1000, 2}, {10, 500, 8}},
                  254,
                  true,
                  {{0, 500, 3}, {500, 1000, 1}}},
        QueryCase{"merge: a hidden higher event under the sliver keeps it recorded",
                  {{0, 1000, 2}, {10, 500, 8}, {0, 5, 32}},
                  30,
                  true,
                  {{0, 10, 1}, {10, 500, 3}, {500, 1000, 1}}},
        QueryCase{"flag bits above 7 are ignored", {{0, 100, 2}, {20, 40, 0x100}}, 255, false, {{0, 100, 1}}}),
    [](const testing::TestParamInfo<QueryCase>& info) {
        std::string name = info.param.name;
        for (char& c : name)
        {
            // gtest accepts only letters, digits and underscores in parameter names, so the spaces
            // and colons of the case names become underscores; the names must still differ after
            // this.
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        }
        return name;
    });

TEST(TimelineIndex, ReturnsWholeSpansThatOverlapTheWindow)
{
    TimelineIndex index;
    index.add(Interval(100, 300), 2);
    index.add(Interval(500, 600), 2);
    EXPECT_EQ(index.query(Interval(150, 160), 2, false), (Spans{{100, 300, 1}}));
    // An empty window inside a span still returns it, and spans come back whole rather than cut to
    // the window.
    EXPECT_EQ(index.query(Interval(150, 150), 2, false), (Spans{{100, 300, 1}}));
    // This window only touches 100..300 at 300 and 500..600 at 500, and touching is not overlap;
    // widening it by one on each side picks up both.
    EXPECT_EQ(index.query(Interval(300, 500), 2, false), Spans{});
    EXPECT_EQ(index.query(Interval(299, 501), 2, false), (Spans{{100, 300, 1}, {500, 600, 1}}));
}

TEST(TimelineIndex, AdditionsAfterAQueryRebuildTheirStretches)
{
    TimelineIndex index;
    index.add(Interval(100, 200), 2);
    index.add(Interval(1000, 2000), 2);
    EXPECT_EQ(index.query(kAll, 6, false), (Spans{{100, 200, 1}, {1000, 2000, 1}}));

    index.add(Interval(1500, 1600), 4);
    index.add(Interval(150, 250), 2);
    // The new event splits 1000..2000 and the widened stretch turns 100..200 into 100..250, so the
    // spans built by the first query are not reused as they were.
    EXPECT_EQ(index.query(kAll, 6, false), (Spans{{100, 250, 1}, {1000, 1500, 1}, {1500, 1600, 2}, {1600, 2000, 1}}));
    // Another mask rebuilds the whole axis.
    EXPECT_EQ(index.query(kAll, 2, false), (Spans{{100, 250, 1}, {1000, 2000, 1}}));
}

TEST(TimelineIndex, RemoveEraseAndClear)
{
    TimelineIndex index;
    index.add(Interval(0, 1000), 2 | 4 | 8);
    // removeBit takes a bit index: 3 clears the flag 8, leaving kinds 1 and 2, of which 2 wins.
    index.removeBit(Interval(0, 1000), 3);
    EXPECT_EQ(index.query(kAll, 255, false), (Spans{{0, 1000, 2}}));
    // remove takes flag bits instead: 4 clears kind 2.
    index.remove(Interval(0, 1000), 4);
    EXPECT_EQ(index.query(kAll, 255, false), (Spans{{0, 1000, 1}}));

    // erase drops every flag in its window and splits the stretch in two.
    index.erase(Interval(400, 600));
    EXPECT_EQ(index.query(kAll, 255, false), (Spans{{0, 400, 1}, {600, 1000, 1}}));

    index.clear();
    EXPECT_TRUE(index.isEmpty());
    EXPECT_EQ(index.query(kAll, 255, false), Spans{});
}

TEST(TimelineIndex, KindBitsBeyondSevenChangeNothing)
{
    TimelineIndex index;
    index.add(Interval(0, 100), 2);
    // Every one of these lies outside 0..7, and none shows up as a kind, not even over 100..200
    // where nothing else is set.
    for (int bit : {8, 31, 32, 33, 63, -1})
        index.addBit(Interval(0, 200), bit);
    // Bit 32 would wrap to bit 0 (video off) if the shift were merely taken modulo 32.
    EXPECT_EQ(index.query(kAll, 255, false), (Spans{{0, 100, 1}}));
    // A bit inside the range still works: kind 5 wins over kind 1 on 0..50.
    index.addBit(Interval(0, 50), 5);
    EXPECT_EQ(index.query(kAll, 255, false), (Spans{{0, 50, 5}, {50, 100, 1}}));
}

TEST(TimelineIndex, EmptyAndInvertedIntervalsAddNothing)
{
    TimelineIndex index;
    // An empty interval and one whose end precedes its start both leave the index empty.
    index.add(Interval(100, 100), 2);
    index.add(Interval(200, 100), 2);
    EXPECT_TRUE(index.isEmpty());
}

TEST(TimelineIndex, FindsTheNearestSpan)
{
    TimelineIndex index;
    index.add(Interval(100, 200), 2);
    index.add(Interval(300, 400), 2);
    const Interval all(0, std::numeric_limits<int64_t>::max());
    // The second argument picks the direction: false looks back from the position, true looks
    // forward.
    EXPECT_EQ(index.findNearest(250, false, 2, all, false), (TimelineSpan{100, 200, 1}));
    EXPECT_EQ(index.findNearest(250, true, 2, all, false), (TimelineSpan{300, 400, 1}));
    // A span that contains the position is found looking back.
    EXPECT_EQ(index.findNearest(350, false, 2, all, false), (TimelineSpan{300, 400, 1}));
    // Looking forward from 400 the span ending there does not count and none follows; looking back
    // from 50 finds nothing before the first span.
    EXPECT_EQ(index.findNearest(400, true, 2, all, false), std::nullopt);
    EXPECT_EQ(index.findNearest(50, false, 2, all, false), std::nullopt);
}
