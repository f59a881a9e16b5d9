<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>BulkEdit</name>
    <message>
        <source>%1 cannot hold a character of this text in the file&apos;s code page.</source>
        <translation>このテキストには、ファイルのコードページでは %1 に保存できない文字があります。</translation>
    </message>
    <message>
        <source>%1 cannot hold a comma or a line break.</source>
        <translation>%1 にはカンマや改行を入れられません。</translation>
    </message>
    <message>
        <source>Say what to find in %1.</source>
        <translation>%1 の中で検索する文字列を指定してください。</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>Checks a monster database (mob_db.txt) without opening a window: prints each problem as FILE:LINE: FIELD: message, then a summary. Exits with 0 when there is none, 1 when there are some, 2 when a file cannot be read.</source>
        <translation>ウィンドウを開かずにモンスターデータベース (mob_db.txt) を検査します。問題ごとに FILE:LINE: FIELD: message の形で出力し、最後に要約を出力します。終了コードは、問題がなければ 0、問題があれば 1、ファイルを読み込めなければ 2 です。</translation>
    </message>
    <message>
        <source>The monster database to check.</source>
        <translation>検査するモンスターデータベース。</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>The item database whose IDs the drops may name; without it item IDs are only read as numbers.</source>
        <translation>ドロップが参照できるアイテム ID を持つアイテムデータベース。指定しない場合、アイテム ID は数値としてのみ検査されます。</translation>
    </message>
    <message>
        <source>The record layout, in place of the one the file shows.</source>
        <translation>ファイルから判別されるものの代わりに使うレコードレイアウト。</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>The code page of both databases, such as windows-31j.</source>
        <translation>両方のデータベースのコードページ（windows-31j など）。</translation>
    </message>
    <message>
        <source>text (the default) or json.</source>
        <translation>text（既定）または json。</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>--check takes one file: %1 is one too many.</source>
        <translation>--check に指定できるファイルは 1 つだけです: %1 は余分です。</translation>
    </message>
    <message>
        <source>--format is text or json, not %1.</source>
        <translation>--format には text か json を指定します。%1 は指定できません。</translation>
    </message>
    <message>
        <source>There is no record layout named %1; there are %2.</source>
        <translation>%1 という名前のレコードレイアウトはありません。使えるのは %2 です。</translation>
    </message>
</context>
<context>
    <name>CheckReport</name>
    <message>
        <source>%1: no problems in %2 records, %3 layout</source>
        <translation>%1: %2 件のレコードに問題はありません（%3 レイアウト）</translation>
    </message>
    <message>
        <source>%1: %2 problems in %3 of %4 records, %5 layout</source>
        <translation>%1: %4 件中 %3 件のレコードに %2 件の問題（%5 レイアウト）</translation>
    </message>
    <message>
        <source>; item IDs not looked up (no --item-db)</source>
        <translation>。アイテム ID は照合していません（--item-db なし）</translation>
    </message>
</context>
<context>
    <name>CodePage</name>
    <message>
        <source>Unicode (UTF-8)</source>
        <translation>Unicode (UTF-8)</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS)</source>
        <translation>日本語 (Shift-JIS)</translation>
    </message>
    <message>
        <source>Japanese (EUC-JP)</source>
        <translation>日本語 (EUC-JP)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK)</source>
        <translation>簡体字中国語 (GBK)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GB18030)</source>
        <translation>簡体字中国語 (GB18030)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Big5)</source>
        <translation>繁体字中国語 (Big5)</translation>
    </message>
    <message>
        <source>Korean (EUC-KR)</source>
        <translation>韓国語 (EUC-KR)</translation>
    </message>
    <message>
        <source>Western European (windows-1252)</source>
        <translation>西ヨーロッパ (windows-1252)</translation>
    </message>
    <message>
        <source>Central European (windows-1250)</source>
        <translation>中央ヨーロッパ (windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (windows-1251)</source>
        <translation>キリル文字 (windows-1251)</translation>
    </message>
    <message>
        <source>Greek (windows-1253)</source>
        <translation>ギリシャ語 (windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (windows-1254)</source>
        <translation>トルコ語 (windows-1254)</translation>
    </message>
    <message>
        <source>Hebrew (windows-1255)</source>
        <translation>ヘブライ語 (windows-1255)</translation>
    </message>
    <message>
        <source>Arabic (windows-1256)</source>
        <translation>アラビア語 (windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (windows-1257)</source>
        <translation>バルト諸語 (windows-1257)</translation>
    </message>
    <message>
        <source>Vietnamese (windows-1258)</source>
        <translation>ベトナム語 (windows-1258)</translation>
    </message>
    <message>
        <source>it is written in %1, which is not an 8-bit code page</source>
        <translation>%1 で書かれており、8 ビットのコードページではありません</translation>
    </message>
    <message>
        <source>the encoding &quot;%1&quot; is not known</source>
        <translation>エンコーディング「%1」は不明です</translation>
    </message>
    <message>
        <source>the encoding &quot;%1&quot; cannot be used: in it a comma or a line break can be a byte of another character, or a byte can read otherwise after what came before it, so an edit could split fields and records</source>
        <translation>エンコーディング「%1」は使えません: カンマや改行のバイトが別の文字の一部になったり、前にあるバイトによって読み方が変わったりするため、編集でフィールドやレコードが分かれるおそれがあります</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Edits the monster database (mob_db.txt) of an Athena server.</source>
        <translation>Athena サーバーのモンスターデータベース (mob_db.txt) を編集します。</translation>
    </message>
    <message>
        <source>The item database to pick items from, in place of the one the configuration names.</source>
        <translation>アイテムを選ぶアイテムデータベース（設定ファイルで指定されたものの代わりに使います）。</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>The code page of both databases, such as windows-31j.</source>
        <translation>両方のデータベースのコードページ（windows-31j など）。</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>The language to speak in place of the desktop&apos;s: en, ja, zh_CN or pt_BR.</source>
        <translation>デスクトップの言語の代わりに使う言語: en、ja、zh_CN、pt_BR のいずれか。</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>The monster database to open, in place of the one the configuration names.</source>
        <translation>開くモンスターデータベース（設定ファイルで指定されたものの代わりに使います）。</translation>
    </message>
    <message>
        <source>Zorvane does not speak &quot;%1&quot;; it speaks en, ja, zh_CN and pt_BR.
</source>
        <translation>Zorvane は「%1」に対応していません。対応している言語は en、ja、zh_CN、pt_BR です。
</translation>
    </message>
    <message>
        <source>Only one database can be opened at a time.
</source>
        <translation>一度に開けるデータベースは 1 つだけです。
</translation>
    </message>
    <message>
        <source>The record layout to read the monster database in, such as eAthena; remembered for that file.</source>
        <translation>モンスターデータベースを読み込むレコードレイアウト（eAthena など）。そのファイルについて記憶されます。</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, for the windows:</source>
        <translation>ウィンドウ向けの Qt 自身のオプション:</translation>
    </message>
</context>
<context>
    <name>FieldGroups</name>
    <message>
        <source>Identity</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>特性</translation>
    </message>
    <message>
        <source>Drops</source>
        <translation>ドロップ</translation>
    </message>
    <message>
        <source>MVP</source>
        <translation>MVP</translation>
    </message>
</context>
<context>
    <name>FieldMeanings</name>
    <message>
        <source>%1 holds &quot;%2&quot;, which %3.</source>
        <translation>%1 の値「%2」は%3。</translation>
    </message>
    <message>
        <source>Write it anyway?</source>
        <translation>それでも書き込みますか？</translation>
    </message>
    <message>
        <source>Write them anyway?</source>
        <translation>それでも書き込みますか？</translation>
    </message>
</context>
<context>
    <name>FieldNames</name>
    <message>
        <source>Small</source>
        <translation>小型</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中型</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大型</translation>
    </message>
    <message>
        <source>Formless</source>
        <translation>無形</translation>
    </message>
    <message>
        <source>Undead</source>
        <translation>不死</translation>
    </message>
    <message>
        <source>Brute</source>
        <translation>動物</translation>
    </message>
    <message>
        <source>Plant</source>
        <translation>植物</translation>
    </message>
    <message>
        <source>Insect</source>
        <translation>昆虫</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>魚貝</translation>
    </message>
    <message>
        <source>Demon</source>
        <translation>悪魔</translation>
    </message>
    <message>
        <source>Demi-Human</source>
        <translation>人間</translation>
    </message>
    <message>
        <source>Angel</source>
        <translation>天使</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>竜</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>地</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>火</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>風</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>毒</translation>
    </message>
    <message>
        <source>Holy</source>
        <translation>聖</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>闇</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>念</translation>
    </message>
    <message>
        <source>can move</source>
        <translation>移動可能</translation>
    </message>
    <message>
        <source>looter</source>
        <translation>アイテムを拾う</translation>
    </message>
    <message>
        <source>aggressive</source>
        <translation>アクティブ</translation>
    </message>
    <message>
        <source>assist</source>
        <translation>仲間を援護</translation>
    </message>
    <message>
        <source>cast sensor (idle)</source>
        <translation>詠唱感知（待機中）</translation>
    </message>
    <message>
        <source>boss</source>
        <translation>ボス</translation>
    </message>
    <message>
        <source>plant</source>
        <translation>植物型</translation>
    </message>
    <message>
        <source>can attack</source>
        <translation>攻撃可能</translation>
    </message>
    <message>
        <source>detector</source>
        <translation>ハイド看破</translation>
    </message>
    <message>
        <source>cast sensor (chase)</source>
        <translation>詠唱感知（追跡中）</translation>
    </message>
    <message>
        <source>change chase</source>
        <translation>追跡対象を変更</translation>
    </message>
    <message>
        <source>angry</source>
        <translation>怒り</translation>
    </message>
    <message>
        <source>change target (melee)</source>
        <translation>ターゲット変更（近接）</translation>
    </message>
    <message>
        <source>change target (chase)</source>
        <translation>ターゲット変更（追跡中）</translation>
    </message>
    <message>
        <source>target weak</source>
        <translation>弱い相手を狙う</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>bit %1</source>
        <translation>ビット %1</translation>
    </message>
</context>
<context>
    <name>FieldValue</name>
    <message>
        <source>is empty</source>
        <translation>空です</translation>
    </message>
    <message>
        <source>is not a whole number, in decimal or in hex after 0x</source>
        <translation>整数ではありません（10 進数、または 0x に続く 16 進数で指定します）</translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation>整数ではありません</translation>
    </message>
    <message>
        <source>is below %1</source>
        <translation>%1 未満です</translation>
    </message>
    <message>
        <source>is above 10,000, a chance of %1</source>
        <translation>10,000 を超えています（確率 %1）</translation>
    </message>
    <message>
        <source>is above 10,000</source>
        <translation>10,000 を超えています</translation>
    </message>
    <message>
        <source>is above %1</source>
        <translation>%1 を超えています</translation>
    </message>
    <message>
        <source>is no size: 0 Small, 1 Medium, 2 Large</source>
        <translation>サイズではありません: 0 小型、1 中型、2 大型</translation>
    </message>
    <message>
        <source>is no race: 0 Formless to 9 Dragon</source>
        <translation>種族ではありません: 0 無形 ～ 9 竜</translation>
    </message>
    <message>
        <source>is no element: element 0 to 9 plus 20 times its level, 1 to 4</source>
        <translation>属性ではありません: 属性 0 ～ 9 に、レベル 1 ～ 4 の 20 倍を足した値です</translation>
    </message>
    <message>
        <source>no flags</source>
        <translation>フラグなし</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a regular file</source>
        <translation>名前付きパイプ (FIFO) であり、通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>デバイスであり、通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>ソケットであり、通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Looked for: %1</source>
        <translation>探した場所: %1</translation>
    </message>
    <message>
        <source>Named on the command line.</source>
        <translation>コマンドラインで指定されました。</translation>
    </message>
    <message>
        <source>Named in: %1</source>
        <translation>指定元: %1</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>「%1」を保存できません: %2</translation>
    </message>
    <message>
        <source>there is no cache folder</source>
        <translation>キャッシュフォルダーがありません</translation>
    </message>
    <message>
        <source>it must be written in place, and no copy of its old content could be kept first (%1)</source>
        <translation>その場で書き込む必要がありますが、先に元の内容のコピーを残せませんでした (%1)</translation>
    </message>
    <message>
        <source>%1. Putting the old content back failed too (%2): a copy of it is kept in &quot;%3&quot;</source>
        <translation>%1。元の内容の復元にも失敗しました (%2)。そのコピーは「%3」に残してあります</translation>
    </message>
    <message>
        <source>Chosen in the Open dialog.</source>
        <translation>「開く」ダイアログで選ばれました。</translation>
    </message>
    <message>
        <source>Chosen from the recent files; it may have been moved or removed since.</source>
        <translation>最近使ったファイルから選ばれました。その後、移動または削除された可能性があります。</translation>
    </message>
    <message>
        <source>Dropped on the window.</source>
        <translation>ウィンドウにドロップされました。</translation>
    </message>
    <message>
        <source>The file open in the window; it has been moved or removed since it was read.</source>
        <translation>ウィンドウで開いているファイルです。読み込んだ後に移動または削除されました。</translation>
    </message>
    <message>
        <source>A save of &quot;%1&quot; was cut short: the program ended while it wrote the file. Its old content was put back, from the copy kept in &quot;%2&quot;.</source>
        <translation>「%1」の保存が途中で止まりました: ファイルの書き込み中にプログラムが終了しました。元の内容は「%2」に残したコピーから復元しました。</translation>
    </message>
    <message>
        <source>A save of &quot;%1&quot; was cut short: the program ended while it wrote the file. %2 Its content from before that save is kept in &quot;%3&quot;.</source>
        <translation>「%1」の保存が途中で止まりました: ファイルの書き込み中にプログラムが終了しました。%2 その保存より前の内容は「%3」に残してあります。</translation>
    </message>
    <message>
        <source>The file has since been removed or replaced, so it was left as it is.</source>
        <translation>ファイルはその後削除されたか置き換えられたため、そのままにしてあります。</translation>
    </message>
    <message>
        <source>Putting it back failed (%1).</source>
        <translation>復元に失敗しました (%1)。</translation>
    </message>
    <message>
        <source>another program is saving it and holds it locked; nothing was written, try again when it is done</source>
        <translation>別のプログラムが保存中でロックしています。何も書き込まれていません。終わってからもう一度試してください</translation>
    </message>
</context>
<context>
    <name>ItemNameHints</name>
    <message>
        <source>Item %1 is not in the item database</source>
        <translation>アイテム %1 はアイテムデータベースにありません</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Zorvane will speak the language you chose the next time it starts.</source>
        <translation>選んだ言語は Zorvane を次に起動したときから使われます。</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <source>The Desktop&apos;s Language</source>
        <translation>デスクトップの言語</translation>
    </message>
</context>
<context>
    <name>LayoutDetection</name>
    <message>
        <source>Header (%1 fields)</source>
        <translation>ヘッダー（%1 フィールド）</translation>
    </message>
</context>
<context>
    <name>LayoutFile</name>
    <message>
        <source>Cannot read the layout &quot;%1&quot;: %2</source>
        <translation>レイアウト「%1」を読み込めません: %2</translation>
    </message>
    <message>
        <source>Cannot read the layout &quot;%1&quot;, line %2: %3</source>
        <translation>レイアウト「%1」の %2 行目を読み込めません: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no KEY=VALUE line</source>
        <translation>「%1」は KEY=VALUE の行ではありません</translation>
    </message>
    <message>
        <source>it has no field named &quot;%1&quot;</source>
        <translation>「%1」という名前のフィールドはありません</translation>
    </message>
    <message>
        <source>a layout has at least %1 fields</source>
        <translation>レイアウトには少なくとも %1 個のフィールドが必要です</translation>
    </message>
    <message>
        <source>field %1 has no name</source>
        <translation>フィールド %1 に名前がありません</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is named twice</source>
        <translation>フィールド「%1」が 2 回指定されています</translation>
    </message>
    <message>
        <source>it names no layout (Layout=NAME)</source>
        <translation>レイアウト名が指定されていません (Layout=NAME)</translation>
    </message>
    <message>
        <source>it names no fields (Fields=ID,...)</source>
        <translation>フィールドが指定されていません (Fields=ID,...)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no kind of field</source>
        <translation>「%1」はフィールドの種類ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no key of a layout</source>
        <translation>「%1」はレイアウトのキーではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no item field</source>
        <translation>「%1」はアイテムのフィールドではありません</translation>
    </message>
</context>
<context>
    <name>ListProxy</name>
    <message>
        <source>Edited since the file was loaded or saved</source>
        <translation>ファイルの読み込みまたは保存の後に編集されました</translation>
    </message>
    <message>
        <source>Added since the file was loaded or saved</source>
        <translation>ファイルの読み込みまたは保存の後に追加されました</translation>
    </message>
    <message>
        <source>Moved since the file was loaded or saved</source>
        <translation>ファイルの読み込みまたは保存の後に移動されました</translation>
    </message>
</context>
<context>
    <name>ListView</name>
    <message>
        <source>Sort by %1, Ascending</source>
        <translation>%1 で昇順に並べ替え</translation>
    </message>
    <message>
        <source>Sort by %1, Descending</source>
        <translation>%1 で降順に並べ替え</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>昇順で並べ替え</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>降順で並べ替え</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>並べ替えの基準:</translation>
    </message>
    <message>
        <source>Show in the File&apos;s Order</source>
        <translation>ファイルの順序で表示</translation>
    </message>
    <message>
        <source>Sort the &amp;File by This Column</source>
        <translation>この列でファイルを並べ替え(&amp;F)</translation>
    </message>
</context>
<context>
    <name>LongWork</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>MainLayout</name>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>R&amp;eload</source>
        <translation>再読込(&amp;E)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Q&amp;uit</source>
        <translation>終了(&amp;U)</translation>
    </message>
    <message>
        <source>This software allow you to modify monster property in the monster database of Athena.</source>
        <translation>Athena のモンスターデータベースにあるモンスターの能力を編集できます。</translation>
    </message>
    <message>
        <source>Search bar</source>
        <translation>検索バー</translation>
    </message>
    <message>
        <source>Database Size:</source>
        <translation>データサイズ:</translation>
    </message>
    <message>
        <source>Monster:</source>
        <translation>総数:</translation>
    </message>
    <message>
        <source>M&amp;odify</source>
        <translation>変更(&amp;O)</translation>
    </message>
    <message>
        <source>Monsters</source>
        <translation>モンスター</translation>
    </message>
    <message>
        <source>Monster ID</source>
        <translation>モンスター ID</translation>
    </message>
</context>
<context>
    <name>MainWholeDb</name>
    <message numerus="yes">
        <source>%n monsters copied.</source>
        <translation>
            <numerusform>%n 体のモンスターをコピーしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was pasted.</source>
        <translation>何も貼り付けませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Monsters</source>
        <translation>
            <numerusform>%n 体のモンスターの貼り付け</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 monsters pasted, %2 replaced, %3 skipped.</source>
        <translation>%1 体のモンスターを貼り付けました（置き換え %2 体、スキップ %3 体）。</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>検索(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>Open &amp;Item Database...</source>
        <translation>アイテムデータベースを開く(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Copy Monsters</source>
        <translation>モンスターをコピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste Monsters</source>
        <translation>モンスターを貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Edit a Field of &amp;Many Monsters...</source>
        <translation>複数のモンスターのフィールドを編集(&amp;M)...</translation>
    </message>
    <message>
        <source>Sort the &amp;File by This Column</source>
        <translation>この列でファイルを並べ替え(&amp;F)</translation>
    </message>
    <message>
        <source>F&amp;ilter...</source>
        <translation>フィルター(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Changes</source>
        <translation>変更点(&amp;C)</translation>
    </message>
    <message>
        <source>Show only matches</source>
        <translation>一致のみ表示</translation>
    </message>
    <message>
        <source>no item database</source>
        <translation>アイテムデータベースなし</translation>
    </message>
    <message>
        <source>Item database from the configuration: %1</source>
        <translation>設定ファイルのアイテムデータベース: %1</translation>
    </message>
    <message>
        <source>Item database: %1</source>
        <translation>アイテムデータベース: %1</translation>
    </message>
    <message>
        <source>Open Item Database</source>
        <translation>アイテムデータベースを開く</translation>
    </message>
    <message>
        <source>Item databases (*.txt);;All files (*)</source>
        <translation>アイテムデータベース (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Filtering</source>
        <translation>フィルター適用中</translation>
    </message>
    <message>
        <source>Editing %1</source>
        <translation>%1 を編集中</translation>
    </message>
    <message numerus="yes">
        <source>Edit %1 of %n Monsters</source>
        <translation>
            <numerusform>%n 体のモンスターの %1 の編集</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n monsters changed.</source>
        <translation>
            <numerusform>%n 体のモンスターを変更しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells held no number and were left as they were.</source>
        <translation>
            <numerusform>%n 個のセルは数値ではなかったため、そのままにしました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Mascot</name>
    <message>
        <source>Zorvane mascot</source>
        <translation>Zorvane のマスコット</translation>
    </message>
</context>
<context>
    <name>MonsterDocument</name>
    <message>
        <source>Modify</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>New Monster</source>
        <translation>モンスターの追加</translation>
    </message>
    <message>
        <source>Duplicate Monster</source>
        <translation>モンスターの複製</translation>
    </message>
    <message>
        <source>Delete Monster</source>
        <translation>モンスターの削除</translation>
    </message>
    <message>
        <source>Delete %1 Monsters</source>
        <translation>%1 体のモンスターの削除</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>%1 での並べ替え</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>保存中</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>確認中</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>並べ替え中</translation>
    </message>
</context>
<context>
    <name>MonsterFields</name>
    <message>
        <source>编号</source>
        <translation>ID 番号</translation>
    </message>
    <message>
        <source>英文名称</source>
        <translation>英語名</translation>
    </message>
    <message>
        <source>日文名称</source>
        <translation>日本語名</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>体力</source>
        <translation>最大 HP</translation>
    </message>
    <message>
        <source>精神力</source>
        <translation>最大 SP</translation>
    </message>
    <message>
        <source>基础经验</source>
        <translation>ベース経験値</translation>
    </message>
    <message>
        <source>职业经验</source>
        <translation>ジョブ経験値</translation>
    </message>
    <message>
        <source>锁定范围</source>
        <translation>攻撃射程</translation>
    </message>
    <message>
        <source>攻击力1</source>
        <translation>攻撃力 1</translation>
    </message>
    <message>
        <source>攻击力2</source>
        <translation>攻撃力 2</translation>
    </message>
    <message>
        <source>防卸力</source>
        <translation>防御力</translation>
    </message>
    <message>
        <source>魔防</source>
        <translation>魔法防御力</translation>
    </message>
    <message>
        <source>力量</source>
        <translation>力 (STR)</translation>
    </message>
    <message>
        <source>敏捷</source>
        <translation>素早さ (AGI)</translation>
    </message>
    <message>
        <source>体质</source>
        <translation>体力 (VIT)</translation>
    </message>
    <message>
        <source>智力</source>
        <translation>知力 (INT)</translation>
    </message>
    <message>
        <source>熟练</source>
        <translation>器用さ (DEX)</translation>
    </message>
    <message>
        <source>幸运</source>
        <translation>運 (LUK)</translation>
    </message>
    <message>
        <source>范围2（未知效果）</source>
        <translation>範囲 2（効果不明）</translation>
    </message>
    <message>
        <source>范围3（未知效果）</source>
        <translation>範囲 3（効果不明）</translation>
    </message>
    <message>
        <source>体型</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>种族</source>
        <translation>種族</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>行为方式</source>
        <translation>行動パターン</translation>
    </message>
    <message>
        <source>行动速度</source>
        <translation>移動速度</translation>
    </message>
    <message>
        <source>动作延迟</source>
        <translation>攻撃ディレイ</translation>
    </message>
    <message>
        <source>攻击是速度</source>
        <translation>攻撃モーションの速度</translation>
    </message>
    <message>
        <source>被攻击时速度</source>
        <translation>被弾モーションの速度</translation>
    </message>
    <message>
        <source>物品1</source>
        <translation>ドロップアイテム 1</translation>
    </message>
    <message>
        <source>物品1概率</source>
        <translation>ドロップアイテム 1 の確率</translation>
    </message>
    <message>
        <source>物品2</source>
        <translation>ドロップアイテム 2</translation>
    </message>
    <message>
        <source>物品2概率</source>
        <translation>ドロップアイテム 2 の確率</translation>
    </message>
    <message>
        <source>物品3</source>
        <translation>ドロップアイテム 3</translation>
    </message>
    <message>
        <source>物品3概率</source>
        <translation>ドロップアイテム 3 の確率</translation>
    </message>
    <message>
        <source>物品4</source>
        <translation>ドロップアイテム 4</translation>
    </message>
    <message>
        <source>物品4概率</source>
        <translation>ドロップアイテム 4 の確率</translation>
    </message>
    <message>
        <source>物品5</source>
        <translation>ドロップアイテム 5</translation>
    </message>
    <message>
        <source>物品5概率</source>
        <translation>ドロップアイテム 5 の確率</translation>
    </message>
    <message>
        <source>物品6</source>
        <translation>ドロップアイテム 6</translation>
    </message>
    <message>
        <source>物品6概率</source>
        <translation>ドロップアイテム 6 の確率</translation>
    </message>
    <message>
        <source>物品7</source>
        <translation>ドロップアイテム 7</translation>
    </message>
    <message>
        <source>物品7概率</source>
        <translation>ドロップアイテム 7 の確率</translation>
    </message>
    <message>
        <source>物品8</source>
        <translation>ドロップアイテム 8</translation>
    </message>
    <message>
        <source>物品8概率</source>
        <translation>ドロップアイテム 8 の確率</translation>
    </message>
    <message>
        <source>BOSS掉落物品1</source>
        <translation>ボスのドロップアイテム 1</translation>
    </message>
    <message>
        <source>BOSS掉落物品2</source>
        <translation>ボスのドロップアイテム 2</translation>
    </message>
    <message>
        <source>MVP经验值</source>
        <translation>MVP 経験値</translation>
    </message>
    <message>
        <source>MVP经验比率</source>
        <translation>MVP 経験値の確率</translation>
    </message>
    <message>
        <source>MVP道具1</source>
        <translation>MVP アイテム 1</translation>
    </message>
    <message>
        <source>MVP道具1概率</source>
        <translation>MVP アイテム 1 の確率</translation>
    </message>
    <message>
        <source>MVP道具2</source>
        <translation>MVP アイテム 2</translation>
    </message>
    <message>
        <source>MVP道具2概率</source>
        <translation>MVP アイテム 2 の確率</translation>
    </message>
    <message>
        <source>MVP道具3</source>
        <translation>MVP アイテム 3</translation>
    </message>
    <message>
        <source>MVP道具3概率</source>
        <translation>MVP アイテム 3 の確率</translation>
    </message>
    <message>
        <source>物品9</source>
        <translation>ドロップアイテム 9</translation>
    </message>
    <message>
        <source>物品9概率</source>
        <translation>ドロップアイテム 9 の確率</translation>
    </message>
    <message>
        <source>卡片</source>
        <translation>カード</translation>
    </message>
    <message>
        <source>卡片概率</source>
        <translation>カードの確率</translation>
    </message>
    <message>
        <source>精灵名称</source>
        <translation>スプライト名</translation>
    </message>
    <message>
        <source>韩服名称</source>
        <translation>韓国版の名前 (kRO)</translation>
    </message>
    <message>
        <source>国际服名称</source>
        <translation>国際版の名前 (iRO)</translation>
    </message>
</context>
<context>
    <name>OkayRule</name>
    <message>
        <source>The field %1 holds a comma or a line break, which would split the monster&apos;s record in the file. Nothing was written.</source>
        <translation>フィールド %1 にカンマか改行が含まれています。ファイルのモンスターのレコードが分かれてしまいます。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>The field %1 holds characters that the database&apos;s code page (%2) cannot store: %3. Nothing was written.</source>
        <translation>フィールド %1 に、データベースのコードページ (%2) で保存できない文字があります: %3。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>In the field %1, what was typed next to bytes that the database&apos;s code page (%2) cannot read (shown as �) would read together with them as another character. Type it elsewhere in the field, or delete those bytes first. Nothing was written.</source>
        <translation>フィールド %1 で、データベースのコードページ (%2) で読めないバイト（� と表示）の隣に入力した文字は、そのバイトと合わさって別の文字として読まれてしまいます。フィールドの別の場所に入力するか、先にそのバイトを削除してください。何も書き込まれていません。</translation>
    </message>
</context>
<context>
    <name>ProblemModel</name>
    <message>
        <source>Line %1</source>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>フィールド</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>問題</translation>
    </message>
</context>
<context>
    <name>ProblemScan</name>
    <message>
        <source>item %1 is not in the item database</source>
        <translation>アイテム %1 はアイテムデータベースにありません</translation>
    </message>
    <message>
        <source>is missing: the record has %1 of the %2 layout&apos;s %3 fields</source>
        <translation>ありません: レコードのフィールドは %2 レイアウトの %3 個のうち %1 個です</translation>
    </message>
    <message>
        <source>is beyond the layout: the record has %1 fields, the %2 layout %3</source>
        <translation>レイアウトの範囲外です: レコードのフィールドは %1 個、%2 レイアウトは %3 個です</translation>
    </message>
    <message>
        <source>ID %1 is also on line %2</source>
        <translation>ID %1 は %2 行目にもあります</translation>
    </message>
    <message>
        <source>field %1</source>
        <translation>フィールド %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近使ったファイル(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>上書き保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>R&amp;eload</source>
        <translation>再読込(&amp;E)</translation>
    </message>
    <message>
        <source>Reopen with &amp;Code Page...</source>
        <translation>コードページを指定して開き直す(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;New Monster</source>
        <translation>新しいモンスター(&amp;N)</translation>
    </message>
    <message>
        <source>D&amp;uplicate Monster</source>
        <translation>モンスターを複製(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Delete Monsters</source>
        <translation>モンスターを削除(&amp;D)</translation>
    </message>
    <message>
        <source>M&amp;odify...</source>
        <translation>変更(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>検索(&amp;F)</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>次を検索(&amp;N)</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>前を検索(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Zorvane</source>
        <translation>Zorvane について(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>%1を元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>%1をやり直す(&amp;R)</translation>
    </message>
    <message>
        <source>Monster Database(*.txt)</source>
        <translation>モンスターデータベース (*.txt)</translation>
    </message>
    <message>
        <source>The monster list has changes that have not been saved, and the editor holds changes that Okay has not written.
Save the list?</source>
        <translation>モンスター一覧に保存されていない変更があり、編集ウィンドウには「OK」でまだ書き込まれていない変更があります。
一覧を保存しますか？</translation>
    </message>
    <message>
        <source>The monster list has changes that have not been saved.
Save them?</source>
        <translation>モンスター一覧に保存されていない変更があります。
保存しますか？</translation>
    </message>
    <message>
        <source>The editor holds changes that Okay has not written.
Discard them?</source>
        <translation>編集ウィンドウに「OK」でまだ書き込まれていない変更があります。
破棄しますか？</translation>
    </message>
    <message>
        <source>%1 has been changed or removed by another program since it was loaded or last saved here.
Overwrite it with the list?</source>
        <translation>%1 は、読み込んだ後またはここで最後に保存した後に、別のプログラムによって変更または削除されました。
一覧で上書きしますか？</translation>
    </message>
    <message>
        <source>Delete the monster %1?</source>
        <translation>モンスター %1 を削除しますか？</translation>
    </message>
    <message>
        <source>Delete these %1 monsters?</source>
        <translation>これらの %1 体のモンスターを削除しますか？</translation>
    </message>
    <message>
        <source>Open Monster Database</source>
        <translation>モンスターデータベースを開く</translation>
    </message>
    <message>
        <source>Save Monster Database</source>
        <translation>モンスターデータベースの保存</translation>
    </message>
    <message>
        <source>No files yet</source>
        <translation>まだファイルはありません</translation>
    </message>
    <message>
        <source>Reopen in Record &amp;Layout...</source>
        <translation>レコードレイアウトを指定して開き直す(&amp;L)...</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>編集(&amp;D)</translation>
    </message>
    <message>
        <source>Sea&amp;rch</source>
        <translation>検索(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Problems</source>
        <translation>問題(&amp;P)</translation>
    </message>
    <message>
        <source>Sort &amp;Ascending...</source>
        <translation>昇順で並べ替え(&amp;A)...</translation>
    </message>
    <message>
        <source>Sort &amp;Descending...</source>
        <translation>降順で並べ替え(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <translation>列(&amp;C)</translation>
    </message>
    <message>
        <source>Keep both: the pasted monsters get new IDs</source>
        <translation>両方残す: 貼り付けたモンスターに新しい ID を付ける</translation>
    </message>
    <message>
        <source>Replace the monsters of those IDs</source>
        <translation>それらの ID のモンスターを置き換える</translation>
    </message>
    <message>
        <source>Skip the pasted monsters of those IDs</source>
        <translation>それらの ID の貼り付けたモンスターをスキップする</translation>
    </message>
    <message>
        <source>Paste Monsters</source>
        <translation>モンスターの貼り付け</translation>
    </message>
    <message numerus="yes">
        <source>%n of the pasted monsters have an ID the list has already:</source>
        <translation>
            <numerusform>貼り付けたモンスターのうち %n 体は、一覧にすでにある ID を持っています:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 monsters</source>
        <translation>%2 体中 %1 体のモンスター</translation>
    </message>
</context>
<context>
    <name>QtOptions</name>
    <message>
        <source>name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>The windowing system, such as xcb or wayland.</source>
        <translation>ウィンドウシステム（xcb、wayland など）。</translation>
    </message>
    <message>
        <source>path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Where the windowing system plugins lie.</source>
        <translation>ウィンドウシステムのプラグインがある場所。</translation>
    </message>
    <message>
        <source>theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>The platform theme.</source>
        <translation>プラットフォームのテーマ。</translation>
    </message>
    <message>
        <source>plugin</source>
        <translation>プラグイン</translation>
    </message>
    <message>
        <source>Another plugin to load; may come more than once.</source>
        <translation>追加で読み込むプラグイン。複数回指定できます。</translation>
    </message>
    <message>
        <source>style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>The look of the controls, such as Fusion.</source>
        <translation>コントロールの外観（Fusion など）。</translation>
    </message>
    <message>
        <source>file</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>A style sheet for the controls, from the file.</source>
        <translation>ファイルから読み込むコントロールのスタイルシート。</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>ジオメトリ</translation>
    </message>
    <message>
        <source>The main window&apos;s size and place: 800x600+50+50.</source>
        <translation>メインウィンドウの大きさと位置: 800x600+50+50。</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>-qwindowgeometry と同じです。</translation>
    </message>
    <message>
        <source>title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>The main window&apos;s title.</source>
        <translation>メインウィンドウのタイトル。</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>-qwindowtitle と同じです。</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>ウィンドウのアイコン。</translation>
    </message>
    <message>
        <source>The same as -qwindowicon.</source>
        <translation>-qwindowicon と同じです。</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>ウィンドウを右から左に配置します。</translation>
    </message>
    <message>
        <source>session</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Restores a session of the session manager.</source>
        <translation>セッションマネージャーのセッションを復元します。</translation>
    </message>
    <message>
        <source>display</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>The X11 display, in place of $DISPLAY.</source>
        <translation>$DISPLAY の代わりに使う X11 ディスプレイ。</translation>
    </message>
    <message>
        <source>The X11 instance name.</source>
        <translation>X11 のインスタンス名。</translation>
    </message>
    <message>
        <source>id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>使用する X11 ビジュアル。</translation>
    </message>
    <message>
        <source>Never grabs the mouse (for debuggers).</source>
        <translation>マウスを一切つかみません（デバッガー用）。</translation>
    </message>
    <message>
        <source>Grabs the mouse even under a debugger.</source>
        <translation>デバッガーの下でもマウスをつかみます。</translation>
    </message>
    <message>
        <source>Counts the widgets left at the end.</source>
        <translation>終了時に残っているウィジェットを数えます。</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>Cannot keep a recovery copy in &quot;%1&quot;</source>
        <translation>「%1」に復旧用のコピーを残せません</translation>
    </message>
    <message>
        <source>it is no recovery copy</source>
        <translation>復旧用のコピーではありません</translation>
    </message>
</context>
<context>
    <name>RowClipboard</name>
    <message>
        <source>Line %1 of the pasted text is not a monster record: %2</source>
        <translation>貼り付けたテキストの %1 行目はモンスターのレコードではありません: %2</translation>
    </message>
    <message>
        <source>it has %1 fields.</source>
        <translation>フィールドが %1 個あります。</translation>
    </message>
    <message>
        <source>its ID is not a whole number.</source>
        <translation>ID が整数ではありません。</translation>
    </message>
    <message>
        <source>The pasted text holds a character that the file&apos;s code page %1 cannot store.</source>
        <translation>貼り付けたテキストに、ファイルのコードページ %1 では保存できない文字が含まれています。</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Search Previous</source>
        <translation>前を検索</translation>
    </message>
    <message>
        <source>Search Next</source>
        <translation>次を検索</translation>
    </message>
    <message>
        <source>Search Mehod</source>
        <translation>検索方法</translation>
    </message>
    <message>
        <source>By monster index</source>
        <translation>モンスター ID</translation>
    </message>
    <message>
        <source>By monster name</source>
        <translation>モンスター名</translation>
    </message>
    <message>
        <source>By monster Jname</source>
        <translation>日本語名</translation>
    </message>
    <message>
        <source>Search method</source>
        <translation>検索方法</translation>
    </message>
    <message>
        <source>By item index</source>
        <translation>アイテム ID</translation>
    </message>
    <message>
        <source>By item name</source>
        <translation>アイテム名</translation>
    </message>
    <message>
        <source>By item Jname</source>
        <translation>日本語名</translation>
    </message>
    <message>
        <source>Search!</source>
        <translation>検索！</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>キーワード</translation>
    </message>
    <message>
        <source>Not found!</source>
        <translation>見つかりません！</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>大文字と小文字を区別</translation>
    </message>
    <message>
        <source>Total 1 result</source>
        <translation>合計 1 件</translation>
    </message>
    <message>
        <source>Total %1 results</source>
        <translation>合計 %1 件</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>最後の結果</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Modified</source>
        <translation>変更あり</translation>
    </message>
    <message>
        <source>mixed line ends</source>
        <translation>改行コード混在</translation>
    </message>
    <message>
        <source>no line end</source>
        <translation>改行なし</translation>
    </message>
    <message>
        <source>Record layout: %1, %2 fields</source>
        <translation>レコードレイアウト: %1、%2 フィールド</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>the file is larger than %1</source>
        <translation>ファイルが %1 より大きいです</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>「%1」を読み込めません: %2</translation>
    </message>
</context>
<context>
    <name>ValueChooser</name>
    <message>
        <source>Choose the flags (Alt+Down)</source>
        <translation>フラグを選択 (Alt+Down)</translation>
    </message>
    <message>
        <source>Choose a value (Alt+Down)</source>
        <translation>値を選択 (Alt+Down)</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>&amp;Okay</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>About Zorvane for Athena Server</source>
        <translation>Zorvane for Athena Server について</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>バージョン: %1</translation>
    </message>
    <message>
        <source>Designed by %1</source>
        <translation>制作: %1</translation>
    </message>
</context>
<context>
    <name>frmBulkEdit</name>
    <message numerus="yes">
        <source>Edit %n Monsters</source>
        <translation>
            <numerusform>%n 体のモンスターを編集</numerusform>
        </translation>
    </message>
    <message>
        <source>Set to</source>
        <translation>値を設定</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>加算</translation>
    </message>
    <message>
        <source>Multiply by</source>
        <translation>乗算</translation>
    </message>
    <message>
        <source>Find and replace</source>
        <translation>検索と置換</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>大文字と小文字を区別(&amp;C)</translation>
    </message>
    <message>
        <source>F&amp;ield:</source>
        <translation>フィールド(&amp;I):</translation>
    </message>
    <message>
        <source>C&amp;hange:</source>
        <translation>変更(&amp;H):</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>検索する文字列(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>値(&amp;V):</translation>
    </message>
    <message numerus="yes">
        <source>Changes %n monsters as one edit.</source>
        <translation>
            <numerusform>%n 体のモンスターを 1 回の編集として変更します。</numerusform>
        </translation>
    </message>
    <message>
        <source>Type the number to add.</source>
        <translation>加算する数値を入力してください。</translation>
    </message>
    <message>
        <source>Type the number to multiply by.</source>
        <translation>掛ける数値を入力してください。</translation>
    </message>
    <message>
        <source>Type the text to find.</source>
        <translation>検索するテキストを入力してください。</translation>
    </message>
</context>
<context>
    <name>frmChanges</name>
    <message>
        <source>Changes</source>
        <translation>変更点</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>フィールド</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>変更前</translation>
    </message>
    <message>
        <source>After</source>
        <translation>変更後</translation>
    </message>
    <message>
        <source>(added)</source>
        <translation>（追加）</translation>
    </message>
    <message>
        <source>(deleted)</source>
        <translation>（削除）</translation>
    </message>
    <message>
        <source>(text after the last field)</source>
        <translation>（最後のフィールドの後のテキスト）</translation>
    </message>
    <message>
        <source>No changes since the file was loaded or saved.</source>
        <translation>ファイルの読み込みまたは保存の後、変更はありません。</translation>
    </message>
    <message numerus="yes">
        <source>%n monsters changed, added or deleted.</source>
        <translation>
            <numerusform>%n 体のモンスターが変更、追加、または削除されました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmEditor</name>
    <message>
        <source>Modify</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>キャンセル(&amp;A)</translation>
    </message>
    <message>
        <source>Welcome to monster modify interface!</source>
        <translation>モンスター編集画面へようこそ！</translation>
    </message>
    <message>
        <source>Pick item for %1</source>
        <translation>%1 のアイテムを選ぶ</translation>
    </message>
    <message>
        <source>it was deleted after Modify</source>
        <translation>「変更」の後で削除されました</translation>
    </message>
    <message>
        <source>the list was reloaded after Modify</source>
        <translation>「変更」の後で一覧が再読み込みされました</translation>
    </message>
    <message>
        <source>The monster this window shows is no longer in the list: %1. Nothing was written. The values stay here until you press Cancel.</source>
        <translation>このウィンドウのモンスターはもう一覧にありません: %1。何も書き込まれていません。値は「キャンセル」を押すまでここに残ります。</translation>
    </message>
    <message>
        <source>Row %1 (%2) has the ID %3 already. Nothing was written: give this monster another ID.</source>
        <translation>%1 行目 (%2) がすでに ID %3 を使っています。何も書き込んでいません。このモンスターには別の ID を付けてください。</translation>
    </message>
</context>
<context>
    <name>frmFilter</name>
    <message>
        <source>contains</source>
        <translation>を含む</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>フィルター(&amp;F)</translation>
    </message>
    <message>
        <source>Show &amp;All</source>
        <translation>すべて表示(&amp;A)</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>大文字と小文字を区別(&amp;C)</translation>
    </message>
    <message>
        <source>F&amp;ield:</source>
        <translation>フィールド(&amp;I):</translation>
    </message>
    <message>
        <source>C&amp;omparison:</source>
        <translation>比較(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>値(&amp;V):</translation>
    </message>
    <message>
        <source>any drop</source>
        <translation>いずれかのドロップ</translation>
    </message>
</context>
<context>
    <name>frmItmBrowser</name>
    <message>
        <source>Item Browser</source>
        <translation>アイテムブラウザー</translation>
    </message>
    <message>
        <source>Search bar</source>
        <translation>検索バー</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>アイテム</translation>
    </message>
    <message>
        <source>Item ID</source>
        <translation>アイテム ID</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>キャンセル(&amp;A)</translation>
    </message>
    <message>
        <source>Cannot find Item Database File!</source>
        <translation>アイテムデータベースファイルが見つかりません！</translation>
    </message>
    <message>
        <source>The configuration names no item database.</source>
        <translation>設定ファイルにアイテムデータベースが指定されていません。</translation>
    </message>
    <message>
        <source>Item %1 is not in the item database.</source>
        <translation>アイテム %1 はアイテムデータベースにありません。</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>The list stays as it was; it can still be saved.</source>
        <translation>一覧はそのままです。まだ保存できます。</translation>
    </message>
    <message>
        <source>Cannot find Monster Database File!</source>
        <translation>モンスターデータベースファイルが見つかりません！</translation>
    </message>
    <message>
        <source>The configuration names no monster database.</source>
        <translation>設定ファイルにモンスターデータベースが指定されていません。</translation>
    </message>
    <message>
        <source>The list open before stays as it was.</source>
        <translation>前に開いていた一覧はそのままです。</translation>
    </message>
    <message>
        <source>Reopen with Code Page</source>
        <translation>コードページを指定して開き直す</translation>
    </message>
    <message>
        <source>Read %1 as:</source>
        <translation>%1 の読み込みに使うコードページ:</translation>
    </message>
    <message>
        <source>The list stays as it was.</source>
        <translation>一覧はそのままです。</translation>
    </message>
    <message>
        <source>a list never saved</source>
        <translation>一度も保存していない一覧</translation>
    </message>
    <message>
        <source>Zorvane ended on %1 without saving edits of %2. They were kept in &quot;%3&quot;.
Restore them?</source>
        <translation>Zorvane は %1 に、%2 の変更を保存しないまま終了しました。変更は「%3」に残してあります。
復元しますか？</translation>
    </message>
    <message>
        <source>There is no record layout named %1; the file is read in the layout it is found to be written in. The layouts are: %2.</source>
        <translation>%1 という名前のレコードレイアウトはありません。ファイルは判別されたレイアウトで読み込まれます。使えるレイアウト: %2。</translation>
    </message>
    <message>
        <source>As the file says</source>
        <translation>ファイルの記述どおり</translation>
    </message>
    <message>
        <source>Reopen in Record Layout</source>
        <translation>レコードレイアウトを指定して開き直す</translation>
    </message>
</context>
<context>
    <name>frmProblems</name>
    <message>
        <source>Problems</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>確認中</translation>
    </message>
    <message>
        <source>No problems</source>
        <translation>問題はありません</translation>
    </message>
    <message>
        <source>%1 problems in %2 records</source>
        <translation>%2 件のレコードに %1 件の問題</translation>
    </message>
    <message>
        <source>Checking %1 of %2 records…</source>
        <translation>%2 件中 %1 件のレコードを確認中…</translation>
    </message>
</context>
</TS>
