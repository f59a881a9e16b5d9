<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BulkEdit</name>
    <message>
        <source>%1 cannot hold a character of this text in the file&apos;s code page.</source>
        <translation>%1 não pode conter um caractere deste texto na página de código do arquivo.</translation>
    </message>
    <message>
        <source>%1 cannot hold a comma or a line break.</source>
        <translation>%1 não pode conter vírgula nem quebra de linha.</translation>
    </message>
    <message>
        <source>Say what to find in %1.</source>
        <translation>Diga o que localizar em %1.</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>Checks a monster database (mob_db.txt) without opening a window: prints each problem as FILE:LINE: FIELD: message, then a summary. Exits with 0 when there is none, 1 when there are some, 2 when a file cannot be read.</source>
        <translation>Verifica um banco de dados de monstros (mob_db.txt) sem abrir nenhuma janela: imprime cada problema como FILE:LINE: FIELD: message e, por fim, um resumo. Sai com 0 quando não há nenhum, 1 quando há algum e 2 quando um arquivo não pode ser lido.</translation>
    </message>
    <message>
        <source>The monster database to check.</source>
        <translation>O banco de dados de monstros a verificar.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>The item database whose IDs the drops may name; without it item IDs are only read as numbers.</source>
        <translation>O banco de dados de itens cujos IDs os drops podem usar; sem ele, os IDs de itens são lidos apenas como números.</translation>
    </message>
    <message>
        <source>The record layout, in place of the one the file shows.</source>
        <translation>O layout de registro, no lugar do que o arquivo indica.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>The code page of both databases, such as windows-31j.</source>
        <translation>A página de código dos dois bancos de dados, como windows-31j.</translation>
    </message>
    <message>
        <source>text (the default) or json.</source>
        <translation>text (o padrão) ou json.</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMATO</translation>
    </message>
    <message>
        <source>--check takes one file: %1 is one too many.</source>
        <translation>--check aceita um único arquivo: %1 é um a mais.</translation>
    </message>
    <message>
        <source>--format is text or json, not %1.</source>
        <translation>--format é text ou json, não %1.</translation>
    </message>
    <message>
        <source>There is no record layout named %1; there are %2.</source>
        <translation>Não há layout de registro chamado %1; existem %2.</translation>
    </message>
</context>
<context>
    <name>CheckReport</name>
    <message>
        <source>%1: no problems in %2 records, %3 layout</source>
        <translation>%1: nenhum problema em %2 registros, layout %3</translation>
    </message>
    <message>
        <source>%1: %2 problems in %3 of %4 records, %5 layout</source>
        <translation>%1: %2 problemas em %3 de %4 registros, layout %5</translation>
    </message>
    <message>
        <source>; item IDs not looked up (no --item-db)</source>
        <translation>; IDs de itens não consultados (sem --item-db)</translation>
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
        <translation>Japonês (Shift-JIS)</translation>
    </message>
    <message>
        <source>Japanese (EUC-JP)</source>
        <translation>Japonês (EUC-JP)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK)</source>
        <translation>Chinês simplificado (GBK)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GB18030)</source>
        <translation>Chinês simplificado (GB18030)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Big5)</source>
        <translation>Chinês tradicional (Big5)</translation>
    </message>
    <message>
        <source>Korean (EUC-KR)</source>
        <translation>Coreano (EUC-KR)</translation>
    </message>
    <message>
        <source>Western European (windows-1252)</source>
        <translation>Europa Ocidental (windows-1252)</translation>
    </message>
    <message>
        <source>Central European (windows-1250)</source>
        <translation>Europa Central (windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (windows-1251)</source>
        <translation>Cirílico (windows-1251)</translation>
    </message>
    <message>
        <source>Greek (windows-1253)</source>
        <translation>Grego (windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (windows-1254)</source>
        <translation>Turco (windows-1254)</translation>
    </message>
    <message>
        <source>Hebrew (windows-1255)</source>
        <translation>Hebraico (windows-1255)</translation>
    </message>
    <message>
        <source>Arabic (windows-1256)</source>
        <translation>Árabe (windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (windows-1257)</source>
        <translation>Báltico (windows-1257)</translation>
    </message>
    <message>
        <source>Vietnamese (windows-1258)</source>
        <translation>Vietnamita (windows-1258)</translation>
    </message>
    <message>
        <source>it is written in %1, which is not an 8-bit code page</source>
        <translation>está escrito em %1, que não é uma página de código de 8 bits</translation>
    </message>
    <message>
        <source>the encoding &quot;%1&quot; is not known</source>
        <translation>a codificação &quot;%1&quot; é desconhecida</translation>
    </message>
    <message>
        <source>the encoding &quot;%1&quot; cannot be used: in it a comma or a line break can be a byte of another character, or a byte can read otherwise after what came before it, so an edit could split fields and records</source>
        <translation>a codificação &quot;%1&quot; não pode ser usada: nela uma vírgula ou uma quebra de linha pode ser um byte de outro caractere, ou um byte pode ser lido de outra forma conforme o que veio antes, então uma edição poderia dividir campos e registros</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Edits the monster database (mob_db.txt) of an Athena server.</source>
        <translation>Edita o banco de dados de monstros (mob_db.txt) de um servidor Athena.</translation>
    </message>
    <message>
        <source>The item database to pick items from, in place of the one the configuration names.</source>
        <translation>O banco de dados de itens de onde escolher os itens, em lugar do indicado na configuração.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>The code page of both databases, such as windows-31j.</source>
        <translation>A página de código dos dois bancos de dados, como windows-31j.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>The language to speak in place of the desktop&apos;s: en, ja, zh_CN or pt_BR.</source>
        <translation>O idioma a usar em lugar do idioma da área de trabalho: en, ja, zh_CN ou pt_BR.</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CÓDIGO</translation>
    </message>
    <message>
        <source>The monster database to open, in place of the one the configuration names.</source>
        <translation>O banco de dados de monstros a abrir, em lugar do indicado na configuração.</translation>
    </message>
    <message>
        <source>Zorvane does not speak &quot;%1&quot;; it speaks en, ja, zh_CN and pt_BR.
</source>
        <translation>O Zorvane não fala &quot;%1&quot;; ele fala en, ja, zh_CN e pt_BR.
</translation>
    </message>
    <message>
        <source>Only one database can be opened at a time.
</source>
        <translation>Só é possível abrir um banco de dados por vez.
</translation>
    </message>
    <message>
        <source>The record layout to read the monster database in, such as eAthena; remembered for that file.</source>
        <translation>O layout de registro em que ler o banco de dados de monstros, como eAthena; lembrado para esse arquivo.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, for the windows:</source>
        <translation>Opções do próprio Qt, para as janelas:</translation>
    </message>
</context>
<context>
    <name>FieldGroups</name>
    <message>
        <source>Identity</source>
        <translation>Identificação</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Atributos</translation>
    </message>
    <message>
        <source>Drops</source>
        <translation>Drops</translation>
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
        <translation>%1 contém &quot;%2&quot;, que %3.</translation>
    </message>
    <message>
        <source>Write it anyway?</source>
        <translation>Gravar mesmo assim?</translation>
    </message>
    <message>
        <source>Write them anyway?</source>
        <translation>Gravar mesmo assim?</translation>
    </message>
</context>
<context>
    <name>FieldNames</name>
    <message>
        <source>Small</source>
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Formless</source>
        <translation>Amorfo</translation>
    </message>
    <message>
        <source>Undead</source>
        <translation>Morto-vivo</translation>
    </message>
    <message>
        <source>Brute</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>Plant</source>
        <translation>Planta</translation>
    </message>
    <message>
        <source>Insect</source>
        <translation>Inseto</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Peixe</translation>
    </message>
    <message>
        <source>Demon</source>
        <translation>Demônio</translation>
    </message>
    <message>
        <source>Demi-Human</source>
        <translation>Humanoide</translation>
    </message>
    <message>
        <source>Angel</source>
        <translation>Anjo</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Dragão</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutro</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Água</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terra</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fogo</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vento</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Veneno</translation>
    </message>
    <message>
        <source>Holy</source>
        <translation>Sagrado</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombrio</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Fantasma</translation>
    </message>
    <message>
        <source>can move</source>
        <translation>pode se mover</translation>
    </message>
    <message>
        <source>looter</source>
        <translation>coleta itens</translation>
    </message>
    <message>
        <source>aggressive</source>
        <translation>agressivo</translation>
    </message>
    <message>
        <source>assist</source>
        <translation>ajuda aliados</translation>
    </message>
    <message>
        <source>cast sensor (idle)</source>
        <translation>detecta conjuração (parado)</translation>
    </message>
    <message>
        <source>boss</source>
        <translation>chefe</translation>
    </message>
    <message>
        <source>plant</source>
        <translation>tipo planta</translation>
    </message>
    <message>
        <source>can attack</source>
        <translation>pode atacar</translation>
    </message>
    <message>
        <source>detector</source>
        <translation>detecta ocultos</translation>
    </message>
    <message>
        <source>cast sensor (chase)</source>
        <translation>detecta conjuração (perseguindo)</translation>
    </message>
    <message>
        <source>change chase</source>
        <translation>troca de perseguição</translation>
    </message>
    <message>
        <source>angry</source>
        <translation>furioso</translation>
    </message>
    <message>
        <source>change target (melee)</source>
        <translation>troca de alvo (corpo a corpo)</translation>
    </message>
    <message>
        <source>change target (chase)</source>
        <translation>troca de alvo (perseguindo)</translation>
    </message>
    <message>
        <source>target weak</source>
        <translation>mira nos fracos</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>bit %1</source>
        <translation>bit %1</translation>
    </message>
</context>
<context>
    <name>FieldValue</name>
    <message>
        <source>is empty</source>
        <translation>está vazio</translation>
    </message>
    <message>
        <source>is not a whole number, in decimal or in hex after 0x</source>
        <translation>não é um número inteiro, em decimal ou em hexadecimal após 0x</translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation>não é um número inteiro</translation>
    </message>
    <message>
        <source>is below %1</source>
        <translation>está abaixo de %1</translation>
    </message>
    <message>
        <source>is above 10,000, a chance of %1</source>
        <translation>está acima de 10.000, uma chance de %1</translation>
    </message>
    <message>
        <source>is above 10,000</source>
        <translation>está acima de 10.000</translation>
    </message>
    <message>
        <source>is above %1</source>
        <translation>está acima de %1</translation>
    </message>
    <message>
        <source>is no size: 0 Small, 1 Medium, 2 Large</source>
        <translation>não é um tamanho: 0 Pequeno, 1 Médio, 2 Grande</translation>
    </message>
    <message>
        <source>is no race: 0 Formless to 9 Dragon</source>
        <translation>não é uma raça: de 0 Amorfo a 9 Dragão</translation>
    </message>
    <message>
        <source>is no element: element 0 to 9 plus 20 times its level, 1 to 4</source>
        <translation>não é um elemento: elemento de 0 a 9 mais 20 vezes o seu nível, de 1 a 4</translation>
    </message>
    <message>
        <source>no flags</source>
        <translation>nenhuma flag</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a regular file</source>
        <translation>é um pipe nomeado (FIFO), não um arquivo comum</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>é um dispositivo, não um arquivo comum</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>é um soquete, não um arquivo comum</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Looked for: %1</source>
        <translation>Procurado em: %1</translation>
    </message>
    <message>
        <source>Named on the command line.</source>
        <translation>Indicado na linha de comando.</translation>
    </message>
    <message>
        <source>Named in: %1</source>
        <translation>Indicado em: %1</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>Não é possível salvar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>there is no cache folder</source>
        <translation>não há pasta de cache</translation>
    </message>
    <message>
        <source>it must be written in place, and no copy of its old content could be kept first (%1)</source>
        <translation>é preciso gravá-lo no lugar, e não foi possível guardar antes uma cópia do conteúdo antigo (%1)</translation>
    </message>
    <message>
        <source>%1. Putting the old content back failed too (%2): a copy of it is kept in &quot;%3&quot;</source>
        <translation>%1. Restaurar o conteúdo antigo também falhou (%2): uma cópia dele está guardada em &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Chosen in the Open dialog.</source>
        <translation>Escolhido na janela Abrir.</translation>
    </message>
    <message>
        <source>Chosen from the recent files; it may have been moved or removed since.</source>
        <translation>Escolhido entre os arquivos recentes; pode ter sido movido ou removido desde então.</translation>
    </message>
    <message>
        <source>Dropped on the window.</source>
        <translation>Solto sobre a janela.</translation>
    </message>
    <message>
        <source>The file open in the window; it has been moved or removed since it was read.</source>
        <translation>O arquivo aberto na janela; foi movido ou removido depois de ser lido.</translation>
    </message>
    <message>
        <source>A save of &quot;%1&quot; was cut short: the program ended while it wrote the file. Its old content was put back, from the copy kept in &quot;%2&quot;.</source>
        <translation>Um salvamento de &quot;%1&quot; foi interrompido: o programa terminou enquanto gravava o arquivo. O conteúdo antigo foi restaurado a partir da cópia guardada em &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>A save of &quot;%1&quot; was cut short: the program ended while it wrote the file. %2 Its content from before that save is kept in &quot;%3&quot;.</source>
        <translation>Um salvamento de &quot;%1&quot; foi interrompido: o programa terminou enquanto gravava o arquivo. %2 O conteúdo de antes desse salvamento está guardado em &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>The file has since been removed or replaced, so it was left as it is.</source>
        <translation>Desde então o arquivo foi removido ou substituído, por isso foi deixado como está.</translation>
    </message>
    <message>
        <source>Putting it back failed (%1).</source>
        <translation>A restauração falhou (%1).</translation>
    </message>
    <message>
        <source>another program is saving it and holds it locked; nothing was written, try again when it is done</source>
        <translation>outro programa está salvando o arquivo e o mantém bloqueado; nada foi gravado, tente de novo quando ele terminar</translation>
    </message>
</context>
<context>
    <name>ItemNameHints</name>
    <message>
        <source>Item %1 is not in the item database</source>
        <translation>O item %1 não está no banco de dados de itens</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Zorvane will speak the language you chose the next time it starts.</source>
        <translation>O Zorvane usará o idioma escolhido a partir da próxima vez que for iniciado.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>The Desktop&apos;s Language</source>
        <translation>Idioma da área de trabalho</translation>
    </message>
</context>
<context>
    <name>LayoutDetection</name>
    <message>
        <source>Header (%1 fields)</source>
        <translation>Cabeçalho (%1 campos)</translation>
    </message>
</context>
<context>
    <name>LayoutFile</name>
    <message>
        <source>Cannot read the layout &quot;%1&quot;: %2</source>
        <translation>Não é possível ler o layout &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot read the layout &quot;%1&quot;, line %2: %3</source>
        <translation>Não é possível ler o layout &quot;%1&quot;, linha %2: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no KEY=VALUE line</source>
        <translation>&quot;%1&quot; não é uma linha KEY=VALUE</translation>
    </message>
    <message>
        <source>it has no field named &quot;%1&quot;</source>
        <translation>não há campo chamado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a layout has at least %1 fields</source>
        <translation>um layout tem pelo menos %1 campos</translation>
    </message>
    <message>
        <source>field %1 has no name</source>
        <translation>o campo %1 não tem nome</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is named twice</source>
        <translation>o campo &quot;%1&quot; foi indicado duas vezes</translation>
    </message>
    <message>
        <source>it names no layout (Layout=NAME)</source>
        <translation>não indica o nome do layout (Layout=NAME)</translation>
    </message>
    <message>
        <source>it names no fields (Fields=ID,...)</source>
        <translation>não indica nenhum campo (Fields=ID,...)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no kind of field</source>
        <translation>&quot;%1&quot; não é um tipo de campo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no key of a layout</source>
        <translation>&quot;%1&quot; não é uma chave de layout</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no item field</source>
        <translation>&quot;%1&quot; não é um campo de item</translation>
    </message>
</context>
<context>
    <name>ListProxy</name>
    <message>
        <source>Edited since the file was loaded or saved</source>
        <translation>Editado desde que o arquivo foi carregado ou salvo</translation>
    </message>
    <message>
        <source>Added since the file was loaded or saved</source>
        <translation>Adicionado desde que o arquivo foi carregado ou salvo</translation>
    </message>
    <message>
        <source>Moved since the file was loaded or saved</source>
        <translation>Movido desde que o arquivo foi carregado ou salvo</translation>
    </message>
</context>
<context>
    <name>ListView</name>
    <message>
        <source>Sort by %1, Ascending</source>
        <translation>Ordenar por %1, crescente</translation>
    </message>
    <message>
        <source>Sort by %1, Descending</source>
        <translation>Ordenar por %1, decrescente</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Ordenar em ordem crescente</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Ordenar em ordem decrescente</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>Ordenar por:</translation>
    </message>
    <message>
        <source>Show in the File&apos;s Order</source>
        <translation>Mostrar na ordem do arquivo</translation>
    </message>
    <message>
        <source>Sort the &amp;File by This Column</source>
        <translation>Ordenar o &amp;arquivo por esta coluna</translation>
    </message>
</context>
<context>
    <name>LongWork</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MainLayout</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>R&amp;eload</source>
        <translation>&amp;Recarregar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Q&amp;uit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>This software allow you to modify monster property in the monster database of Athena.</source>
        <translation>Este programa permite editar os atributos dos monstros do banco de dados do Athena.</translation>
    </message>
    <message>
        <source>Search bar</source>
        <translation>Barra de pesquisa</translation>
    </message>
    <message>
        <source>Database Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Monster:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>M&amp;odify</source>
        <translation>M&amp;odificar</translation>
    </message>
    <message>
        <source>Monsters</source>
        <translation>Monstros</translation>
    </message>
    <message>
        <source>Monster ID</source>
        <translation>ID do monstro</translation>
    </message>
</context>
<context>
    <name>MainWholeDb</name>
    <message numerus="yes">
        <source>%n monsters copied.</source>
        <translation>
            <numerusform>%n monstro copiado.</numerusform>
            <numerusform>%n monstros copiados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was pasted.</source>
        <translation>Nada foi colado.</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Monsters</source>
        <translation>
            <numerusform>Colagem de %n monstro</numerusform>
            <numerusform>Colagem de %n monstros</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 monsters pasted, %2 replaced, %3 skipped.</source>
        <translation>%1 monstros colados, %2 substituídos, %3 ignorados.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Pesquisar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>Open &amp;Item Database...</source>
        <translation>Abrir banco de dados de &amp;itens...</translation>
    </message>
    <message>
        <source>&amp;Copy Monsters</source>
        <translation>&amp;Copiar monstros</translation>
    </message>
    <message>
        <source>&amp;Paste Monsters</source>
        <translation>C&amp;olar monstros</translation>
    </message>
    <message>
        <source>Edit a Field of &amp;Many Monsters...</source>
        <translation>Editar um campo de &amp;vários monstros...</translation>
    </message>
    <message>
        <source>Sort the &amp;File by This Column</source>
        <translation>Ordenar o &amp;arquivo por esta coluna</translation>
    </message>
    <message>
        <source>F&amp;ilter...</source>
        <translation>&amp;Filtrar...</translation>
    </message>
    <message>
        <source>&amp;Changes</source>
        <translation>A&amp;lterações</translation>
    </message>
    <message>
        <source>Show only matches</source>
        <translation>Só resultados</translation>
    </message>
    <message>
        <source>no item database</source>
        <translation>nenhum banco de dados de itens</translation>
    </message>
    <message>
        <source>Item database from the configuration: %1</source>
        <translation>Banco de dados de itens da configuração: %1</translation>
    </message>
    <message>
        <source>Item database: %1</source>
        <translation>Banco de dados de itens: %1</translation>
    </message>
    <message>
        <source>Open Item Database</source>
        <translation>Abrir banco de dados de itens</translation>
    </message>
    <message>
        <source>Item databases (*.txt);;All files (*)</source>
        <translation>Bancos de dados de itens (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Filtering</source>
        <translation>Filtrando</translation>
    </message>
    <message>
        <source>Editing %1</source>
        <translation>Editando %1</translation>
    </message>
    <message numerus="yes">
        <source>Edit %1 of %n Monsters</source>
        <translation>
            <numerusform>Edição de %1 de %n monstro</numerusform>
            <numerusform>Edição de %1 de %n monstros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n monsters changed.</source>
        <translation>
            <numerusform>%n monstro alterado.</numerusform>
            <numerusform>%n monstros alterados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells held no number and were left as they were.</source>
        <translation>
            <numerusform>%n célula não continha um número e ficou como estava.</numerusform>
            <numerusform>%n células não continham um número e ficaram como estavam.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Mascot</name>
    <message>
        <source>Zorvane mascot</source>
        <translation>Mascote do Zorvane</translation>
    </message>
</context>
<context>
    <name>MonsterDocument</name>
    <message>
        <source>Modify</source>
        <translation>Modificação</translation>
    </message>
    <message>
        <source>New Monster</source>
        <translation>Novo monstro</translation>
    </message>
    <message>
        <source>Duplicate Monster</source>
        <translation>Duplicação de monstro</translation>
    </message>
    <message>
        <source>Delete Monster</source>
        <translation>Exclusão de monstro</translation>
    </message>
    <message>
        <source>Delete %1 Monsters</source>
        <translation>Exclusão de %1 monstros</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Ordenação por %1</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Salvando</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Verificando</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Ordenando</translation>
    </message>
</context>
<context>
    <name>MonsterFields</name>
    <message>
        <source>编号</source>
        <translation>Número de identificação</translation>
    </message>
    <message>
        <source>英文名称</source>
        <translation>Nome em inglês</translation>
    </message>
    <message>
        <source>日文名称</source>
        <translation>Nome em japonês</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>体力</source>
        <translation>Pontos de vida (HP)</translation>
    </message>
    <message>
        <source>精神力</source>
        <translation>Pontos de magia (SP)</translation>
    </message>
    <message>
        <source>基础经验</source>
        <translation>Experiência de base</translation>
    </message>
    <message>
        <source>职业经验</source>
        <translation>Experiência de classe</translation>
    </message>
    <message>
        <source>锁定范围</source>
        <translation>Alcance de ataque</translation>
    </message>
    <message>
        <source>攻击力1</source>
        <translation>Ataque 1</translation>
    </message>
    <message>
        <source>攻击力2</source>
        <translation>Ataque 2</translation>
    </message>
    <message>
        <source>防卸力</source>
        <translation>Defesa</translation>
    </message>
    <message>
        <source>魔防</source>
        <translation>Defesa mágica</translation>
    </message>
    <message>
        <source>力量</source>
        <translation>Força</translation>
    </message>
    <message>
        <source>敏捷</source>
        <translation>Agilidade</translation>
    </message>
    <message>
        <source>体质</source>
        <translation>Vitalidade</translation>
    </message>
    <message>
        <source>智力</source>
        <translation>Inteligência</translation>
    </message>
    <message>
        <source>熟练</source>
        <translation>Destreza</translation>
    </message>
    <message>
        <source>幸运</source>
        <translation>Sorte</translation>
    </message>
    <message>
        <source>范围2（未知效果）</source>
        <translation>Alcance 2 (efeito desconhecido)</translation>
    </message>
    <message>
        <source>范围3（未知效果）</source>
        <translation>Alcance 3 (efeito desconhecido)</translation>
    </message>
    <message>
        <source>体型</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>种族</source>
        <translation>Raça</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>行为方式</source>
        <translation>Comportamento</translation>
    </message>
    <message>
        <source>行动速度</source>
        <translation>Velocidade de movimento</translation>
    </message>
    <message>
        <source>动作延迟</source>
        <translation>Intervalo entre ataques</translation>
    </message>
    <message>
        <source>攻击是速度</source>
        <translation>Velocidade do ataque</translation>
    </message>
    <message>
        <source>被攻击时速度</source>
        <translation>Velocidade ao ser atingido</translation>
    </message>
    <message>
        <source>物品1</source>
        <translation>Item de drop 1</translation>
    </message>
    <message>
        <source>物品1概率</source>
        <translation>Chance do item de drop 1</translation>
    </message>
    <message>
        <source>物品2</source>
        <translation>Item de drop 2</translation>
    </message>
    <message>
        <source>物品2概率</source>
        <translation>Chance do item de drop 2</translation>
    </message>
    <message>
        <source>物品3</source>
        <translation>Item de drop 3</translation>
    </message>
    <message>
        <source>物品3概率</source>
        <translation>Chance do item de drop 3</translation>
    </message>
    <message>
        <source>物品4</source>
        <translation>Item de drop 4</translation>
    </message>
    <message>
        <source>物品4概率</source>
        <translation>Chance do item de drop 4</translation>
    </message>
    <message>
        <source>物品5</source>
        <translation>Item de drop 5</translation>
    </message>
    <message>
        <source>物品5概率</source>
        <translation>Chance do item de drop 5</translation>
    </message>
    <message>
        <source>物品6</source>
        <translation>Item de drop 6</translation>
    </message>
    <message>
        <source>物品6概率</source>
        <translation>Chance do item de drop 6</translation>
    </message>
    <message>
        <source>物品7</source>
        <translation>Item de drop 7</translation>
    </message>
    <message>
        <source>物品7概率</source>
        <translation>Chance do item de drop 7</translation>
    </message>
    <message>
        <source>物品8</source>
        <translation>Item de drop 8</translation>
    </message>
    <message>
        <source>物品8概率</source>
        <translation>Chance do item de drop 8</translation>
    </message>
    <message>
        <source>BOSS掉落物品1</source>
        <translation>Item de drop do chefe 1</translation>
    </message>
    <message>
        <source>BOSS掉落物品2</source>
        <translation>Item de drop do chefe 2</translation>
    </message>
    <message>
        <source>MVP经验值</source>
        <translation>Experiência de MVP</translation>
    </message>
    <message>
        <source>MVP经验比率</source>
        <translation>Chance da experiência de MVP</translation>
    </message>
    <message>
        <source>MVP道具1</source>
        <translation>Item de MVP 1</translation>
    </message>
    <message>
        <source>MVP道具1概率</source>
        <translation>Chance do item de MVP 1</translation>
    </message>
    <message>
        <source>MVP道具2</source>
        <translation>Item de MVP 2</translation>
    </message>
    <message>
        <source>MVP道具2概率</source>
        <translation>Chance do item de MVP 2</translation>
    </message>
    <message>
        <source>MVP道具3</source>
        <translation>Item de MVP 3</translation>
    </message>
    <message>
        <source>MVP道具3概率</source>
        <translation>Chance do item de MVP 3</translation>
    </message>
    <message>
        <source>物品9</source>
        <translation>Item de drop 9</translation>
    </message>
    <message>
        <source>物品9概率</source>
        <translation>Chance do item de drop 9</translation>
    </message>
    <message>
        <source>卡片</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>卡片概率</source>
        <translation>Chance da carta</translation>
    </message>
    <message>
        <source>精灵名称</source>
        <translation>Nome do sprite</translation>
    </message>
    <message>
        <source>韩服名称</source>
        <translation>Nome coreano (kRO)</translation>
    </message>
    <message>
        <source>国际服名称</source>
        <translation>Nome internacional (iRO)</translation>
    </message>
</context>
<context>
    <name>OkayRule</name>
    <message>
        <source>The field %1 holds a comma or a line break, which would split the monster&apos;s record in the file. Nothing was written.</source>
        <translation>O campo %1 contém uma vírgula ou uma quebra de linha, que dividiria o registro do monstro no arquivo. Nada foi gravado.</translation>
    </message>
    <message>
        <source>The field %1 holds characters that the database&apos;s code page (%2) cannot store: %3. Nothing was written.</source>
        <translation>O campo %1 contém caracteres que a página de código do banco de dados (%2) não consegue armazenar: %3. Nada foi gravado.</translation>
    </message>
    <message>
        <source>In the field %1, what was typed next to bytes that the database&apos;s code page (%2) cannot read (shown as �) would read together with them as another character. Type it elsewhere in the field, or delete those bytes first. Nothing was written.</source>
        <translation>No campo %1, o que foi digitado junto a bytes que a página de código do banco de dados (%2) não consegue ler (mostrados como �) seria lido junto com eles como outro caractere. Digite em outro lugar do campo ou apague esses bytes antes. Nada foi gravado.</translation>
    </message>
</context>
<context>
    <name>ProblemModel</name>
    <message>
        <source>Line %1</source>
        <translation>Linha %1</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
</context>
<context>
    <name>ProblemScan</name>
    <message>
        <source>item %1 is not in the item database</source>
        <translation>o item %1 não está no banco de dados de itens</translation>
    </message>
    <message>
        <source>is missing: the record has %1 of the %2 layout&apos;s %3 fields</source>
        <translation>está faltando: o registro tem %1 dos %3 campos do layout %2</translation>
    </message>
    <message>
        <source>is beyond the layout: the record has %1 fields, the %2 layout %3</source>
        <translation>está além do layout: o registro tem %1 campos, o layout %2 tem %3</translation>
    </message>
    <message>
        <source>ID %1 is also on line %2</source>
        <translation>o ID %1 também está na linha %2</translation>
    </message>
    <message>
        <source>field %1</source>
        <translation>campo %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;recente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <source>R&amp;eload</source>
        <translation>R&amp;ecarregar</translation>
    </message>
    <message>
        <source>Reopen with &amp;Code Page...</source>
        <translation>Reabrir com outra &amp;página de código...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;New Monster</source>
        <translation>&amp;Novo monstro</translation>
    </message>
    <message>
        <source>D&amp;uplicate Monster</source>
        <translation>D&amp;uplicar monstro</translation>
    </message>
    <message>
        <source>&amp;Delete Monsters</source>
        <translation>E&amp;xcluir monstros</translation>
    </message>
    <message>
        <source>M&amp;odify...</source>
        <translation>&amp;Modificar...</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Localizar &amp;próximo</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>Localizar &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About Zorvane</source>
        <translation>&amp;Sobre o Zorvane</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer %1</translation>
    </message>
    <message>
        <source>Monster Database(*.txt)</source>
        <translation>Banco de dados de monstros (*.txt)</translation>
    </message>
    <message>
        <source>The monster list has changes that have not been saved, and the editor holds changes that Okay has not written.
Save the list?</source>
        <translation>A lista de monstros tem alterações que não foram salvas, e o editor tem alterações que o OK ainda não gravou.
Salvar a lista?</translation>
    </message>
    <message>
        <source>The monster list has changes that have not been saved.
Save them?</source>
        <translation>A lista de monstros tem alterações que não foram salvas.
Salvá-las?</translation>
    </message>
    <message>
        <source>The editor holds changes that Okay has not written.
Discard them?</source>
        <translation>O editor tem alterações que o OK ainda não gravou.
Descartá-las?</translation>
    </message>
    <message>
        <source>%1 has been changed or removed by another program since it was loaded or last saved here.
Overwrite it with the list?</source>
        <translation>%1 foi alterado ou removido por outro programa depois de ser carregado ou salvo aqui pela última vez.
Sobrescrevê-lo com a lista?</translation>
    </message>
    <message>
        <source>Delete the monster %1?</source>
        <translation>Excluir o monstro %1?</translation>
    </message>
    <message>
        <source>Delete these %1 monsters?</source>
        <translation>Excluir estes %1 monstros?</translation>
    </message>
    <message>
        <source>Open Monster Database</source>
        <translation>Abrir banco de dados de monstros</translation>
    </message>
    <message>
        <source>Save Monster Database</source>
        <translation>Salvar banco de dados de monstros</translation>
    </message>
    <message>
        <source>No files yet</source>
        <translation>Nenhum arquivo ainda</translation>
    </message>
    <message>
        <source>Reopen in Record &amp;Layout...</source>
        <translation>Reabrir em outro &amp;layout de registro...</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>E&amp;ditar</translation>
    </message>
    <message>
        <source>Sea&amp;rch</source>
        <translation>&amp;Pesquisar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Problems</source>
        <translation>&amp;Problemas</translation>
    </message>
    <message>
        <source>Sort &amp;Ascending...</source>
        <translation>Ordenar em ordem &amp;crescente...</translation>
    </message>
    <message>
        <source>Sort &amp;Descending...</source>
        <translation>Ordenar em ordem &amp;decrescente...</translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <translation>C&amp;olunas</translation>
    </message>
    <message>
        <source>Keep both: the pasted monsters get new IDs</source>
        <translation>Manter os dois: os monstros colados recebem novos IDs</translation>
    </message>
    <message>
        <source>Replace the monsters of those IDs</source>
        <translation>Substituir os monstros desses IDs</translation>
    </message>
    <message>
        <source>Skip the pasted monsters of those IDs</source>
        <translation>Ignorar os monstros colados desses IDs</translation>
    </message>
    <message>
        <source>Paste Monsters</source>
        <translation>Colar monstros</translation>
    </message>
    <message numerus="yes">
        <source>%n of the pasted monsters have an ID the list has already:</source>
        <translation>
            <numerusform>%n dos monstros colados tem um ID que a lista já possui:</numerusform>
            <numerusform>%n dos monstros colados têm um ID que a lista já possui:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 monsters</source>
        <translation>%1 de %2 monstros</translation>
    </message>
</context>
<context>
    <name>QtOptions</name>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>The windowing system, such as xcb or wayland.</source>
        <translation>O sistema de janelas, como xcb ou wayland.</translation>
    </message>
    <message>
        <source>path</source>
        <translation>caminho</translation>
    </message>
    <message>
        <source>Where the windowing system plugins lie.</source>
        <translation>Onde ficam os plugins do sistema de janelas.</translation>
    </message>
    <message>
        <source>theme</source>
        <translation>tema</translation>
    </message>
    <message>
        <source>The platform theme.</source>
        <translation>O tema da plataforma.</translation>
    </message>
    <message>
        <source>plugin</source>
        <translation>plugin</translation>
    </message>
    <message>
        <source>Another plugin to load; may come more than once.</source>
        <translation>Outro plugin a carregar; pode aparecer mais de uma vez.</translation>
    </message>
    <message>
        <source>style</source>
        <translation>estilo</translation>
    </message>
    <message>
        <source>The look of the controls, such as Fusion.</source>
        <translation>A aparência dos controles, como Fusion.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>A style sheet for the controls, from the file.</source>
        <translation>Uma folha de estilo para os controles, lida do arquivo.</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>geometria</translation>
    </message>
    <message>
        <source>The main window&apos;s size and place: 800x600+50+50.</source>
        <translation>O tamanho e a posição da janela principal: 800x600+50+50.</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>O mesmo que -qwindowgeometry.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>título</translation>
    </message>
    <message>
        <source>The main window&apos;s title.</source>
        <translation>O título da janela principal.</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>O mesmo que -qwindowtitle.</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>ícone</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>O ícone das janelas.</translation>
    </message>
    <message>
        <source>The same as -qwindowicon.</source>
        <translation>O mesmo que -qwindowicon.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Dispõe as janelas da direita para a esquerda.</translation>
    </message>
    <message>
        <source>session</source>
        <translation>sessão</translation>
    </message>
    <message>
        <source>Restores a session of the session manager.</source>
        <translation>Restaura uma sessão do gerenciador de sessões.</translation>
    </message>
    <message>
        <source>display</source>
        <translation>tela</translation>
    </message>
    <message>
        <source>The X11 display, in place of $DISPLAY.</source>
        <translation>A tela X11, no lugar de $DISPLAY.</translation>
    </message>
    <message>
        <source>The X11 instance name.</source>
        <translation>O nome da instância X11.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>O visual X11 a usar.</translation>
    </message>
    <message>
        <source>Never grabs the mouse (for debuggers).</source>
        <translation>Nunca captura o mouse (para depuradores).</translation>
    </message>
    <message>
        <source>Grabs the mouse even under a debugger.</source>
        <translation>Captura o mouse mesmo sob um depurador.</translation>
    </message>
    <message>
        <source>Counts the widgets left at the end.</source>
        <translation>Conta os widgets que restam no fim.</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>Cannot keep a recovery copy in &quot;%1&quot;</source>
        <translation>Não é possível guardar uma cópia de recuperação em &quot;%1&quot;</translation>
    </message>
    <message>
        <source>it is no recovery copy</source>
        <translation>não é uma cópia de recuperação</translation>
    </message>
</context>
<context>
    <name>RowClipboard</name>
    <message>
        <source>Line %1 of the pasted text is not a monster record: %2</source>
        <translation>A linha %1 do texto colado não é um registro de monstro: %2</translation>
    </message>
    <message>
        <source>it has %1 fields.</source>
        <translation>ela tem %1 campos.</translation>
    </message>
    <message>
        <source>its ID is not a whole number.</source>
        <translation>o seu ID não é um número inteiro.</translation>
    </message>
    <message>
        <source>The pasted text holds a character that the file&apos;s code page %1 cannot store.</source>
        <translation>O texto colado contém um caractere que a página de código %1 do arquivo não consegue armazenar.</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Search Previous</source>
        <translation>Pesquisar anterior</translation>
    </message>
    <message>
        <source>Search Next</source>
        <translation>Pesquisar próximo</translation>
    </message>
    <message>
        <source>Search Mehod</source>
        <translation>Método de busca</translation>
    </message>
    <message>
        <source>By monster index</source>
        <translation>ID do monstro</translation>
    </message>
    <message>
        <source>By monster name</source>
        <translation>Nome do monstro</translation>
    </message>
    <message>
        <source>By monster Jname</source>
        <translation>JName do monstro</translation>
    </message>
    <message>
        <source>Search method</source>
        <translation>Método de busca</translation>
    </message>
    <message>
        <source>By item index</source>
        <translation>ID do item</translation>
    </message>
    <message>
        <source>By item name</source>
        <translation>Nome do item</translation>
    </message>
    <message>
        <source>By item Jname</source>
        <translation>JName do item</translation>
    </message>
    <message>
        <source>Search!</source>
        <translation>Buscar!</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Palavra-chave</translation>
    </message>
    <message>
        <source>Not found!</source>
        <translation>Nada encontrado!</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Diferenciar maiúsculas</translation>
    </message>
    <message>
        <source>Total 1 result</source>
        <translation>1 resultado</translation>
    </message>
    <message>
        <source>Total %1 results</source>
        <translation>%1 resultados</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>Último resultado</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>mixed line ends</source>
        <translation>fins de linha mistos</translation>
    </message>
    <message>
        <source>no line end</source>
        <translation>sem fim de linha</translation>
    </message>
    <message>
        <source>Record layout: %1, %2 fields</source>
        <translation>Layout de registro: %1, %2 campos</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>the file is larger than %1</source>
        <translation>o arquivo é maior que %1</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Não é possível ler &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ValueChooser</name>
    <message>
        <source>Choose the flags (Alt+Down)</source>
        <translation>Escolher as flags (Alt+Down)</translation>
    </message>
    <message>
        <source>Choose a value (Alt+Down)</source>
        <translation>Escolher um valor (Alt+Down)</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>About Zorvane for Athena Server</source>
        <translation>Sobre o Zorvane for Athena Server</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versão: %1</translation>
    </message>
    <message>
        <source>Designed by %1</source>
        <translation>Criado por %1</translation>
    </message>
</context>
<context>
    <name>frmBulkEdit</name>
    <message numerus="yes">
        <source>Edit %n Monsters</source>
        <translation>
            <numerusform>Editar %n monstro</numerusform>
            <numerusform>Editar %n monstros</numerusform>
        </translation>
    </message>
    <message>
        <source>Set to</source>
        <translation>Definir como</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Somar</translation>
    </message>
    <message>
        <source>Multiply by</source>
        <translation>Multiplicar por</translation>
    </message>
    <message>
        <source>Find and replace</source>
        <translation>Localizar e substituir</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Diferenciar &amp;maiúsculas</translation>
    </message>
    <message>
        <source>F&amp;ield:</source>
        <translation>&amp;Campo:</translation>
    </message>
    <message>
        <source>C&amp;hange:</source>
        <translation>&amp;Alteração:</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Localizar:</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>&amp;Valor:</translation>
    </message>
    <message numerus="yes">
        <source>Changes %n monsters as one edit.</source>
        <translation>
            <numerusform>Altera %n monstro como uma única edição.</numerusform>
            <numerusform>Altera %n monstros como uma única edição.</numerusform>
        </translation>
    </message>
    <message>
        <source>Type the number to add.</source>
        <translation>Digite o número a somar.</translation>
    </message>
    <message>
        <source>Type the number to multiply by.</source>
        <translation>Digite o número pelo qual multiplicar.</translation>
    </message>
    <message>
        <source>Type the text to find.</source>
        <translation>Digite o texto a localizar.</translation>
    </message>
</context>
<context>
    <name>frmChanges</name>
    <message>
        <source>Changes</source>
        <translation>Alterações</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Depois</translation>
    </message>
    <message>
        <source>(added)</source>
        <translation>(adicionado)</translation>
    </message>
    <message>
        <source>(deleted)</source>
        <translation>(excluído)</translation>
    </message>
    <message>
        <source>(text after the last field)</source>
        <translation>(texto após o último campo)</translation>
    </message>
    <message>
        <source>No changes since the file was loaded or saved.</source>
        <translation>Nenhuma alteração desde que o arquivo foi carregado ou salvo.</translation>
    </message>
    <message numerus="yes">
        <source>%n monsters changed, added or deleted.</source>
        <translation>
            <numerusform>%n monstro alterado, adicionado ou excluído.</numerusform>
            <numerusform>%n monstros alterados, adicionados ou excluídos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmEditor</name>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>C&amp;ancelar</translation>
    </message>
    <message>
        <source>Welcome to monster modify interface!</source>
        <translation>Bem-vindo à edição de monstros!</translation>
    </message>
    <message>
        <source>Pick item for %1</source>
        <translation>Escolher item para %1</translation>
    </message>
    <message>
        <source>it was deleted after Modify</source>
        <translation>ele foi excluído depois de Modificar</translation>
    </message>
    <message>
        <source>the list was reloaded after Modify</source>
        <translation>a lista foi recarregada depois de Modificar</translation>
    </message>
    <message>
        <source>The monster this window shows is no longer in the list: %1. Nothing was written. The values stay here until you press Cancel.</source>
        <translation>O monstro desta janela não está mais na lista: %1. Nada foi gravado. Os valores ficam aqui até você clicar em Cancelar.</translation>
    </message>
    <message>
        <source>Row %1 (%2) has the ID %3 already. Nothing was written: give this monster another ID.</source>
        <translation>A linha %1 (%2) já tem o ID %3. Nada foi gravado: dê outro ID a este monstro.</translation>
    </message>
</context>
<context>
    <name>frmFilter</name>
    <message>
        <source>contains</source>
        <translation>contém</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Filtrar</translation>
    </message>
    <message>
        <source>Show &amp;All</source>
        <translation>Mostrar &amp;todos</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Diferenciar &amp;maiúsculas</translation>
    </message>
    <message>
        <source>F&amp;ield:</source>
        <translation>&amp;Campo:</translation>
    </message>
    <message>
        <source>C&amp;omparison:</source>
        <translation>C&amp;omparação:</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>&amp;Valor:</translation>
    </message>
    <message>
        <source>any drop</source>
        <translation>qualquer drop</translation>
    </message>
</context>
<context>
    <name>frmItmBrowser</name>
    <message>
        <source>Item Browser</source>
        <translation>Navegador de itens</translation>
    </message>
    <message>
        <source>Search bar</source>
        <translation>Barra de pesquisa</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Itens</translation>
    </message>
    <message>
        <source>Item ID</source>
        <translation>ID do item</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>C&amp;ancelar</translation>
    </message>
    <message>
        <source>Cannot find Item Database File!</source>
        <translation>Arquivo do banco de dados de itens não encontrado!</translation>
    </message>
    <message>
        <source>The configuration names no item database.</source>
        <translation>A configuração não indica nenhum banco de dados de itens.</translation>
    </message>
    <message>
        <source>Item %1 is not in the item database.</source>
        <translation>O item %1 não está no banco de dados de itens.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>The list stays as it was; it can still be saved.</source>
        <translation>A lista continua como estava; ainda é possível salvá-la.</translation>
    </message>
    <message>
        <source>Cannot find Monster Database File!</source>
        <translation>Arquivo do banco de dados de monstros não encontrado!</translation>
    </message>
    <message>
        <source>The configuration names no monster database.</source>
        <translation>A configuração não indica nenhum banco de dados de monstros.</translation>
    </message>
    <message>
        <source>The list open before stays as it was.</source>
        <translation>A lista aberta antes continua como estava.</translation>
    </message>
    <message>
        <source>Reopen with Code Page</source>
        <translation>Reabrir com outra página de código</translation>
    </message>
    <message>
        <source>Read %1 as:</source>
        <translation>Ler %1 como:</translation>
    </message>
    <message>
        <source>The list stays as it was.</source>
        <translation>A lista continua como estava.</translation>
    </message>
    <message>
        <source>a list never saved</source>
        <translation>uma lista nunca salva</translation>
    </message>
    <message>
        <source>Zorvane ended on %1 without saving edits of %2. They were kept in &quot;%3&quot;.
Restore them?</source>
        <translation>O Zorvane terminou em %1 sem salvar as alterações de %2. Elas foram guardadas em &quot;%3&quot;.
Restaurá-las?</translation>
    </message>
    <message>
        <source>There is no record layout named %1; the file is read in the layout it is found to be written in. The layouts are: %2.</source>
        <translation>Não há layout de registro chamado %1; o arquivo é lido no layout em que se descobriu estar escrito. Os layouts são: %2.</translation>
    </message>
    <message>
        <source>As the file says</source>
        <translation>Conforme o arquivo</translation>
    </message>
    <message>
        <source>Reopen in Record Layout</source>
        <translation>Reabrir em outro layout de registro</translation>
    </message>
</context>
<context>
    <name>frmProblems</name>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Verificando</translation>
    </message>
    <message>
        <source>No problems</source>
        <translation>Nenhum problema</translation>
    </message>
    <message>
        <source>%1 problems in %2 records</source>
        <translation>%1 problemas em %2 registros</translation>
    </message>
    <message>
        <source>Checking %1 of %2 records…</source>
        <translation>Verificando %1 de %2 registros…</translation>
    </message>
</context>
</TS>
