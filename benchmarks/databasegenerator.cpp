/*
 * Builds each database as one byte array, record by record: a Line places the commas while the
 * values come from a single Random with a fixed seed. The order of the draws is therefore part of
 * the result, and one draw added, dropped or moved changes the values drawn after it. Each monster
 * has 55 fields and each item 20, whichever branch writes them, so a change to one branch has to
 * keep the count of the others.
 */
#include "databasegenerator.h"

#include <QStringEncoder>

#include <array>
#include <cstdint>
#include <string_view>

namespace DatabaseGenerator {
namespace {

// splitmix64: tiny, and the same sequence everywhere, unlike the standard distributions.
class Random
{
public:
    explicit Random(std::uint64_t seed)
        : m_state(seed)
    {
    }

    std::uint64_t next()
    {
        // The state only advances by a constant and wraps modulo 2^64, which unsigned arithmetic
        // defines. The steps below stir a copy, so the output does not feed back into the state.
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number in [low, high].
    int between(int low, int high) { return low + int(next() % std::uint64_t(high - low + 1)); }
    // chance(3) is true for 1, 2 and 3 out of 100. One number is drawn whatever the answer, so
    // changing a percentage does not by itself shift the next draw.
    bool chance(int percent) { return between(1, 100) <= percent; }
    template<typename T, std::size_t N>
    const T &pick(const std::array<T, N> &from)
    {
        return from[next() % N];
    }

private:
    std::uint64_t m_state;
};

// No syllable holds a G, so the marked names are the only ones with the keyword.
constexpr std::array<std::string_view, 40> Syllables = {
    "PO", "RI",  "N",   "SKEL", "ETON", "FA",  "BRE", "LU", "NA",  "TIC", "HOR", "NET", "SCOR", "PI",
    "ON", "MAN", "DRA", "KO",   "ZE",   "NO",  "MU",  "KA", "THA", "RA",  "VE",  "LO",  "SPO",  "RE",
    "WO", "LF",  "ORC", "ISH",  "MAR",  "TIN", "ELD", "ER", "WIL", "LOW", "SA",  "SHA"};

// The syllables in katakana, for the JNames of the Shift-JIS database.
constexpr std::array<std::string_view, 40> Katakana = {
    "ポ",     "リ",       "ン",     "スケル", "エトン", "ファ", "ブレ",   "ル",   "ナ",   "ティック",
    "ホー",   "ネット",   "スコー", "ピ",     "オン",   "マン", "ドラ",   "コ",   "ゼ",   "ノ",
    "ム",     "カ",       "サ",     "ラ",     "ヴェ",   "ロ",   "スポ",   "レ",   "ウォ", "ルフ",
    "オーク", "イッシュ", "マー",   "ティン", "エルド", "アー", "ウィル", "ロウ", "サ",   "シャ"};

constexpr std::array<std::string_view, 40> ItemWords = {
    "Red",    "Orange",  "Yellow",  "White",  "Blue",  "Green", "Apple", "Banana", "Grape", "Carrot",
    "Potato", "Meat",    "Honey",   "Milk",   "Herb",  "Sword", "Knife", "Blade",  "Bow",   "Axe",
    "Mace",   "Staff",   "Rod",     "Shield", "Guard", "Hood",  "Boots", "Shoes",  "Ring",  "Card",
    "Potion", "Jellopy", "Feather", "Shell",  "Claw",  "Fang",  "Scale", "Gem",    "Ore",   "Stone"};

// Each of these holds a comma, so an item line that gets one has more commas than field borders;
// the braces script() puts around it mark those that do not separate.
constexpr std::array<std::string_view, 8> Bonuses = {"bonus bStr,1;",
                                                     "bonus bAgi,2;",
                                                     "bonus bMdef,1;",
                                                     "bonus2 bAddRace,RC_Brute,20;",
                                                     "bonus bAtkEle,Ele_Fire;",
                                                     "bonus2 bAddEff,Eff_Stun,500;",
                                                     "bonus bMaxHP,100; bonus bDex,1;",
                                                     "bonus2 bSubEle,Ele_Water,15;"};

// Appends one record to out. The comma goes in front of each field but the first, so a record can
// end after any field with no trailing comma to remove. The array must outlive the Line, and each
// record needs a new Line because m_started is not reset.
class Line
{
public:
    explicit Line(QByteArray &out)
        : m_out(out)
    {
    }

    Line &field(std::string_view text)
    {
        separate();
        // The bytes go in unchanged and unquoted, which lets Shift-JIS text pass through but
        // leaves it to the caller to keep stray commas out.
        m_out.append(text.data(), qsizetype(text.size()));
        return *this;
    }
    Line &number(long long value)
    {
        separate();
        m_out.append(QByteArray::number(value));
        return *this;
    }
    // An empty field is nothing but its separator: number(5).empty(2).number(7) gives "5,,,7".
    Line &empty(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            separate();
        return *this;
    }

private:
    void separate()
    {
        if (m_started)
            m_out.append(',');
        m_started = true;
    }

    QByteArray &m_out;
    bool m_started = false;
};

// A made-up word, and the same word in katakana added to *katakana.
std::string monsterWord(Random &random, std::string *katakana)
{
    std::string word;
    const int syllables = random.between(2, 4);
    for (int i = 0; i < syllables; ++i) {
        // One draw indexes both tables, so Syllables and Katakana must keep the same length and
        // order: "PO" and "RI" give "PORI" and "ポリ".
        const std::size_t syllable = random.next() % Syllables.size();
        word += Syllables[syllable];
        *katakana += Katakana[syllable];
    }
    return word;
}

// "SKELETON_ORC" becomes "Skeleton Orc". Only capitals after the first letter of a word are
// changed, so item names such as "Red_Potion" merely lose their underscore.
std::string titleCase(const std::string &name)
{
    std::string title = name;
    bool wordStart = true;
    for (char &c : title) {
        if (c == '_') {
            c = ' ';
            wordStart = true;
        } else {
            if (!wordStart && c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
            wordStart = false;
        }
    }
    return title;
}

// The name of a monster, and its JName in katakana in *katakana.
std::string monsterName(Random &random, int record, std::string *katakana)
{
    // MarkedEvery / 7 is 142 in whole numbers, so records 142, 1142, 2142 and so on are marked: 33
    // of 32,767, and 1,000 of a million.
    if (record % MarkedEvery == MarkedEvery / 7) {
        *katakana = "ゴブリン・";
        return std::string(NameKeyword) + '_' + monsterWord(random, katakana);
    }
    std::string name = monsterWord(random, katakana);
    if (random.chance(20)) {
        *katakana += "・";
        name += '_' + monsterWord(random, katakana);
    }
    return name;
}

// Writes the 26 fields from LV to dMotion. An ordinary monster has at most 90 x 120 = 10,800 HP
// while a boss starts at 100,000. ATK1 is at most 8 x level and ATK2 at least that, so the pair is
// never reversed.
void addStats(Line &line, Random &random, bool boss)
{
    const int level = boss ? random.between(50, 99) : random.between(1, 90);
    line.number(level)
        .number(boss ? random.between(100000, 3000000) : level * random.between(20, 120))
        .number(boss ? random.between(100, 9999) : 0)
        .number(level * random.between(5, 90))
        .number(level * random.between(3, 60))
        .number(random.between(1, 9))
        .number(level * random.between(2, 8))
        .number(level * random.between(8, 12))
        .number(random.between(0, 99))
        .number(random.between(0, 99));
    for (int stat = 0; stat < 6; ++stat)
        line.number(random.between(0, 99));
    line.number(10).number(12).number(random.between(0, 2)).number(random.between(0, 9));
    // An element and its level, element + 20 x level, as in real files; drawn one after the
    // other, so that every compiler draws them in the same order.
    const int element = random.between(0, 9);
    const int elementLevel = random.between(1, 4);
    // Element 3 of level 2 is written as 43. The element stays below 20, so 43 % 20 and 43 / 20
    // give both parts back.
    line.number(element + 20 * elementLevel)
        .number(boss ? random.between(133, 181) : random.between(1, 149))
        .number(random.between(100, 400))
        .number(random.between(1000, 2000))
        .number(random.between(500, 1000))
        .number(random.between(200, 600));
}

// Eight pairs of item ID and rate, then zeros for Item1 and Item2: 18 fields.
void addDrops(Line &line, Random &random)
{
    for (int drop = 0; drop < 8; ++drop)
        line.number(random.between(501, 7200)).number(random.between(1, 10000));
    line.number(0).number(0);
}

void addMvp(Line &line, Random &random, bool boss)
{
    if (!boss) {
        // As many empty fields as a boss fills with two experience values and three prize pairs.
        line.empty(8);
        return;
    }
    line.number(random.between(5000, 50000)).number(random.between(1000, 5000));
    for (int prize = 0; prize < 3; ++prize)
        line.number(random.between(501, 7200)).number(random.between(100, 6000));
}

void addMonster(QByteArray &out, Random &random, int record, JNames jnames)
{
    std::string katakana;
    const std::string name = monsterName(random, record, &katakana);
    Line line(out);
    line.number(monsterId(record)).field(name);
    // Neither branch draws a number, so both kinds of database hold the same monsters and differ
    // in the JName alone.
    if (jnames == JNames::ShiftJis) {
        QStringEncoder shiftJis("windows-31j");
        const QByteArray jname = shiftJis.encode(QString::fromStdString(katakana));
        line.field(std::string_view(jname.constData(), std::size_t(jname.size())));
    } else {
        line.field(titleCase(name));
    }
    // A few records stand in the file as bare placeholders, as real ones do.
    if (random.chance(3)) {
        // With the three fields already written this makes 3 + 42 + 2 + 8 = 55; the two zeros fall
        // on Item1 and Item2.
        line.empty(42).number(0).number(0).empty(8);
        return;
    }
    const bool boss = random.chance(2);
    addStats(line, random, boss);
    addDrops(line, random);
    addMvp(line, random, boss);
}

std::string itemName(Random &random)
{
    std::string name(random.pick(ItemWords));
    // The count is drawn once, before the extra words, so a name has one to three words, possibly
    // the same one twice.
    for (int words = random.between(0, 2); words > 0; --words)
        name += '_' + std::string(random.pick(ItemWords));
    return name;
}

std::string script(Random &random, int type)
{
    switch (type) {
    case 0:
        return "{ itemheal rand(" + std::to_string(random.between(20, 200)) + ","
            + std::to_string(random.between(201, 400)) + "),0; }";
    case 2:
        return "{ itemskill " + std::to_string(random.between(1, 300)) + ",1; }";
    case 4:
    case 5:
    case 6:
        return "{ " + std::string(random.pick(Bonuses)) + " }";
    default:
        return "{}";
    }
}

void addItem(QByteArray &out, Random &random, int item)
{
    constexpr std::array<int, 6> Types = {0, 2, 3, 4, 5, 6};
    const int type = random.pick(Types);
    const std::string name = itemName(random);
    Line line(out);
    // IDs run on from 501. With MaximalRecords items they reach 33,267, so the drops and prizes,
    // drawn from 501 to 7200, all name an item that exists.
    line.number(501 + item).field(name).field(titleCase(name)).number(type);
    line.number(random.between(1, 500) * 10).empty().number(random.between(1, 300));
    const bool gear = type == 4 || type == 5;
    if (gear) {
        line.number(type == 4 ? random.between(10, 200) : 0)
            .number(type == 5 ? random.between(1, 9) : 0)
            .number(type == 4 ? random.between(1, 9) : 0)
            .number(random.between(0, 4))
            .number(random.between(1, 65535))
            .number(2)
            .number(random.between(1, 256))
            .number(type == 4 ? random.between(1, 4) : 0)
            .number(random.between(0, 70))
            .number(1)
            .number(random.between(1, 30));
    } else {
        // Eleven fields from ATK to View, as many as the gear branch writes.
        line.empty(4).number(10477567).number(2).empty(5);
    }
    line.field(script(random, type)).field(random.chance(10) ? "{ bonus bInt,1; }" : "{}");
}

} // namespace

QByteArray monsterDatabase(int records, QByteArrayView lineEnd, JNames jnames)
{
    // A new generator with the same seed on each call, and draws that do not depend on the number
    // of records: with equal line ends and JNames, a shorter database is the beginning of a longer
    // one.
    Random random(0x5A0B1u);
    QByteArray out;
    // Room for about 200 bytes a record up front spares repeated copying as the array grows. The
    // cast precedes the multiplication so that the product is not computed in int.
    out.reserve(qsizetype(records) * 200);
    out.append("//mob_db.txt made up for the benchmarks").append(lineEnd);
    out.append("//ID,Name,JName,LV,HP,SP,EXP,JEXP,Range1,ATK1,ATK2,DEF,MDEF,STR,AGI,VIT,INT,DEX,LUK,"
               "Range2,Range3,Scale,Race,Element,Mode,Speed,ADelay,aMotion,dMotion,Drop1id,Drop1per,"
               "Drop2id,Drop2per,Drop3id,Drop3per,Drop4id,Drop4per,Drop5id,Drop5per,Drop6id,Drop6per,"
               "Drop7id,Drop7per,Drop8id,Drop8per,Item1,Item2,MEXP,ExpPer,MVP1id,MVP1per,MVP2id,"
               "MVP2per,MVP3id,MVP3per")
        .append(lineEnd);
    for (int record = 0; record < records; ++record) {
        addMonster(out, random, record, jnames);
        out.append(lineEnd);
    }
    return out;
}

QByteArray itemDatabase(int items, QByteArrayView lineEnd)
{
    Random random(0x17E3u);
    QByteArray out;
    out.reserve(qsizetype(items) * 110);
    out.append("//item_db.txt made up for the benchmarks").append(lineEnd);
    out.append("//ID,Name,JName,Type,Price,Sell,Weight,ATK,DEF,Range,Slot,Job,Gender,Loc,wLV,eLV,"
               "Refineable,View,UseScript,EquipScript")
        .append(lineEnd);
    // Items count from 0 here: with 1,200 of them, empty lines stand before items 500 and 1000,
    // and none before the first.
    for (int item = 0; item < items; ++item) {
        // Real files leave an empty line between groups of items.
        if (item > 0 && item % 500 == 0)
            out.append(lineEnd);
        addItem(out, random, item);
        out.append(lineEnd);
    }
    return out;
}

} // namespace DatabaseGenerator
