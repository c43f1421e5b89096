<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>BannerStrip</name>
    <message>
        <source>noughts and crosses</source>
        <extracomment>The banner&apos;s slogan: the game&apos;s common name</extracomment>
        <translation>إكس أو</translation>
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
        <translation>الاستخدام: gridora [خيار]
العب إكس أو ضد الحاسوب أو ضد صديق، في نافذة.

  -h, --help     اعرض هذه المساعدة واخرج
  -v, --version  اعرض الاسم والإصدار واخرج

لا تأخذ اللعبة أي معاملات أخرى. تُقبل خيارات مجموعة أدوات Qt نفسها، مثل
الخيار -session الذي يستعيد به مدير الجلسات اللعبة، ثم تُتجاهل.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>خيار غير معروف: %1</translation>
    </message>
    <message>
        <source>Try &apos;gridora --help&apos; for more information.</source>
        <translation>لمزيد من المعلومات: gridora --help</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>خطأ في الكتابة</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Player1</source>
        <extracomment>Player 1&apos;s default name, one word with the digit (also in Settings)</extracomment>
        <translation>لاعب1</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Player 2&apos;s default name against the computer (also in Settings)</extracomment>
        <translation>حاسوب</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The winner message; %1 is the winner&apos;s name</extracomment>
        <translation>الفائز: %1!</translation>
    </message>
    <message>
        <source>Easiest</source>
        <translation>سهل</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Strongest</source>
        <translation>صعب</translation>
    </message>
    <message>
        <source>Player2</source>
        <extracomment>Player 2&apos;s default name, one word with the digit</extracomment>
        <translation>لاعب2</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be found.</source>
        <translation>تعذّر العثور على ملف التعليمات &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is not a regular file.</source>
        <translation>ملف التعليمات &lt;b&gt;%1&lt;/b&gt; ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be read: %2.</source>
        <translation>تعذّرت قراءة ملف التعليمات &lt;b&gt;%1&lt;/b&gt;: %2.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is too large: a help file holds at most %2 KiB.</source>
        <translation>ملف التعليمات &lt;b&gt;%1&lt;/b&gt; كبير جدًا: لا يتجاوز ملف التعليمات %2 كيلوبايت.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is too complex to show: its markup is nested too deeply or holds too much to lay out at once.</source>
        <translation>ملف التعليمات &lt;b&gt;%1&lt;/b&gt; معقّد جدًا لعرضه: ترميزه متداخل بعمق زائد أو يحوي أكثر مما يمكن تنسيقه دفعة واحدة.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>التعليمات غير متاحة</translation>
    </message>
    <message>
        <source>Gridora Help</source>
        <translation>تعليمات Gridora</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>رابط: %1</translation>
    </message>
    <message>
        <source>The program cannot tell which folder it was started from, and looked for the help only in &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>لا يستطيع البرنامج أن يحدد المجلد الذي شُغِّل منه، ولذا بحث عن التعليمات في &lt;b&gt;%1&lt;/b&gt; فقط.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be checked before it is shown: %2.</source>
        <translation>تعذّر فحص ملف التعليمات &lt;b&gt;%1&lt;/b&gt; قبل عرضه: %2.</translation>
    </message>
    <message>
        <source>the program that checks help files, gridora-help-check, is not installed or cannot be run</source>
        <translation>البرنامج الذي يفحص ملفات التعليمات، gridora-help-check، غير مثبّت أو لا يمكن تشغيله</translation>
    </message>
    <message>
        <source>the system had no resources left to start the program that checks help files (%1)</source>
        <translation>لم يبقَ لدى النظام من الموارد ما يكفي لتشغيل البرنامج الذي يفحص ملفات التعليمات (%1)</translation>
    </message>
    <message>
        <source>the program that checks help files ended without an answer (%1)</source>
        <translation>انتهى البرنامج الذي يفحص ملفات التعليمات دون أن يجيب (%1)</translation>
    </message>
    <message>
        <source>the program that checks help files did not answer within %1 seconds</source>
        <translation>لم يُجب البرنامج الذي يفحص ملفات التعليمات خلال %1 ثوانٍ</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <source>cross</source>
        <translation>إكس</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>أو</translation>
    </message>
    <message>
        <source>cross, in the winning line</source>
        <translation>إكس، في خط الفوز</translation>
    </message>
    <message>
        <source>zero, in the winning line</source>
        <translation>أو، في خط الفوز</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>فارغ</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>الصف %1، العمود %2</translation>
    </message>
    <message>
        <source>Cross, row %1, column %2.</source>
        <translation>إكس، الصف %1، العمود %2.</translation>
    </message>
    <message>
        <source>Zero, row %1, column %2.</source>
        <translation>أو، الصف %1، العمود %2.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>انتهت اللعبة.</translation>
    </message>
    <message>
        <source>Row %1, column %2 is taken.</source>
        <translation>الصف %1، العمود %2 مشغول.</translation>
    </message>
    <message>
        <source>It is not your turn.</source>
        <translation>ليس دورك.</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>الصف %1، العمود %2</translation>
    </message>
    <message>
        <source>Winning line: %1.</source>
        <translation>خط الفوز: %1.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>لعبة جديدة.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two spoken sentences, one after the other</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Move for: %1.</source>
        <translation>الدور: %1.</translation>
    </message>
    <message>
        <source>Crosses: %1.</source>
        <translation>إكس: %1.</translation>
    </message>
    <message>
        <source>Zeroes: %1.</source>
        <translation>أو: %1.</translation>
    </message>
    <message>
        <source>Level: %1.</source>
        <translation>المستوى: %1.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two cells of the winning line, one after the other</extracomment>
        <translation>%1؛ %2</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>قائمة التعليمات</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Crosses:</source>
        <translation>‏X:</translation>
    </message>
    <message>
        <source>Zeroes:</source>
        <translation>‏O:</translation>
    </message>
    <message>
        <source>Move for:</source>
        <extracomment>Whose turn it is</extracomment>
        <translation>الدور:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>المستوى:</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>اللوحة</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>تعليما&amp;ت</translation>
    </message>
    <message>
        <source>N&amp;ew game</source>
        <translation>لعبة جديد&amp;ة</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إغلا&amp;ق</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;جديد</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;إعدادات</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation>تعليما&amp;ت</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>المحتويا&amp;ت</translation>
    </message>
    <message>
        <source>H&amp;ome page</source>
        <translation>&amp;الصفحة الرئيسية</translation>
    </message>
    <message>
        <source>D&amp;eveloper&apos;s site</source>
        <translation>موقع المطوِّ&amp;ر</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>حو&amp;ل</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>About &quot;Gridora&quot;</source>
        <translation>حول «Gridora»</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>© 2026 Gridora team</source>
        <translation>© 2026 فريق Gridora</translation>
    </message>
    <message>
        <source>Programming and idea:</source>
        <translation>البرمجة والفكرة:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>البريد:</translation>
    </message>
    <message>
        <source>The Gridora team</source>
        <extracomment>The author line under &quot;Programming and idea:&quot;, when no other author is built in</extracomment>
        <translation>فريق Gridora</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>اللاعب 1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>الرمز</translation>
    </message>
    <message>
        <source>Crosses</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Zeroes</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>اللاعب 2</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>opponent</comment>
        <translation>حاسوب</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>إنسان</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>الخصم</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>المستوى</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>Who moves first</extracomment>
        <translation>البادئ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>تعليما&amp;ت</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Draw!</source>
        <translation>تعادل!</translation>
    </message>
</context>
</TS>
