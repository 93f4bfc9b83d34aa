<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Level</name>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Occasionnel</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Parfait</translation>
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
        <translation>Cléo</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>it is a link, which the game never follows; it is left as it is</source>
        <translation>le fichier est un lien symbolique, que le jeu ne suit jamais&#xa0;; il est laissé tel quel</translation>
    </message>
    <message>
        <source>it is not a score file; it is left as it is</source>
        <translation>ce n’est pas un fichier de scores du jeu&#xa0;; il est laissé tel quel</translation>
    </message>
</context>
<context>
    <name>Row</name>
    <message>
        <source>Aces</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Dueces</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>3 of a Kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>4 of a Kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation>Petite suite</translation>
    </message>
    <message>
        <source>Large Straight</source>
        <translation>Grande suite</translation>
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
        <translation>Conseiller de Kor-Vex</translation>
    </message>
    <message>
        <source>Working out the best play. The game goes on meanwhile.</source>
        <translation>Calcul du meilleur jeu en cours. La partie continue pendant ce temps.</translation>
    </message>
    <message>
        <source>Your last choice, %1, was the best (cost 0.0).</source>
        <translation>Votre dernier choix, %1, était le meilleur (coût 0,0).</translation>
    </message>
    <message>
        <source>Your last choice, %1, cost %2 points against the best, %3.</source>
        <translation>Votre dernier choix, %1, a coûté %2 points par rapport au meilleur, %3.</translation>
    </message>
    <message>
        <source>Expected final score with best play: %1</source>
        <translation>Score final espéré avec le meilleur jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>The advisor&apos;s window is open beside the game; F6 goes to it and back.</source>
        <translation>La fenêtre du conseiller est ouverte à côté du jeu&#xa0;; F6 y va et en revient.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Best move:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Meilleur coup&#xa0;:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Coup</translation>
    </message>
    <message>
        <source>Expected final score</source>
        <translation>Score final espéré</translation>
    </message>
    <message>
        <source>Advisor: %1.</source>
        <translation>Conseiller&#xa0;: %1.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Review of the game&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bilan de la partie&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your final total</source>
        <translation>Votre total final</translation>
    </message>
    <message>
        <source>What best play scores on average from an empty card</source>
        <translation>Ce que le meilleur jeu marque en moyenne sur une partie entière</translation>
    </message>
    <message>
        <source>Points your %1 choices gave away against best play</source>
        <translation>Points perdus par vos %1 choix par rapport au meilleur jeu</translation>
    </message>
    <message>
        <source>Luck of the dice: your total less best play&apos;s average, plus the points given away</source>
        <translation>Part du hasard&#xa0;: votre total, moins la moyenne du meilleur jeu, plus les points cédés</translation>
    </message>
    <message>
        <source>Turn %1, after roll %2: you chose to %3; the best was to %4</source>
        <translation>Tour %1, après le lancer %2&#xa0;: vous avez choisi «&#xa0;%3&#xa0;», le mieux était «&#xa0;%4&#xa0;»</translation>
    </message>
    <message>
        <source>Turn %1, before rolling: you chose to %2; the best was to %3</source>
        <translation>Tour %1, avant de lancer&#xa0;: vous avez choisi «&#xa0;%2&#xa0;», le mieux était «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Bilan</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Advisor: review of the game, %1 lines.</source>
        <translation>Conseiller&#xa0;: bilan de la partie, %1 lignes.</translation>
    </message>
    <message>
        <source>&amp;Analyse this game...</source>
        <translation>A&amp;nalyser cette partie...</translation>
    </message>
    <message>
        <source>The advisor did not follow this whole game, so it gives no review of it.</source>
        <translation>Le conseiller n’a pas suivi toute cette partie et n’en fait donc pas le bilan.</translation>
    </message>
</context>
<context>
    <name>korvex::AnalysisWindow</name>
    <message>
        <source>inaccuracy</source>
        <translation>imprécision</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>blunder</source>
        <translation>gaffe</translation>
    </message>
    <message>
        <source>Kor-Vex game analysis</source>
        <translation>Analyse d’une partie de Kor-Vex</translation>
    </message>
    <message>
        <source>Graph of the expected final score; the table below has its numbers</source>
        <translation>Graphique du score final espéré&#xa0;; ses chiffres sont dans le tableau en dessous</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dés</translation>
    </message>
    <message>
        <source>Choice made</source>
        <translation>Choix fait</translation>
    </message>
    <message>
        <source>Best choice</source>
        <translation>Meilleur choix</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Gravité</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>Steps of the game</source>
        <translation>Étapes de la partie</translation>
    </message>
    <message>
        <source>Working out the best play...</source>
        <translation>Calcul du meilleur jeu en cours...</translation>
    </message>
    <message>
        <source>This game cannot be analysed: its record is not a game under its rules.</source>
        <translation>Cette partie ne peut pas être analysée&#xa0;: son enregistrement n’est pas une partie possible selon ses règles.</translation>
    </message>
    <message>
        <source>Best play expects %1 from an empty card. Points given away in choices: %2. Luck of the rolls: %3.</source>
        <translation>Le meilleur jeu espère %1 d’une feuille vierge. Points cédés dans les choix&#xa0;: %2. Part du hasard&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Final total: %1.</source>
        <translation>Total final&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The game was not finished: %1 points on the card.</source>
        <translation>La partie n’a pas été terminée&#xa0;: %1 points sur la feuille.</translation>
    </message>
    <message>
        <source>Choices: %1, of them inaccuracies: %2, mistakes: %3, blunders: %4. Mean cost per choice: %5.</source>
        <translation>Choix&#xa0;: %1, dont imprécisions&#xa0;: %2, erreurs&#xa0;: %3, gaffes&#xa0;: %4. Coût moyen par choix&#xa0;: %5.</translation>
    </message>
    <message>
        <source>Empty card</source>
        <translation>Feuille vierge</translation>
    </message>
    <message>
        <source>Roll %1</source>
        <translation>Lancer %1</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Choix</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Empty card: best play expects %1.</source>
        <translation>Feuille vierge&#xa0;: le meilleur jeu espère %1.</translation>
    </message>
    <message>
        <source>Turn %1, roll %2: %3. Luck %4. Expected final score %5.</source>
        <translation>Tour %1, lancer %2&#xa0;: %3. Hasard %4. Score final espéré %5.</translation>
    </message>
    <message>
        <source>It was the best choice.</source>
        <translation>C’était le meilleur choix.</translation>
    </message>
    <message>
        <source>Card so far: %1.</source>
        <translation>Feuille jusqu’ici&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Expected final score</source>
        <translation>Score final espéré</translation>
    </message>
    <message>
        <source>Inaccuracy</source>
        <translation>Imprécision</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Blunder</source>
        <translation>Gaffe</translation>
    </message>
    <message>
        <source>Lucky roll</source>
        <translation>Lancer favorable</translation>
    </message>
    <message>
        <source>Unlucky roll</source>
        <translation>Lancer défavorable</translation>
    </message>
    <message>
        <source>This step</source>
        <translation>Cette étape</translation>
    </message>
    <message>
        <source>Turn %1, after roll %2</source>
        <translation>Tour %1, après le lancer %2</translation>
    </message>
    <message>
        <source>Turn %1, before rolling</source>
        <translation>Tour %1, avant de lancer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The best was to %1, expected final score %2; this cost %3 points%4.</source>
        <translation>Le mieux était «&#xa0;%1&#xa0;», score final espéré %2&#xa0;; cela a coûté %3 points%4.</translation>
    </message>
    <message>
        <source>%1: you chose to %2, expected final score %3. %4</source>
        <translation>%1&#xa0;: vous avez choisi «&#xa0;%2&#xa0;», score final espéré %3. %4</translation>
    </message>
    <message>
        <source>Step %1: expected final score %2</source>
        <translation>Étape %1&#xa0;: score final espéré %2</translation>
    </message>
    <message>
        <source>Step %1, %2: expected final score %3</source>
        <translation>Étape %1, %2&#xa0;: score final espéré %3</translation>
    </message>
</context>
<context>
    <name>korvex::ChartWindows</name>
    <message>
        <source>The charts cannot be shown: %1</source>
        <translation>Les graphiques ne peuvent pas être affichés : %1</translation>
    </message>
</context>
<context>
    <name>korvex::Choice</name>
    <message>
        <source>scratch %1</source>
        <translation>barrer %1</translation>
    </message>
    <message>
        <source>enter %1 for %2</source>
        <translation>inscrire %1 pour %2</translation>
    </message>
    <message>
        <source>roll all five</source>
        <translation>lancer les cinq dés</translation>
    </message>
    <message>
        <source>keep all five and roll none</source>
        <translation>garder les cinq dés et n’en lancer aucun</translation>
    </message>
    <message>
        <source>keep %1 and roll the rest</source>
        <translation>garder %1 et lancer le reste</translation>
    </message>
</context>
<context>
    <name>korvex::HelpViewer</name>
    <message>
        <source>The help file %1 was not found beside the program.</source>
        <translation>Le fichier d’aide %1 est introuvable à côté du programme.</translation>
    </message>
    <message>
        <source>The help file %1 is too large to show.</source>
        <translation>Le fichier d’aide %1 est trop volumineux pour être affiché.</translation>
    </message>
    <message>
        <source>The help file %1 is nested too deeply to show.</source>
        <translation>Le fichier d’aide %1 est trop profondément imbriqué pour être affiché.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Sujets</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Kor-Vex help</source>
        <translation>Aide de Kor-Vex</translation>
    </message>
</context>
<context>
    <name>korvex::OpponentsDialog</name>
    <message>
        <source>Opponents</source>
        <translation>Adversaires</translation>
    </message>
    <message>
        <source>The computer players take their turns after each of yours, each with its own dice. A new choice takes effect at the next New Game, or at once before the first roll.</source>
        <translation>Les joueurs de l’ordinateur jouent leur tour après chacun des vôtres, chacun avec ses propres dés. Un nouveau choix prend effet à la prochaine nouvelle partie, ou tout de suite avant le premier lancer.</translation>
    </message>
    <message>
        <source>&amp;Computer players:</source>
        <translation>&amp;Joueurs de l’ordinateur&#xa0;:</translation>
    </message>
    <message>
        <source>Name of player %1:</source>
        <translation>Nom du joueur %1&#xa0;:</translation>
    </message>
    <message>
        <source>Level of player %1:</source>
        <translation>Niveau du joueur %1&#xa0;:</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Immédiat</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>&amp;Show their turns:</source>
        <translation>&amp;Montrer leurs tours&#xa0;:</translation>
    </message>
</context>
<context>
    <name>korvex::OpponentsWindow</name>
    <message>
        <source>&amp;Skip (Esc)</source>
        <translation>&amp;Passer (Échap)</translation>
    </message>
    <message>
        <source>Kor-Vex opponents</source>
        <translation>Adversaires de Kor-Vex</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Working out how the computer players play. The game goes on meanwhile.</source>
        <translation>Calcul du jeu des joueurs de l’ordinateur. La partie continue pendant ce temps.</translation>
    </message>
    <message>
        <source>The computer players take their turns after each of yours.</source>
        <translation>Les joueurs de l’ordinateur jouent après chacun de vos tours.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The opponents&apos; window is open beside the game; F6 goes to it and back.</source>
        <translation>La fenêtre des adversaires est ouverte à côté du jeu&#xa0;; F6 y mène et en revient.</translation>
    </message>
    <message>
        <source>rolls all five again</source>
        <translation>relance les cinq</translation>
    </message>
    <message>
        <source>keeps %1</source>
        <translation>garde %1</translation>
    </message>
    <message>
        <source>scratches %1</source>
        <translation>barre %1</translation>
    </message>
    <message>
        <source>enters %1 for %2</source>
        <translation>inscrit %1 pour %2</translation>
    </message>
    <message>
        <source>%1, turn %2, roll %3: %4, %5.</source>
        <translation>%1, tour %2, lancer %3&#xa0;: %4, %5.</translation>
    </message>
    <message>
        <source>Die %1: %2, kept</source>
        <translation>Dé %1&#xa0;: %2, gardé</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Dé %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 rolled %2</source>
        <translation>%1 a lancé %2</translation>
    </message>
    <message>
        <source>kept none</source>
        <translation>n’a rien gardé</translation>
    </message>
    <message>
        <source>kept %1</source>
        <translation>a gardé %1</translation>
    </message>
    <message>
        <source>rolled %1</source>
        <translation>a lancé %1</translation>
    </message>
    <message>
        <source>scratched %1</source>
        <translation>a barré %1</translation>
    </message>
    <message>
        <source>entered %1 for %2</source>
        <translation>a inscrit %1 pour %2</translation>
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
        <translation>Vous</translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <translation>%1. %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Final standings:</source>
        <translation>Classement final&#xa0;:</translation>
    </message>
    <message>
        <source>Standings:</source>
        <translation>Classement&#xa0;:</translation>
    </message>
    <message>
        <source>you</source>
        <translation>vous</translation>
    </message>
    <message>
        <source>A tie for first place: %1.</source>
        <translation>Égalité à la première place&#xa0;: %1.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>You win!</source>
        <translation>Vous gagnez&#xa0;!</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <translation>%1 gagne.</translation>
    </message>
    <message>
        <source>To move</source>
        <translation>À jouer</translation>
    </message>
</context>
<context>
    <name>korvex::PracticeWindow</name>
    <message>
        <source>Kor-Vex practice</source>
        <translation>Entraînement à Kor-Vex</translation>
    </message>
    <message>
        <source>&amp;Roll the other dice</source>
        <translation>&amp;Relancer les autres dés</translation>
    </message>
    <message>
        <source>&amp;Open rows and what the dice score there:</source>
        <translation>Catégories &amp;libres et ce que les dés y marquent&#xa0;:</translation>
    </message>
    <message>
        <source>Open rows and what the dice score there</source>
        <translation>Catégories libres et ce que les dés y marquent</translation>
    </message>
    <message>
        <source>&amp;Enter in the row</source>
        <translation>&amp;Inscrire dans la catégorie</translation>
    </message>
    <message>
        <source>&amp;Next position</source>
        <translation>Position &amp;suivante</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Looking for the mistakes in your games...</source>
        <translation>Recherche des erreurs dans vos parties...</translation>
    </message>
    <message>
        <source>There are no mistakes to practise: no choice in your finished games gave away %1 points or more.</source>
        <translation>Il n’y a aucune erreur à travailler&#xa0;: aucun choix de vos parties terminées n’a coûté %1 points ou plus.</translation>
    </message>
    <message>
        <source>Every mistake is learnt: each was answered with the best choice three times in a row.</source>
        <translation>Toutes les erreurs sont apprises&#xa0;: chacune a reçu le meilleur choix trois fois de suite.</translation>
    </message>
    <message>
        <source>Positions to practise: %1. Answers given: %2.</source>
        <translation>Positions à travailler&#xa0;: %1. Réponses données&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Turn %1, after roll %2 of 3: the dice show %3.</source>
        <translation>Tour %1, après le lancer %2 sur 3&#xa0;: les dés montrent %3.</translation>
    </message>
    <message>
        <source>Held before this roll: %1.</source>
        <translation>Gardés avant ce lancer&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Rolls left: %1.</source>
        <translation>Lancers restants&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No roll is left.</source>
        <translation>Plus aucun lancer.</translation>
    </message>
    <message>
        <source>The card is empty.</source>
        <translation>La feuille est vide.</translation>
    </message>
    <message>
        <source>Card so far: %1.</source>
        <translation>Feuille jusqu’ici&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Upper rows: %1; the bonus is paid above %2.</source>
        <translation>Catégories du haut&#xa0;: %1&#xa0;; la prime est accordée au-delà de %2.</translation>
    </message>
    <message>
        <source>%1
held</source>
        <translation>%1
gardé</translation>
    </message>
    <message>
        <source>Die %1: %2, held</source>
        <translation>Dé %1&#xa0;: %2, gardé</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Dé %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Right: %1 is the best choice.</source>
        <translation>Juste&#xa0;: %1 est le meilleur choix.</translation>
    </message>
    <message>
        <source>%1 costs %2 points against the best choice, %3.</source>
        <translation>%1 coûte %2 points par rapport au meilleur choix, %3.</translation>
    </message>
    <message>
        <source>Best three times in a row: this position is learnt and leaves the practice.</source>
        <translation>Le meilleur trois fois de suite&#xa0;: cette position est apprise et quitte l’entraînement.</translation>
    </message>
    <message>
        <source>It comes back after %1 more answers.</source>
        <translation>Elle reviendra après %1 autres réponses.</translation>
    </message>
    <message>
        <source>In the game you chose %1.</source>
        <translation>Dans la partie, vous aviez choisi %1.</translation>
    </message>
    <message>
        <source>Your progress cannot be kept: %1</source>
        <translation>Vos progrès ne peuvent pas être conservés&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>korvex::StatisticsWindow</name>
    <message>
        <source>Totals</source>
        <translation>Totaux</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Total, in steps of 10</source>
        <translation>Total, par tranches de 10</translation>
    </message>
    <message>
        <source>Totals over time</source>
        <translation>Totaux au fil du temps</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Mean of the last 10</source>
        <translation>Moyenne des 10 dernières</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Kor-Vex statistics</source>
        <translation>Statistiques de Kor-Vex</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Toutes les parties</translation>
    </message>
    <message>
        <source>The last 30 days</source>
        <translation>Les 30 derniers jours</translation>
    </message>
    <message>
        <source>The last 100 games</source>
        <translation>Les 100 dernières parties</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Période&#xa0;:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Last 10</source>
        <translation>10 dernières</translation>
    </message>
    <message>
        <source>Last 100</source>
        <translation>100 dernières</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>With points</source>
        <translation>Avec des points</translation>
    </message>
    <message>
        <source>Scratched</source>
        <translation>Barrée</translation>
    </message>
    <message>
        <source>Mean points</source>
        <translation>Points en moyenne</translation>
    </message>
    <message>
        <source>Totals of finished games</source>
        <translation>Totaux des parties terminées</translation>
    </message>
    <message>
        <source>Rows of the score card</source>
        <translation>Catégories de la feuille de marque</translation>
    </message>
    <message>
        <source>Chart of totals; its numbers are in the table beside it</source>
        <translation>Graphique des totaux&#xa0;; ses chiffres sont dans le tableau à côté</translation>
    </message>
    <message>
        <source>Chart of totals over time; its numbers are in the table beside it</source>
        <translation>Graphique des totaux au fil du temps&#xa0;; ses chiffres sont dans le tableau à côté</translation>
    </message>
    <message>
        <source>Games by total</source>
        <translation>Parties par total</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Commencée</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>Games, newest first</source>
        <translation>Parties, les plus récentes d’abord</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>&amp;Résumé</translation>
    </message>
    <message>
        <source>&amp;Charts</source>
        <translation>&amp;Graphiques</translation>
    </message>
    <message>
        <source>&amp;Games</source>
        <translation>P&amp;arties</translation>
    </message>
    <message>
        <source>&amp;Keep a record of my games</source>
        <translation>&amp;Conserver l’historique de mes parties</translation>
    </message>
    <message>
        <source>Export &amp;list...</source>
        <translation>Exporter la &amp;liste...</translation>
    </message>
    <message>
        <source>&amp;Export games...</source>
        <translation>&amp;Exporter les parties...</translation>
    </message>
    <message>
        <source>&amp;Import games...</source>
        <translation>&amp;Importer des parties...</translation>
    </message>
    <message>
        <source>&amp;Delete history...</source>
        <translation>&amp;Supprimer l’historique...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Your games cannot be kept: %1</source>
        <translation>Vos parties ne peuvent pas être conservées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>Non terminée</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Parties terminées</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Médiane</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Écart type</translation>
    </message>
    <message>
        <source>Nothing was exported: %1</source>
        <translation>Rien n’a été exporté&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n’a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 n’a pas pu être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Rien n’a été importé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Non lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Every game was deleted.</source>
        <translation>Toutes les parties ont été supprimées.</translation>
    </message>
    <message>
        <source>The games could not be deleted: %1</source>
        <translation>Les parties n’ont pas pu être supprimées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Export games</source>
        <translation>Exporter les parties</translation>
    </message>
    <message>
        <source>Export the list of games</source>
        <translation>Exporter la liste des parties</translation>
    </message>
    <message>
        <source>Game records (*.jsonl)</source>
        <translation>Enregistrements de parties (*.jsonl)</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>Import games</source>
        <translation>Importer des parties</translation>
    </message>
    <message>
        <source>Game records (*.jsonl);;All files (*)</source>
        <translation>Enregistrements de parties (*.jsonl);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Delete history</source>
        <translation>Supprimer l’historique</translation>
    </message>
    <message>
        <source>Delete every game kept in your history? This cannot be undone.</source>
        <translation>Supprimer toutes les parties conservées dans votre historique&#xa0;? Cela ne peut pas être annulé.</translation>
    </message>
    <message>
        <source>Bonus taken in %1% of finished games. Games with five equal dice scored: %2.</source>
        <translation>Bonus obtenu dans %1&#xa0;% des parties terminées. Parties où cinq dés égaux ont été inscrits&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Games exported to %1: %2.</source>
        <translation>Parties exportées vers %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Games added: %1; already kept: %2.</source>
        <translation>Parties ajoutées&#xa0;: %1&#xa0;; déjà conservées&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Other lines not read: %1.</source>
        <translation>Autres lignes non lues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Points given away</source>
        <translation>Points cédés</translation>
    </message>
    <message>
        <source>Points given away per game</source>
        <translation>Points cédés par partie</translation>
    </message>
    <message>
        <source>Chart of the points given away in each game against best play; its numbers are in the table beside it</source>
        <translation>Graphique des points cédés dans chaque partie face au meilleur jeu&#xa0;; ses chiffres sont dans le tableau à côté</translation>
    </message>
    <message>
        <source>&amp;Analyse game</source>
        <translation>A&amp;nalyser la partie</translation>
    </message>
    <message>
        <source>Analysing your games against best play: %1 to do.</source>
        <translation>Analyse de vos parties face au meilleur jeu&#xa0;: %1 à faire.</translation>
    </message>
    <message>
        <source>Analysing your games against best play: %1 done, %2 to do.</source>
        <translation>Analyse de vos parties face au meilleur jeu&#xa0;: %1 faites, %2 à faire.</translation>
    </message>
    <message>
        <source>Computer level</source>
        <translation>Niveau de l’ordinateur</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Joués</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnés</translation>
    </message>
    <message>
        <source>Tied</source>
        <translation>Égalités</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdus</translation>
    </message>
    <message>
        <source>Your mean place</source>
        <translation>Votre place moyenne</translation>
    </message>
    <message>
        <source>Against the computer</source>
        <translation>Contre l’ordinateur</translation>
    </message>
    <message>
        <source>P&amp;ractice...</source>
        <translation>En&amp;traînement...</translation>
    </message>
    <message>
        <source>Not every game could be analysed: %1</source>
        <translation>Toutes les parties n’ont pas pu être analysées&#xa0;: %1</translation>
    </message>
    <message>
        <source>The import stopped after %1 games were added: %2</source>
        <translation>L’importation s’est arrêtée après l’ajout de %1 parties&#xa0;: %2</translation>
    </message>
    <message>
        <source>Totals %1-%2, games: %3</source>
        <translation>Totaux %1–%2, parties&#xa0;: %3</translation>
    </message>
    <message>
        <source>Game %1, %2: %3</source>
        <translation>Partie %1, %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>No finished game in this period: the chart shows once one is finished.</source>
        <translation>Aucune partie terminée sur cette période&#xa0;: le graphique s’affichera dès qu’une partie sera terminée.</translation>
    </message>
    <message>
        <source>No finished game of this period is analysed yet: the chart shows the points given away once one is.</source>
        <translation>Aucune partie terminée de cette période n’est encore analysée&#xa0;: le graphique montrera les points cédés dès qu’une le sera.</translation>
    </message>
    <message>
        <source>Win rate (%)</source>
        <translation>Taux de victoire (%)</translation>
    </message>
    <message>
        <source>Computer players</source>
        <translation>Joueurs de l’ordinateur</translation>
    </message>
    <message>
        <source>Your place</source>
        <translation>Votre place</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Reading your games...</source>
        <translation>Lecture de vos parties...</translation>
    </message>
    <message>
        <source>&amp;Delete game...</source>
        <translation>&amp;Supprimer la partie...</translation>
    </message>
    <message>
        <source>No games yet: every game you play is kept here.</source>
        <translation>Aucune partie pour l’instant&#xa0;: chaque partie que vous jouez est conservée ici.</translation>
    </message>
    <message>
        <source>No game was played in this period.</source>
        <translation>Aucune partie n’a été jouée sur cette période.</translation>
    </message>
    <message>
        <source>The game was deleted.</source>
        <translation>La partie a été supprimée.</translation>
    </message>
    <message>
        <source>The game could not be deleted: %1</source>
        <translation>La partie n’a pas pu être supprimée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Delete game</source>
        <translation>Supprimer la partie</translation>
    </message>
    <message>
        <source>Delete the game started %1, with a total of %2, from your history? This cannot be undone.</source>
        <translation>Supprimer de votre historique la partie commencée le %1, d’un total de %2&#xa0;? Cela ne peut pas être annulé.</translation>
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
        <translation>&lt;Gardé&gt;</translation>
    </message>
    <message>
        <source>&lt;Roll&gt;</source>
        <translation>&lt;Libre&gt;</translation>
    </message>
    <message>
        <source>Congratulations!  What is your name?</source>
        <translation>Félicitations&#xa0;!  Quel est votre nom&#xa0;?</translation>
    </message>
    <message>
        <source>You made the high score list!</source>
        <translation>Vous entrez dans la liste des meilleurs scores&#xa0;!</translation>
    </message>
    <message>
        <source>The high-score list could not be saved to %1: %2.</source>
        <translation>La liste des meilleurs scores n’a pas pu être enregistrée dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>one</source>
        <translation>un</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>Holds or releases die %1</source>
        <translation>Garde ou libère le dé %1</translation>
    </message>
    <message>
        <source>Rolls the dice that are not held</source>
        <translation>Lance les dés qui ne sont pas gardés</translation>
    </message>
    <message>
        <source>Space or a click enters the dice in this category</source>
        <translation>Espace ou un clic inscrit les dés dans cette catégorie</translation>
    </message>
    <message>
        <source>Category to scratch</source>
        <translation>Catégorie à barrer</translation>
    </message>
    <message>
        <source>Enters 0 in the category chosen in the list and ends the turn</source>
        <translation>Inscrit 0 dans la catégorie choisie dans la liste et termine le tour</translation>
    </message>
    <message>
        <source>held</source>
        <translation>gardé</translation>
    </message>
    <message>
        <source>Die %1: %2, %3</source>
        <translation>Dé %1&#xa0;: %2, %3</translation>
    </message>
    <message>
        <source>Die %1: not rolled yet</source>
        <translation>Dé %1&#xa0;: pas encore lancé</translation>
    </message>
    <message>
        <source>%1 of 3 rolls taken</source>
        <translation>%1 lancer(s) sur 3 effectué(s)</translation>
    </message>
    <message>
        <source>%1: entered %2</source>
        <translation>%1&#xa0;: %2 inscrit</translation>
    </message>
    <message>
        <source>%1: open</source>
        <translation>%1&#xa0;: libre</translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation>Bonus&#xa0;: %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>aucun pour l’instant</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total&#xa0;: %1</translation>
    </message>
    <message>
        <source>Scratch: no category chosen</source>
        <translation>Barrer&#xa0;: aucune catégorie choisie</translation>
    </message>
    <message>
        <source>Scratch %1</source>
        <translation>Barrer %1</translation>
    </message>
    <message>
        <source>Place %1: empty</source>
        <translation>Place %1&#xa0;: vide</translation>
    </message>
    <message>
        <source>Place %1: %2, %3</source>
        <translation>Place %1&#xa0;: %2, %3</translation>
    </message>
    <message>
        <source>Kor-Vex %1

A dice game for one player: thirteen turns of five dice to fill a score card and reach the high-score list.

Licensed under the GNU General Public License, version 3 or later.</source>
        <translation>Kor-Vex %1

Un jeu de dés pour un joueur&#xa0;: treize tours de cinq dés pour remplir une feuille de marque et entrer dans la liste des meilleurs scores.

Sous licence GNU General Public License, version 3 ou ultérieure.</translation>
    </message>
    <message>
        <source>About Kor-Vex</source>
        <translation>À propos de Kor-Vex</translation>
    </message>
    <message>
        <source>This is the latest version of Kor-Vex and has context sensitive help.  Move the mouse cursor over the object you need help with and press F1.  You can also achieve the same effect in Windows 95 by clicking on the ? in the upper right corner.</source>
        <translation>Ceci est la dernière version de Kor-Vex, avec une aide contextuelle.  Placez le pointeur de la souris sur l’élément pour lequel vous voulez de l’aide et appuyez sur F1.  Sous Windows 95, vous obtenez le même effet en cliquant sur le&#xa0;? dans le coin supérieur droit.</translation>
    </message>
    <message>
        <source>Context Sensitive Help</source>
        <translation>Aide contextuelle</translation>
    </message>
    <message>
        <source>There is no help for this part of the window.</source>
        <translation>Il n’y a pas d’aide pour cette partie de la fenêtre.</translation>
    </message>
    <message>
        <source>You have taken</source>
        <translation>Déjà lancé</translation>
    </message>
    <message>
        <source>rolls.</source>
        <translation>fois.</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Scratch:</source>
        <translation>Barrer&#xa0;:</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;High Score</source>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Advisor</source>
        <translation>Conseiller</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Context &amp;Sensitive Help</source>
        <translation>Aide &amp;contextuelle</translation>
    </message>
    <message>
        <source>&amp;About Kor-Vex</source>
        <translation>À &amp;propos de Kor-Vex</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statistiques...</translation>
    </message>
    <message>
        <source>not held</source>
        <translation>pas gardé</translation>
    </message>
    <message>
        <source>No rolls left.</source>
        <translation>Plus aucun lancer.</translation>
    </message>
    <message>
        <source>1 roll left.</source>
        <translation>Encore 1 lancer.</translation>
    </message>
    <message>
        <source>%1 rolls left.</source>
        <translation>Encore %1 lancers.</translation>
    </message>
    <message>
        <source>Held: none.</source>
        <translation>Gardés&#xa0;: aucun.</translation>
    </message>
    <message>
        <source>Held: dice %1.</source>
        <translation>Gardés&#xa0;: dés %1.</translation>
    </message>
    <message>
        <source>Rolled %1.</source>
        <translation>Lancer&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 scratched.</source>
        <translation>Barré&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1: %2 entered.</source>
        <translation>%1&#xa0;: %2 inscrit.</translation>
    </message>
    <message>
        <source>Total %1.</source>
        <translation>Total %1.</translation>
    </message>
    <message>
        <source>Game over. Total %1, place %2 on the high-score list.</source>
        <translation>Partie terminée. Total %1, place %2 de la liste des meilleurs scores.</translation>
    </message>
    <message>
        <source>Game over. Total %1, not on the high-score list.</source>
        <translation>Partie terminée. Total %1, absent de la liste des meilleurs scores.</translation>
    </message>
    <message>
        <source>%1: %2 if entered</source>
        <translation>%1&#xa0;: %2 si inscrit</translation>
    </message>
    <message>
        <source>Die %1, %2, %3.</source>
        <translation>Dé %1, %2, %3.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nouvelle partie.</translation>
    </message>
    <message>
        <source>Opponents...</source>
        <translation>Adversaires...</translation>
    </message>
    <message>
        <source>The new choice of computer players takes effect at the next New Game.</source>
        <translation>Le nouveau choix des joueurs de l’ordinateur prend effet à la prochaine nouvelle partie.</translation>
    </message>
    <message>
        <source>The choice of computer players cannot be saved in %1. It holds until the program ends.</source>
        <translation>Le choix des joueurs de l’ordinateur ne peut pas être enregistré dans %1. Il vaut jusqu’à la fin du programme.</translation>
    </message>
    <message>
        <source>Computer players</source>
        <translation>Joueurs de l’ordinateur</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
</context>
</TS>
