<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>BannerStrip</name>
    <message>
        <source>noughts and crosses</source>
        <extracomment>The banner&apos;s slogan: the game&apos;s common name</extracomment>
        <translation>хрестики-нулики</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: gridora [OPTION]
Noughts and crosses against the computer or a friend, in a window.

  -h, --help     show this help and exit
  -v, --version  show the name and version and exit

The game takes no other arguments. The Qt toolkit&apos;s own options, such as
the -session option with which a session manager restores the game, are
accepted and ignored.
</source>
        <translation>Використання: gridora [ПАРАМЕТР]
Хрестики-нулики проти комп’ютера або друга, у вікні.

  -h, --help     показати цю довідку і вийти
  -v, --version  показати назву і версію і вийти

Інших аргументів гра не приймає. Власні параметри бібліотеки Qt, як-от
параметр -session, з яким менеджер сеансів відновлює гру, приймаються
та ігноруються.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>невідомий параметр «%1»</translation>
    </message>
    <message>
        <source>Try &apos;gridora --help&apos; for more information.</source>
        <translation>Щоб дізнатися більше, виконайте «gridora --help».</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>помилка запису</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Player1</source>
        <extracomment>Player 1&apos;s default name, one word with the digit (also in Settings)</extracomment>
        <translation>Гравець1</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Player 2&apos;s default name against the computer (also in Settings)</extracomment>
        <translation>Комп’ютер</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The winner message; %1 is the winner&apos;s name</extracomment>
        <translation>%1 перемагає!</translation>
    </message>
    <message>
        <source>Easiest</source>
        <translation>Легкий</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Середній</translation>
    </message>
    <message>
        <source>Strongest</source>
        <translation>Складний</translation>
    </message>
    <message>
        <source>Player2</source>
        <extracomment>Player 2&apos;s default name, one word with the digit</extracomment>
        <translation>Гравець2</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be found.</source>
        <translation>Не вдалося знайти файл довідки &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is not a regular file.</source>
        <translation>Файл довідки &lt;b&gt;%1&lt;/b&gt; не є звичайним файлом.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be read: %2.</source>
        <translation>Не вдалося прочитати файл довідки &lt;b&gt;%1&lt;/b&gt;: %2.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is too large: a help file holds at most %2 KiB.</source>
        <translation>Файл довідки &lt;b&gt;%1&lt;/b&gt; завеликий: файл довідки може мати щонайбільше %2&#xa0;КіБ.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is too complex to show: its markup is nested too deeply or holds too much to lay out at once.</source>
        <translation>Файл довідки &lt;b&gt;%1&lt;/b&gt; надто складний для показу: його розмітка має забагато рівнів вкладеності або містить забагато, щоб скомпонувати все одразу.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>Довідка недоступна</translation>
    </message>
    <message>
        <source>Gridora Help</source>
        <translation>Довідка Gridora</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Посилання: %1</translation>
    </message>
    <message>
        <source>The program cannot tell which folder it was started from, and looked for the help only in &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>Програма не може визначити, з якої теки її запущено, і шукала довідку лише в &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be checked before it is shown: %2.</source>
        <translation>Не вдалося перевірити файл довідки &lt;b&gt;%1&lt;/b&gt; перед показом: %2.</translation>
    </message>
    <message>
        <source>the program that checks help files, gridora-help-check, is not installed or cannot be run</source>
        <translation>програма перевірки файлів довідки, gridora-help-check, не встановлена або не може бути запущена</translation>
    </message>
    <message>
        <source>the system had no resources left to start the program that checks help files (%1)</source>
        <translation>системі забракло ресурсів, щоб запустити програму перевірки файлів довідки (%1)</translation>
    </message>
    <message>
        <source>the program that checks help files ended without an answer (%1)</source>
        <translation>програма перевірки файлів довідки завершилася, не давши відповіді (%1)</translation>
    </message>
    <message>
        <source>the program that checks help files did not answer within %1 seconds</source>
        <translation>програма перевірки файлів довідки не відповіла протягом %1 секунд</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <source>cross</source>
        <translation>хрестик</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>нулик</translation>
    </message>
    <message>
        <source>cross, in the winning line</source>
        <translation>хрестик, у виграшній лінії</translation>
    </message>
    <message>
        <source>zero, in the winning line</source>
        <translation>нулик, у виграшній лінії</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>порожня</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Рядок %1, стовпець %2</translation>
    </message>
    <message>
        <source>Cross, row %1, column %2.</source>
        <translation>Хрестик, рядок %1, стовпець %2.</translation>
    </message>
    <message>
        <source>Zero, row %1, column %2.</source>
        <translation>Нулик, рядок %1, стовпець %2.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Гру завершено.</translation>
    </message>
    <message>
        <source>Row %1, column %2 is taken.</source>
        <translation>Клітинка в рядку %1, стовпці %2 вже зайнята.</translation>
    </message>
    <message>
        <source>It is not your turn.</source>
        <translation>Зараз не ваш хід.</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>рядок %1, стовпець %2</translation>
    </message>
    <message>
        <source>Winning line: %1.</source>
        <translation>Виграшна лінія: %1.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Нова гра.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two spoken sentences, one after the other</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Move for: %1.</source>
        <translation>Хід: %1.</translation>
    </message>
    <message>
        <source>Crosses: %1.</source>
        <translation>Хрестики: %1.</translation>
    </message>
    <message>
        <source>Zeroes: %1.</source>
        <translation>Нулики: %1.</translation>
    </message>
    <message>
        <source>Level: %1.</source>
        <translation>Рівень: %1.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two cells of the winning line, one after the other</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Меню «Довідка»</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Crosses:</source>
        <translation>Хрестики:</translation>
    </message>
    <message>
        <source>Zeroes:</source>
        <translation>Нулики:</translation>
    </message>
    <message>
        <source>Move for:</source>
        <extracomment>Whose turn it is</extracomment>
        <translation>Хід:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Рівень:</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>N&amp;ew game</source>
        <translation>Нова &amp;гра</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Нова</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>Н&amp;алаштування</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Зміст</translation>
    </message>
    <message>
        <source>H&amp;ome page</source>
        <translation>&amp;Домашня сторінка</translation>
    </message>
    <message>
        <source>D&amp;eveloper&apos;s site</source>
        <translation>Сайт &amp;розробника</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>About &quot;Gridora&quot;</source>
        <translation>Про програму Gridora</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>© 2026 Gridora team</source>
        <translation>© 2026 команда Gridora</translation>
    </message>
    <message>
        <source>Programming and idea:</source>
        <translation>Програмування та ідея:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Пошта:</translation>
    </message>
    <message>
        <source>The Gridora team</source>
        <extracomment>The author line under &quot;Programming and idea:&quot;, when no other author is built in</extracomment>
        <translation>Команда Gridora</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Гравець 1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ім’я:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Знак</translation>
    </message>
    <message>
        <source>Crosses</source>
        <translation>Хрестики</translation>
    </message>
    <message>
        <source>Zeroes</source>
        <translation>Нулики</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Гравець 2</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>opponent</comment>
        <translation>Комп’ютер</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Людина</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Суперник</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>Who moves first</extracomment>
        <translation>Починає</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Draw!</source>
        <translation>Нічия!</translation>
    </message>
</context>
</TS>
