<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>BannerStrip</name>
    <message>
        <source>noughts and crosses</source>
        <extracomment>The banner&apos;s slogan: the game&apos;s common name</extracomment>
        <translation>XOX</translation>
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
        <translation>Kullanım: gridora [SEÇENEK]
Bilgisayara ya da bir arkadaşınıza karşı XOX, bir pencerede.

  -h, --help     bu yardımı gösterir ve çıkar
  -v, --version  adı ve sürümü gösterir ve çıkar

Oyun başka argüman almaz. Bir oturum yöneticisinin oyunu geri yüklerken
kullandığı -session seçeneği gibi Qt kitaplığının kendi seçenekleri kabul
edilir ve yok sayılır.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>bilinmeyen seçenek &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Try &apos;gridora --help&apos; for more information.</source>
        <translation>Daha fazla bilgi için &apos;gridora --help&apos; yazın.</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>yazma hatası</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Player1</source>
        <extracomment>Player 1&apos;s default name, one word with the digit (also in Settings)</extracomment>
        <translation>Oyuncu1</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Player 2&apos;s default name against the computer (also in Settings)</extracomment>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The winner message; %1 is the winner&apos;s name</extracomment>
        <translation>%1 kazandı!</translation>
    </message>
    <message>
        <source>Easiest</source>
        <translation>Kolay</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>Strongest</source>
        <translation>Zor</translation>
    </message>
    <message>
        <source>Player2</source>
        <extracomment>Player 2&apos;s default name, one word with the digit</extracomment>
        <translation>Oyuncu2</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be found.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; yardım dosyası bulunamadı.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is not a regular file.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; yardım dosyası normal bir dosya değil.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be read: %2.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; yardım dosyası okunamadı: %2.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is too large: a help file holds at most %2 KiB.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; yardım dosyası çok büyük: bir yardım dosyası en fazla %2 KiB olabilir.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is too complex to show: its markup is nested too deeply or holds too much to lay out at once.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; yardım dosyası gösterilemeyecek kadar karmaşık: işaretlemesi çok derin iç içe geçmiş ya da bir kerede dizilemeyecek kadar çok şey içeriyor.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>Yardım kullanılamıyor</translation>
    </message>
    <message>
        <source>Gridora Help</source>
        <translation>Gridora Yardımı</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Bağlantı: %1</translation>
    </message>
    <message>
        <source>The program cannot tell which folder it was started from, and looked for the help only in &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>Program hangi klasörden başlatıldığını belirleyemiyor; yardımı yalnızca &lt;b&gt;%1&lt;/b&gt; içinde aradı.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be checked before it is shown: %2.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; yardım dosyası gösterilmeden önce denetlenemedi: %2.</translation>
    </message>
    <message>
        <source>the program that checks help files, gridora-help-check, is not installed or cannot be run</source>
        <translation>yardım dosyalarını denetleyen program, gridora-help-check, kurulu değil ya da çalıştırılamıyor</translation>
    </message>
    <message>
        <source>the system had no resources left to start the program that checks help files (%1)</source>
        <translation>sistemde yardım dosyalarını denetleyen programı başlatacak kaynak kalmamıştı (%1)</translation>
    </message>
    <message>
        <source>the program that checks help files ended without an answer (%1)</source>
        <translation>yardım dosyalarını denetleyen program yanıt vermeden sona erdi (%1)</translation>
    </message>
    <message>
        <source>the program that checks help files did not answer within %1 seconds</source>
        <translation>yardım dosyalarını denetleyen program %1 saniye içinde yanıt vermedi</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <source>cross</source>
        <translation>X</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>O</translation>
    </message>
    <message>
        <source>cross, in the winning line</source>
        <translation>X, kazanan çizgide</translation>
    </message>
    <message>
        <source>zero, in the winning line</source>
        <translation>O, kazanan çizgide</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>boş</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Satır %1, sütun %2</translation>
    </message>
    <message>
        <source>Cross, row %1, column %2.</source>
        <translation>X, satır %1, sütun %2.</translation>
    </message>
    <message>
        <source>Zero, row %1, column %2.</source>
        <translation>O, satır %1, sütun %2.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Oyun bitti.</translation>
    </message>
    <message>
        <source>Row %1, column %2 is taken.</source>
        <translation>Satır %1, sütun %2 zaten dolu.</translation>
    </message>
    <message>
        <source>It is not your turn.</source>
        <translation>Sıra sizde değil.</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>satır %1, sütun %2</translation>
    </message>
    <message>
        <source>Winning line: %1.</source>
        <translation>Kazanan çizgi: %1.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Yeni oyun.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two spoken sentences, one after the other</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Move for: %1.</source>
        <translation>Sıra: %1.</translation>
    </message>
    <message>
        <source>Crosses: %1.</source>
        <translation>X: %1.</translation>
    </message>
    <message>
        <source>Zeroes: %1.</source>
        <translation>O: %1.</translation>
    </message>
    <message>
        <source>Level: %1.</source>
        <translation>Seviye: %1.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two cells of the winning line, one after the other</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Yardım menüsü</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Crosses:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Zeroes:</source>
        <translation>O:</translation>
    </message>
    <message>
        <source>Move for:</source>
        <extracomment>Whose turn it is</extracomment>
        <translation>Sıra:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Seviye:</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Oyun tahtası</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>N&amp;ew game</source>
        <translation>Yeni &amp;oyun</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>Ye&amp;ni</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ayarlar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>İçindeki&amp;ler</translation>
    </message>
    <message>
        <source>H&amp;ome page</source>
        <translation>&amp;Ana sayfa</translation>
    </message>
    <message>
        <source>D&amp;eveloper&apos;s site</source>
        <translation>&amp;Geliştirici sitesi</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>About &quot;Gridora&quot;</source>
        <translation>Gridora hakkında</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>© 2026 Gridora team</source>
        <translation>© 2026 Gridora ekibi</translation>
    </message>
    <message>
        <source>Programming and idea:</source>
        <translation>Programlama ve fikir:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-posta:</translation>
    </message>
    <message>
        <source>The Gridora team</source>
        <extracomment>The author line under &quot;Programming and idea:&quot;, when no other author is built in</extracomment>
        <translation>Gridora ekibi</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Oyuncu 1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>İşaret</translation>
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
        <translation>Oyuncu 2</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>opponent</comment>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>İnsan</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Rakip</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Seviye</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>Who moves first</extracomment>
        <translation>Başlayan</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Draw!</source>
        <translation>Berabere!</translation>
    </message>
</context>
</TS>
