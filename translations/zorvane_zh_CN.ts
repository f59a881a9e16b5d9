<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BulkEdit</name>
    <message>
        <source>%1 cannot hold a character of this text in the file&apos;s code page.</source>
        <translation>此文本中有字符无法以文件的代码页保存到 %1 中。</translation>
    </message>
    <message>
        <source>%1 cannot hold a comma or a line break.</source>
        <translation>%1 不能包含逗号或换行符。</translation>
    </message>
    <message>
        <source>Say what to find in %1.</source>
        <translation>请指定要在 %1 中查找的内容。</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>Checks a monster database (mob_db.txt) without opening a window: prints each problem as FILE:LINE: FIELD: message, then a summary. Exits with 0 when there is none, 1 when there are some, 2 when a file cannot be read.</source>
        <translation>不打开窗口检查怪物数据库 (mob_db.txt)：每个问题按 FILE:LINE: FIELD: message 的形式输出，最后输出摘要。没有问题时退出码为 0，有问题时为 1，文件无法读取时为 2。</translation>
    </message>
    <message>
        <source>The monster database to check.</source>
        <translation>要检查的怪物数据库。</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>The item database whose IDs the drops may name; without it item IDs are only read as numbers.</source>
        <translation>掉落物品可引用其 ID 的物品数据库；不指定时，物品 ID 只按数字检查。</translation>
    </message>
    <message>
        <source>The record layout, in place of the one the file shows.</source>
        <translation>记录布局，代替从文件中检测到的布局。</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>The code page of both databases, such as windows-31j.</source>
        <translation>两个数据库的代码页，例如 windows-31j。</translation>
    </message>
    <message>
        <source>text (the default) or json.</source>
        <translation>text（默认）或 json。</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>--check takes one file: %1 is one too many.</source>
        <translation>--check 只接受一个文件：%1 是多余的。</translation>
    </message>
    <message>
        <source>--format is text or json, not %1.</source>
        <translation>--format 只能是 text 或 json，不能是 %1。</translation>
    </message>
    <message>
        <source>There is no record layout named %1; there are %2.</source>
        <translation>没有名为 %1 的记录布局；可用的有 %2。</translation>
    </message>
</context>
<context>
    <name>CheckReport</name>
    <message>
        <source>%1: no problems in %2 records, %3 layout</source>
        <translation>%1: %2 条记录中没有问题，%3 布局</translation>
    </message>
    <message>
        <source>%1: %2 problems in %3 of %4 records, %5 layout</source>
        <translation>%1: %4 条记录中有 %3 条存在 %2 个问题，%5 布局</translation>
    </message>
    <message>
        <source>; item IDs not looked up (no --item-db)</source>
        <translation>；未查找物品 ID（未指定 --item-db）</translation>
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
        <translation>日语 (Shift-JIS)</translation>
    </message>
    <message>
        <source>Japanese (EUC-JP)</source>
        <translation>日语 (EUC-JP)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK)</source>
        <translation>简体中文 (GBK)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GB18030)</source>
        <translation>简体中文 (GB18030)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Big5)</source>
        <translation>繁体中文 (Big5)</translation>
    </message>
    <message>
        <source>Korean (EUC-KR)</source>
        <translation>韩语 (EUC-KR)</translation>
    </message>
    <message>
        <source>Western European (windows-1252)</source>
        <translation>西欧 (windows-1252)</translation>
    </message>
    <message>
        <source>Central European (windows-1250)</source>
        <translation>中欧 (windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (windows-1251)</source>
        <translation>西里尔文 (windows-1251)</translation>
    </message>
    <message>
        <source>Greek (windows-1253)</source>
        <translation>希腊语 (windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (windows-1254)</source>
        <translation>土耳其语 (windows-1254)</translation>
    </message>
    <message>
        <source>Hebrew (windows-1255)</source>
        <translation>希伯来语 (windows-1255)</translation>
    </message>
    <message>
        <source>Arabic (windows-1256)</source>
        <translation>阿拉伯语 (windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (windows-1257)</source>
        <translation>波罗的海语言 (windows-1257)</translation>
    </message>
    <message>
        <source>Vietnamese (windows-1258)</source>
        <translation>越南语 (windows-1258)</translation>
    </message>
    <message>
        <source>it is written in %1, which is not an 8-bit code page</source>
        <translation>它以 %1 编写，而 %1 不是 8 位代码页</translation>
    </message>
    <message>
        <source>the encoding &quot;%1&quot; is not known</source>
        <translation>未知的编码“%1”</translation>
    </message>
    <message>
        <source>the encoding &quot;%1&quot; cannot be used: in it a comma or a line break can be a byte of another character, or a byte can read otherwise after what came before it, so an edit could split fields and records</source>
        <translation>无法使用编码“%1”：在该编码中，逗号或换行符可能是另一个字符的一个字节，或者某个字节的含义取决于它前面的内容，因此编辑可能会拆开字段和记录</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Edits the monster database (mob_db.txt) of an Athena server.</source>
        <translation>编辑 Athena 服务器的怪物数据库 (mob_db.txt)。</translation>
    </message>
    <message>
        <source>The item database to pick items from, in place of the one the configuration names.</source>
        <translation>用于选择物品的物品数据库，代替配置文件中指定的数据库。</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>The code page of both databases, such as windows-31j.</source>
        <translation>两个数据库的代码页，例如 windows-31j。</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>The language to speak in place of the desktop&apos;s: en, ja, zh_CN or pt_BR.</source>
        <translation>代替桌面语言所使用的语言：en、ja、zh_CN 或 pt_BR。</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>The monster database to open, in place of the one the configuration names.</source>
        <translation>要打开的怪物数据库，代替配置文件中指定的数据库。</translation>
    </message>
    <message>
        <source>Zorvane does not speak &quot;%1&quot;; it speaks en, ja, zh_CN and pt_BR.
</source>
        <translation>Zorvane 不支持“%1”；支持的语言为 en、ja、zh_CN 和 pt_BR。
</translation>
    </message>
    <message>
        <source>Only one database can be opened at a time.
</source>
        <translation>一次只能打开一个数据库。
</translation>
    </message>
    <message>
        <source>The record layout to read the monster database in, such as eAthena; remembered for that file.</source>
        <translation>读取怪物数据库所用的记录布局，例如 eAthena；会针对该文件记住。</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, for the windows:</source>
        <translation>Qt 自身的窗口选项：</translation>
    </message>
</context>
<context>
    <name>FieldGroups</name>
    <message>
        <source>Identity</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>属性值</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>特性</translation>
    </message>
    <message>
        <source>Drops</source>
        <translation>掉落</translation>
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
        <translation>%1 的值为“%2”，%3。</translation>
    </message>
    <message>
        <source>Write it anyway?</source>
        <translation>仍然写入吗？</translation>
    </message>
    <message>
        <source>Write them anyway?</source>
        <translation>仍然写入吗？</translation>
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
        <translation>无形</translation>
    </message>
    <message>
        <source>Undead</source>
        <translation>不死</translation>
    </message>
    <message>
        <source>Brute</source>
        <translation>动物</translation>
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
        <translation>鱼贝</translation>
    </message>
    <message>
        <source>Demon</source>
        <translation>恶魔</translation>
    </message>
    <message>
        <source>Demi-Human</source>
        <translation>人形</translation>
    </message>
    <message>
        <source>Angel</source>
        <translation>天使</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>龙</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>无</translation>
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
        <translation>风</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>毒</translation>
    </message>
    <message>
        <source>Holy</source>
        <translation>圣</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>暗</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>念</translation>
    </message>
    <message>
        <source>can move</source>
        <translation>可移动</translation>
    </message>
    <message>
        <source>looter</source>
        <translation>拾取物品</translation>
    </message>
    <message>
        <source>aggressive</source>
        <translation>主动攻击</translation>
    </message>
    <message>
        <source>assist</source>
        <translation>协助同伴</translation>
    </message>
    <message>
        <source>cast sensor (idle)</source>
        <translation>感知咏唱（待机时）</translation>
    </message>
    <message>
        <source>boss</source>
        <translation>BOSS</translation>
    </message>
    <message>
        <source>plant</source>
        <translation>植物型</translation>
    </message>
    <message>
        <source>can attack</source>
        <translation>可攻击</translation>
    </message>
    <message>
        <source>detector</source>
        <translation>侦测隐身</translation>
    </message>
    <message>
        <source>cast sensor (chase)</source>
        <translation>感知咏唱（追击时）</translation>
    </message>
    <message>
        <source>change chase</source>
        <translation>变更追击目标</translation>
    </message>
    <message>
        <source>angry</source>
        <translation>愤怒</translation>
    </message>
    <message>
        <source>change target (melee)</source>
        <translation>变更目标（近战）</translation>
    </message>
    <message>
        <source>change target (chase)</source>
        <translation>变更目标（追击时）</translation>
    </message>
    <message>
        <source>target weak</source>
        <translation>攻击弱者</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>bit %1</source>
        <translation>第 %1 位</translation>
    </message>
</context>
<context>
    <name>FieldValue</name>
    <message>
        <source>is empty</source>
        <translation>为空</translation>
    </message>
    <message>
        <source>is not a whole number, in decimal or in hex after 0x</source>
        <translation>不是整数（应为十进制数，或 0x 开头的十六进制数）</translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation>不是整数</translation>
    </message>
    <message>
        <source>is below %1</source>
        <translation>小于 %1</translation>
    </message>
    <message>
        <source>is above 10,000, a chance of %1</source>
        <translation>超过 10,000，即概率 %1</translation>
    </message>
    <message>
        <source>is above 10,000</source>
        <translation>超过 10,000</translation>
    </message>
    <message>
        <source>is above %1</source>
        <translation>超过 %1</translation>
    </message>
    <message>
        <source>is no size: 0 Small, 1 Medium, 2 Large</source>
        <translation>不是有效的体型：0 小型、1 中型、2 大型</translation>
    </message>
    <message>
        <source>is no race: 0 Formless to 9 Dragon</source>
        <translation>不是有效的种族：0 无形 至 9 龙</translation>
    </message>
    <message>
        <source>is no element: element 0 to 9 plus 20 times its level, 1 to 4</source>
        <translation>不是有效的属性：应为属性 0 至 9 加上其等级 1 至 4 的 20 倍</translation>
    </message>
    <message>
        <source>no flags</source>
        <translation>无标志</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>it is a folder</source>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a regular file</source>
        <translation>它是命名管道 (FIFO)，不是普通文件</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>它是设备，不是普通文件</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>它是套接字，不是普通文件</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Looked for: %1</source>
        <translation>查找位置：%1</translation>
    </message>
    <message>
        <source>Named on the command line.</source>
        <translation>由命令行指定。</translation>
    </message>
    <message>
        <source>Named in: %1</source>
        <translation>指定于：%1</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>无法保存“%1”：%2</translation>
    </message>
    <message>
        <source>there is no cache folder</source>
        <translation>没有缓存文件夹</translation>
    </message>
    <message>
        <source>it must be written in place, and no copy of its old content could be kept first (%1)</source>
        <translation>必须原地写入，但无法事先保留其旧内容的副本 (%1)</translation>
    </message>
    <message>
        <source>%1. Putting the old content back failed too (%2): a copy of it is kept in &quot;%3&quot;</source>
        <translation>%1。恢复旧内容也失败了 (%2)：其副本保存在“%3”中</translation>
    </message>
    <message>
        <source>Chosen in the Open dialog.</source>
        <translation>在“打开”对话框中选择。</translation>
    </message>
    <message>
        <source>Chosen from the recent files; it may have been moved or removed since.</source>
        <translation>从最近打开的文件中选择；之后它可能已被移动或删除。</translation>
    </message>
    <message>
        <source>Dropped on the window.</source>
        <translation>拖放到窗口上。</translation>
    </message>
    <message>
        <source>The file open in the window; it has been moved or removed since it was read.</source>
        <translation>窗口中打开的文件；读取之后它已被移动或删除。</translation>
    </message>
    <message>
        <source>A save of &quot;%1&quot; was cut short: the program ended while it wrote the file. Its old content was put back, from the copy kept in &quot;%2&quot;.</source>
        <translation>“%1”的保存被中断：程序在写入文件时结束了。已从保存在“%2”中的副本恢复了旧内容。</translation>
    </message>
    <message>
        <source>A save of &quot;%1&quot; was cut short: the program ended while it wrote the file. %2 Its content from before that save is kept in &quot;%3&quot;.</source>
        <translation>“%1”的保存被中断：程序在写入文件时结束了。%2 该次保存之前的内容保存在“%3”中。</translation>
    </message>
    <message>
        <source>The file has since been removed or replaced, so it was left as it is.</source>
        <translation>该文件之后已被删除或替换，因此保持原样。</translation>
    </message>
    <message>
        <source>Putting it back failed (%1).</source>
        <translation>恢复失败 (%1)。</translation>
    </message>
    <message>
        <source>another program is saving it and holds it locked; nothing was written, try again when it is done</source>
        <translation>另一个程序正在保存它并将其锁定；未写入任何内容，请在其完成后重试</translation>
    </message>
</context>
<context>
    <name>ItemNameHints</name>
    <message>
        <source>Item %1 is not in the item database</source>
        <translation>物品 %1 不在物品数据库中</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Zorvane will speak the language you chose the next time it starts.</source>
        <translation>所选语言将在下次启动 Zorvane 时生效。</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>The Desktop&apos;s Language</source>
        <translation>桌面语言</translation>
    </message>
</context>
<context>
    <name>LayoutDetection</name>
    <message>
        <source>Header (%1 fields)</source>
        <translation>文件头（%1 个字段）</translation>
    </message>
</context>
<context>
    <name>LayoutFile</name>
    <message>
        <source>Cannot read the layout &quot;%1&quot;: %2</source>
        <translation>无法读取布局“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot read the layout &quot;%1&quot;, line %2: %3</source>
        <translation>无法读取布局“%1”的第 %2 行：%3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no KEY=VALUE line</source>
        <translation>“%1”不是 KEY=VALUE 格式的行</translation>
    </message>
    <message>
        <source>it has no field named &quot;%1&quot;</source>
        <translation>没有名为“%1”的字段</translation>
    </message>
    <message>
        <source>a layout has at least %1 fields</source>
        <translation>布局至少要有 %1 个字段</translation>
    </message>
    <message>
        <source>field %1 has no name</source>
        <translation>字段 %1 没有名称</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is named twice</source>
        <translation>字段“%1”被指定了两次</translation>
    </message>
    <message>
        <source>it names no layout (Layout=NAME)</source>
        <translation>未指定布局名称 (Layout=NAME)</translation>
    </message>
    <message>
        <source>it names no fields (Fields=ID,...)</source>
        <translation>未指定字段 (Fields=ID,...)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no kind of field</source>
        <translation>“%1”不是字段类型</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no key of a layout</source>
        <translation>“%1”不是布局的键</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no item field</source>
        <translation>“%1”不是物品字段</translation>
    </message>
</context>
<context>
    <name>ListProxy</name>
    <message>
        <source>Edited since the file was loaded or saved</source>
        <translation>自文件加载或保存后已编辑</translation>
    </message>
    <message>
        <source>Added since the file was loaded or saved</source>
        <translation>自文件加载或保存后新增</translation>
    </message>
    <message>
        <source>Moved since the file was loaded or saved</source>
        <translation>自文件加载或保存后已移动</translation>
    </message>
</context>
<context>
    <name>ListView</name>
    <message>
        <source>Sort by %1, Ascending</source>
        <translation>按 %1 升序排序</translation>
    </message>
    <message>
        <source>Sort by %1, Descending</source>
        <translation>按 %1 降序排序</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>升序排序</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>降序排序</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>排序依据：</translation>
    </message>
    <message>
        <source>Show in the File&apos;s Order</source>
        <translation>按文件中的顺序显示</translation>
    </message>
    <message>
        <source>Sort the &amp;File by This Column</source>
        <translation>按此列对文件排序(&amp;F)</translation>
    </message>
</context>
<context>
    <name>LongWork</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>重新加载(&amp;E)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Q&amp;uit</source>
        <translation>退出(&amp;U)</translation>
    </message>
    <message>
        <source>This software allow you to modify monster property in the monster database of Athena.</source>
        <translation>本软件可用于修改 Athena 怪物数据库中的怪物属性。</translation>
    </message>
    <message>
        <source>Search bar</source>
        <translation>搜索栏</translation>
    </message>
    <message>
        <source>Database Size:</source>
        <translation>数据库大小：</translation>
    </message>
    <message>
        <source>Monster:</source>
        <translation>怪物数：</translation>
    </message>
    <message>
        <source>M&amp;odify</source>
        <translation>修改(&amp;O)</translation>
    </message>
    <message>
        <source>Monsters</source>
        <translation>怪物</translation>
    </message>
    <message>
        <source>Monster ID</source>
        <translation>怪物 ID</translation>
    </message>
</context>
<context>
    <name>MainWholeDb</name>
    <message numerus="yes">
        <source>%n monsters copied.</source>
        <translation>
            <numerusform>已复制 %n 个怪物。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was pasted.</source>
        <translation>未粘贴任何内容。</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Monsters</source>
        <translation>
            <numerusform>粘贴 %n 个怪物</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 monsters pasted, %2 replaced, %3 skipped.</source>
        <translation>已粘贴 %1 个怪物，替换 %2 个，跳过 %3 个。</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>搜索(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>Open &amp;Item Database...</source>
        <translation>打开物品数据库(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Copy Monsters</source>
        <translation>复制怪物(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste Monsters</source>
        <translation>粘贴怪物(&amp;P)</translation>
    </message>
    <message>
        <source>Edit a Field of &amp;Many Monsters...</source>
        <translation>编辑多个怪物的字段(&amp;M)...</translation>
    </message>
    <message>
        <source>Sort the &amp;File by This Column</source>
        <translation>按此列对文件排序(&amp;F)</translation>
    </message>
    <message>
        <source>F&amp;ilter...</source>
        <translation>筛选(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Changes</source>
        <translation>更改(&amp;C)</translation>
    </message>
    <message>
        <source>Show only matches</source>
        <translation>只显示匹配项</translation>
    </message>
    <message>
        <source>no item database</source>
        <translation>无物品数据库</translation>
    </message>
    <message>
        <source>Item database from the configuration: %1</source>
        <translation>配置文件中的物品数据库：%1</translation>
    </message>
    <message>
        <source>Item database: %1</source>
        <translation>物品数据库：%1</translation>
    </message>
    <message>
        <source>Open Item Database</source>
        <translation>打开物品数据库</translation>
    </message>
    <message>
        <source>Item databases (*.txt);;All files (*)</source>
        <translation>物品数据库 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Filtering</source>
        <translation>正在筛选</translation>
    </message>
    <message>
        <source>Editing %1</source>
        <translation>正在编辑 %1</translation>
    </message>
    <message numerus="yes">
        <source>Edit %1 of %n Monsters</source>
        <translation>
            <numerusform>编辑 %n 个怪物的 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n monsters changed.</source>
        <translation>
            <numerusform>已修改 %n 个怪物。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells held no number and were left as they were.</source>
        <translation>
            <numerusform>%n 个单元格不是数字，保持原样。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Mascot</name>
    <message>
        <source>Zorvane mascot</source>
        <translation>Zorvane 吉祥物</translation>
    </message>
</context>
<context>
    <name>MonsterDocument</name>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>New Monster</source>
        <translation>新建怪物</translation>
    </message>
    <message>
        <source>Duplicate Monster</source>
        <translation>复制怪物</translation>
    </message>
    <message>
        <source>Delete Monster</source>
        <translation>删除怪物</translation>
    </message>
    <message>
        <source>Delete %1 Monsters</source>
        <translation>删除 %1 个怪物</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>按 %1 排序</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>正在加载</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>正在保存</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>正在检查</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>正在排序</translation>
    </message>
</context>
<context>
    <name>MonsterFields</name>
    <message>
        <source>编号</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>英文名称</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>日文名称</source>
        <translation>日文名称</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>等级</translation>
    </message>
    <message>
        <source>体力</source>
        <translation>体力</translation>
    </message>
    <message>
        <source>精神力</source>
        <translation>精神力</translation>
    </message>
    <message>
        <source>基础经验</source>
        <translation>基础经验</translation>
    </message>
    <message>
        <source>职业经验</source>
        <translation>职业经验</translation>
    </message>
    <message>
        <source>锁定范围</source>
        <translation>锁定范围</translation>
    </message>
    <message>
        <source>攻击力1</source>
        <translation>攻击力1</translation>
    </message>
    <message>
        <source>攻击力2</source>
        <translation>攻击力2</translation>
    </message>
    <message>
        <source>防卸力</source>
        <translation>防卸力</translation>
    </message>
    <message>
        <source>魔防</source>
        <translation>魔防</translation>
    </message>
    <message>
        <source>力量</source>
        <translation>力量</translation>
    </message>
    <message>
        <source>敏捷</source>
        <translation>敏捷</translation>
    </message>
    <message>
        <source>体质</source>
        <translation>体质</translation>
    </message>
    <message>
        <source>智力</source>
        <translation>智力</translation>
    </message>
    <message>
        <source>熟练</source>
        <translation>熟练</translation>
    </message>
    <message>
        <source>幸运</source>
        <translation>幸运</translation>
    </message>
    <message>
        <source>范围2（未知效果）</source>
        <translation>范围2（未知效果）</translation>
    </message>
    <message>
        <source>范围3（未知效果）</source>
        <translation>范围3（未知效果）</translation>
    </message>
    <message>
        <source>体型</source>
        <translation>体型</translation>
    </message>
    <message>
        <source>种族</source>
        <translation>种族</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>行为方式</source>
        <translation>行为方式</translation>
    </message>
    <message>
        <source>行动速度</source>
        <translation>行动速度</translation>
    </message>
    <message>
        <source>动作延迟</source>
        <translation>动作延迟</translation>
    </message>
    <message>
        <source>攻击是速度</source>
        <translation>攻击是速度</translation>
    </message>
    <message>
        <source>被攻击时速度</source>
        <translation>被攻击时速度</translation>
    </message>
    <message>
        <source>物品1</source>
        <translation>物品1</translation>
    </message>
    <message>
        <source>物品1概率</source>
        <translation>物品1概率</translation>
    </message>
    <message>
        <source>物品2</source>
        <translation>物品2</translation>
    </message>
    <message>
        <source>物品2概率</source>
        <translation>物品2概率</translation>
    </message>
    <message>
        <source>物品3</source>
        <translation>物品3</translation>
    </message>
    <message>
        <source>物品3概率</source>
        <translation>物品3概率</translation>
    </message>
    <message>
        <source>物品4</source>
        <translation>物品4</translation>
    </message>
    <message>
        <source>物品4概率</source>
        <translation>物品4概率</translation>
    </message>
    <message>
        <source>物品5</source>
        <translation>物品5</translation>
    </message>
    <message>
        <source>物品5概率</source>
        <translation>物品5概率</translation>
    </message>
    <message>
        <source>物品6</source>
        <translation>物品6</translation>
    </message>
    <message>
        <source>物品6概率</source>
        <translation>物品6概率</translation>
    </message>
    <message>
        <source>物品7</source>
        <translation>物品7</translation>
    </message>
    <message>
        <source>物品7概率</source>
        <translation>物品7概率</translation>
    </message>
    <message>
        <source>物品8</source>
        <translation>物品8</translation>
    </message>
    <message>
        <source>物品8概率</source>
        <translation>物品8概率</translation>
    </message>
    <message>
        <source>BOSS掉落物品1</source>
        <translation>BOSS掉落物品1</translation>
    </message>
    <message>
        <source>BOSS掉落物品2</source>
        <translation>BOSS掉落物品2</translation>
    </message>
    <message>
        <source>MVP经验值</source>
        <translation>MVP经验值</translation>
    </message>
    <message>
        <source>MVP经验比率</source>
        <translation>MVP经验比率</translation>
    </message>
    <message>
        <source>MVP道具1</source>
        <translation>MVP道具1</translation>
    </message>
    <message>
        <source>MVP道具1概率</source>
        <translation>MVP道具1概率</translation>
    </message>
    <message>
        <source>MVP道具2</source>
        <translation>MVP道具2</translation>
    </message>
    <message>
        <source>MVP道具2概率</source>
        <translation>MVP道具2概率</translation>
    </message>
    <message>
        <source>MVP道具3</source>
        <translation>MVP道具3</translation>
    </message>
    <message>
        <source>MVP道具3概率</source>
        <translation>MVP道具3概率</translation>
    </message>
    <message>
        <source>物品9</source>
        <translation>物品9</translation>
    </message>
    <message>
        <source>物品9概率</source>
        <translation>物品9概率</translation>
    </message>
    <message>
        <source>卡片</source>
        <translation>卡片</translation>
    </message>
    <message>
        <source>卡片概率</source>
        <translation>卡片概率</translation>
    </message>
    <message>
        <source>精灵名称</source>
        <translation>精灵名称</translation>
    </message>
    <message>
        <source>韩服名称</source>
        <translation>韩服名称</translation>
    </message>
    <message>
        <source>国际服名称</source>
        <translation>国际服名称</translation>
    </message>
</context>
<context>
    <name>OkayRule</name>
    <message>
        <source>The field %1 holds a comma or a line break, which would split the monster&apos;s record in the file. Nothing was written.</source>
        <translation>字段 %1 含有逗号或换行符，会把文件中该怪物的记录拆开。未写入任何内容。</translation>
    </message>
    <message>
        <source>The field %1 holds characters that the database&apos;s code page (%2) cannot store: %3. Nothing was written.</source>
        <translation>字段 %1 含有数据库代码页 (%2) 无法存储的字符：%3。未写入任何内容。</translation>
    </message>
    <message>
        <source>In the field %1, what was typed next to bytes that the database&apos;s code page (%2) cannot read (shown as �) would read together with them as another character. Type it elsewhere in the field, or delete those bytes first. Nothing was written.</source>
        <translation>在字段 %1 中，紧挨着数据库代码页 (%2) 无法读取的字节（显示为 �）输入的内容，会与这些字节一起被读成另一个字符。请在字段的其他位置输入，或先删除这些字节。未写入任何内容。</translation>
    </message>
</context>
<context>
    <name>ProblemModel</name>
    <message>
        <source>Line %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>字段</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>问题</translation>
    </message>
</context>
<context>
    <name>ProblemScan</name>
    <message>
        <source>item %1 is not in the item database</source>
        <translation>物品 %1 不在物品数据库中</translation>
    </message>
    <message>
        <source>is missing: the record has %1 of the %2 layout&apos;s %3 fields</source>
        <translation>缺失：该记录只有 %2 布局 %3 个字段中的 %1 个</translation>
    </message>
    <message>
        <source>is beyond the layout: the record has %1 fields, the %2 layout %3</source>
        <translation>超出布局：该记录有 %1 个字段，%2 布局只有 %3 个</translation>
    </message>
    <message>
        <source>ID %1 is also on line %2</source>
        <translation>ID %1 在第 %2 行也出现了</translation>
    </message>
    <message>
        <source>field %1</source>
        <translation>字段 %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近打开(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>R&amp;eload</source>
        <translation>重新加载(&amp;E)</translation>
    </message>
    <message>
        <source>Reopen with &amp;Code Page...</source>
        <translation>以其他代码页重新打开(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;New Monster</source>
        <translation>新建怪物(&amp;N)</translation>
    </message>
    <message>
        <source>D&amp;uplicate Monster</source>
        <translation>复制怪物(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Delete Monsters</source>
        <translation>删除怪物(&amp;D)</translation>
    </message>
    <message>
        <source>M&amp;odify...</source>
        <translation>修改(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>查找(&amp;F)</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>查找下一个(&amp;N)</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>查找上一个(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Zorvane</source>
        <translation>关于 Zorvane(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>撤销%1(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>重做%1(&amp;R)</translation>
    </message>
    <message>
        <source>Monster Database(*.txt)</source>
        <translation>怪物数据库 (*.txt)</translation>
    </message>
    <message>
        <source>The monster list has changes that have not been saved, and the editor holds changes that Okay has not written.
Save the list?</source>
        <translation>怪物列表有尚未保存的更改，编辑器中也有尚未用“确定”写入的更改。
保存列表吗？</translation>
    </message>
    <message>
        <source>The monster list has changes that have not been saved.
Save them?</source>
        <translation>怪物列表有尚未保存的更改。
保存吗？</translation>
    </message>
    <message>
        <source>The editor holds changes that Okay has not written.
Discard them?</source>
        <translation>编辑器中有尚未用“确定”写入的更改。
放弃这些更改吗？</translation>
    </message>
    <message>
        <source>%1 has been changed or removed by another program since it was loaded or last saved here.
Overwrite it with the list?</source>
        <translation>自从在此加载或上次保存以来，%1 已被其他程序修改或删除。
要用列表覆盖它吗？</translation>
    </message>
    <message>
        <source>Delete the monster %1?</source>
        <translation>删除怪物 %1 吗？</translation>
    </message>
    <message>
        <source>Delete these %1 monsters?</source>
        <translation>删除这 %1 个怪物吗？</translation>
    </message>
    <message>
        <source>Open Monster Database</source>
        <translation>打开怪物数据库</translation>
    </message>
    <message>
        <source>Save Monster Database</source>
        <translation>保存怪物数据库</translation>
    </message>
    <message>
        <source>No files yet</source>
        <translation>暂无文件</translation>
    </message>
    <message>
        <source>Reopen in Record &amp;Layout...</source>
        <translation>以其他记录布局重新打开(&amp;L)...</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>编辑(&amp;D)</translation>
    </message>
    <message>
        <source>Sea&amp;rch</source>
        <translation>搜索(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Problems</source>
        <translation>问题(&amp;P)</translation>
    </message>
    <message>
        <source>Sort &amp;Ascending...</source>
        <translation>升序排序(&amp;A)...</translation>
    </message>
    <message>
        <source>Sort &amp;Descending...</source>
        <translation>降序排序(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <translation>列(&amp;C)</translation>
    </message>
    <message>
        <source>Keep both: the pasted monsters get new IDs</source>
        <translation>两者都保留：为粘贴的怪物分配新 ID</translation>
    </message>
    <message>
        <source>Replace the monsters of those IDs</source>
        <translation>替换具有这些 ID 的怪物</translation>
    </message>
    <message>
        <source>Skip the pasted monsters of those IDs</source>
        <translation>跳过具有这些 ID 的粘贴怪物</translation>
    </message>
    <message>
        <source>Paste Monsters</source>
        <translation>粘贴怪物</translation>
    </message>
    <message numerus="yes">
        <source>%n of the pasted monsters have an ID the list has already:</source>
        <translation>
            <numerusform>粘贴的怪物中有 %n 个的 ID 已存在于列表中：</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 monsters</source>
        <translation>%1 / %2 个怪物</translation>
    </message>
</context>
<context>
    <name>QtOptions</name>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>The windowing system, such as xcb or wayland.</source>
        <translation>窗口系统，例如 xcb 或 wayland。</translation>
    </message>
    <message>
        <source>path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Where the windowing system plugins lie.</source>
        <translation>窗口系统插件所在的位置。</translation>
    </message>
    <message>
        <source>theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>The platform theme.</source>
        <translation>平台主题。</translation>
    </message>
    <message>
        <source>plugin</source>
        <translation>插件</translation>
    </message>
    <message>
        <source>Another plugin to load; may come more than once.</source>
        <translation>要额外加载的插件；可多次指定。</translation>
    </message>
    <message>
        <source>style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>The look of the controls, such as Fusion.</source>
        <translation>控件的外观，例如 Fusion。</translation>
    </message>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>A style sheet for the controls, from the file.</source>
        <translation>从文件读取的控件样式表。</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>几何</translation>
    </message>
    <message>
        <source>The main window&apos;s size and place: 800x600+50+50.</source>
        <translation>主窗口的大小和位置：800x600+50+50。</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>与 -qwindowgeometry 相同。</translation>
    </message>
    <message>
        <source>title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>The main window&apos;s title.</source>
        <translation>主窗口的标题。</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>与 -qwindowtitle 相同。</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>窗口的图标。</translation>
    </message>
    <message>
        <source>The same as -qwindowicon.</source>
        <translation>与 -qwindowicon 相同。</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>按从右到左的方向排列窗口。</translation>
    </message>
    <message>
        <source>session</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Restores a session of the session manager.</source>
        <translation>恢复会话管理器的会话。</translation>
    </message>
    <message>
        <source>display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>The X11 display, in place of $DISPLAY.</source>
        <translation>X11 显示，代替 $DISPLAY。</translation>
    </message>
    <message>
        <source>The X11 instance name.</source>
        <translation>X11 实例名称。</translation>
    </message>
    <message>
        <source>id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>要使用的 X11 视觉类型。</translation>
    </message>
    <message>
        <source>Never grabs the mouse (for debuggers).</source>
        <translation>从不捕获鼠标（用于调试器）。</translation>
    </message>
    <message>
        <source>Grabs the mouse even under a debugger.</source>
        <translation>即使在调试器下也捕获鼠标。</translation>
    </message>
    <message>
        <source>Counts the widgets left at the end.</source>
        <translation>在结束时统计剩余的控件。</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>Cannot keep a recovery copy in &quot;%1&quot;</source>
        <translation>无法在“%1”中保留恢复副本</translation>
    </message>
    <message>
        <source>it is no recovery copy</source>
        <translation>它不是恢复副本</translation>
    </message>
</context>
<context>
    <name>RowClipboard</name>
    <message>
        <source>Line %1 of the pasted text is not a monster record: %2</source>
        <translation>粘贴文本的第 %1 行不是怪物记录：%2</translation>
    </message>
    <message>
        <source>it has %1 fields.</source>
        <translation>它有 %1 个字段。</translation>
    </message>
    <message>
        <source>its ID is not a whole number.</source>
        <translation>其 ID 不是整数。</translation>
    </message>
    <message>
        <source>The pasted text holds a character that the file&apos;s code page %1 cannot store.</source>
        <translation>粘贴的文本包含文件代码页 %1 无法存储的字符。</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Search Previous</source>
        <translation>搜索上一个</translation>
    </message>
    <message>
        <source>Search Next</source>
        <translation>搜索下一个</translation>
    </message>
    <message>
        <source>Search Mehod</source>
        <translation>搜索方式</translation>
    </message>
    <message>
        <source>By monster index</source>
        <translation>按怪物编号</translation>
    </message>
    <message>
        <source>By monster name</source>
        <translation>按怪物名称</translation>
    </message>
    <message>
        <source>By monster Jname</source>
        <translation>按怪物日文名称</translation>
    </message>
    <message>
        <source>Search method</source>
        <translation>搜索方式</translation>
    </message>
    <message>
        <source>By item index</source>
        <translation>按物品编号</translation>
    </message>
    <message>
        <source>By item name</source>
        <translation>按物品名称</translation>
    </message>
    <message>
        <source>By item Jname</source>
        <translation>按物品日文名称</translation>
    </message>
    <message>
        <source>Search!</source>
        <translation>搜索！</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>关键字</translation>
    </message>
    <message>
        <source>Not found!</source>
        <translation>未找到！</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>区分大小写</translation>
    </message>
    <message>
        <source>Total 1 result</source>
        <translation>共 1 个结果</translation>
    </message>
    <message>
        <source>Total %1 results</source>
        <translation>共 %1 个结果</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>最后一个结果</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Modified</source>
        <translation>已修改</translation>
    </message>
    <message>
        <source>mixed line ends</source>
        <translation>混合换行符</translation>
    </message>
    <message>
        <source>no line end</source>
        <translation>无换行符</translation>
    </message>
    <message>
        <source>Record layout: %1, %2 fields</source>
        <translation>记录布局：%1，%2 个字段</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>the file is larger than %1</source>
        <translation>文件大于 %1</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>无法读取“%1”：%2</translation>
    </message>
</context>
<context>
    <name>ValueChooser</name>
    <message>
        <source>Choose the flags (Alt+Down)</source>
        <translation>选择标志 (Alt+Down)</translation>
    </message>
    <message>
        <source>Choose a value (Alt+Down)</source>
        <translation>选择一个值 (Alt+Down)</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>&amp;Okay</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>About Zorvane for Athena Server</source>
        <translation>关于 Zorvane for Athena Server</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>Designed by %1</source>
        <translation>设计：%1</translation>
    </message>
</context>
<context>
    <name>frmBulkEdit</name>
    <message numerus="yes">
        <source>Edit %n Monsters</source>
        <translation>
            <numerusform>编辑 %n 个怪物</numerusform>
        </translation>
    </message>
    <message>
        <source>Set to</source>
        <translation>设为</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>加上</translation>
    </message>
    <message>
        <source>Multiply by</source>
        <translation>乘以</translation>
    </message>
    <message>
        <source>Find and replace</source>
        <translation>查找和替换</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>区分大小写(&amp;C)</translation>
    </message>
    <message>
        <source>F&amp;ield:</source>
        <translation>字段(&amp;I)：</translation>
    </message>
    <message>
        <source>C&amp;hange:</source>
        <translation>更改(&amp;H)：</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>查找内容(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>值(&amp;V)：</translation>
    </message>
    <message numerus="yes">
        <source>Changes %n monsters as one edit.</source>
        <translation>
            <numerusform>将对 %n 个怪物的更改作为一次编辑。</numerusform>
        </translation>
    </message>
    <message>
        <source>Type the number to add.</source>
        <translation>请输入要加上的数字。</translation>
    </message>
    <message>
        <source>Type the number to multiply by.</source>
        <translation>请输入要乘以的数字。</translation>
    </message>
    <message>
        <source>Type the text to find.</source>
        <translation>请输入要查找的文本。</translation>
    </message>
</context>
<context>
    <name>frmChanges</name>
    <message>
        <source>Changes</source>
        <translation>更改</translation>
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
        <translation>字段</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>修改前</translation>
    </message>
    <message>
        <source>After</source>
        <translation>修改后</translation>
    </message>
    <message>
        <source>(added)</source>
        <translation>（新增）</translation>
    </message>
    <message>
        <source>(deleted)</source>
        <translation>（已删除）</translation>
    </message>
    <message>
        <source>(text after the last field)</source>
        <translation>（最后一个字段之后的文本）</translation>
    </message>
    <message>
        <source>No changes since the file was loaded or saved.</source>
        <translation>自文件加载或保存以来没有更改。</translation>
    </message>
    <message numerus="yes">
        <source>%n monsters changed, added or deleted.</source>
        <translation>
            <numerusform>%n 个怪物被修改、添加或删除。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmEditor</name>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>取消(&amp;A)</translation>
    </message>
    <message>
        <source>Welcome to monster modify interface!</source>
        <translation>欢迎使用怪物修改界面！</translation>
    </message>
    <message>
        <source>Pick item for %1</source>
        <translation>为 %1 选择物品</translation>
    </message>
    <message>
        <source>it was deleted after Modify</source>
        <translation>它在“修改”之后被删除了</translation>
    </message>
    <message>
        <source>the list was reloaded after Modify</source>
        <translation>列表在“修改”之后被重新加载了</translation>
    </message>
    <message>
        <source>The monster this window shows is no longer in the list: %1. Nothing was written. The values stay here until you press Cancel.</source>
        <translation>此窗口显示的怪物已不在列表中：%1。未写入任何内容。这些值会保留在这里，直到您按下“取消”。</translation>
    </message>
    <message>
        <source>Row %1 (%2) has the ID %3 already. Nothing was written: give this monster another ID.</source>
        <translation>第 %1 行 (%2) 已使用 ID %3。未写入任何内容：请为此怪物指定其他 ID。</translation>
    </message>
</context>
<context>
    <name>frmFilter</name>
    <message>
        <source>contains</source>
        <translation>包含</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>筛选(&amp;F)</translation>
    </message>
    <message>
        <source>Show &amp;All</source>
        <translation>全部显示(&amp;A)</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>区分大小写(&amp;C)</translation>
    </message>
    <message>
        <source>F&amp;ield:</source>
        <translation>字段(&amp;I)：</translation>
    </message>
    <message>
        <source>C&amp;omparison:</source>
        <translation>比较(&amp;O)：</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>值(&amp;V)：</translation>
    </message>
    <message>
        <source>any drop</source>
        <translation>任意掉落</translation>
    </message>
</context>
<context>
    <name>frmItmBrowser</name>
    <message>
        <source>Item Browser</source>
        <translation>物品浏览器</translation>
    </message>
    <message>
        <source>Search bar</source>
        <translation>搜索栏</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>物品</translation>
    </message>
    <message>
        <source>Item ID</source>
        <translation>物品 ID</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>取消(&amp;A)</translation>
    </message>
    <message>
        <source>Cannot find Item Database File!</source>
        <translation>找不到物品数据库文件！</translation>
    </message>
    <message>
        <source>The configuration names no item database.</source>
        <translation>配置文件中未指定物品数据库。</translation>
    </message>
    <message>
        <source>Item %1 is not in the item database.</source>
        <translation>物品 %1 不在物品数据库中。</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>The list stays as it was; it can still be saved.</source>
        <translation>列表保持原样，仍可保存。</translation>
    </message>
    <message>
        <source>Cannot find Monster Database File!</source>
        <translation>找不到怪物数据库文件！</translation>
    </message>
    <message>
        <source>The configuration names no monster database.</source>
        <translation>配置文件中未指定怪物数据库。</translation>
    </message>
    <message>
        <source>The list open before stays as it was.</source>
        <translation>之前打开的列表保持原样。</translation>
    </message>
    <message>
        <source>Reopen with Code Page</source>
        <translation>以其他代码页重新打开</translation>
    </message>
    <message>
        <source>Read %1 as:</source>
        <translation>将 %1 读取为：</translation>
    </message>
    <message>
        <source>The list stays as it was.</source>
        <translation>列表保持原样。</translation>
    </message>
    <message>
        <source>a list never saved</source>
        <translation>从未保存过的列表</translation>
    </message>
    <message>
        <source>Zorvane ended on %1 without saving edits of %2. They were kept in &quot;%3&quot;.
Restore them?</source>
        <translation>Zorvane 于 %1 结束时未保存对 %2 的修改。这些修改保存在“%3”中。
要恢复它们吗？</translation>
    </message>
    <message>
        <source>There is no record layout named %1; the file is read in the layout it is found to be written in. The layouts are: %2.</source>
        <translation>没有名为 %1 的记录布局；文件将按检测到的布局读取。可用的布局：%2。</translation>
    </message>
    <message>
        <source>As the file says</source>
        <translation>按文件所述</translation>
    </message>
    <message>
        <source>Reopen in Record Layout</source>
        <translation>以其他记录布局重新打开</translation>
    </message>
</context>
<context>
    <name>frmProblems</name>
    <message>
        <source>Problems</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>正在检查</translation>
    </message>
    <message>
        <source>No problems</source>
        <translation>没有问题</translation>
    </message>
    <message>
        <source>%1 problems in %2 records</source>
        <translation>%2 条记录中有 %1 个问题</translation>
    </message>
    <message>
        <source>Checking %1 of %2 records…</source>
        <translation>正在检查第 %1 条记录，共 %2 条…</translation>
    </message>
</context>
</TS>
