// The entry protocol of libfilters through the host's loader and parameter exchange.
#include "effects_fixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QTimer>
#include <QTranslator>

#include <dlfcn.h>

#include <cmath>
#include <string>

using namespace vxtest::fx;

namespace {

int32_t intAt(const void* base, size_t offset)
{
    // Copying the bytes instead of casting the pointer lets the offset be unaligned; the value is
    // read in the machine's own byte order.
    int32_t v;
    std::memcpy(&v, static_cast<const uint8_t*>(base) + offset, 4);
    return v;
}

struct Item {
    int32_t kind, min, max, value;
    std::string name;
};

// A description is a 16-byte header followed by 80-byte items, four int32 values and then a
// 64-byte UTF-8 name field. Item 1 therefore starts at 16 + 80 = 96 and its name at 112. The index
// is not checked against the item count, so callers must stay within it. strnlen stops at 64,
// which keeps a name without a terminator from being read past its field.
Item itemAt(const void* info, int i)
{
    const size_t at = 16 + 80 * size_t(i);
    const char* name = static_cast<const char*>(info) + at + 16;
    return {intAt(info, at), intAt(info, at + 4), intAt(info, at + 8), intAt(info, at + 12), std::string(name, strnlen(name, 64))};
}

const std::string& bytesOf(const std::vector<uint8_t>& v)
{
    static std::string s;
    s.assign(v.begin(), v.end());
    return s;
}

// Long translations of one source text, to see how an item name that does not fit is cut.
class LongNames : public QTranslator {
public:
    // Read at the moment of a lookup, so a test can change it while the translator stays
    // installed.
    QString text;
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null QString tells Qt that this translator has nothing to offer, and the lookup falls
        // back to the source text. "Helligkeit" and "Gamma" keep their names this way.
        return QByteArray(context) == "QObject" && QByteArray(source) == "Kontrast" ? text : QString();
    }
    // The base class calls a translator without loaded messages empty, and installTranslator does
    // not report success for an empty one.
    bool isEmpty() const override { return false; }
};

} // namespace

using EffectProtocol = EffectsTest;

// Queries the six entries in turn and compares the parameter blocks afterwards. Nothing is set
// before those comparisons, so they see the reset state, and a query in the loop that disturbed a
// parameter would make them fail.
TEST_F(EffectProtocol, FiveThreeSevenGiveNamesResetCodesAndIds)
{
    struct Case {
        Entry entry;
        const char* name;
        uint64_t resetCode;
        // 16 header bytes plus 80 per item: 96, 176 and 256 stand for one, two and three items.
        // The entries without items answer 12 bytes, which end before the item count at offset 12.
        int32_t infoSize;
    } cases[] = {
        {kSharpen, "Schärfen", 2, 96},          {kUnsharp, "Unscharfmaske", 0, 176},
        {kBrightContrast, "Helligkeit/Kontrast", 7, 256}, {kToneCurve, "Tonkurve", 7, 12},
        {kLevels, "Ebenenausgleich", 7, 12},    {kBalance, "Farbausgleich", 7, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(loaded->entries.at(int(c.entry))->name, QString::fromUtf8(c.name)) << "name seen by the loader";
        // The 64-bit answer carries an address here. A null one has to end the test before
        // fromWCharArray walks the string.
        const auto* wide = reinterpret_cast<const wchar_t*>(send(c.entry, 5, &loaded->record));
        ASSERT_NE(wide, nullptr);
        EXPECT_EQ(QString::fromWCharArray(wide), QString::fromUtf8(c.name));
        EXPECT_EQ(send(c.entry, 3, &loaded->record), c.resetCode);
        const void* info = reinterpret_cast<const void*>(send(c.entry, 7, &loaded->record));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(intAt(info, 0), c.infoSize);
        EXPECT_EQ(intAt(info, 4), 1);
        // The id at offset 8 is also the key under which the loader files the action code, so the
        // two checks tie the description to the loader's table.
        EXPECT_EQ(intAt(info, 8), kEffectIds[c.entry]);
        EXPECT_EQ(loaded->actionCodes.at(kEffectIds[c.entry]), actionOf(c.entry));
        EXPECT_EQ(send(c.entry, 2, &loaded->record), 1u) << "may always run";
    }

    // The defaults, as command 32 hands them out.
    const int32_t sharpen = 0;
    const float unsharp[2] = {2.0f, 0.0f}; // radius, then threshold 0 (same bytes as int 0)
    const BrightContrastBlock bc;
    const LevelsBlock levels;
    const BalanceBlock balance;
    EXPECT_EQ(params(kSharpen), std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(&sharpen),
                                                      reinterpret_cast<const uint8_t*>(&sharpen) + 4));
    EXPECT_EQ(params(kUnsharp), std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(unsharp),
                                                      reinterpret_cast<const uint8_t*>(unsharp) + 8));
    EXPECT_EQ(params(kBrightContrast), std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(&bc),
                                                             reinterpret_cast<const uint8_t*>(&bc) + 12));
    std::vector<uint8_t> lv = params(kLevels);
    // Checked first because the memcmp below reads 100 bytes. The last 4 of the 104 are padding,
    // whose content the local block does not define.
    ASSERT_EQ(lv.size(), 104u);
    EXPECT_EQ(std::memcmp(lv.data(), &levels, 100), 0) << "padding excluded";
    EXPECT_EQ(params(kBalance), std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(&balance),
                                                      reinterpret_cast<const uint8_t*>(&balance) + 44));
}

TEST_F(EffectProtocol, DescriptionsHoldTheirItemsWhateverACallerWroteBefore)
{
    // The answer points at memory that callers may write to. The test spoils two values in it,
    // asks a second time and expects the defaults back.
    auto* info = reinterpret_cast<uint8_t*>(send(kBrightContrast, 7, &loaded->record));
    ASSERT_NE(info, nullptr);
    // 16 + 12 = 28 is the value field of item 0; the next line hits the same field of item 1 at 96
    // + 12 = 108. The bytes are a little-endian 5 and 7.
    std::memcpy(info + 16 + 12, "\x05\0\0\0", 4); // a caller's value for "Kontrast"
    std::memcpy(info + 96 + 12, "\x07\0\0\0", 4);
    info = reinterpret_cast<uint8_t*>(send(kBrightContrast, 7, &loaded->record));
    ASSERT_EQ(intAt(info, 0), 256);
    EXPECT_EQ(intAt(info, 12), 3);
    struct Want {
        int32_t min, max, value;
        const char* name;
    };
    // Gamma travels as an integer in hundredths, so its default of 100 means 1.0 and its upper
    // limit of 250 means 2.5.
    const Want want[3] = {{-127, 128, 0, "Kontrast"}, {-255, 255, 0, "Helligkeit"}, {0, 250, 100, "Gamma"}};
    for (int i = 0; i < 3; ++i) {
        const Item it = itemAt(info, i);
        EXPECT_EQ(it.kind, 0);
        EXPECT_EQ(it.min, want[i].min);
        EXPECT_EQ(it.max, want[i].max);
        EXPECT_EQ(it.value, want[i].value);
        EXPECT_EQ(it.name, want[i].name);
    }

    const void* sharpen = reinterpret_cast<const void*>(send(kSharpen, 7, &loaded->record));
    EXPECT_EQ(intAt(sharpen, 12), 1);
    const Item strength = itemAt(sharpen, 0);
    EXPECT_EQ(strength.max, 2);
    EXPECT_EQ(strength.name, "Schärfen (Stärke)");
    const void* usm = reinterpret_cast<const void*>(send(kUnsharp, 7, &loaded->record));
    EXPECT_EQ(intAt(usm, 12), 2);
    // The item shows the radius as a whole number, 2, while the parameter block stores it as the
    // float 2.0.
    const Item radius = itemAt(usm, 0), threshold = itemAt(usm, 1);
    EXPECT_EQ(std::make_tuple(radius.min, radius.max, radius.value, radius.name), std::make_tuple(1, 30, 2, std::string("Radius")));
    EXPECT_EQ(std::make_tuple(threshold.min, threshold.max, threshold.value, threshold.name),
              std::make_tuple(0, 255, 0, std::string("Grenzwert")));
}

TEST_F(EffectProtocol, ItemNamesTooLongAreCutAtACharacterBoundary)
{
    LongNames translator;
    QCoreApplication::installTranslator(&translator);
    struct Case {
        QString text;
        // Length in UTF-8 bytes, at most 63 because the 64-byte field also holds the terminator.
        // In the second case 61 + 2 = 63 bytes fill it exactly and the "b" is dropped.
        size_t length;
    } cases[] = {
        {QString(62, 'a') + QString::fromUtf8("ä"), 62}, // the 2-byte character would end at byte 64
        {QString(61, 'a') + QString::fromUtf8("äb"), 63},
        {QString(63, 'a'), 63},
        {QString(70, QChar(0x20AC)), 63},                 // three bytes each: 21 of them fit
    };
    for (const Case& c : cases) {
        // Changed after installation, so the expected lengths come out right only if command 7
        // looks the name up anew at each request.
        translator.text = c.text;
        const auto* info = reinterpret_cast<const uint8_t*>(send(kBrightContrast, 7, &loaded->record));
        // Name field of item 0: 16 header bytes plus the item's four int32 values.
        const char* name = reinterpret_cast<const char*>(info + 32);
        // A field without a terminator would give 64 here, which matches none of the expected
        // lengths.
        const size_t n = strnlen(name, 64);
        EXPECT_EQ(n, c.length) << c.text.toStdString();
        // Half a character at the end would decode to a replacement character and differ from the
        // source text at that place.
        EXPECT_EQ(QString::fromUtf8(name, int(n)), c.text.left(QString::fromUtf8(name, int(n)).size()))
            << "a prefix of whole characters";
    }
    QCoreApplication::removeTranslator(&translator);
}

TEST_F(EffectProtocol, ToneCurveBlockAfterResetIsByteForByte)
{
    // Tag, then the int32 values 1 and 3, which are mode and channel. Eight identity tables of 256
    // bytes follow, so the point lists start at 12 + 2048 = 2060. Four lists of 20 bytes and 4
    // closing zero bytes bring the total to 2144.
    std::vector<uint8_t> want = {'N', 'N', 'N', 'N', 1, 0, 0, 0, 3, 0, 0, 0};
    for (int t = 0; t < 8; ++t)
        for (int i = 0; i < 256; ++i)
            want.push_back(uint8_t(i));
    for (int list = 0; list < 4; ++list) {
        // A point count of 2, then the points (0, 0) and (255, 255), each number a little-endian
        // int32.
        const uint8_t points[] = {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0};
        want.insert(want.end(), points, points + sizeof points);
    }
    want.insert(want.end(), 4, 0);
    ASSERT_EQ(want.size(), 2144u);
    EXPECT_EQ(params(kToneCurve), want);
}

TEST_F(EffectProtocol, OwnBlockSetBackChangesNothing)
{
    // Non-default values first, so that a parameter that is lost shows.
    const int32_t strength = 2;
    setParams(kSharpen, strength);
    const float unsharp[2] = {7.5f, 0};
    setParams(kUnsharp, unsharp);
    setParams(kBrightContrast, BrightContrastBlock{-20, 40, 1.5f});
    LevelsBlock levels;
    levels.inLow[2] = 30;
    levels.gamma[1] = 0.7;
    levels.channel = 2;
    setParams(kLevels, levels);
    BalanceBlock balance;
    balance.shift[4] = -33;
    balance.keep = 1;
    balance.range = 2;
    setParams(kBalance, balance);
    // The tables must differ from each other so that two swapped ones would show. The cast wraps
    // around: for k = 3 and i = 0 the sum 258 is stored as 2.
    uint8_t luts[4][256];
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 256; ++i)
            luts[k][i] = uint8_t(255 - i + k);
    // The lists hold three points, one, none and four, flat as x, y pairs. This covers an empty
    // list and a single point as well as ordinary curves.
    const std::vector<uint8_t> curve =
        curveBlock(luts, {{0, 0, 128, 90, 255, 255}, {0, 10}, {}, {0, 0, 60, 70, 200, 190, 255, 255}}, 2, 1);
    setParams(kToneCurve, curve.data(), int32_t(curve.size()));
    EXPECT_EQ(params(kToneCurve), curve);

    for (Entry e : {kSharpen, kUnsharp, kBrightContrast, kToneCurve, kLevels, kBalance}) {
        SCOPED_TRACE(int(e));
        const std::vector<uint8_t> before = params(e);
        setParams(e, before.data(), int32_t(before.size()));
        EXPECT_EQ(bytesOf(params(e)), bytesOf(before));
    }
}

TEST_F(EffectProtocol, ShortBlocksChangeOnlyTheirLeadingBytes)
{
    const int32_t inLow[4] = {1, 2, 3, 4};
    setParams(kLevels, inLow, 16);
    // Holds the defaults apart from inLow, so the comparison also shows that the fields behind the
    // 16 bytes sent were left alone.
    LevelsBlock want;
    std::memcpy(want.inLow, inLow, 16);
    const std::vector<uint8_t> got = params(kLevels);
    EXPECT_EQ(std::memcmp(got.data(), &want, 100), 0);

    // A block bigger than the parameters brings only their size.
    uint8_t big[64];
    std::memset(big, 0, sizeof big);
    // Low byte of the contrast, the first field. Reading it back proves that the leading bytes
    // were taken although the block is too long.
    big[0] = 9;
    setParams(kBrightContrast, big, 64);
    EXPECT_EQ(params(kBrightContrast).size(), 12u);
    EXPECT_EQ(params(kBrightContrast)[0], 9);
}

TEST_F(EffectProtocol, UntaggedCurveBlockTakesTablesChannelAndMode)
{
    // Without the tag the layout is another one: four channels of 536 bytes, gray first, then
    // channel and mode. A channel has 24 leading bytes, its curve table and its manual table, and
    // 4 * 536 = 2144 is where the channel number stands.
    std::vector<uint8_t> block(2152, 0);
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 256; ++i) {
            block[536 * size_t(k) + 24 + size_t(i)] = uint8_t(k == 0 ? 255 - i : i);      // gray inverts
            block[536 * size_t(k) + 280 + size_t(i)] = uint8_t(k + 1);                   // manual tables
        }
    block[2144] = 2; // channel
    block[2148] = 0; // mode
    setParams(kToneCurve, block.data(), int32_t(block.size()));
    const std::vector<uint8_t> now = params(kToneCurve);
    // The answer comes back in the tagged layout, where gray stands last: its manual table is at
    // 12 + 6 * 256 = 1548 and its curve table at 1804. Red, second in the untagged block, moves to
    // the front.
    ASSERT_EQ(now.size(), 2144u) << "two points per list";
    EXPECT_EQ(intAt(now.data(), 4), 0);
    EXPECT_EQ(intAt(now.data(), 8), 2);
    EXPECT_EQ(now[1548], 1) << "gray manual table";
    EXPECT_EQ(now[1804 + 10], 245) << "gray curve table";
    EXPECT_EQ(now[12], 2) << "red manual table";
    for (int list = 0; list < 4; ++list) {
        const size_t at = 2060 + 20 * size_t(list);
        EXPECT_EQ(std::make_tuple(intAt(now.data(), at), intAt(now.data(), at + 4), intAt(now.data(), at + 12),
                                  intAt(now.data(), at + 16)),
                  std::make_tuple(2, 0, 255, 255));
    }
    Image img = lineImage({0, 10, 200}, false);
    apply(kToneCurve, *img);
    // The pixel at x = 1 has the value 10, which gray's inverting table turns into 255 - 10 = 245.
    EXPECT_EQ(px(*img, 1, 0, 2), 245u);

    // A short untagged block replaces only the bytes it brings: here gray's first entries.
    std::vector<uint8_t> shortBlock(24 + 2, 0);
    shortBlock[24] = 77;
    shortBlock[25] = 78;
    setParams(kToneCurve, shortBlock.data(), int32_t(shortBlock.size()));
    const std::vector<uint8_t> after = params(kToneCurve);
    EXPECT_EQ(after[1804], 77);
    EXPECT_EQ(after[1805], 78);
    // Entry 2 still comes from the inverting table sent before, 255 - 2 = 253. The channel below
    // stays 2 for the same reason: the 26 bytes do not reach it.
    EXPECT_EQ(after[1806], 253);
    EXPECT_EQ(intAt(after.data(), 8), 2);
}

TEST_F(EffectProtocol, ApplyWithValuesRunsOnceAndRestores)
{
    setParams(kBrightContrast, BrightContrastBlock{3, 4, 1.25f});
    const std::vector<uint8_t> before = params(kBrightContrast);
    // The values for command 8 go into the description itself. No command 7 may come between
    // writing them and the run, since it puts the defaults back.
    auto* info = reinterpret_cast<uint8_t*>(send(kBrightContrast, 7, &loaded->record));
    const int32_t values[3] = {0, 0, 10}; // "Gamma" 0.10, raised to 0.25
    for (int i = 0; i < 3; ++i)
        std::memcpy(info + 16 + 80 * i + 12, &values[i], 4);
    std::vector<uint32_t> ramp(256);
    for (int i = 0; i < 256; ++i)
        ramp[size_t(i)] = uint32_t(i);
    Image src = lineImage(ramp, false);
    for (int x = 0; x < 256; ++x)
        setPx(*src, x, 0, 3, 255); // the plug-in sees opacity
    Image dst = copyOf(*src);
    DirectRecord rec(src.get(), dst.get());
    EXPECT_EQ(send(kBrightContrast, 8, &rec.record), 0u);
    // Gamma 0.25 means an exponent of 1 / 0.25 = 4, and the result is cut, not rounded: x = 128
    // gives 16.19 and is stored as 16.
    for (int x = 0; x < 256; ++x)
        ASSERT_EQ(px(*dst, x, 0, 0), uint32_t(std::pow(x / 255.0, 4.0) * 255)) << x;
    EXPECT_EQ(params(kBrightContrast), before);

    // The other two with items answer it too and keep their parameters.
    const std::vector<uint8_t> sharpen = params(kSharpen), usm = params(kUnsharp);
    EXPECT_EQ(send(kSharpen, 8, &rec.record), 0u);
    EXPECT_EQ(send(kUnsharp, 8, &rec.record), 1u);
    EXPECT_EQ(params(kSharpen), sharpen);
    EXPECT_EQ(params(kUnsharp), usm);
}

TEST_F(EffectProtocol, UnknownCommandsAnswerZeroAndChangeNothing)
{
    Image src = rampImage(37, 21, false);
    Image dst = copyOf(*src);
    DirectRecord rec(src.get(), dst.get());
    for (Entry e : {kSharpen, kUnsharp, kBrightContrast, kToneCurve, kLevels, kBalance}) {
        const std::vector<uint8_t> before = params(e);
        std::vector<unsigned> commands = {0, 6, 9, 31, 34, 1000};
        // These three have no items to take values from, so command 8 counts as unknown for them.
        // The other three do answer it.
        if (e == kToneCurve || e == kLevels || e == kBalance)
            commands.push_back(8);
        for (unsigned c : commands)
            EXPECT_EQ(send(e, c, &rec.record), 0u) << "entry " << int(e) << " command " << c;
        EXPECT_EQ(params(e), before);
        // Every effect's dialog, cancelled, accepts nothing and leaves the parameters as they were.
        QTimer cancel;
        cancel.setInterval(5);
        QObject::connect(&cancel, &QTimer::timeout, [&cancel] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                // Stopped before the reject, so that no further tick reaches a dialog that is
                // already closing.
                cancel.stop();
                dialog->reject();
            }
        });
        cancel.start();
        EXPECT_EQ(send(e, 1, &rec.record), 0u);
        EXPECT_EQ(params(e), before);
    }
    EXPECT_TRUE(matchesReference(*src, *dst, [](const Colour& s) { return s; }))
        << "no command above wrote a pixel";
}

TEST_F(EffectProtocol, NullRecordOrSlotDoesNothing)
{
    setParams(kBrightContrast, BrightContrastBlock{255, 0, 1.0f}); // would make everything white
    Image src = rampImage(8, 4, false);
    Image dst = copyOf(*src);
    DirectRecord rec(src.get(), dst.get());
    for (unsigned c : {1u, 4u, 8u}) {
        // A starting value for the answer slot that no command would give by chance; getting it
        // back shows that nothing was written there.
        const uint64_t untouched = 0x1234;
        EXPECT_EQ(send(kBrightContrast, c, nullptr, untouched), untouched) << c;
        // The reverse case: a valid record, but nowhere to put the answer. The pixel comparison
        // below proves that no run took place.
        entry(kBrightContrast)(c, &rec.record, nullptr);
    }
    EXPECT_TRUE(DirectRecord::progress.empty());
    EXPECT_TRUE(matchesReference(*src, *dst, [](const Colour& s) { return s; }));
    entry(kBrightContrast)(33, nullptr, nullptr); // no block address at all
    void* nullBlock = nullptr;
    entry(kBrightContrast)(33, nullptr, &nullBlock);
    // The third way of bringing nothing: the slot and the block exist, but the block's data
    // pointer is null. After all three the contrast of 255 must still be in place.
    cbl::RawFilterParams noData{6, 12, nullptr};
    void* slot = &noData;
    entry(kBrightContrast)(33, nullptr, &slot);
    EXPECT_EQ(params(kBrightContrast)[0], 255);
}

TEST_F(EffectProtocol, OnlyTheSixEntryPointsAreExported)
{
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so the check
    // concerns the copy the host loaded and does not bring in a second one.
    void* handle = dlopen(VX_BIN_DIR "/libfilters.so.1", RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(handle, nullptr);
    for (const char* name : {"FXEntry", "FXEntry2", "FXEntry3", "FXEntry4", "FXEntry5", "FXEntry6"})
        EXPECT_NE(dlsym(handle, name), nullptr) << name;
    EXPECT_EQ(dlsym(handle, "FXEntry7"), nullptr);
    // dlsym on a handle also searches the library's dependencies, so these names must be absent
    // there too. C++ names have to be given in mangled form.
    for (const char* name : {"_Z7effect7v", "Vals7", "tVals", "_ZN3cbl7rand_rEPj", "_ZN3cbl6tallocEj"})
        EXPECT_EQ(dlsym(handle, name), nullptr) << name;
    // The successful dlopen raised the reference count although it loaded nothing; this gives that
    // reference back and the host's own remains.
    dlclose(handle);
}
