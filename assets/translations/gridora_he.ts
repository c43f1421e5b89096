<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>BannerStrip</name>
    <message>
        <source>noughts and crosses</source>
        <extracomment>The banner&apos;s slogan: the game&apos;s common name</extracomment>
        <translation>איקס עיגול</translation>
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
        <translation>שימוש: gridora [אפשרות]
איקס עיגול נגד המחשב או נגד חבר, בחלון.

  -h, --help     הצגת עזרה זו ויציאה
  -v, --version  הצגת השם והגרסה ויציאה

המשחק אינו מקבל ארגומנטים נוספים. האפשרויות של ערכת הכלים Qt עצמה, כגון
האפשרות -session שבה מנהל הפעלות משחזר את המשחק, מתקבלות ואינן נלקחות
בחשבון.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>אפשרות לא מוכרת: %1</translation>
    </message>
    <message>
        <source>Try &apos;gridora --help&apos; for more information.</source>
        <translation>למידע נוסף: gridora --help</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>שגיאת כתיבה</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Player1</source>
        <extracomment>Player 1&apos;s default name, one word with the digit (also in Settings)</extracomment>
        <translation>שחקן1</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Player 2&apos;s default name against the computer (also in Settings)</extracomment>
        <translation>מחשב</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The winner message; %1 is the winner&apos;s name</extracomment>
        <translation>ניצחון ל־%1!</translation>
    </message>
    <message>
        <source>Easiest</source>
        <translation>קל</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>בינוני</translation>
    </message>
    <message>
        <source>Strongest</source>
        <translation>קשה</translation>
    </message>
    <message>
        <source>Player2</source>
        <extracomment>Player 2&apos;s default name, one word with the digit</extracomment>
        <translation>שחקן2</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be found.</source>
        <translation>קובץ העזרה &lt;b&gt;%1&lt;/b&gt; לא נמצא.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is not a regular file.</source>
        <translation>קובץ העזרה &lt;b&gt;%1&lt;/b&gt; אינו קובץ רגיל.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be read: %2.</source>
        <translation>לא ניתן לקרוא את קובץ העזרה &lt;b&gt;%1&lt;/b&gt;: %2.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is too large: a help file holds at most %2 KiB.</source>
        <translation>קובץ העזרה &lt;b&gt;%1&lt;/b&gt; גדול מדי: קובץ עזרה מכיל לכל היותר %2 KiB.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is too complex to show: its markup is nested too deeply or holds too much to lay out at once.</source>
        <translation>קובץ העזרה &lt;b&gt;%1&lt;/b&gt; מורכב מכדי להציגו: הסימון שלו מקונן לעומק רב מדי או מכיל יותר מדי כדי לפרוס אותו בבת אחת.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>העזרה אינה זמינה</translation>
    </message>
    <message>
        <source>Gridora Help</source>
        <translation>העזרה של Gridora</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>קישור: %1</translation>
    </message>
    <message>
        <source>The program cannot tell which folder it was started from, and looked for the help only in &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>התוכנה אינה יכולה לקבוע מאיזו תיקייה הופעלה, ולכן חיפשה את העזרה רק ב־&lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be checked before it is shown: %2.</source>
        <translation>לא ניתן לבדוק את קובץ העזרה &lt;b&gt;%1&lt;/b&gt; לפני הצגתו: %2.</translation>
    </message>
    <message>
        <source>the program that checks help files, gridora-help-check, is not installed or cannot be run</source>
        <translation>התוכנה שבודקת קובצי עזרה, gridora-help-check, אינה מותקנת או שאי אפשר להפעיל אותה</translation>
    </message>
    <message>
        <source>the system had no resources left to start the program that checks help files (%1)</source>
        <translation>לא נותרו למערכת משאבים להפעלת התוכנה שבודקת קובצי עזרה (%1)</translation>
    </message>
    <message>
        <source>the program that checks help files ended without an answer (%1)</source>
        <translation>התוכנה שבודקת קובצי עזרה הסתיימה בלי לתת תשובה (%1)</translation>
    </message>
    <message>
        <source>the program that checks help files did not answer within %1 seconds</source>
        <translation>התוכנה שבודקת קובצי עזרה לא ענתה בתוך %1 שניות</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <source>cross</source>
        <translation>איקס</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>עיגול</translation>
    </message>
    <message>
        <source>cross, in the winning line</source>
        <translation>איקס, בקו הניצחון</translation>
    </message>
    <message>
        <source>zero, in the winning line</source>
        <translation>עיגול, בקו הניצחון</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>ריקה</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>שורה %1, עמודה %2</translation>
    </message>
    <message>
        <source>Cross, row %1, column %2.</source>
        <translation>איקס, שורה %1, עמודה %2.</translation>
    </message>
    <message>
        <source>Zero, row %1, column %2.</source>
        <translation>עיגול, שורה %1, עמודה %2.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>המשחק נגמר.</translation>
    </message>
    <message>
        <source>Row %1, column %2 is taken.</source>
        <translation>שורה %1, עמודה %2 תפוסה.</translation>
    </message>
    <message>
        <source>It is not your turn.</source>
        <translation>זה לא התור שלכם.</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>שורה %1, עמודה %2</translation>
    </message>
    <message>
        <source>Winning line: %1.</source>
        <translation>קו הניצחון: %1.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>משחק חדש.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two spoken sentences, one after the other</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Move for: %1.</source>
        <translation>תור: %1.</translation>
    </message>
    <message>
        <source>Crosses: %1.</source>
        <translation>איקס: %1.</translation>
    </message>
    <message>
        <source>Zeroes: %1.</source>
        <translation>עיגול: %1.</translation>
    </message>
    <message>
        <source>Level: %1.</source>
        <translation>רמה: %1.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two cells of the winning line, one after the other</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>תפריט עזרה</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Information</source>
        <translation>מידע</translation>
    </message>
    <message>
        <source>Crosses:</source>
        <translation>איקס:</translation>
    </message>
    <message>
        <source>Zeroes:</source>
        <translation>עיגול:</translation>
    </message>
    <message>
        <source>Move for:</source>
        <extracomment>Whose turn it is</extracomment>
        <translation>תור:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>רמה:</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>לוח</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;עזרה</translation>
    </message>
    <message>
        <source>N&amp;ew game</source>
        <translation>&amp;משחק חדש</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;סגירה</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;חדש</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;הגדרות</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation>&amp;עזרה</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;תוכן</translation>
    </message>
    <message>
        <source>H&amp;ome page</source>
        <translation>דף ה&amp;בית</translation>
    </message>
    <message>
        <source>D&amp;eveloper&apos;s site</source>
        <translation>&amp;אתר המפתח</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>א&amp;ודות</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message>
        <source>About &quot;Gridora&quot;</source>
        <translation>אודות &quot;Gridora&quot;</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>גרסה %1</translation>
    </message>
    <message>
        <source>© 2026 Gridora team</source>
        <translation>© 2026 צוות Gridora</translation>
    </message>
    <message>
        <source>Programming and idea:</source>
        <translation>תכנות ורעיון:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>דוא״ל:</translation>
    </message>
    <message>
        <source>The Gridora team</source>
        <extracomment>The author line under &quot;Programming and idea:&quot;, when no other author is built in</extracomment>
        <translation>צוות Gridora</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Information</source>
        <translation>מידע</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>שחקן 1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>סימן</translation>
    </message>
    <message>
        <source>Crosses</source>
        <translation>איקס</translation>
    </message>
    <message>
        <source>Zeroes</source>
        <translation>עיגול</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>שחקן 2</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>opponent</comment>
        <translation>מחשב</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>אדם</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>יריב</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>רמה</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>Who moves first</extracomment>
        <translation>מתחיל</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;עזרה</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Information</source>
        <translation>מידע</translation>
    </message>
    <message>
        <source>Draw!</source>
        <translation>תיקו!</translation>
    </message>
</context>
</TS>
