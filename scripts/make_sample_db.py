#!/usr/bin/env python3
"""Writes the bundled sample databases db/mob_db.txt and db/item_db.txt.

Every monster and item is made up here. A fixed seed keeps the output the same on every
run, so the files can be regenerated and compared. Both files are UTF-8 with CR LF line
ends, laid out as a game server's own files are.
"""

import random
import sys
from pathlib import Path

SEED = 20041108
CRLF = "\r\n"

MOB_COLUMNS = (
    "ID,Name,JName,LV,HP,SP,EXP,JEXP,Range1,ATK1,ATK2,DEF,MDEF,STR,AGI,VIT,INT,DEX,LUK,"
    "Range2,Range3,Scale,Race,Element,Mode,Speed,ADelay,aMotion,dMotion,"
    "Drop1id,Drop1per,Drop2id,Drop2per,Drop3id,Drop3per,Drop4id,Drop4per,"
    "Drop5id,Drop5per,Drop6id,Drop6per,Drop7id,Drop7per,Drop8id,Drop8per,"
    "Item1,Item2,MEXP,ExpPer,MVP1id,MVP1per,MVP2id,MVP2per,MVP3id,MVP3per"
)
MOB_FIELD_COUNT = 55

ITEM_COLUMNS = (
    "ID,Name,Jname,Type,Price,Sell,Weight,ATK,DEF,Range,Slot,Job,Gender,Loc,"
    "wLV,eLV,View,Refine,{UseScript},{EquipScript}"
)

# Word pools: English name part, romanised reading, katakana reading.
MOB_PREFIXES = [
    ("PEBBLE", "Peburu", "ペブル"), ("MOSS", "Mosu", "モス"), ("EMBER", "Enba", "エンバー"),
    ("FROST", "Furosuto", "フロスト"), ("DUSK", "Dasuku", "ダスク"), ("BRINE", "Burain", "ブライン"),
    ("THORN", "Soon", "ソーン"), ("ASH", "Asshu", "アッシュ"), ("GLOOM", "Guruumu", "グルーム"),
    ("COPPER", "Koppaa", "コッパー"), ("MARSH", "Maashu", "マーシュ"), ("CINDER", "Shinda", "シンダー"),
    ("HOLLOW", "Horou", "ホロウ"), ("VELVET", "Berubetto", "ベルベット"), ("RUST", "Rasuto", "ラスト"),
    ("STORM", "Sutoomu", "ストーム"), ("BRAMBLE", "Buranburu", "ブランブル"), ("SALT", "Soruto", "ソルト"),
    ("AMBER", "Anbaa", "アンバー"), ("GRAVEL", "Guraberu", "グラベル"), ("MIRE", "Maia", "マイア"),
    ("LANTERN", "Rantan", "ランタン"), ("QUARTZ", "Kuootsu", "クォーツ"), ("TIDE", "Taido", "タイド"),
    ("SOOT", "Suuto", "スート"), ("WILLOW", "Uirou", "ウィロウ"), ("IRON", "Aian", "アイアン"),
    ("FEN", "Fen", "フェン"), ("GLASS", "Gurasu", "グラス"), ("BONE", "Boon", "ボーン"),
    ("SABLE", "Seeburu", "セーブル"), ("DRIFT", "Dorifuto", "ドリフト"), ("SPORE", "Supoa", "スポア"),
    ("CRAG", "Kuraggu", "クラッグ"), ("LUMEN", "Ruumen", "ルーメン"),
]
MOB_BASES = [
    ("GOLEM", "Goremu", "ゴーレム"), ("WISP", "Uisupu", "ウィスプ"), ("BEETLE", "Biitoru", "ビートル"),
    ("TOAD", "Toodo", "トード"), ("SPRITE", "Supuraito", "スプライト"), ("HOUND", "Haundo", "ハウンド"),
    ("MOTH", "Mosu", "モス"), ("CRAB", "Kurabu", "クラブ"), ("SLIME", "Suraimu", "スライム"),
    ("KNIGHT", "Naito", "ナイト"), ("IMP", "Inpu", "インプ"), ("WYRM", "Waamu", "ワーム"),
    ("BAT", "Batto", "バット"), ("LIZARD", "Rizaado", "リザード"), ("OWL", "Auru", "アウル"),
    ("SERPENT", "Saapento", "サーペント"), ("SHADE", "Sheedo", "シェード"), ("RAM", "Ramu", "ラム"),
    ("MANTIS", "Mantisu", "マンティス"), ("JELLY", "Jerii", "ジェリー"), ("TURTLE", "Taatoru", "タートル"),
    ("GNOLL", "Nooru", "ノール"), ("WRAITH", "Reisu", "レイス"), ("BOAR", "Booa", "ボーア"),
    ("HERON", "Heron", "ヘロン"), ("MIMIC", "Mimikku", "ミミック"), ("SPIDER", "Supaidaa", "スパイダー"),
    ("DRAKE", "Doreiku", "ドレイク"), ("FOX", "Fokkusu", "フォックス"), ("OGRE", "Oogaa", "オーガ"),
    ("EEL", "Iiru", "イール"), ("SHRIKE", "Shuraiku", "シュライク"), ("YETI", "Ieti", "イエティ"),
    ("CENTIPEDE", "Senchipiido", "センチピード"), ("PIXIE", "Pikushii", "ピクシー"),
]
BOSS_NAMES = [
    ("GRAVEL_MONARCH", "Guraberu Monaaku", "グラベルモナーク"),
    ("TIDE_EMPRESS", "Taido Enpuresu", "タイドエンプレス"),
    ("ASHEN_TYRANT", "Asshen Tairanto", "アッシェンタイラント"),
    ("HOLLOW_KING", "Horou Kingu", "ホロウキング"),
    ("STORM_COLOSSUS", "Sutoomu Korosasu", "ストームコロッサス"),
    ("VELVET_MATRIARCH", "Berubetto Meitoriaaku", "ベルベットメイトリアーク"),
    ("RUST_BEHEMOTH", "Rasuto Bihiimosu", "ラストビヒーモス"),
    ("FROST_WARDEN", "Furosuto Woaden", "フロストウォーデン"),
    ("MIRE_LEVIATHAN", "Maia Revaiasan", "マイアリヴァイアサン"),
    ("LUMEN_SERAPH", "Ruumen Serafu", "ルーメンセラフ"),
    ("BONE_CHANCELLOR", "Boon Chanserao", "ボーンチャンセラー"),
    ("CINDER_DUKE", "Shinda Deyuuku", "シンダーデューク"),
    ("AMBER_ORACLE", "Anbaa Orakuru", "アンバーオラクル"),
    ("GLOOM_REGENT", "Guruumu Riijento", "グルームリージェント"),
]

# Item word pools per kind: English name, romanised reading.
HEAL_WORDS = [
    ("Pebble_Tonic", "Peburu Tonikku"), ("Mossberry", "Mosuberii"), ("Dew_Flask", "Deyuu Furasuku"),
    ("Ember_Tea", "Enbaa Tii"), ("Frost_Syrup", "Furosuto Shiroppu"), ("Honeyroot", "Hanii Ruuto"),
    ("Salt_Biscuit", "Soruto Bisuketto"), ("Sunleaf", "San Riifu"), ("Marsh_Plum", "Maashu Puramu"),
    ("Copper_Broth", "Koppaa Burosu"), ("Star_Fig", "Sutaa Figu"), ("Ash_Cake", "Asshu Keeki"),
    ("Tide_Water", "Taido Wootaa"), ("Bramble_Jam", "Buranburu Jamu"), ("Amber_Nectar", "Anbaa Nekutaa"),
    ("Willow_Bark", "Uirou Baaku"), ("Quartz_Salt", "Kuootsu Soruto"), ("Dusk_Cider", "Dasuku Saidaa"),
    ("Lantern_Pear", "Rantan Pea"), ("Glass_Candy", "Gurasu Kyandii"), ("Velvet_Cream", "Berubetto Kuriimu"),
    ("Gravel_Bread", "Guraberu Bureddo"), ("Fen_Mint", "Fen Minto"), ("Iron_Porridge", "Aian Porijji"),
    ("Storm_Soda", "Sutoomu Sooda"), ("Thorn_Berry", "Soon Berii"), ("Moss_Pudding", "Mosu Purin"),
    ("Cinder_Chili", "Shinda Chirii"), ("Spore_Cap", "Supoa Kyappu"), ("Hollow_Nut", "Horou Natto"),
    ("Lumen_Drop", "Ruumen Doroppu"), ("Sable_Grape", "Seeburu Gureepu"), ("Crag_Melon", "Kuraggu Meron"),
    ("Brine_Kelp", "Burain Kerupu"), ("Mire_Lotus", "Maia Rootasu"), ("Drift_Honey", "Dorifuto Hanii"),
]
USABLE_WORDS = [
    ("Homing_Feather", "Hoomingu Fezaa"), ("Lantern_Oil", "Rantan Oiru"), ("Smoke_Pellet", "Sumooku Peretto"),
    ("Warding_Chalk", "Woodingu Chooku"), ("Echo_Shell", "Ekoo Sheru"), ("Traveler_Map", "Toraberaa Mappu"),
    ("Mirror_Dust", "Miraa Dasuto"), ("Quiet_Bell", "Kuwaietto Beru"), ("Storm_Scroll", "Sutoomu Sukurooru"),
    ("Frost_Scroll", "Furosuto Sukurooru"), ("Ember_Scroll", "Enbaa Sukurooru"), ("Gale_Scroll", "Geeru Sukurooru"),
    ("Cleansing_Salt", "Kurenjingu Soruto"), ("Wake_Pepper", "Weiku Peppaa"), ("Dim_Lantern", "Dimu Rantan"),
    ("Gravel_Charm", "Guraberu Chaamu"), ("Tide_Charm", "Taido Chaamu"), ("Bone_Whistle", "Boon Hoisseru"),
    ("Hollow_Key", "Horou Kii"), ("Pilgrim_Candle", "Pirugurimu Kyandoru"),
]
LOOT_BASES = [
    ("Shell", "Sheru"), ("Fang", "Fangu"), ("Scale", "Sukeeru"), ("Feather", "Fezaa"), ("Husk", "Hasuku"),
    ("Claw", "Kuroo"), ("Pelt", "Peruto"), ("Gel", "Jeru"), ("Horn", "Hoon"), ("Wing", "Uingu"),
    ("Spore", "Supoa"), ("Shard", "Shaado"), ("Tooth", "Tuusu"), ("Tail", "Teiru"), ("Eye", "Ai"),
    ("Dust", "Dasuto"), ("Thread", "Sureddo"), ("Sap", "Sappu"), ("Cinder", "Shindaa"), ("Bone", "Boon"),
]
LOOT_PREFIXES = [
    ("Pebble", "Peburu"), ("Moss", "Mosu"), ("Ember", "Enbaa"), ("Frost", "Furosuto"), ("Dusk", "Dasuku"),
    ("Brine", "Burain"), ("Thorn", "Soon"), ("Copper", "Koppaa"), ("Marsh", "Maashu"), ("Velvet", "Berubetto"),
    ("Rusty", "Rasutii"), ("Amber", "Anbaa"), ("Gloomy", "Guruumii"), ("Quartz", "Kuootsu"), ("Sooty", "Suutii"),
]
GEM_WORDS = [
    ("Dawnstone", "Doonsutoon"), ("Tidepearl", "Taidopaaru"), ("Emberite", "Enbaraito"),
    ("Frostglass", "Furosutogurasu"), ("Mossjade", "Mosujeido"), ("Duskgarnet", "Dasukugaanetto"),
    ("Stormopal", "Sutoomuoparu"),
    ("Ashlapis", "Asshurapisu"), ("Lumenite", "Ruumenaito"), ("Brinecoral", "Buraincoraru"),
    ("Glimmer_Shard", "Gurimaa Shaado"), ("Hollow_Geode", "Horou Jiiodo"), ("Sable_Onyx", "Seeburu Onikkusu"),
    ("Copper_Nugget", "Koppaa Nagetto"), ("Velvet_Ruby", "Berubetto Rubii"), ("Iron_Ore_Chunk", "Aian Oa Chanku"),
]
WEAPONS = [
    # name part, reading, base ATK, range, loc, weapon view
    ("Saber", "Seebaa", 40, 1, 2, 2), ("Dirk", "Daaku", 25, 1, 2, 1), ("Greatblade", "Gureetobureido", 110, 1, 34, 3),
    ("Spear", "Supia", 70, 3, 34, 4), ("Longbow", "Rongubou", 55, 5, 34, 11), ("Wand", "Wando", 20, 1, 2, 10),
    ("Maul", "Mooru", 75, 1, 2, 8), ("Axe", "Akkusu", 90, 1, 34, 7), ("Claws", "Kurouzu", 45, 1, 2, 12),
    ("Lute", "Ryuuto", 50, 2, 2, 13),
]
WEAPON_PREFIXES = [
    ("Brine", "Burain"), ("Ember", "Enbaa"), ("Frost", "Furosuto"), ("Thorn", "Soon"), ("Copper", "Koppaa"),
    ("Dusk", "Dasuku"), ("Storm", "Sutoomu"), ("Hollow", "Horou"), ("Quartz", "Kuootsu"), ("Iron", "Aian"),
]
ARMORS = [
    # name part, reading, base DEF, loc, view
    ("Tunic", "Chunikku", 1, 16, 0), ("Mail", "Meiru", 4, 16, 0), ("Cloak", "Kurooku", 1, 4, 0),
    ("Boots", "Buutsu", 2, 64, 0), ("Buckler", "Bakkuraa", 2, 32, 1), ("Helm", "Herumu", 3, 256, 5),
    ("Circlet", "Saakuretto", 1, 256, 9), ("Mask", "Masuku", 0, 512, 14), ("Ring", "Ringu", 0, 136, 0),
    ("Brooch", "Buroochi", 0, 136, 0),
]
ARMOR_PREFIXES = [
    ("Moss", "Mosu"), ("Salt", "Soruto"), ("Velvet", "Berubetto"), ("Gravel", "Guraberu"),
]
CARD_STATS = ["bStr", "bAgi", "bVit", "bInt", "bDex", "bLuk", "bMaxHP", "bMaxSP", "bDef", "bMdef", "bFlee", "bHit",
              "bCritical", "bAtkRate", "bMatkRate"]
CARD_LOCS = [2, 16, 32, 4, 64, 136, 769]
PET_EGGS = [("Pebble_Golem_Egg", "Peburu Goremu no Tamago"), ("Moss_Wisp_Egg", "Mosu Uisupu no Tamago"),
            ("Ember_Toad_Egg", "Enbaa Toodo no Tamago"), ("Velvet_Moth_Egg", "Berubetto Mosu no Tamago"),
            ("Salt_Crab_Egg", "Soruto Kurabu no Tamago")]
AMMO = [("Flint_Arrow", "Furinto Aroo", 25), ("Ember_Arrow", "Enbaa Aroo", 30), ("Frost_Arrow", "Furosuto Aroo", 30),
        ("Bone_Arrow", "Boon Aroo", 35), ("Quartz_Arrow", "Kuootsu Aroo", 40)]

JOB_MASKS = ["16777215", "8454143", "4294967295", "1040382", "526344"]


def katakana(reading):
    """Katakana for a romanised reading built from the pools, or None when it has none."""
    table = {r: k for _, r, k in MOB_PREFIXES + MOB_BASES}
    parts = reading.split(" ")
    if all(p in table for p in parts):
        return "".join(table[p] for p in parts)
    return None


class ItemTable:
    """The generated items, and the IDs the monsters draw their drops from."""

    def __init__(self):
        self.fields = {}         # ID -> list of fields after the ID
        self.by_kind = {}        # kind -> list of IDs

    def add(self, kind, item_id, fields):
        assert item_id not in self.fields, item_id
        self.fields[item_id] = fields
        self.by_kind.setdefault(kind, []).append(item_id)

    def lines(self):
        """Lines in ID order, with an empty line where one ID is missing and between groups."""
        out, previous = [], None
        for item_id in sorted(self.fields):
            if previous is not None and (item_id - previous == 2 or item_id - previous >= 50):
                out.append("")
            out.append(",".join(str(f) for f in [item_id] + self.fields[item_id]))
            previous = item_id
        return out


def item_fields(name, jname, itype, price, weight, atk="", defence="", rng="", slot="", job="", gender="",
                loc="", wlv="", elv="", view="", refine="", use="{}", equip="{}"):
    return [name, jname, itype, price, "", weight, atk, defence, rng, slot, job, gender, loc, wlv, elv, view,
            refine, use, equip]


def add_heals(rnd, items):
    item_id = 501
    for i, (name, reading) in enumerate(HEAL_WORDS):
        low = 10 + i * 12
        high = low + rnd.randint(5, 40)
        hp_sp = f"rand({low},{high}),0" if i % 5 else f"0,rand({low // 4},{high // 4})"
        items.add("heal", item_id, item_fields(name, reading, 0, 10 + i * 25, 10 + (i % 7) * 20,
                                               job=JOB_MASKS[0], gender=2, use=f"{{ itemheal {hp_sp}; }}"))
        item_id += 2 if i in (11, 23) else 1   # a retired ID leaves an empty line


def add_usables(items):
    for i, (name, reading) in enumerate(USABLE_WORDS):
        script = f"{{ itemskill {20 + i},{1 + i % 3}; }}" if i % 2 else f"{{ percentheal {5 + i},{i % 4}; }}"
        items.add("usable", 601 + i, item_fields(name, reading, 2, 60 + i * 40, 10 + i % 4 * 10,
                                                 job=JOB_MASKS[0], gender=2, use=script))


def add_gems_and_loot(rnd, items):
    for i, (name, reading) in enumerate(GEM_WORDS):
        items.add("gem", 701 + i, item_fields(name, reading, 3, rnd.choice([600, 1200, 3000, 8000, 20000]), 10))
    loot = [(f"{p}_{b}", f"{pr} {br}") for b, br in LOOT_BASES for p, pr in LOOT_PREFIXES]
    rnd.shuffle(loot)
    for k, (name, reading) in enumerate(sorted(loot[:110])):
        jname = reading if k % 9 else reading.replace(" ", "")
        item_id = 901 + k if k < 55 else 1001 + k - 55
        items.add("loot", item_id, item_fields(name, jname, 3, rnd.randint(1, 120) * 10, rnd.choice([1, 5, 10, 20])))


def add_weapons(rnd, items):
    for w, (base, breading, atk, rng, loc, view) in enumerate(WEAPONS):
        for p, (pre, preading) in enumerate(WEAPON_PREFIXES[:5 if w % 2 else 4]):
            wlv = 1 + (p % 4)
            items.add("weapon", 1101 + w * 100 + p, item_fields(
                f"{pre}_{base}", f"{preading} {breading}", 4, (atk + p * 15) * 40, 400 + w * 60 + p * 50,
                atk=atk + p * 15, rng=rng, slot=rnd.choice([0, 1, 2, 3, 4]), job=rnd.choice(JOB_MASKS[1:]),
                gender=2, loc=loc, wlv=wlv, elv=wlv * 12 - 11, view=view, refine=1,
                equip="{}" if p < 3 else f"{{ bonus bAtkEle,Ele_{pre}; bonus bHit,{p * 3}; }}"))
    for i, (name, reading, atk) in enumerate(AMMO):
        items.add("ammo", 1751 + i, item_fields(name, reading, 10, 1, 1, atk=atk, job=JOB_MASKS[1], gender=2,
                                                loc=32768))


def add_armors(items):
    item_id = 2101
    for a, (base, breading, defence, loc, view) in enumerate(ARMORS):
        for p, (pre, preading) in enumerate(ARMOR_PREFIXES):
            equip = "{}" if (a + p) % 3 else f"{{ bonus {CARD_STATS[(a + p) % 6]},{1 + p}; }}"
            items.add("armor", item_id, item_fields(
                f"{pre}_{base}", f"{preading} {breading}", 5, (defence + 1) * (p + 1) * 500, 100 + defence * 150,
                defence=defence + p, slot=p % 2, job=JOB_MASKS[0], gender=2, loc=loc, elv=p * 20, view=view,
                refine=0 if loc == 136 else 1, equip=equip))
            item_id += 1


def add_cards_and_eggs(items):
    """Cards start unnamed; name_card() names each after the first monster that drops it."""
    for c in range(40):
        stat_a, stat_b = CARD_STATS[c % len(CARD_STATS)], CARD_STATS[(c * 7 + 3) % len(CARD_STATS)]
        if stat_b == stat_a:
            stat_b = CARD_STATS[(c + 1) % len(CARD_STATS)]
        equip = f"{{ bonus {stat_a},{1 + c % 3}; bonus {stat_b},{(c % 5) * 5 + 1}; }}"
        items.add("card", 4001 + c, item_fields(f"Card_{c + 1:02d}", f"Kaado {c + 1}", 6, 20, 10,
                                                loc=CARD_LOCS[c % len(CARD_LOCS)], equip=equip))
    for i, (name, reading) in enumerate(PET_EGGS):
        items.add("egg", 9001 + i, item_fields(name, reading, 7, 20, 0))


def make_items(rnd):
    items = ItemTable()
    add_heals(rnd, items)
    add_usables(items)
    add_gems_and_loot(rnd, items)
    add_weapons(rnd, items)
    add_armors(items)
    add_cards_and_eggs(items)
    return items


def name_card(items, monster_name):
    """Cards are named after the monsters that drop them: renames the next unnamed card."""
    kana = {en: k for en, _, k in MOB_PREFIXES + MOB_BASES}
    for number, card_id in enumerate(items.by_kind["card"]):
        fields = items.fields[card_id]
        if fields[0].startswith("Card_"):
            words = monster_name.split("_")
            nice = "_".join(w.capitalize() for w in words)
            fields[0] = f"{nice}_Card"
            if number % 4 == 1 and all(w in kana for w in words):
                fields[1] = "".join(kana[w] for w in words) + "カード"
            else:
                fields[1] = f"Kaado {nice.replace('_', ' ')}"
            return card_id
    return None


def monster_names(rnd):
    singles = [(b, r, k) for b, r, k in MOB_BASES[:18]]
    combos = [(f"{p}_{b}", f"{pr} {br}", pk + bk) for p, pr, pk in MOB_PREFIXES for b, br, bk in MOB_BASES]
    rnd.shuffle(combos)
    names = singles + combos[:372]
    rnd.shuffle(names)
    return names


def drop_slots(rnd, items, lv, card_id):
    loot, heal, gem = items.by_kind["loot"], items.by_kind["heal"], items.by_kind["gem"]
    equip = items.by_kind["weapon"] + items.by_kind["armor"]
    slots = [(rnd.choice(loot), rnd.choice([5500, 6500, 7000, 8000, 9000]))]
    slots.append((rnd.choice(loot), rnd.choice([300, 500, 800, 1000, 2500, 3000, 5000])))
    slots.append((rnd.choice(heal), rnd.choice([50, 100, 150, 300, 700])))
    used = rnd.randint(3, 7)
    pool = [(gem, [1, 5, 10, 30, 50]), (equip, [1, 2, 5, 10, 15, 25]), (loot, [100, 400, 1000, 2000]),
            (heal, [100, 200, 500])]
    while len(slots) < used:
        ids, chances = rnd.choice(pool)
        slots.append((rnd.choice(ids), rnd.choice(chances)))
    if rnd.random() < 0.03:
        slots[-1] = (rnd.choice([7901, 7902, 7915, 8080]), rnd.choice([10, 50]))   # not in item_db on purpose
    filler = items.by_kind["heal"][11]
    while len(slots) < 7:
        slots.append((filler, 0))
    slots.append((card_id, 1 + lv // 30) if card_id else (filler, 0))
    return slots


def element(rnd):
    """Element level 1 to 4 times 20, plus the element itself."""
    return 20 * rnd.choice([1, 1, 1, 2, 2, 3, 4]) + rnd.randint(0, 9)


def monster_stats(rnd, boss, plant):
    """Fields LV to dMotion (3 to 28)."""
    lv = rnd.randint(60, 99) if boss else min(99, max(1, int(rnd.triangular(1, 99, 20))))
    hp = rnd.randint(180000, 1300000) if boss else int(lv * lv * rnd.uniform(2.5, 6.0) + 40)
    if plant:
        hp, exp = rnd.choice([1, 5, 10, 15]), rnd.choice([0, 0, 1, 2, 5])
    else:
        exp = int(hp * rnd.uniform(0.1, 0.18) if boss else lv * lv * 1.3 + 2)
    jexp = int(exp * rnd.uniform(0.4, 0.8))
    atk1 = rnd.randint(lv * 6, lv * 12) if boss else max(1, int(lv * rnd.uniform(2.0, 4.5)))
    atk2 = atk1 + rnd.randint(1, max(2, atk1 // 3))
    speed = 1000 if plant else rnd.choice([100, 150, 150, 200, 200, 200, 300, 400])
    adelay = rnd.randint(800, 2900)
    amotion = rnd.randint(300, adelay - 200)
    mode = 181 if boss else (128 if plant else rnd.choice([129, 129, 133, 137, 145, 149, 149, 165]))
    return [lv, hp, 1 if plant else 0, exp, jexp,
            0 if plant else rnd.choice([1, 1, 1, 1, 1, 2, 3, 9]), atk1, atk2,
            rnd.choice([0, 0, 5, 10, 10, 15, 20, 30, 40, 60]), rnd.choice([0, 0, 5, 10, 15, 25, 35, 50]),
            1 if rnd.random() < 0.7 else rnd.randint(5, 90), rnd.randint(1, lv + 20), rnd.randint(1, lv + 30),
            rnd.randint(0, lv + 10), rnd.randint(1, lv + 40), rnd.randint(0, 60),
            10, 10 if boss else 12, rnd.choice([0, 1, 1, 2]), rnd.randint(0, 9), element(rnd), mode, speed,
            adelay, amotion, rnd.randint(200, 700)]


def mvp_fields(rnd, items, exp):
    """Fields MEXP to MVP3per (47 to 54); the third MVP item is sometimes left out."""
    mvp = rnd.sample(items.by_kind["gem"] + items.by_kind["weapon"], 3)
    fields = [int(exp * 0.5), rnd.choice([1000, 3000, 5000]),
              mvp[0], rnd.choice([2000, 4000, 5500]), mvp[1], rnd.choice([500, 1000, 3000])]
    return fields + (["", ""] if rnd.random() < 0.3 else [mvp[2], rnd.choice([300, 800])])


def monster_record(rnd, mob_id, name, jname, items, boss=False, card=True):
    plant = not boss and rnd.random() < 0.06
    stats = monster_stats(rnd, boss, plant)
    card_id = name_card(items, name) if card and (rnd.random() < 0.12 or boss) else None
    fields = [mob_id, name, jname] + stats
    for item_id, chance in drop_slots(rnd, items, stats[0], card_id):
        fields += [item_id, chance]
    fields += [0, 0]                                   # Item1, Item2
    fields += mvp_fields(rnd, items, stats[3]) if boss else [""] * 8
    assert len(fields) == MOB_FIELD_COUNT
    return ",".join(str(f) for f in fields)


def placeholder_record(mob_id, name, jname):
    """A monster the server knows by name only: every stat left empty."""
    fields = [mob_id, name, jname] + [""] * 42 + [0, 0] + [""] * 8
    return ",".join(str(f) for f in fields)


def jname_for(reading, index):
    kana = katakana(reading)
    if kana and index % 23 == 3:
        return kana
    return reading if index % 4 else reading.replace(" ", "")


# Rows at fixed positions, so that every shape a loader meets is in the file.
BOSS_AT = {20 + 27 * k: boss for k, boss in enumerate(BOSS_NAMES)}
PLACEHOLDER_AT = {37: ("SHARD_MITE_LARVA", "Kakera Dani"), 38: ("SHARD_MITE_FEMALE", "Kakera Dani"),
                  41: ("SHARD_MITE_MALE", "Kakera Dani"), 150: ("HOLLOW_WATCHER", "HOLLOW_WATCHER"),
                  262: ("GLASS_STALKER", "GLASS_STALKER")}
COMMENT_AT = {120: "//--- creatures of the salt caves ---", 301: "// the next two rows were cut short by hand"}
RETIRED_AT = 230
SHORT_AT = {301: lambda mob_id: str(mob_id),
            302: lambda mob_id: f"{mob_id},FEN_STUB,Fen Sutabu,7,212,0,40,22,1,18,24"}
MONSTER_COUNT = 400


def monster_line(rnd, items, index, mob_id, names):
    if index in BOSS_AT:
        name, reading, kana = BOSS_AT[index]
        return monster_record(rnd, mob_id, name, kana if index % 2 else reading, items, boss=True)
    if index in PLACEHOLDER_AT:
        return placeholder_record(mob_id, *PLACEHOLDER_AT[index])
    if index in SHORT_AT:
        return SHORT_AT[index](mob_id)
    name, reading, _ = next(names)
    return monster_record(rnd, mob_id, name, jname_for(reading, index), items)


def make_monsters(rnd, items):
    lines = ["//mob_db.txt  Zorvane sample monster database (made-up monsters, written by make_sample_db.py)",
             "//" + MOB_COLUMNS]
    names = iter(monster_names(rnd))
    mob_id = 1001
    for index in range(MONSTER_COUNT):
        if index in COMMENT_AT:
            lines.append(COMMENT_AT[index])
        if index == RETIRED_AT:
            retired = monster_record(rnd, 9990, "OLD_PEBBLE_GOLEM", "Furui Peburu Goremu", items, card=False)
            lines.append("//" + retired)
        lines.append(monster_line(rnd, items, index, mob_id, names))
        mob_id += 2 if rnd.random() < 0.04 else 1      # a few IDs left unused, as in a real server
    lines.append("//--- end of sample ---")
    return lines


def write_lines(path, lines):
    data = "".join(line + CRLF for line in lines).encode("utf-8")
    path.write_bytes(data)
    return len(data)


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "db"
    out.mkdir(parents=True, exist_ok=True)
    rnd = random.Random(SEED)
    items = make_items(rnd)
    mobs = make_monsters(rnd, items)   # names some cards, so before the items are written
    item_lines = ["//" + ITEM_COLUMNS] + items.lines()
    for name, lines in (("mob_db.txt", mobs), ("item_db.txt", item_lines)):
        size = write_lines(out / name, lines)
        print(f"wrote {out / name}: {len(lines)} lines, {size} bytes")


if __name__ == "__main__":
    main()
