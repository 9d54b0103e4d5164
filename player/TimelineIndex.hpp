#pragma once

#include <boost/icl/interval_map.hpp>
#include <boost/icl/interval_set.hpp>
#include <boost/icl/right_open_interval.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace SecuredPlayer
{
    // One coloured stretch of the timeline, in UTC epoch milliseconds: [start, end), event kind
    // 0 to 7.
    struct TimelineSpan
    {
        int64_t start = 0;
        int64_t end   = 0;
        int     kind  = 0;

        bool operator==(const TimelineSpan& other) const
        {
            return start == other.start && end == other.end && kind == other.kind;
        }
    };

    // Stretches of time tagged with event flags, turned into ordered, non-overlapping spans of
    // one kind each for drawing. Flag bit i stands for kind i: bit 1 marks recorded stretches,
    // bit 0 stretches drawn as kind 0, bits 2 to 7 events, which are drawn only inside recorded
    // stretches; where marks overlap the highest kind wins. The spans of the whole axis are
    // cached; additions mark only the stretches around them out of date.
    // Plain class for one thread: a query changes the cache.
    class TimelineIndex
    {
    public:
        using Interval = boost::icl::right_open_interval<int64_t>;

        TimelineIndex();

        void add(const Interval& stretch, int flags);
        void addBit(const Interval& stretch, int kindBit);
        void remove(const Interval& stretch, int flags);
        void removeBit(const Interval& stretch, int kindBit);
        // Removes every mark over the stretch, splitting longer stretches at its ends.
        void erase(const Interval& stretch);
        void clear();
        bool isEmpty() const;

        // Every span, as shaped by mask and merge, that overlaps range; whole, not clipped, in
        // ascending order.
        std::vector<TimelineSpan> query(const Interval& range, int mask, bool merge);
        std::vector<TimelineSpan> queryMerged(const Interval& range, int mask);
        // The span next to t among those query returns: forward the first that ends after t;
        // backward the one holding t, else the last before it.
        std::optional<TimelineSpan> findNearest(int64_t t, bool forward, int mask, const Interval& range, bool merge);

        void invalidate();

    private:
        using StretchSet = boost::icl::interval_set<int64_t, std::less, Interval>;
        // Flags of overlapping events combine by bitwise or; a part whose flags become 0 goes.
        using EventMap = boost::icl::interval_map<int64_t, int, boost::icl::partial_absorber, std::less,
                                                  boost::icl::inplace_bit_add, boost::icl::inter_section, Interval>;
        // Kinds of the spans being built: the greater kind wins. Kind 0 is the identity of the
        // maximum, and a kind-0 stretch is still a span to draw, so identities are kept.
        using KindMap = boost::icl::interval_map<int64_t, int, boost::icl::partial_enricher, std::less,
                                                 boost::icl::inplace_max, boost::icl::inter_section, Interval>;

        std::vector<TimelineSpan> buildSpans(const Interval& window, int mask, bool merge) const;
        void addEvents(KindMap& kinds, const Interval& recordedStretch, int shownFlags) const;
        void absorbHead(KindMap& kinds, const Interval& recordedStretch, int mask) const;
        void absorbTail(KindMap& kinds, int mask) const;
        bool mayAbsorb(const KindMap::value_type& sliver, const KindMap::value_type& neighbour, int64_t neighbourUnit,
                       int limit, int mask) const;
        void widenDirty(const StretchSet& stretches, const Interval& stretch);

        std::vector<TimelineSpan> cache;
        int                       cachedMask  = 0;
        bool                      cachedMerge = false;
        Interval                  dirty;
        EventMap                  events;
        StretchSet                recorded;
        StretchSet                videoOff;
        const int                 headAbsorbLimit;
        const int                 tailAbsorbLimit;
        const int                 minVideoOffLength;
        const int                 padBefore;
        const int                 padAfter;
    };
}
