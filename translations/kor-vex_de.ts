<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Row</name>
    <message>
        <source>Aces</source>
        <translation>Einser</translation>
    </message>
    <message>
        <source>Dueces</source>
        <translation>Zweier</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Dreier</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Vierer</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Fünfer</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Sechser</translation>
    </message>
    <message>
        <source>3 of a Kind</source>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>4 of a Kind</source>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation>Kleine Straße</translation>
    </message>
    <message>
        <source>Large Straight</source>
        <translation>Große Straße</translation>
    </message>
    <message>
        <source>Kor-Vex</source>
        <translation>Kor-Vex</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
</context>
<context>
    <name>korvex::AdvisorWindow</name>
    <message>
        <source>Kor-Vex Advisor</source>
        <translation>Kor-Vex-Ratgeber</translation>
    </message>
    <message>
        <source>Working out the best play. The game goes on meanwhile.</source>
        <translation>Der beste Spielzug wird berechnet. Das Spiel geht inzwischen weiter.</translation>
    </message>
    <message>
        <source>scratch %1</source>
        <translation>%1 streichen</translation>
    </message>
    <message>
        <source>enter %1 for %2</source>
        <translation>%1 für %2 eintragen</translation>
    </message>
    <message>
        <source>roll all five</source>
        <translation>alle fünf würfeln</translation>
    </message>
    <message>
        <source>keep all five and roll none</source>
        <translation>alle fünf behalten und keinen würfeln</translation>
    </message>
    <message>
        <source>keep %1 and roll the rest</source>
        <translation>%1 behalten und den Rest würfeln</translation>
    </message>
    <message>
        <source>Your last choice, %1, was the best (cost 0.0).</source>
        <translation>Ihre letzte Wahl, %1, war die beste (Kosten 0,0).</translation>
    </message>
    <message>
        <source>Your last choice, %1, cost %2 points against the best, %3.</source>
        <translation>Ihre letzte Wahl, %1, kostete %2 Punkte gegenüber der besten, %3.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Review of the game&lt;/b&gt;&lt;br&gt;Final total: %1&lt;br&gt;Best play expects from an empty card: %2&lt;br&gt;Points lost in decisions: %3 (over %4 decisions followed)&lt;br&gt;Luck: %5</source>
        <translation>&lt;b&gt;Rückblick auf das Spiel&lt;/b&gt;&lt;br&gt;Endsumme: %1&lt;br&gt;Bestes Spiel erwartet von einem leeren Spielblock: %2&lt;br&gt;Durch Entscheidungen verlorene Punkte: %3 (aus %4 verfolgten Entscheidungen)&lt;br&gt;Glück: %5</translation>
    </message>
    <message>
        <source>&lt;br&gt;Turn %1 cost %2 points</source>
        <translation>&lt;br&gt;Runde %1 kostete %2 Punkte</translation>
    </message>
    <message>
        <source>Expected final score with best play: %1</source>
        <translation>Erwartetes Endergebnis bei bestem Spiel: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Best move:&lt;/b&gt; %1&lt;br&gt;&lt;br&gt;&lt;table&gt;</source>
        <translation>&lt;b&gt;Bester Zug:&lt;/b&gt; %1&lt;br&gt;&lt;br&gt;&lt;table&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th align=left&gt;Move&lt;/th&gt;&lt;th align=right&gt;&amp;nbsp;Expected final score&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;th align=left&gt;Zug&lt;/th&gt;&lt;th align=right&gt;&amp;nbsp;Erwartetes Endergebnis&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
</context>
<context>
    <name>korvex::HelpViewer</name>
    <message>
        <source>Kor-Vex Help</source>
        <translation>Kor-Vex-Hilfe</translation>
    </message>
    <message>
        <source>The help file %1 was not found beside the program.</source>
        <translation>Die Hilfedatei %1 wurde neben dem Programm nicht gefunden.</translation>
    </message>
    <message>
        <source>The help file %1 is too large to show.</source>
        <translation>Die Hilfedatei %1 ist zu groß, um sie anzuzeigen.</translation>
    </message>
    <message>
        <source>The help file %1 is nested too deeply to show.</source>
        <translation>Die Hilfedatei %1 ist zu tief verschachtelt, um sie anzuzeigen.</translation>
    </message>
</context>
<context>
    <name>korvex::frmPlay</name>
    <message>
        <source>Kor-Vex</source>
        <translation>Kor-Vex</translation>
    </message>
    <message>
        <source>&lt;Hold&gt;</source>
        <translation>&lt;Fest&gt;</translation>
    </message>
    <message>
        <source>&lt;Roll&gt;</source>
        <translation>&lt;Frei&gt;</translation>
    </message>
    <message>
        <source>Congratulations!  What is your name?</source>
        <translation>Glückwunsch!  Wie heißen Sie?</translation>
    </message>
    <message>
        <source>You made the high score list!</source>
        <translation>Sie sind in der Bestenliste!</translation>
    </message>
    <message>
        <source>The high-score list could not be saved to %1: %2.</source>
        <translation>Die Bestenliste konnte nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>one</source>
        <translation>eins</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>A click holds or releases the die, as its button does</source>
        <translation>Ein Klick hält den Würfel fest oder gibt ihn frei, wie seine Taste</translation>
    </message>
    <message>
        <source>Holds or releases die %1</source>
        <translation>Hält Würfel %1 fest oder gibt ihn frei</translation>
    </message>
    <message>
        <source>Rolls the dice that are not held</source>
        <translation>Würfelt mit den Würfeln, die nicht festgehalten sind</translation>
    </message>
    <message>
        <source>Space or a click enters the dice in this category</source>
        <translation>Leertaste oder ein Klick trägt die Würfel in diese Kategorie ein</translation>
    </message>
    <message>
        <source>Category to scratch</source>
        <translation>Zu streichende Kategorie</translation>
    </message>
    <message>
        <source>Enters 0 in the category chosen in the list and ends the turn</source>
        <translation>Trägt 0 in die in der Liste gewählte Kategorie ein und beendet die Runde</translation>
    </message>
    <message>
        <source>Tumbling die</source>
        <translation>Rollender Würfel</translation>
    </message>
    <message>
        <source>held</source>
        <translation>festgehalten</translation>
    </message>
    <message>
        <source>rolling</source>
        <translation>wird gewürfelt</translation>
    </message>
    <message>
        <source>Die %1: %2, %3</source>
        <translation>Würfel %1: %2, %3</translation>
    </message>
    <message>
        <source>Die %1: not rolled yet</source>
        <translation>Würfel %1: noch nicht gewürfelt</translation>
    </message>
    <message>
        <source>%1 of 3 rolls taken</source>
        <translation>%1 von 3 Würfen gemacht</translation>
    </message>
    <message>
        <source>%1: entered %2</source>
        <translation>%1: %2 eingetragen</translation>
    </message>
    <message>
        <source>%1: open, suggested</source>
        <translation>%1: offen, empfohlen</translation>
    </message>
    <message>
        <source>%1: open</source>
        <translation>%1: offen</translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation>Bonus: %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>noch keiner</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Summe: %1</translation>
    </message>
    <message>
        <source>Scratch: no category chosen</source>
        <translation>Streichen: keine Kategorie gewählt</translation>
    </message>
    <message>
        <source>Scratch %1</source>
        <translation>%1 streichen</translation>
    </message>
    <message>
        <source>Place %1: empty</source>
        <translation>Platz %1: leer</translation>
    </message>
    <message>
        <source>Place %1: %2, %3</source>
        <translation>Platz %1: %2, %3</translation>
    </message>
    <message>
        <source>Kor-Vex %1

A dice game for one player: thirteen turns of five dice to fill a score card and reach the high-score list.

Licensed under the GNU General Public License, version 3 or later.</source>
        <translation>Kor-Vex %1

Ein Würfelspiel für eine Person: dreizehn Runden mit fünf Würfeln, um einen Spielblock zu füllen und in die Bestenliste zu kommen.

Lizenziert unter der GNU General Public License, Version 3 oder später.</translation>
    </message>
    <message>
        <source>About Kor-Vex</source>
        <translation>Über Kor-Vex</translation>
    </message>
    <message>
        <source>This is the latest version of Kor-Vex and has context sensitive help.  Move the mouse cursor over the object you need help with and press F1.  You can also achieve the same effect in Windows 95 by clicking on the ? in the upper right corner.</source>
        <translation>Dies ist die neueste Version von Kor-Vex, mit kontextbezogener Hilfe.  Bewegen Sie den Mauszeiger über das Element, zu dem Sie Hilfe brauchen, und drücken Sie F1.  Dasselbe erreichen Sie in Windows 95 mit einem Klick auf das ? in der rechten oberen Ecke.</translation>
    </message>
    <message>
        <source>Context Sensitive Help</source>
        <translation>Kontexthilfe</translation>
    </message>
    <message>
        <source>There is no help for this part of the window.</source>
        <translation>Zu diesem Teil des Fensters gibt es keine Hilfe.</translation>
    </message>
    <message>
        <source>You have taken</source>
        <translation>Bisher</translation>
    </message>
    <message>
        <source>rolls.</source>
        <translation>Würfe.</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Scratch:</source>
        <translation>Streichen:</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;High Score</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Advisor</source>
        <translation>Ratgeber</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Context &amp;Sensitive Help</source>
        <translation>&amp;Kontexthilfe</translation>
    </message>
    <message>
        <source>&amp;About Kor-Vex</source>
        <translation>Ü&amp;ber Kor-Vex</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Werfen</translation>
    </message>
</context>
</TS>
