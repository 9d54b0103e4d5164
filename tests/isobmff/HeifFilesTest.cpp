/*
 * Checks the HEIF item boxes against two files written once per suite by MakeHeif: a single image
 * carrying an ICC profile, and an image with a thumbnail. HeifBoxes parses a file by path and
 * picks out meta's item boxes, with ipco and ipma found under iprp. Property follows an item's
 * ipma associations into ipco. ItemData and NALUnits take an item's extent bytes straight from the
 * file and split them into length-prefixed NAL units, so the parsed configuration is checked
 * against the coded data itself.
 */
#include <ISOBMFF/ISOBMFF.hpp>

#include "BoxBytes.hpp"
#include "HeifFiles.hpp"
#include "TempDir.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

using namespace ISOBMFF;
using namespace TestSupport;

namespace
{
    // The item boxes of a parsed HEIF file.
    struct HeifBoxes
    {
        explicit HeifBoxes(const std::string& path)
            : parser(path)
        {
            auto file = parser.GetFile();
            meta      = std::dynamic_pointer_cast<META>(file->GetBox("meta"));
            mdat      = file->GetBox("mdat");
            // Without a meta box, every other item pointer stays null; a cast also gives null when
            // a box is missing or of another class.
            if (!meta)
                return;
            pitm = std::dynamic_pointer_cast<PITM>(meta->GetBox("pitm"));
            iinf = std::dynamic_pointer_cast<IINF>(meta->GetBox("iinf"));
            iloc = std::dynamic_pointer_cast<ILOC>(meta->GetBox("iloc"));
            iref = std::dynamic_pointer_cast<IREF>(meta->GetBox("iref"));
            if (auto iprp = std::dynamic_pointer_cast<ContainerBox>(meta->GetBox("iprp")))
            {
                ipco = std::dynamic_pointer_cast<IPCO>(iprp->GetBox("ipco"));
                ipma = std::dynamic_pointer_cast<IPMA>(iprp->GetBox("ipma"));
            }
        }

        // The item's property of the class, through its associations.
        template <typename T>
        std::shared_ptr<T> Property(uint32_t itemID) const
        {
            // ipma and ipco are dereferenced without checks, so callers assert them first. The
            // first associated property of class T wins.
            auto entry = ipma->GetEntry(itemID);
            if (!entry)
                return nullptr;
            for (const auto& property : ipco->GetProperties(*entry))
                if (auto found = std::dynamic_pointer_cast<T>(property))
                    return found;
            return nullptr;
        }

        Parser                parser;
        std::shared_ptr<META> meta;
        std::shared_ptr<Box>  mdat;
        std::shared_ptr<PITM> pitm;
        std::shared_ptr<IINF> iinf;
        std::shared_ptr<ILOC> iloc;
        std::shared_ptr<IREF> iref;
        std::shared_ptr<IPCO> ipco;
        std::shared_ptr<IPMA> ipma;
    };

    // The item's one extent, checked to lie inside the media data, as a copy of its bytes.
    Bytes ItemData(const HeifBoxes& heif, const std::string& path, uint32_t itemID)
    {
        auto item = heif.iloc->GetItem(itemID);
        EXPECT_NE(item, nullptr);
        // Only items with exactly one extent are handled; any other count returns empty bytes.
        if (!item || item->GetExtents().size() != 1)
            return {};
        EXPECT_EQ(item->GetConstructionMethod(), 0u);
        const auto     extent  = item->GetExtents()[0];
        // With construction method 0, the base offset plus the extent offset is a position in the
        // file.
        const uint64_t start   = item->GetBaseOffset() + extent->GetOffset();
        // The mdat payload is taken to start 8 bytes after the box's offset.
        const uint64_t mdatEnd = heif.mdat->GetOffset() + 8 + heif.mdat->GetData().size();
        EXPECT_GE(start, heif.mdat->GetOffset() + 8);
        EXPECT_LE(start + extent->GetLength(), mdatEnd);
        const Bytes file = ReadFile(path);
        // Returning empty here keeps the slice below within the file's bytes.
        if (start + extent->GetLength() > file.size())
            return {};
        return Bytes(file.begin() + start, file.begin() + start + extent->GetLength());
    }

    // Splits length-prefixed NAL units; fails the test unless they fill the data exactly.
    std::vector<Bytes> NALUnits(const Bytes& data, size_t lengthBytes)
    {
        std::vector<Bytes> units;
        size_t             position = 0;
        // With 4-byte lengths, 00 00 00 02 AA BB gives one unit {AA, BB} and ends at position 6,
        // the data size. A zero length or an overrun stops early, so the position check fails.
        while (position + lengthBytes <= data.size())
        {
            size_t length = 0;
            for (size_t i = 0; i < lengthBytes; ++i)
                length = length << 8 | data[position + i];
            position += lengthBytes;
            if (length == 0 || position + length > data.size())
                break;
            units.emplace_back(data.begin() + position, data.begin() + position + length);
            position += length;
        }
        EXPECT_EQ(position, data.size());
        return units;
    }

    uint8_t NALUnitType(const Bytes& unit)
    {
        // The type is bits 1 to 6 of the first header byte, so 0x40 gives 32. An empty unit gives
        // 0xFF, which no six-bit type can equal.
        return unit.empty() ? 0xFF : (unit[0] >> 1) & 0x3F;
    }

    class HeifFiles : public ::testing::Test
    {
    protected:
        static void SetUpTestSuite()
        {
            // Both files are built once for the suite and shared by its tests, and the folder is
            // removed in TearDownTestSuite. With 0 in the third field, the file has a single item,
            // as the first test checks.
            folder   = std::make_unique<TempDir>();
            single    = MakeHeif(folder->File("single.heic"), {640, 480, 0, MakeIccProfile()});
            withThumb = MakeHeif(folder->File("thumbnail.heic"), {640, 480, 160, {}});
        }

        static void TearDownTestSuite() { folder.reset(); }

        static std::unique_ptr<TempDir> folder;
        static std::string              single;
        static std::string              withThumb;
    };

    std::unique_ptr<TempDir> HeifFiles::folder;
    std::string              HeifFiles::single;
    std::string              HeifFiles::withThumb;
}

TEST_F(HeifFiles, SingleImageItemLocationAndPropertiesMatchWhatTheEncoderWrote)
{
    HeifBoxes heif(single);
    // These asserts also guard Property's unchecked dereferences.
    ASSERT_TRUE(heif.meta && heif.mdat && heif.pitm && heif.iinf && heif.iloc && heif.ipco && heif.ipma);
    EXPECT_EQ(heif.iref, nullptr);

    ASSERT_EQ(heif.iinf->GetEntries().size(), 1u);
    const auto     entry   = heif.iinf->GetEntries()[0];
    const uint32_t primary = heif.pitm->GetItemID();
    EXPECT_EQ(entry->GetItemID(), primary);
    EXPECT_EQ(entry->GetItemType(), "hvc1");
    EXPECT_EQ(heif.iloc->GetItems().size(), 1u);

    auto size = heif.Property<ISPE>(primary);
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->GetDisplayWidth(), 640u);
    EXPECT_EQ(size->GetDisplayHeight(), 480u);

    auto colour = heif.Property<COLR>(primary);
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->GetColourType(), "prof");
    EXPECT_EQ(colour->GetICCProfile(), MakeIccProfile());

    auto pixels = heif.Property<PIXI>(primary);
    ASSERT_NE(pixels, nullptr);
    ASSERT_EQ(pixels->GetChannels().size(), 3u);
    for (const auto& channel : pixels->GetChannels())
        EXPECT_EQ(channel->GetBitsPerChannel(), 8u);

    // An 8-bit 4:2:0 still picture (profile 3, which also claims compatibility with itself),
    // with the parameter sets as arrays whose types match the NAL unit headers they hold.
    auto config = heif.Property<HVCC>(primary);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->GetGeneralProfileIDC(), 3u);
    // The compatibility bit for profile n is 0x80000000 >> n, so profile 3 is 0x10000000.
    EXPECT_NE(config->GetGeneralProfileCompatibilityFlags() & (0x80000000u >> 3), 0u);
    EXPECT_EQ(config->GetChromaFormat(), 1u);
    EXPECT_EQ(config->GetBitDepthLumaMinus8(), 0u);
    std::vector<uint8_t> arrayTypes;
    for (const auto& array : config->GetArrays())
    {
        arrayTypes.push_back(array->GetNALUnitType());
        ASSERT_EQ(array->GetNALUnits().size(), 1u);
        // Each array's declared type must match the header of the unit it holds.
        EXPECT_EQ(NALUnitType(array->GetNALUnits()[0]->GetData()), array->GetNALUnitType());
    }
    EXPECT_EQ(arrayTypes, (std::vector<uint8_t>{32, 33, 34}));
    // The primary's first association is marked essential.
    EXPECT_TRUE(heif.ipma->GetEntry(primary)->GetAssociations()[0]->GetEssential());

    // The extent holds the coded picture exactly: NAL units with the length field size the
    // configuration declares, the first of them a slice.
    const auto units = NALUnits(ItemData(heif, single, primary), config->GetLengthSizeMinusOne() + 1u);
    ASSERT_FALSE(units.empty());
    EXPECT_LT(NALUnitType(units[0]), 32u);

    // Associations are printed nested, indented twelve spaces.
    EXPECT_NE(heif.parser.GetFile()->ToString().find("            [ Association ]"), std::string::npos);
}

TEST_F(HeifFiles, ThumbnailIsASecondItemThatReferencesThePrimary)
{
    HeifBoxes heif(withThumb);
    ASSERT_TRUE(heif.meta && heif.mdat && heif.pitm && heif.iinf && heif.iloc && heif.ipco && heif.ipma && heif.iref);

    ASSERT_EQ(heif.iinf->GetEntries().size(), 2u);
    const uint32_t primary = heif.pitm->GetItemID();
    ASSERT_EQ(heif.iref->GetBoxes().size(), 1u);
    // The single reference is a thmb box, from the thumbnail item to the primary.
    auto reference = std::dynamic_pointer_cast<THMB>(heif.iref->GetBoxes()[0]);
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->GetToItemIDs(), std::vector<uint32_t>{primary});
    const uint32_t thumbnail = reference->GetFromItemID();
    EXPECT_NE(thumbnail, primary);
    ASSERT_NE(heif.iinf->GetItemInfo(thumbnail), nullptr);
    EXPECT_EQ(heif.iinf->GetItemInfo(thumbnail)->GetItemType(), "hvc1");

    // Both items need a size, a configuration and coded data; the 160-wide thumbnail keeps the 4:3
    // shape at 120 high.
    for (const auto& [item, width, height] : {std::tuple{primary, 640u, 480u}, std::tuple{thumbnail, 160u, 120u}})
    {
        auto size = heif.Property<ISPE>(item);
        ASSERT_NE(size, nullptr) << item;
        EXPECT_EQ(size->GetDisplayWidth(), width);
        EXPECT_EQ(size->GetDisplayHeight(), height);
        auto config = heif.Property<HVCC>(item);
        ASSERT_NE(config, nullptr) << item;
        EXPECT_FALSE(NALUnits(ItemData(heif, withThumb, item), config->GetLengthSizeMinusOne() + 1u).empty());
    }
    // The thumbnail file was written without a profile, so the primary has no colour property.
    EXPECT_EQ(heif.Property<COLR>(primary), nullptr);
}
