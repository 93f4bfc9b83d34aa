<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Gelegenheitsspieler</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Perfekt</translation>
    </message>
</context>
<context>
    <name>Opponents</name>
    <message>
        <source>Ada</source>
        <translation>Ada</translation>
    </message>
    <message>
        <source>Ben</source>
        <translation>Ben</translation>
    </message>
    <message>
        <source>Cleo</source>
        <translation>Cleo</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>it is a link, which the game never follows; it is left as it is</source>
        <translation>die Datei ist ein symbolischer Link, dem das Spiel nie folgt; sie bleibt unverändert</translation>
    </message>
    <message>
        <source>it is not a score file; it is left as it is</source>
        <translation>die Datei ist keine Bestenlisten-Datei des Spiels; sie bleibt unverändert</translation>
    </message>
</context>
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
        <source>Kor-Vex advisor</source>
        <translation>Kor-Vex-Ratgeber</translation>
    </message>
    <message>
        <source>Working out the best play. The game goes on meanwhile.</source>
        <translation>Der beste Spielzug wird berechnet. Das Spiel geht inzwischen weiter.</translation>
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
        <source>Expected final score with best play: %1</source>
        <translation>Erwartetes Endergebnis bei bestem Spiel: %1</translation>
    </message>
    <message>
        <source>The advisor&apos;s window is open beside the game; F6 goes to it and back.</source>
        <translation>Das Fenster des Ratgebers ist neben dem Spiel offen; F6 wechselt dorthin und zurück.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Best move:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Bester Zug:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Expected final score</source>
        <translation>Erwartetes Endergebnis</translation>
    </message>
    <message>
        <source>Advisor: %1.</source>
        <translation>Ratgeber: %1.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Review of the game&lt;/b&gt;</source>
        <translation>&lt;b&gt;Rückblick auf das Spiel&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your final total</source>
        <translation>Ihre Endsumme</translation>
    </message>
    <message>
        <source>What best play scores on average from an empty card</source>
        <translation>Was bestes Spiel von Anfang an im Durchschnitt erzielt</translation>
    </message>
    <message>
        <source>Points your %1 choices gave away against best play</source>
        <translation>Punkte, die Ihre %1 Entscheidungen gegenüber bestem Spiel verschenkt haben</translation>
    </message>
    <message>
        <source>Luck of the dice: your total less best play&apos;s average, plus the points given away</source>
        <translation>Würfelglück: Ihre Summe abzüglich des Durchschnitts bei bestem Spiel, zuzüglich der verschenkten Punkte</translation>
    </message>
    <message>
        <source>Turn %1, after roll %2: you chose to %3; the best was to %4</source>
        <translation>Runde %1, nach Wurf %2: Sie wählten „%3“, am besten wäre „%4“ gewesen</translation>
    </message>
    <message>
        <source>Turn %1, before rolling: you chose to %2; the best was to %3</source>
        <translation>Runde %1, vor dem ersten Wurf: Sie wählten „%2“, am besten wäre „%3“ gewesen</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Rückblick</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Advisor: review of the game, %1 lines.</source>
        <translation>Ratgeber: Rückblick auf das Spiel, %1 Zeilen.</translation>
    </message>
    <message>
        <source>&amp;Analyse this game...</source>
        <translation>Dieses Spiel &amp;analysieren...</translation>
    </message>
    <message>
        <source>The advisor did not follow this whole game, so it gives no review of it.</source>
        <translation>Der Ratgeber hat dieses Spiel nicht ganz verfolgt und bewertet es darum nicht.</translation>
    </message>
</context>
<context>
    <name>korvex::AnalysisWindow</name>
    <message>
        <source>inaccuracy</source>
        <translation>Ungenauigkeit</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>blunder</source>
        <translation>grober Fehler</translation>
    </message>
    <message>
        <source>Kor-Vex game analysis</source>
        <translation>Kor-Vex-Spielanalyse</translation>
    </message>
    <message>
        <source>Graph of the expected final score; the table below has its numbers</source>
        <translation>Diagramm des erwarteten Endergebnisses; seine Zahlen stehen in der Tabelle darunter</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Choice made</source>
        <translation>Getroffene Wahl</translation>
    </message>
    <message>
        <source>Best choice</source>
        <translation>Beste Wahl</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Glück</translation>
    </message>
    <message>
        <source>Steps of the game</source>
        <translation>Schritte des Spiels</translation>
    </message>
    <message>
        <source>Working out the best play...</source>
        <translation>Das beste Spiel wird berechnet...</translation>
    </message>
    <message>
        <source>This game cannot be analysed: its record is not a game under its rules.</source>
        <translation>Dieses Spiel kann nicht analysiert werden: Seine Aufzeichnung ist kein Spiel nach seinen Regeln.</translation>
    </message>
    <message>
        <source>Best play expects %1 from an empty card. Points given away in choices: %2. Luck of the rolls: %3.</source>
        <translation>Bestes Spiel erwartet von einem leeren Spielblock %1. Bei Entscheidungen verschenkte Punkte: %2. Glück der Würfe: %3.</translation>
    </message>
    <message>
        <source>Final total: %1.</source>
        <translation>Endsumme: %1.</translation>
    </message>
    <message>
        <source>The game was not finished: %1 points on the card.</source>
        <translation>Das Spiel wurde nicht beendet: %1 Punkte auf dem Spielblock.</translation>
    </message>
    <message>
        <source>Choices: %1, of them inaccuracies: %2, mistakes: %3, blunders: %4. Mean cost per choice: %5.</source>
        <translation>Entscheidungen: %1, davon Ungenauigkeiten: %2, Fehler: %3, grobe Fehler: %4. Mittlere Kosten je Entscheidung: %5.</translation>
    </message>
    <message>
        <source>Empty card</source>
        <translation>Leerer Spielblock</translation>
    </message>
    <message>
        <source>Roll %1</source>
        <translation>Wurf %1</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Entscheidung</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Empty card: best play expects %1.</source>
        <translation>Leerer Spielblock: Bestes Spiel erwartet %1.</translation>
    </message>
    <message>
        <source>Turn %1, roll %2: %3. Luck %4. Expected final score %5.</source>
        <translation>Runde %1, Wurf %2: %3. Glück %4. Erwartetes Endergebnis %5.</translation>
    </message>
    <message>
        <source>It was the best choice.</source>
        <translation>Das war die beste Wahl.</translation>
    </message>
    <message>
        <source>Card so far: %1.</source>
        <translation>Spielblock bisher: %1.</translation>
    </message>
    <message>
        <source>Expected final score</source>
        <translation>Erwartetes Endergebnis</translation>
    </message>
    <message>
        <source>Inaccuracy</source>
        <translation>Ungenauigkeit</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Blunder</source>
        <translation>Grober Fehler</translation>
    </message>
    <message>
        <source>Lucky roll</source>
        <translation>Glückswurf</translation>
    </message>
    <message>
        <source>Unlucky roll</source>
        <translation>Pechwurf</translation>
    </message>
    <message>
        <source>This step</source>
        <translation>Dieser Schritt</translation>
    </message>
    <message>
        <source>Turn %1, after roll %2</source>
        <translation>Runde %1, nach Wurf %2</translation>
    </message>
    <message>
        <source>Turn %1, before rolling</source>
        <translation>Runde %1, vor dem ersten Wurf</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The best was to %1, expected final score %2; this cost %3 points%4.</source>
        <translation>Am besten war „%1“, erwartetes Endergebnis %2; das kostete %3 Punkte%4.</translation>
    </message>
    <message>
        <source>%1: you chose to %2, expected final score %3. %4</source>
        <translation>%1: Sie wählten „%2“, erwartetes Endergebnis %3. %4</translation>
    </message>
    <message>
        <source>Step %1: expected final score %2</source>
        <translation>Schritt %1: erwartetes Endergebnis %2</translation>
    </message>
    <message>
        <source>Step %1, %2: expected final score %3</source>
        <translation>Schritt %1, %2: erwartetes Endergebnis %3</translation>
    </message>
</context>
<context>
    <name>korvex::ChartWindows</name>
    <message>
        <source>The charts cannot be shown: %1</source>
        <translation>Die Diagramme können nicht gezeigt werden: %1</translation>
    </message>
</context>
<context>
    <name>korvex::Choice</name>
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
</context>
<context>
    <name>korvex::HelpViewer</name>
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
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Themen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Kor-Vex help</source>
        <translation>Kor-Vex-Hilfe</translation>
    </message>
</context>
<context>
    <name>korvex::OpponentsDialog</name>
    <message>
        <source>Opponents</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>The computer players take their turns after each of yours, each with its own dice. A new choice takes effect at the next New Game, or at once before the first roll.</source>
        <translation>Die Computerspieler sind nach jedem Ihrer Züge an der Reihe, jeder mit eigenen Würfeln. Eine neue Wahl gilt ab dem nächsten neuen Spiel, oder sofort vor dem ersten Wurf.</translation>
    </message>
    <message>
        <source>&amp;Computer players:</source>
        <translation>&amp;Computerspieler:</translation>
    </message>
    <message>
        <source>Name of player %1:</source>
        <translation>Name von Spieler %1:</translation>
    </message>
    <message>
        <source>Level of player %1:</source>
        <translation>Stufe von Spieler %1:</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>&amp;Show their turns:</source>
        <translation>Züge der Computerspieler &amp;zeigen:</translation>
    </message>
</context>
<context>
    <name>korvex::OpponentsWindow</name>
    <message>
        <source>&amp;Skip (Esc)</source>
        <translation>Über&amp;springen (Esc)</translation>
    </message>
    <message>
        <source>Kor-Vex opponents</source>
        <translation>Kor-Vex-Gegner</translation>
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
        <source>Working out how the computer players play. The game goes on meanwhile.</source>
        <translation>Das Spiel der Computerspieler wird ausgerechnet. Das Spiel geht inzwischen weiter.</translation>
    </message>
    <message>
        <source>The computer players take their turns after each of yours.</source>
        <translation>Die Computerspieler sind nach jedem Ihrer Züge an der Reihe.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The opponents&apos; window is open beside the game; F6 goes to it and back.</source>
        <translation>Das Fenster der Gegner ist neben dem Spiel offen; F6 wechselt hin und zurück.</translation>
    </message>
    <message>
        <source>rolls all five again</source>
        <translation>würfelt alle fünf neu</translation>
    </message>
    <message>
        <source>keeps %1</source>
        <translation>behält %1</translation>
    </message>
    <message>
        <source>scratches %1</source>
        <translation>streicht %1</translation>
    </message>
    <message>
        <source>enters %1 for %2</source>
        <translation>trägt %1 mit %2 ein</translation>
    </message>
    <message>
        <source>%1, turn %2, roll %3: %4, %5.</source>
        <translation>%1, Runde %2, Wurf %3: %4, %5.</translation>
    </message>
    <message>
        <source>Die %1: %2, kept</source>
        <translation>Würfel %1: %2, behalten</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Würfel %1: %2</translation>
    </message>
    <message>
        <source>%1 rolled %2</source>
        <translation>%1 würfelte %2</translation>
    </message>
    <message>
        <source>kept none</source>
        <translation>behielt keinen</translation>
    </message>
    <message>
        <source>kept %1</source>
        <translation>behielt %1</translation>
    </message>
    <message>
        <source>rolled %1</source>
        <translation>würfelte %1</translation>
    </message>
    <message>
        <source>scratched %1</source>
        <translation>strich %1</translation>
    </message>
    <message>
        <source>entered %1 for %2</source>
        <translation>trug %1 mit %2 ein</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <translation>%1. %2: %3</translation>
    </message>
    <message>
        <source>Final standings:</source>
        <translation>Endstand:</translation>
    </message>
    <message>
        <source>Standings:</source>
        <translation>Stand:</translation>
    </message>
    <message>
        <source>you</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>A tie for first place: %1.</source>
        <translation>Gleichstand auf dem ersten Platz: %1.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>You win!</source>
        <translation>Sie gewinnen!</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <translation>%1 gewinnt.</translation>
    </message>
    <message>
        <source>To move</source>
        <translation>Am Zug</translation>
    </message>
</context>
<context>
    <name>korvex::PracticeWindow</name>
    <message>
        <source>Kor-Vex practice</source>
        <translation>Kor-Vex-Training</translation>
    </message>
    <message>
        <source>&amp;Roll the other dice</source>
        <translation>Die anderen &amp;würfeln</translation>
    </message>
    <message>
        <source>&amp;Open rows and what the dice score there:</source>
        <translation>&amp;Offene Kategorien und was die Würfel dort zählen:</translation>
    </message>
    <message>
        <source>Open rows and what the dice score there</source>
        <translation>Offene Kategorien und was die Würfel dort zählen</translation>
    </message>
    <message>
        <source>&amp;Enter in the row</source>
        <translation>In die Kategorie &amp;eintragen</translation>
    </message>
    <message>
        <source>&amp;Next position</source>
        <translation>&amp;Nächste Stellung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Looking for the mistakes in your games...</source>
        <translation>Die Fehler in Ihren Spielen werden gesucht...</translation>
    </message>
    <message>
        <source>There are no mistakes to practise: no choice in your finished games gave away %1 points or more.</source>
        <translation>Es gibt keine Fehler zum Üben: Keine Wahl in Ihren beendeten Spielen hat %1 oder mehr Punkte verschenkt.</translation>
    </message>
    <message>
        <source>Every mistake is learnt: each was answered with the best choice three times in a row.</source>
        <translation>Alle Fehler sind gelernt: Jeder wurde dreimal hintereinander mit der besten Wahl beantwortet.</translation>
    </message>
    <message>
        <source>Positions to practise: %1. Answers given: %2.</source>
        <translation>Stellungen zum Üben: %1. Gegebene Antworten: %2.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Turn %1, after roll %2 of 3: the dice show %3.</source>
        <translation>Runde %1, nach Wurf %2 von 3: Die Würfel zeigen %3.</translation>
    </message>
    <message>
        <source>Held before this roll: %1.</source>
        <translation>Vor diesem Wurf gehalten: %1.</translation>
    </message>
    <message>
        <source>Rolls left: %1.</source>
        <translation>Verbleibende Würfe: %1.</translation>
    </message>
    <message>
        <source>No roll is left.</source>
        <translation>Kein Wurf mehr.</translation>
    </message>
    <message>
        <source>The card is empty.</source>
        <translation>Der Spielblock ist leer.</translation>
    </message>
    <message>
        <source>Card so far: %1.</source>
        <translation>Spielblock bisher: %1.</translation>
    </message>
    <message>
        <source>Upper rows: %1; the bonus is paid above %2.</source>
        <translation>Obere Kategorien: %1; einen Bonus gibt es über %2.</translation>
    </message>
    <message>
        <source>%1
held</source>
        <translation>%1
gehalten</translation>
    </message>
    <message>
        <source>Die %1: %2, held</source>
        <translation>Würfel %1: %2, gehalten</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Würfel %1: %2</translation>
    </message>
    <message>
        <source>Right: %1 is the best choice.</source>
        <translation>Richtig: %1 ist die beste Wahl.</translation>
    </message>
    <message>
        <source>%1 costs %2 points against the best choice, %3.</source>
        <translation>%1 kostet %2 Punkte gegenüber der besten Wahl, %3.</translation>
    </message>
    <message>
        <source>Best three times in a row: this position is learnt and leaves the practice.</source>
        <translation>Dreimal hintereinander das Beste: Diese Stellung ist gelernt und verlässt das Training.</translation>
    </message>
    <message>
        <source>It comes back after %1 more answers.</source>
        <translation>Sie kommt nach %1 weiteren Antworten wieder.</translation>
    </message>
    <message>
        <source>In the game you chose %1.</source>
        <translation>Im Spiel wählten Sie %1.</translation>
    </message>
    <message>
        <source>Your progress cannot be kept: %1</source>
        <translation>Ihr Fortschritt kann nicht aufbewahrt werden: %1</translation>
    </message>
</context>
<context>
    <name>korvex::StatisticsWindow</name>
    <message>
        <source>Totals</source>
        <translation>Summen</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Total, in steps of 10</source>
        <translation>Summe, in Schritten von 10</translation>
    </message>
    <message>
        <source>Totals over time</source>
        <translation>Summen im Lauf der Zeit</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Mean of the last 10</source>
        <translation>Mittelwert der letzten 10</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Kor-Vex statistics</source>
        <translation>Kor-Vex-Statistik</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Alle Spiele</translation>
    </message>
    <message>
        <source>The last 30 days</source>
        <translation>Die letzten 30 Tage</translation>
    </message>
    <message>
        <source>The last 100 games</source>
        <translation>Die letzten 100 Spiele</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Last 10</source>
        <translation>Letzte 10</translation>
    </message>
    <message>
        <source>Last 100</source>
        <translation>Letzte 100</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>With points</source>
        <translation>Mit Punkten</translation>
    </message>
    <message>
        <source>Scratched</source>
        <translation>Gestrichen</translation>
    </message>
    <message>
        <source>Mean points</source>
        <translation>Mittlere Punkte</translation>
    </message>
    <message>
        <source>Totals of finished games</source>
        <translation>Summen beendeter Spiele</translation>
    </message>
    <message>
        <source>Rows of the score card</source>
        <translation>Kategorien des Spielblocks</translation>
    </message>
    <message>
        <source>Chart of totals; its numbers are in the table beside it</source>
        <translation>Diagramm der Summen; seine Zahlen stehen in der Tabelle daneben</translation>
    </message>
    <message>
        <source>Chart of totals over time; its numbers are in the table beside it</source>
        <translation>Diagramm der Summen im Lauf der Zeit; seine Zahlen stehen in der Tabelle daneben</translation>
    </message>
    <message>
        <source>Games by total</source>
        <translation>Spiele nach Summe</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Games, newest first</source>
        <translation>Spiele, neueste zuerst</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>Ü&amp;bersicht</translation>
    </message>
    <message>
        <source>&amp;Charts</source>
        <translation>&amp;Diagramme</translation>
    </message>
    <message>
        <source>&amp;Games</source>
        <translation>&amp;Spiele</translation>
    </message>
    <message>
        <source>&amp;Keep a record of my games</source>
        <translation>Meine Spiele &amp;aufzeichnen</translation>
    </message>
    <message>
        <source>Export &amp;list...</source>
        <translation>&amp;Liste exportieren...</translation>
    </message>
    <message>
        <source>&amp;Export games...</source>
        <translation>Spiele e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Import games...</source>
        <translation>Spiele &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Delete history...</source>
        <translation>&amp;Verlauf löschen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Your games cannot be kept: %1</source>
        <translation>Ihre Spiele können nicht aufbewahrt werden: %1</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>Nicht beendet</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Beendete Spiele</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Standardabweichung</translation>
    </message>
    <message>
        <source>Nothing was exported: %1</source>
        <translation>Nichts wurde exportiert: %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Nichts wurde importiert: %1</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Nicht gelesen: %1</translation>
    </message>
    <message>
        <source>Every game was deleted.</source>
        <translation>Alle Spiele wurden gelöscht.</translation>
    </message>
    <message>
        <source>The games could not be deleted: %1</source>
        <translation>Die Spiele konnten nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>Export games</source>
        <translation>Spiele exportieren</translation>
    </message>
    <message>
        <source>Export the list of games</source>
        <translation>Liste der Spiele exportieren</translation>
    </message>
    <message>
        <source>Game records (*.jsonl)</source>
        <translation>Spielaufzeichnungen (*.jsonl)</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Durch Kommas getrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>Import games</source>
        <translation>Spiele importieren</translation>
    </message>
    <message>
        <source>Game records (*.jsonl);;All files (*)</source>
        <translation>Spielaufzeichnungen (*.jsonl);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Delete history</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Delete every game kept in your history? This cannot be undone.</source>
        <translation>Alle in Ihrem Verlauf aufbewahrten Spiele löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Bonus taken in %1% of finished games. Games with five equal dice scored: %2.</source>
        <translation>Bonus in %1&#xa0;% der beendeten Spiele erhalten. Spiele mit eingetragenen fünf gleichen Würfeln: %2.</translation>
    </message>
    <message>
        <source>Games exported to %1: %2.</source>
        <translation>Spiele exportiert nach %1: %2.</translation>
    </message>
    <message>
        <source>Games added: %1; already kept: %2.</source>
        <translation>Spiele hinzugefügt: %1; schon aufbewahrt: %2.</translation>
    </message>
    <message>
        <source>Other lines not read: %1.</source>
        <translation>Weitere nicht gelesene Zeilen: %1.</translation>
    </message>
    <message>
        <source>Points given away</source>
        <translation>Verschenkte Punkte</translation>
    </message>
    <message>
        <source>Points given away per game</source>
        <translation>Verschenkte Punkte je Spiel</translation>
    </message>
    <message>
        <source>Chart of the points given away in each game against best play; its numbers are in the table beside it</source>
        <translation>Diagramm der gegenüber bestem Spiel verschenkten Punkte jedes Spiels; seine Zahlen stehen in der Tabelle daneben</translation>
    </message>
    <message>
        <source>&amp;Analyse game</source>
        <translation>Spiel a&amp;nalysieren</translation>
    </message>
    <message>
        <source>Analysing your games against best play: %1 to do.</source>
        <translation>Ihre Spiele werden mit bestem Spiel verglichen: %1 offen.</translation>
    </message>
    <message>
        <source>Analysing your games against best play: %1 done, %2 to do.</source>
        <translation>Ihre Spiele werden mit bestem Spiel verglichen: %1 erledigt, %2 offen.</translation>
    </message>
    <message>
        <source>Computer level</source>
        <translation>Stufe des Computers</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Tied</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Your mean place</source>
        <translation>Ihr mittlerer Platz</translation>
    </message>
    <message>
        <source>Against the computer</source>
        <translation>Gegen den Computer</translation>
    </message>
    <message>
        <source>P&amp;ractice...</source>
        <translation>&amp;Fehler üben...</translation>
    </message>
    <message>
        <source>Not every game could be analysed: %1</source>
        <translation>Nicht jedes Spiel konnte analysiert werden: %1</translation>
    </message>
    <message>
        <source>The import stopped after %1 games were added: %2</source>
        <translation>Der Import brach ab, nachdem %1 Spiele hinzugefügt waren: %2</translation>
    </message>
    <message>
        <source>Totals %1-%2, games: %3</source>
        <translation>Summen %1–%2, Spiele: %3</translation>
    </message>
    <message>
        <source>Game %1, %2: %3</source>
        <translation>Spiel %1, %2: %3</translation>
    </message>
    <message>
        <source>No finished game in this period: the chart shows once one is finished.</source>
        <translation>Kein beendetes Spiel in diesem Zeitraum: Das Diagramm erscheint, sobald eines beendet ist.</translation>
    </message>
    <message>
        <source>No finished game of this period is analysed yet: the chart shows the points given away once one is.</source>
        <translation>Noch kein beendetes Spiel dieses Zeitraums ist analysiert: Das Diagramm zeigt die verschenkten Punkte, sobald eines analysiert ist.</translation>
    </message>
    <message>
        <source>Win rate (%)</source>
        <translation>Gewinnquote (%)</translation>
    </message>
    <message>
        <source>Computer players</source>
        <translation>Computerspieler</translation>
    </message>
    <message>
        <source>Your place</source>
        <translation>Ihr Platz</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Reading your games...</source>
        <translation>Ihre Spiele werden gelesen...</translation>
    </message>
    <message>
        <source>&amp;Delete game...</source>
        <translation>Spiel &amp;löschen...</translation>
    </message>
    <message>
        <source>No games yet: every game you play is kept here.</source>
        <translation>Noch keine Spiele: Jedes Spiel, das Sie spielen, wird hier aufbewahrt.</translation>
    </message>
    <message>
        <source>No game was played in this period.</source>
        <translation>In diesem Zeitraum wurde kein Spiel gespielt.</translation>
    </message>
    <message>
        <source>The game was deleted.</source>
        <translation>Das Spiel wurde gelöscht.</translation>
    </message>
    <message>
        <source>The game could not be deleted: %1</source>
        <translation>Das Spiel konnte nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>Delete game</source>
        <translation>Spiel löschen</translation>
    </message>
    <message>
        <source>Delete the game started %1, with a total of %2, from your history? This cannot be undone.</source>
        <translation>Das am %1 begonnene Spiel mit %2 Punkten aus Ihrem Verlauf löschen? Das lässt sich nicht rückgängig machen.</translation>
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
        <source>held</source>
        <translation>festgehalten</translation>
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
    <message>
        <source>Statistics...</source>
        <translation>Statistik...</translation>
    </message>
    <message>
        <source>not held</source>
        <translation>nicht festgehalten</translation>
    </message>
    <message>
        <source>No rolls left.</source>
        <translation>Kein Wurf mehr.</translation>
    </message>
    <message>
        <source>1 roll left.</source>
        <translation>Noch 1 Wurf.</translation>
    </message>
    <message>
        <source>%1 rolls left.</source>
        <translation>Noch %1 Würfe.</translation>
    </message>
    <message>
        <source>Held: none.</source>
        <translation>Festgehalten: keiner.</translation>
    </message>
    <message>
        <source>Held: dice %1.</source>
        <translation>Festgehalten: Würfel %1.</translation>
    </message>
    <message>
        <source>Rolled %1.</source>
        <translation>Gewürfelt: %1.</translation>
    </message>
    <message>
        <source>%1 scratched.</source>
        <translation>%1 gestrichen.</translation>
    </message>
    <message>
        <source>%1: %2 entered.</source>
        <translation>%1: %2 eingetragen.</translation>
    </message>
    <message>
        <source>Total %1.</source>
        <translation>Summe %1.</translation>
    </message>
    <message>
        <source>Game over. Total %1, place %2 on the high-score list.</source>
        <translation>Spiel zu Ende. Summe %1, Platz %2 der Bestenliste.</translation>
    </message>
    <message>
        <source>Game over. Total %1, not on the high-score list.</source>
        <translation>Spiel zu Ende. Summe %1, nicht in der Bestenliste.</translation>
    </message>
    <message>
        <source>%1: %2 if entered</source>
        <translation>%1: %2, wenn eingetragen</translation>
    </message>
    <message>
        <source>Die %1, %2, %3.</source>
        <translation>Würfel %1, %2, %3.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Neues Spiel.</translation>
    </message>
    <message>
        <source>Opponents...</source>
        <translation>Gegner...</translation>
    </message>
    <message>
        <source>The new choice of computer players takes effect at the next New Game.</source>
        <translation>Die neue Wahl der Computerspieler gilt ab dem nächsten neuen Spiel.</translation>
    </message>
    <message>
        <source>The choice of computer players cannot be saved in %1. It holds until the program ends.</source>
        <translation>Die Wahl der Computerspieler kann nicht in %1 gespeichert werden. Sie gilt, bis das Programm endet.</translation>
    </message>
    <message>
        <source>Computer players</source>
        <translation>Computerspieler</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
</context>
</TS>
