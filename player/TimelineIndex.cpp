/*
 * Keeps timeline marks in three interval containers, recorded stretches, stretches drawn as kind
 * 0, and a map of event flags, and turns them into drawable spans on demand. add files each flag
 * into its own container and widens a dirty window over the stretches it touched; remove, erase
 * and clear drop the whole cache instead. query rebuilds the entire axis when the cache is empty
 * or the mask or merge setting changed. Otherwise it rebuilds only the dirty window, splices the
 * result into the cached list, and returns the spans overlapping the range. buildSpans goes
 * stretch by stretch, adding the recorded kind, then clipped events with the greater kind winning,
 * then optional sliver absorption, and finally the kind-0 stretches.
 */
#include "TimelineIndex.hpp"

#include <algorithm>
#include <limits>

namespace SecuredPlayer
{
    namespace
    {
        using Interval = TimelineIndex::Interval;

        constexpr int kKindBits      = 0xFF;  // flag bits above bit 7 are ignored
        constexpr int kAllKinds      = 0xFF;
        constexpr int kVideoOffFlag  = 1 << 0;
        constexpr int kRecordedFlag  = 1 << 1;
        constexpr int kMotionFlag    = 1 << 2;
        constexpr int kVideoOffKind  = 0;
        constexpr int kRecordedKind  = 1;
        constexpr int kMotionKind    = 2;
        // A sliver at the head of a recorded stretch can take its neighbour's kind only while it
        // is shorter than this many axis units; the tail limit below works the same way.
        constexpr int kHeadAbsorb    = 25;
        constexpr int kTailAbsorb    = 25;

        // The flag of a kind bit. Only bits 0 to 7 are kinds: any other index (32 and more
        // included, which a plain shift would wrap or make undefined) gives no flag.
        int flagOfKind(int kindBit)
        {
            return kindBit >= 0 && kindBit <= 7 ? 1 << kindBit : 0;
        }

        // Index of the highest of the eight kind bits that is set; -1 for none.
        int highestKind(int flags)
        {
            for (int kind = 7; kind >= 0; --kind)
            {
                if (flags & (1 << kind))
                    return kind;
            }
            return -1;
        }

        // Length without overflow, even for an interval that spans most of the axis.
        uint64_t lengthOf(const Interval& interval)
        {
            // Subtracts as unsigned, so the difference cannot overflow. Example: lower -10 and
            // upper 10 give 20, and lower INT64_MIN with upper INT64_MAX gives 2^64-1.
            return boost::icl::is_empty(interval) ? 0 : static_cast<uint64_t>(interval.upper()) - static_cast<uint64_t>(interval.lower());
        }

        int64_t saturatedShift(int64_t value, int64_t shift)
        {
            constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
            constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
            // Example: a value of max - 5 with a shift of 10 gives max instead of overflowing.
            if (shift > 0 && value > kMax - shift)
                return kMax;
            if (shift < 0 && value < kMin - shift)
                return kMin;
            return value + shift;
        }

        bool overlaps(const TimelineSpan& span, const Interval& window)
        {
            return span.end > window.lower() && span.start < window.upper();
        }

        // The spans of a sorted, non-overlapping list that overlap the window, as a sub-range.
        template <typename Iterator>
        std::pair<Iterator, Iterator> overlapping(Iterator begin, Iterator end, const Interval& window)
        {
            // Both predicates are monotone only because the list is sorted and non-overlapping.
            // The first skips spans ending at or before the window; the second stops at the first
            // span starting at or after its end.
            const auto from = std::partition_point(begin, end, [&](const TimelineSpan& s) { return s.end <= window.lower(); });
            const auto to   = std::partition_point(from, end, [&](const TimelineSpan& s) { return s.start < window.upper(); });
            return {from, to};
        }
    }

    TimelineIndex::TimelineIndex()
        : headAbsorbLimit(kHeadAbsorb), tailAbsorbLimit(kTailAbsorb), minVideoOffLength(0), padBefore(0), padAfter(0)
    {
    }

    void TimelineIndex::add(const Interval& stretch, int flags)
    {
        // The recorded and kind-0 flags are taken out into their own sets, so the event map only
        // ever holds bits 2 to 7.
        if (flags & kRecordedFlag)
        {
            recorded.add(stretch);
            flags &= ~kRecordedFlag;
        }
        if (flags & kVideoOffFlag)
        {
            videoOff.add(stretch);
            flags &= ~kVideoOffFlag;
        }
        if (flags != 0)
            events.add(std::make_pair(stretch, flags & kKindBits));

        // The dirty window is one hull over every addition since the last query, so any gaps
        // between additions are rebuilt as well.
        dirty = boost::icl::hull(dirty, stretch);
        // Stretches merge with overlapping or touching ones when added, and the per-stretch build
        // and the absorption depend on a stretch's ends. The window is therefore widened to the
        // whole joined stretch.
        widenDirty(recorded, stretch);
        widenDirty(videoOff, stretch);
    }

    void TimelineIndex::addBit(const Interval& stretch, int kindBit)
    {
        add(stretch, flagOfKind(kindBit));
    }

    void TimelineIndex::remove(const Interval& stretch, int flags)
    {
        if (flags & kRecordedFlag)
            recorded.subtract(stretch);
        if (flags & kVideoOffFlag)
            videoOff.subtract(stretch);
        const int eventFlags = flags & kKindBits & ~(kRecordedFlag | kVideoOffFlag);
        if (eventFlags != 0)
            events.subtract(std::make_pair(stretch, eventFlags));
        // Removals track no dirty window: the whole cache is dropped and rebuilt at the next
        // query.
        invalidate();
    }

    void TimelineIndex::removeBit(const Interval& stretch, int kindBit)
    {
        remove(stretch, flagOfKind(kindBit));
    }

    void TimelineIndex::erase(const Interval& stretch)
    {
        events.erase(stretch);
        recorded.erase(stretch);
        videoOff.erase(stretch);
        invalidate();
    }

    void TimelineIndex::clear()
    {
        events.clear();
        recorded.clear();
        videoOff.clear();
        invalidate();
    }

    bool TimelineIndex::isEmpty() const
    {
        return events.empty() && recorded.empty() && videoOff.empty();
    }

    void TimelineIndex::invalidate()
    {
        cache.clear();
        cachedMask = 0;
        dirty      = Interval();
    }

    void TimelineIndex::widenDirty(const StretchSet& stretches, const Interval& stretch)
    {
        if (boost::icl::is_empty(stretch))
            return;
        const auto [first, last] = stretches.equal_range(stretch);
        if (first != last)
            dirty = boost::icl::hull(dirty, Interval(first->lower(), std::prev(last)->upper()));
    }

    std::vector<TimelineSpan> TimelineIndex::query(const Interval& range, int mask, bool merge)
    {
        // A change of mask or merge rebuilds the axis from 0 to the int64 maximum, so negative
        // times never reach the cache. An empty cache also triggers this, so an index without
        // spans rebuilds on every query.
        if (cache.empty() || mask != cachedMask || merge != cachedMerge)
        {
            cache       = buildSpans(Interval(0, std::numeric_limits<int64_t>::max()), mask, merge);
            cachedMask  = mask;
            cachedMerge = merge;
            dirty       = Interval();
        }
        if (!boost::icl::is_empty(dirty))
        {
            const std::vector<TimelineSpan> fresh = buildSpans(dirty, mask, merge);
            // The cached spans overlapping the dirty window are replaced in place by the freshly
            // built ones, which keeps the list sorted.
            const auto [from, to]                 = overlapping(cache.begin(), cache.end(), dirty);
            const auto at                         = cache.erase(from, to);
            cache.insert(at, fresh.begin(), fresh.end());
            dirty = Interval();
        }
        const auto [from, to] = overlapping(cache.cbegin(), cache.cend(), range);
        return {from, to};
    }

    std::vector<TimelineSpan> TimelineIndex::queryMerged(const Interval& range, int mask)
    {
        return query(range, mask, true);
    }

    std::optional<TimelineSpan> TimelineIndex::findNearest(int64_t t, bool forward, int mask, const Interval& range, bool merge)
    {
        const std::vector<TimelineSpan> spans = query(range, mask, merge);
        // Finds the first span that ends after t. Example: with spans [0, 10) and [20, 30) and t =
        // 15, forward gives [20, 30), while backward sees that span does not hold 15 and returns
        // [0, 10).
        const auto next = std::partition_point(spans.begin(), spans.end(), [t](const TimelineSpan& s) { return s.end <= t; });
        if (forward)
            return next != spans.end() ? std::optional<TimelineSpan>(*next) : std::nullopt;
        if (next != spans.end() && next->start <= t)
            return *next;
        return next != spans.begin() ? std::optional<TimelineSpan>(*std::prev(next)) : std::nullopt;
    }

    std::vector<TimelineSpan> TimelineIndex::buildSpans(const Interval& window, int mask, bool merge) const
    {
        if (boost::icl::is_empty(window))
            return {};
        int shown = mask & kKindBits;
        // Recorded and motion parts are built even when the mask hides them, and are dropped again
        // at the end.
        if (merge)
            shown |= kRecordedFlag | kMotionFlag;

        KindMap kinds;
        const auto [firstStretch, endStretch] = recorded.equal_range(window);
        for (auto stretch = firstStretch; stretch != endStretch; ++stretch)
        {
            // Events are looked up and clipped per recorded stretch, so they appear only inside
            // recorded time.
            kinds.add(std::make_pair(*stretch, kRecordedKind));
            addEvents(kinds, *stretch, shown);
            if (merge)
            {
                absorbHead(kinds, *stretch, mask);
                absorbTail(kinds, mask);
            }
        }
        // Kind-0 stretches are not limited to recorded time. Under the maximum rule, any other
        // kind over them wins.
        if (shown & kVideoOffFlag)
        {
            const auto [firstOff, endOff] = videoOff.equal_range(window);
            for (auto off = firstOff; off != endOff; ++off)
            {
                if (minVideoOffLength <= 0 || lengthOf(*off) >= static_cast<uint64_t>(minVideoOffLength))
                    kinds.add(std::make_pair(*off, kVideoOffKind));
            }
        }

        std::vector<TimelineSpan> spans;
        for (const auto& [interval, kind] : kinds)
        {
            // A part whose winning kind the mask hides gives no span at all, even where a lower
            // kind was also present.
            if (kind == kRecordedKind && !(mask & kRecordedFlag))
                continue;
            if (kind == kMotionKind && !(mask & kMotionFlag))
                continue;
            spans.push_back({interval.lower(), interval.upper(), kind});
        }
        return spans;
    }

    void TimelineIndex::addEvents(KindMap& kinds, const Interval& recordedStretch, int shownFlags) const
    {
        const auto [first, last] = events.equal_range(recordedStretch);
        for (auto event = first; event != last; ++event)
        {
            const int bits = event->second & shownFlags;
            if (bits == 0)
                continue;
            // Padding widens the event, saturating at the axis limits, and the result is then
            // clipped to the stretch. Example: event [100, 200) in stretch [150, 1000) with no
            // padding gives [150, 200).
            const int64_t lower = std::max(saturatedShift(event->first.lower(), -int64_t(padBefore)), recordedStretch.lower());
            const int64_t upper = std::min(saturatedShift(event->first.upper(), int64_t(padAfter)), recordedStretch.upper());
            kinds.add(std::make_pair(Interval(lower, upper), highestKind(bits)));
        }
    }

    void TimelineIndex::absorbHead(KindMap& kinds, const Interval& recordedStretch, int mask) const
    {
        // The entry covering the stretch's first unit is the head sliver, and the entry after it
        // is its neighbour.
        const auto sliver = kinds.find(recordedStretch.lower());
        if (sliver == kinds.end())
            return;
        const auto neighbour = std::next(sliver);
        if (neighbour == kinds.end())
            return;
        if (mayAbsorb(*sliver, *neighbour, neighbour->first.lower(), headAbsorbLimit, mask))
            kinds.add(std::make_pair(sliver->first, neighbour->second));
    }

    void TimelineIndex::absorbTail(KindMap& kinds, int mask) const
    {
        // After a stretch is built, the last two entries of the map end it; they must touch for
        // the last one to count as a sliver.
        if (kinds.iterative_size() < 2)
            return;
        const auto sliver    = std::prev(kinds.end());
        const auto neighbour = std::prev(sliver);
        if (neighbour->first.upper() != sliver->first.lower())
            return;
        if (mayAbsorb(*sliver, *neighbour, neighbour->first.upper() - 1, tailAbsorbLimit, mask))
            kinds.add(std::make_pair(sliver->first, neighbour->second));
    }

    bool TimelineIndex::mayAbsorb(const KindMap::value_type& sliver, const KindMap::value_type& neighbour, int64_t neighbourUnit,
                                  int limit, int mask) const
    {
        const int sliverKind    = sliver.second;
        const int neighbourKind = neighbour.second;
        // Only recorded or motion slivers can be recoloured, and never into the recorded kind.
        if ((sliverKind != kRecordedKind && sliverKind != kMotionKind) || neighbourKind == kRecordedKind)
            return false;
        // Example: a recorded sliver [0, 10) beside kind 3 over [10, 500) is 10 long, under the
        // limit of 25, so with mask 0xFF it is drawn as kind 3. A limit of 0 or less turns
        // absorption off.
        if (limit <= 0 || lengthOf(sliver.first) >= static_cast<uint64_t>(limit))
            return false;
        if (mask == kAllKinds)
            return true;

        // With a narrower mask, no event under the sliver may carry a higher kind than the sliver
        // shows.
        const auto [first, last] = events.equal_range(sliver.first);
        for (auto event = first; event != last; ++event)
        {
            if (highestKind(event->second) > sliverKind)
                return false;
        }
        const auto atNeighbour = events.find(neighbourUnit);
        // The neighbour needs an event at its unit whose highest kind does not outrank its own
        // kind.
        return atNeighbour != events.end() && highestKind(atNeighbour->second) <= neighbourKind;
    }
}
