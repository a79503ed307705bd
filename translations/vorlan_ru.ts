<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ColumnHelp</name>
    <message>
        <source>The percentages are compared as written, so 9 ranks above 45.</source>
        <translation>Проценты сравниваются как текст, знак за знаком, поэтому 9 стоит выше 45.</translation>
    </message>
    <message>
        <source>a home win (1)</source>
        <translation>победа хозяев (1)</translation>
    </message>
    <message>
        <source>a draw (X)</source>
        <translation>ничья (X)</translation>
    </message>
    <message>
        <source>an away win (2)</source>
        <translation>победа гостей (2)</translation>
    </message>
    <message>
        <source>the bookmaker&apos;s separate search (1, X and 2 searched one by one, then averaged)</source>
        <translation>раздельный поиск по процентам букмекера (1, X и 2 ищутся по отдельности, затем усредняются)</translation>
    </message>
    <message>
        <source>the pool&apos;s separate search (1, X and 2 searched one by one, then averaged)</source>
        <translation>раздельный поиск по процентам пула (1, X и 2 ищутся по отдельности, затем усредняются)</translation>
    </message>
    <message>
        <source>the bookmaker&apos;s joint search (1, X and 2 taken together)</source>
        <translation>совместный поиск по процентам букмекера (1, X и 2 вместе)</translation>
    </message>
    <message>
        <source>the pool&apos;s joint search (1, X and 2 taken together)</source>
        <translation>совместный поиск по процентам пула (1, X и 2 вместе)</translation>
    </message>
    <message>
        <source>How many past matches %1 found. Shown in the detail panel.</source>
        <extracomment>%1 one of the four searches</extracomment>
        <translation>Сколько прошлых матчей нашёл %1. Показывается в панели выбранного матча.</translation>
    </message>
    <message>
        <source>The percentage of %1 among past matches found by %2. Shown in the detail panel.</source>
        <extracomment>%1 an outcome, %2 one of the four searches</extracomment>
        <translation>Процент исхода «%1» среди прошлых матчей, которые нашёл %2. Показывается в панели выбранного матча.</translation>
    </message>
    <message>
        <source>Sport: a football or a hockey puck (the league names hockey). Rest the pointer on it to see the league.</source>
        <translation>Вид спорта: футбольный мяч или хоккейная шайба (шайба — если лига хоккейная). Задержите на значке указатель, чтобы увидеть лигу.</translation>
    </message>
    <message>
        <source>The match&apos;s number in the draw.</source>
        <translation>Номер матча в тираже.</translation>
    </message>
    <message>
        <source>The day of the match as the feed gives it; &quot;-&quot; where the bookmaker gives none.</source>
        <translation>Дата матча в том виде, в каком её даёт букмекер; «-», если букмекер её не указывает.</translation>
    </message>
    <message>
        <source>The starting time as the feed gives it; &quot;-&quot; where the bookmaker gives none.</source>
        <translation>Время начала в том виде, в каком его даёт букмекер; «-», если букмекер его не указывает.</translation>
    </message>
    <message>
        <source>The home team.</source>
        <translation>Команда хозяев.</translation>
    </message>
    <message>
        <source>The away team.</source>
        <translation>Команда гостей.</translation>
    </message>
    <message>
        <source>The pool&apos;s share, in percent, of the players&apos; picks for %1.</source>
        <extracomment>%1 an outcome</extracomment>
        <translation>Доля ставок игроков пула на исход «%1», в процентах.</translation>
    </message>
    <message>
        <source>The bookmaker&apos;s probability, in percent, of %1.</source>
        <extracomment>%1 an outcome</extracomment>
        <translation>Вероятность исхода «%1» по оценке букмекера, в процентах.</translation>
    </message>
    <message>
        <source>One Bet Bookmaker: the single outcome (1, X or 2) with the highest percentage in the bookmaker&apos;s joint search.</source>
        <extracomment>&quot;One Bet Bookmaker&quot; names the column (its header OBB) and stays in English</extracomment>
        <translation>One Bet Bookmaker: одиночный исход (1, X или 2) с наибольшим процентом в совместном поиске по процентам букмекера.</translation>
    </message>
    <message>
        <source>Double Bet Bookmaker: the double chance (1X, 2X or 12) that leaves out the outcome with the lowest percentage in the bookmaker&apos;s joint search; empty when all three are equal.</source>
        <extracomment>&quot;Double Bet Bookmaker&quot; names the column (its header DBB) and stays in English</extracomment>
        <translation>Double Bet Bookmaker: двойной шанс (1X, 2X или 12) без исхода с наименьшим процентом в совместном поиске по процентам букмекера; пусто, если все три процента равны.</translation>
    </message>
    <message>
        <source>One Bet Pool: the single outcome (1, X or 2) with the highest percentage in the pool&apos;s separate search.</source>
        <extracomment>&quot;One Bet Pool&quot; names the column (its header OBP) and stays in English</extracomment>
        <translation>One Bet Pool: одиночный исход (1, X или 2) с наибольшим процентом в раздельном поиске по процентам пула.</translation>
    </message>
    <message>
        <source>Double Bet Pool: the double chance (1X, 2X or 12) that leaves out the outcome with the lowest percentage in the pool&apos;s separate search; empty when all three are equal.</source>
        <extracomment>&quot;Double Bet Pool&quot; names the column (its header DBP) and stays in English</extracomment>
        <translation>Double Bet Pool: двойной шанс (1X, 2X или 12) без исхода с наименьшим процентом в раздельном поиске по процентам пула; пусто, если все три процента равны.</translation>
    </message>
    <message>
        <source>All One Bets: the single outcome on which the bookmaker (OBB) and the pool (OBP) agree; empty when they differ.</source>
        <extracomment>&quot;All One Bets&quot; names the column (its header AOB) and stays in English</extracomment>
        <translation>All One Bets: одиночный исход, в котором сходятся букмекер (OBB) и пул (OBP); пусто, если они расходятся.</translation>
    </message>
    <message>
        <source>All Double Bets: the double chance on which the bookmaker (DBB) and the pool (DBP) agree; empty when they differ.</source>
        <extracomment>&quot;All Double Bets&quot; names the column (its header ADB) and stays in English</extracomment>
        <translation>All Double Bets: двойной шанс, в котором сходятся букмекер (DBB) и пул (DBP); пусто, если они расходятся.</translation>
    </message>
    <message>
        <source>Where the row&apos;s percentages come from: the pool&apos;s or the bookmaker&apos;s distribution, or a search of past matches by the pool&apos;s or the bookmaker&apos;s percentages.</source>
        <translation>Откуда взяты проценты строки: распределение пула или букмекера либо поиск прошлых матчей по процентам пула или букмекера.</translation>
    </message>
    <message>
        <source>The row&apos;s percentage for %1.</source>
        <extracomment>%1 an outcome</extracomment>
        <translation>Процент строки для исхода «%1».</translation>
    </message>
    <message>
        <source>How many past matches the joint search (1, X and 2 taken together) found; empty for the other rows.</source>
        <translation>Сколько прошлых матчей нашёл совместный поиск (1, X и 2 вместе); в остальных строках пусто.</translation>
    </message>
</context>
<context>
    <name>DrawActions</name>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Найти…</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Найти следующее</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Найти предыдущее</translation>
    </message>
    <message>
        <source>Save draw as…</source>
        <translation>Сохранить тираж как…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Печать…</translation>
    </message>
    <message>
        <source>Export as PDF…</source>
        <translation>Экспорт в PDF…</translation>
    </message>
    <message>
        <source>Save draw as</source>
        <translation>Сохранить тираж как</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Экспорт в PDF</translation>
    </message>
</context>
<context>
    <name>DrawFill</name>
    <message numerus="yes">
        <source>a load stops after %1 rows</source>
        <translation>
            <numerusform>загрузка останавливается после %1 строки</numerusform>
            <numerusform>загрузка останавливается после %1 строк</numerusform>
            <numerusform>загрузка останавливается после %1 строк</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DrawPages</name>
    <message>
        <source>Printed %1</source>
        <translation>Напечатано %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
</context>
<context>
    <name>DrawTitle</name>
    <message>
        <source>No draw: %1</source>
        <extracomment>%1 why no draw came</extracomment>
        <translation>Тиража нет: %1</translation>
    </message>
    <message>
        <source>Incomplete draw: %1</source>
        <extracomment>%1 why the draw&apos;s rows stop short</extracomment>
        <translation>Тираж неполный: %1</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 байт</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <comment>kilobytes</comment>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <comment>megabytes</comment>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>Loading %1… %2</source>
        <extracomment>%1 the bookmaker, %2 how much of its draw has come, such as &quot;12 KB&quot;; empty at first</extracomment>
        <translation>Загрузка %1… %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>%1 why the download broke off, %2 the limit on rows</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Stopped at match %1: &apos;%2&apos; in %3 is not a number</source>
        <extracomment>%1 the match&apos;s number in the list, %2 the value as the feed gives it, %3 the column&apos;s header</extracomment>
        <translation>Загрузка остановлена на матче %1: «%2» в поле %3 — не число</translation>
    </message>
    <message>
        <source>%1 (incomplete)</source>
        <extracomment>%1 the draw&apos;s title as the feed gives it</extracomment>
        <translation>%1 (неполный)</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <comment>a count of bytes</comment>
        <translation>
            <numerusform>%1 байт</numerusform>
            <numerusform>%1 байта</numerusform>
            <numerusform>%1 байт</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FeedReply</name>
    <message>
        <source>the answer ended without a reason given</source>
        <translation>ответ оборвался без указания причины</translation>
    </message>
</context>
<context>
    <name>FindField</name>
    <message>
        <source>Find a team or league</source>
        <translation>Найти команду или лигу</translation>
    </message>
    <message>
        <source>Finds the text in the home team, the away team or the league. Enter or F3: next match; Shift+F3: previous; Esc: close.</source>
        <translation>Ищет текст в названиях команд хозяев и гостей и в лиге. Enter или F3 — следующий матч; Shift+F3 — предыдущий; Esc — закрыть.</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не найдено</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Закрыть (Esc)</translation>
    </message>
    <message>
        <source>Close the find field</source>
        <translation>Закрыть поле поиска</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
</context>
<context>
    <name>GridView</name>
    <message>
        <source>Reset columns</source>
        <translation>Сбросить столбцы</translation>
    </message>
</context>
<context>
    <name>HttpExchange</name>
    <message>
        <source>connection refused</source>
        <translation>в соединении отказано</translation>
    </message>
    <message>
        <source>host %1 not found</source>
        <translation>узел %1 не найден</translation>
    </message>
    <message>
        <source>%1 (proxy %2:%3)</source>
        <extracomment>%1 why the connection failed, %2:%3 the proxy&apos;s host and port</extracomment>
        <translation>%1 (прокси %2:%3)</translation>
    </message>
</context>
<context>
    <name>HttpReply</name>
    <message>
        <source>%1 s</source>
        <comment>seconds</comment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <comment>milliseconds</comment>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 байт</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <comment>megabytes</comment>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>HTTP status %1 %2</source>
        <extracomment>%1 the status code, %2 the server&apos;s own words for it (in English as a rule)</extracomment>
        <translation>статус HTTP %1 %2</translation>
    </message>
    <message>
        <source>%1, not followed to %2</source>
        <extracomment>%1 the HTTP status, %2 the address the server redirects to</extracomment>
        <translation>%1, переход на %2 не выполнялся</translation>
    </message>
    <message>
        <source>no connection within %1</source>
        <translation>нет соединения в течение %1</translation>
    </message>
    <message>
        <source>no answer for %1</source>
        <translation>нет ответа в течение %1</translation>
    </message>
    <message>
        <source>no data for %1 after %2</source>
        <extracomment>%1 how long nothing came, %2 how much had come before</extracomment>
        <translation>нет данных в течение %1 (получено: %2)</translation>
    </message>
    <message>
        <source>stopped by the user</source>
        <translation>остановлено пользователем</translation>
    </message>
    <message>
        <source>not a plain HTTP address: %1</source>
        <translation>нужен адрес http://, а не %1</translation>
    </message>
    <message>
        <source>the server sent the body %1-encoded, not as it is</source>
        <extracomment>%1 the content coding, such as gzip</extracomment>
        <translation>сервер прислал тело ответа закодированным (%1), а не как есть</translation>
    </message>
    <message>
        <source>not done after %1 (%2 in)</source>
        <extracomment>%1 how long the download may take, %2 how much had come</extracomment>
        <translation>не завершено за %1 (получено: %2)</translation>
    </message>
    <message>
        <source>body longer than %1</source>
        <translation>тело ответа превышает предел: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <comment>a count of bytes</comment>
        <translation>
            <numerusform>%1 байт</numerusform>
            <numerusform>%1 байта</numerusform>
            <numerusform>%1 байт</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HttpResponseReader</name>
    <message>
        <source>&apos;%1&apos;</source>
        <extracomment>a value from the server&apos;s answer, quoted</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>connection closed before any answer</source>
        <translation>соединение закрыто до начала ответа</translation>
    </message>
    <message>
        <source>connection closed inside the response head</source>
        <translation>соединение закрыто посреди заголовка ответа</translation>
    </message>
    <message numerus="yes">
        <source>connection closed after %1 of %2 bytes</source>
        <extracomment>%1 bytes came of the %2 bytes the answer announced</extracomment>
        <translation>
            <numerusform>соединение закрыто после %1 из %2 байта</numerusform>
            <numerusform>соединение закрыто после %1 из %2 байт</numerusform>
            <numerusform>соединение закрыто после %1 из %2 байт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>connection closed inside the chunked body after %1 bytes</source>
        <translation>
            <numerusform>соединение закрыто посреди тела ответа, передаваемого частями, после %1 байта</numerusform>
            <numerusform>соединение закрыто посреди тела ответа, передаваемого частями, после %1 байт</numerusform>
            <numerusform>соединение закрыто посреди тела ответа, передаваемого частями, после %1 байт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>response head longer than %1 bytes</source>
        <translation>
            <numerusform>заголовок ответа длиннее %1 байта</numerusform>
            <numerusform>заголовок ответа длиннее %1 байт</numerusform>
            <numerusform>заголовок ответа длиннее %1 байт</numerusform>
        </translation>
    </message>
    <message>
        <source>not an HTTP answer: %1</source>
        <translation>это не ответ HTTP: %1</translation>
    </message>
    <message>
        <source>malformed header line %1</source>
        <translation>неверная строка заголовка %1</translation>
    </message>
    <message>
        <source>Transfer-Encoding %1 is not supported</source>
        <translation>Transfer-Encoding %1 не поддерживается</translation>
    </message>
    <message>
        <source>Content-Length %1 is not a number</source>
        <translation>Content-Length %1 — не число</translation>
    </message>
    <message>
        <source>Content-Length %1 is out of range</source>
        <translation>Content-Length %1 вне допустимых пределов</translation>
    </message>
    <message>
        <source>two Content-Length headers disagree: %1 and %2</source>
        <translation>два заголовка Content-Length расходятся: %1 и %2</translation>
    </message>
    <message numerus="yes">
        <source>chunk line longer than %1 bytes after %2 bytes of the body</source>
        <extracomment>%1 the longest line taken, %2 how much of the body had come</extracomment>
        <translation>
            <numerusform>строка части тела ответа длиннее %1 байт, после %2 байта тела</numerusform>
            <numerusform>строка части тела ответа длиннее %1 байт, после %2 байт тела</numerusform>
            <numerusform>строка части тела ответа длиннее %1 байт, после %2 байт тела</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>chunk size %1 is not a hexadecimal number, after %2 bytes of the body</source>
        <extracomment>%1 the size as the server wrote it, %2 how much of the body had come</extracomment>
        <translation>
            <numerusform>размер части %1 — не шестнадцатеричное число, после %2 байта тела ответа</numerusform>
            <numerusform>размер части %1 — не шестнадцатеричное число, после %2 байт тела ответа</numerusform>
            <numerusform>размер части %1 — не шестнадцатеричное число, после %2 байт тела ответа</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>chunk size %1 is too large, after %2 bytes of the body</source>
        <extracomment>%1 the size as the server wrote it, %2 how much of the body had come</extracomment>
        <translation>
            <numerusform>размер части %1 слишком велик, после %2 байта тела ответа</numerusform>
            <numerusform>размер части %1 слишком велик, после %2 байт тела ответа</numerusform>
            <numerusform>размер части %1 слишком велик, после %2 байт тела ответа</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a chunk runs past its size, after %1 bytes of the body</source>
        <translation>
            <numerusform>часть длиннее заявленного размера, после %1 байта тела ответа</numerusform>
            <numerusform>часть длиннее заявленного размера, после %1 байт тела ответа</numerusform>
            <numerusform>часть длиннее заявленного размера, после %1 байт тела ответа</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MatchGrid</name>
    <message>
        <source>Sport</source>
        <translation>Вид спорта</translation>
    </message>
    <message>
        <source>Football</source>
        <translation>Футбол</translation>
    </message>
    <message>
        <source>Hockey</source>
        <translation>Хоккей</translation>
    </message>
</context>
<context>
    <name>MessageNumbers</name>
    <message>
        <source>en_US</source>
        <extracomment>The locale whose number format the counts in messages follow: the translation&apos;s own language and country, such as ru_RU or de_DE.</extracomment>
        <translation>ru_RU</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Use the server at &lt;url&gt; (a mirror or test server) instead of the vendor&apos;s.</source>
        <extracomment>&lt;url&gt; stands for the option&apos;s value, which the next text names</extracomment>
        <translation>Использовать сервер по адресу &lt;адрес&gt; (зеркало или тестовый сервер) вместо сервера разработчика.</translation>
    </message>
    <message>
        <source>url</source>
        <extracomment>the value of --server, shown in the help as &lt;url&gt;</extracomment>
        <translation>адрес</translation>
    </message>
    <message>
        <source>Shows a football and hockey pool draw with the pool&apos;s and the bookmaker&apos;s outcome percentages, and derives picks from them.</source>
        <translation>Показывает тираж футбольно-хоккейного тотализатора с процентами исходов по данным пула и букмекера и выводит из них прогнозы.</translation>
    </message>
    <message>
        <source>--server needs a plain http:// address with a host: %1</source>
        <extracomment>%1 the address given</extracomment>
        <translation>для --server нужен адрес вида http:// с именем узла: %1</translation>
    </message>
</context>
<context>
    <name>ProbeReply</name>
    <message>
        <source>no answer within %1</source>
        <translation>нет ответа в течение %1</translation>
    </message>
    <message>
        <source>proxy %1:%2</source>
        <translation>прокси %1:%2</translation>
    </message>
    <message>
        <source>the %1 asks for a user name and password (%2)</source>
        <extracomment>%1 &quot;proxy HOST:PORT&quot;, %2 its HTTP status</extracomment>
        <translation>%1 запрашивает имя пользователя и пароль (%2)</translation>
    </message>
    <message>
        <source>the %1 could not reach the server (%2)</source>
        <extracomment>%1 &quot;proxy HOST:PORT&quot;, %2 its HTTP status</extracomment>
        <translation>%1 не смог связаться с сервером (%2)</translation>
    </message>
    <message>
        <source>no status in the answer</source>
        <translation>в ответе нет статуса</translation>
    </message>
</context>
<context>
    <name>SkinCaption</name>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Window menu</source>
        <translation>Меню окна</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Draw title</source>
        <translation>Название тиража</translation>
    </message>
    <message>
        <source>Match title</source>
        <translation>Название матча</translation>
    </message>
    <message>
        <source>Bookmaker</source>
        <translation>Букмекер</translation>
    </message>
    <message>
        <source>Pick column</source>
        <translation>Столбец прогноза</translation>
    </message>
    <message>
        <source>Window caption</source>
        <translation>Заголовок окна</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>About page</source>
        <translation>Страница «About»</translation>
    </message>
    <message>
        <source>About picture</source>
        <translation>Картинка страницы «About»</translation>
    </message>
    <message>
        <source>Draw page</source>
        <translation>Страница тиража</translation>
    </message>
    <message>
        <source>Matches of the draw</source>
        <translation>Матчи тиража</translation>
    </message>
    <message>
        <source>Method rows of the clicked match</source>
        <translation>Строки методов выбранного матча</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <source>Loading… %1</source>
        <extracomment>%1 how much of the first draw has come, such as &quot;12 KB&quot;; empty at first</extracomment>
        <translation>Загрузка… %1</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>no answer</source>
        <translation>нет ответа</translation>
    </message>
    <message>
        <source>Cannot reach the server %1 (%2). Check the Internet connection and press Start again.</source>
        <extracomment>%1 the server&apos;s name, %2 why it could not be reached; &quot;Start&quot; is the About page&apos;s button, by the words it shows</extracomment>
        <translation>Нет связи с сервером %1 (%2). Проверьте подключение к Интернету и нажмите «Старт» ещё раз.</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>Checks the program&apos;s version, then shows the draw.</source>
        <translation>Проверяет версию программы, затем показывает тираж.</translation>
    </message>
    <message>
        <source>Keys: %1 or %2; %3 stops the check.</source>
        <translation>Клавиши: %1 или %2; %3 прерывает проверку.</translation>
    </message>
    <message>
        <source>Loads the chosen bookmaker&apos;s draw again.</source>
        <translation>Заново загружает тираж выбранного букмекера.</translation>
    </message>
    <message>
        <source>Key: %1; %2 stops the load.</source>
        <translation>Клавиша: %1; %2 прерывает загрузку.</translation>
    </message>
    <message>
        <source>Shows the draw as %1 publishes it.</source>
        <translation>Показывает тираж в том виде, в каком его публикует %1.</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation>Клавиша: %1</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>error %1</source>
        <translation>ошибка %1</translation>
    </message>
    <message>
        <source>No space left on the disk</source>
        <translation>На диске не осталось места</translation>
    </message>
    <message>
        <source>Your share of the disk is used up</source>
        <translation>Ваша квота на диске исчерпана</translation>
    </message>
    <message>
        <source>The file is larger than the disk or the system allows</source>
        <translation>Файл больше, чем допускает диск или система</translation>
    </message>
    <message>
        <source>The disk reported a fault</source>
        <translation>Диск сообщил о сбое</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Папки %1 не существует</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 — не папка</translation>
    </message>
    <message>
        <source>The folder %1 can&apos;t be written to</source>
        <translation>В папку %1 нельзя записывать</translation>
    </message>
    <message>
        <source>The file %1 is read-only</source>
        <translation>Файл %1 доступен только для чтения</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 — это папка</translation>
    </message>
    <message>
        <source>The system refused the write</source>
        <translation>Система отказала в записи</translation>
    </message>
    <message>
        <source>The system refused the write (%1)</source>
        <translation>Система отказала в записи (%1)</translation>
    </message>
    <message>
        <source>The draw was not saved to %1: %2.</source>
        <translation>Тираж не сохранён в %1: %2.</translation>
    </message>
    <message>
        <source>The PDF was not saved to %1: %2.</source>
        <translation>PDF не сохранён в %1: %2.</translation>
    </message>
</context>
<context>
    <name>drawfile</name>
    <message>
        <source>CSV, comma-separated (*.csv)</source>
        <translation>CSV, разделитель — запятая (*.csv)</translation>
    </message>
    <message>
        <source>CSV for a spreadsheet in this locale (*.csv)</source>
        <translation>CSV для электронной таблицы с региональными настройками (*.csv)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>draw</source>
        <extracomment>a file name for a draw whose name leaves nothing a file system takes</extracomment>
        <translation>тираж</translation>
    </message>
</context>
</TS>
