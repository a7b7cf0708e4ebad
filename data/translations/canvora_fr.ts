<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>About Canvora</source>
        <comment>the About box&apos;s title</comment>
        <translation>À propos de Canvora</translation>
    </message>
    <message>
        <source>Canvora</source>
        <comment>the About box: the game&apos;s name, large</comment>
        <translation>Canvora</translation>
    </message>
    <message>
        <source>Version {version}</source>
        <comment>the About box: the game&apos;s version number</comment>
        <translation>Version {version}</translation>
    </message>
    <message>
        <source>A card game of painting auctions: trade against three computer dealers over four rounds and finish with the most money.</source>
        <comment>the About box: what the game is</comment>
        <translation>Un jeu de cartes sur la vente de tableaux aux enchères&#xa0;: négociez face à trois marchands joués par l&apos;ordinateur pendant quatre manches et finissez avec le plus d&apos;argent.</translation>
    </message>
    <message>
        <source>Questions and reports: the Canvora project&apos;s issue tracker.</source>
        <comment>the About box: where to ask and report faults</comment>
        <translation>Questions, bogues&#xa0;: le suivi des tickets de Canvora.</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>the About box&apos;s button that closes it</comment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Act</name>
    <message>
        <source>Offers {artist}</source>
        <comment>the seat offers a painting</comment>
        <translation>Propose un {artist}</translation>
    </message>
    <message>
        <source>Offers two {artist}</source>
        <comment>the seat offers a double with its second painting</comment>
        <translation>Propose deux {artist}</translation>
    </message>
    <message>
        <source>Lone double {artist}: a second?</source>
        <comment>the seat offers a double alone and asks for a second</comment>
        <translation>Double seul {artist}&#xa0;: un 2e&#xa0;?</translation>
    </message>
    <message>
        <source>Adds a second {artist}</source>
        <comment>the seat completes a lone double</comment>
        <translation>Ajoute un 2e {artist}</translation>
    </message>
    <message>
        <source>Adds none</source>
        <comment>the seat does not complete a lone double</comment>
        <translation>N&apos;en ajoute pas</translation>
    </message>
    <message>
        <source>Keeps it for free</source>
        <comment>nobody completed the seat&apos;s lone double</comment>
        <translation>Le garde gratuitement</translation>
    </message>
    <message>
        <source>Price {amount}</source>
        <comment>the seat sets a fixed price</comment>
        <translation>Prix {amount}</translation>
    </message>
    <message>
        <source>Declines</source>
        <comment>the seat does not buy at the fixed price</comment>
        <translation>Refuse</translation>
    </message>
    <message>
        <source>Nobody opens</source>
        <comment>an open auction: no computer seat bids at all</comment>
        <translation>Personne n&apos;ouvre</translation>
    </message>
    <message>
        <source>Opens at {amount}</source>
        <comment>an open auction: the seat leads</comment>
        <translation>Ouvre à {amount}</translation>
    </message>
    <message>
        <source>Bids {amount}</source>
        <comment>the seat bids</comment>
        <translation>Offre {amount}</translation>
    </message>
    <message>
        <source>Passes</source>
        <comment>the seat does not bid</comment>
        <translation>Passe</translation>
    </message>
    <message>
        <source>High bid {amount}</source>
        <comment>an open auction&apos;s final high bid</comment>
        <translation>Meilleure offre {amount}</translation>
    </message>
    <message>
        <source>Sealed bid {amount}</source>
        <comment>a hidden auction: the seat&apos;s bid</comment>
        <translation>Offre secrète {amount}</translation>
    </message>
    <message>
        <source>Buys for {amount}</source>
        <comment>the seat buys another seat&apos;s lot</comment>
        <translation>Achète pour {amount}</translation>
    </message>
    <message>
        <source>Keeps it</source>
        <comment>nobody bid on the seat&apos;s lot: it keeps the lot without paying</comment>
        <translation>Le garde</translation>
    </message>
    <message>
        <source>Buys it back for {amount}</source>
        <comment>the seat&apos;s own bid won its lot: it pays the bank</comment>
        <translation>Le rachète pour {amount}</translation>
    </message>
    <message>
        <source>Wins with {amount}</source>
        <comment>the seat wins the game</comment>
        <translation>Gagne avec {amount}</translation>
    </message>
    <message>
        <source>Offers the fifth {artist}</source>
        <comment>the seat&apos;s painting ends the round</comment>
        <translation>Propose le 5e {artist}</translation>
    </message>
    <message>
        <source>Offers the fourth and fifth {artist}</source>
        <comment>the seat&apos;s double ends the round</comment>
        <translation>Propose les 4e et 5e {artist}</translation>
    </message>
    <message>
        <source>Completes it: the fifth {artist}</source>
        <comment>the seat completes a lone double, ending the round</comment>
        <translation>Complète&#xa0;: 5e {artist}</translation>
    </message>
</context>
<context>
    <name>AuctionKind</name>
    <message>
        <source>Double</source>
        <comment>a card face: the kind, one short word under the symbol</comment>
        <translation>Double</translation>
    </message>
    <message>
        <source>Hidden</source>
        <comment>a card face: the kind, one short word</comment>
        <translation>Secrète</translation>
    </message>
    <message>
        <source>Fixed</source>
        <comment>a card face: the kind, one short word</comment>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>Once</source>
        <comment>a card face: the kind (once around), one short word</comment>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>a card face: the kind, one short word</comment>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Double</source>
        <comment>a hand card&apos;s tooltip and spoken name: the kind, before the artist</comment>
        <translation>double</translation>
    </message>
    <message>
        <source>Hidden</source>
        <comment>a hand card&apos;s tooltip and spoken name: the kind, before the artist</comment>
        <translation>enchère secrète</translation>
    </message>
    <message>
        <source>Fixed</source>
        <comment>a hand card&apos;s tooltip and spoken name: the kind, before the artist</comment>
        <translation>prix fixe</translation>
    </message>
    <message>
        <source>Once Around</source>
        <comment>a hand card&apos;s tooltip and spoken name: the kind, before the artist</comment>
        <translation>enchère à un tour</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>a hand card&apos;s tooltip and spoken name: the kind, before the artist</comment>
        <translation>enchère libre</translation>
    </message>
    <message>
        <source>Hidden Auction</source>
        <comment>the auction panel: the kind of the lot on offer</comment>
        <translation>Enchère secrète</translation>
    </message>
    <message>
        <source>Fixed Price Auction</source>
        <comment>the auction panel: the kind of the lot on offer</comment>
        <translation>Enchère à prix fixe</translation>
    </message>
    <message>
        <source>Once Around Auction</source>
        <comment>the auction panel: the kind of the lot on offer</comment>
        <translation>Enchère à un tour</translation>
    </message>
    <message>
        <source>Open Auction</source>
        <comment>the auction panel: the kind of the lot on offer</comment>
        <translation>Enchère libre</translation>
    </message>
    <message>
        <source>hidden auction</source>
        <comment>the auction log: &quot;Beatrix offers Tuvo, hidden auction.&quot;</comment>
        <translation>en enchère secrète</translation>
    </message>
    <message>
        <source>fixed price</source>
        <comment>the auction log: &quot;Beatrix offers Tuvo, fixed price.&quot;</comment>
        <translation>à prix fixe</translation>
    </message>
    <message>
        <source>once-around auction</source>
        <comment>the auction log: &quot;Beatrix offers Tuvo, once-around auction.&quot;</comment>
        <translation>en enchère à un tour</translation>
    </message>
    <message>
        <source>open auction</source>
        <comment>the auction log: &quot;Beatrix offers Tuvo, open auction.&quot;</comment>
        <translation>en enchère libre</translation>
    </message>
    <message>
        <source>{kind} {artist}</source>
        <comment>a hand card&apos;s tooltip and spoken name: {kind} is the kind&apos;s word above, &quot;Hidden Ambrell&quot;</comment>
        <translation>{artist} ({kind})</translation>
    </message>
</context>
<context>
    <name>AuctionLog</name>
    <message>
        <source>Round {round}. {seat} offers {artist}, {kind}.</source>
        <comment>a seat offers a painting; {kind} is the auction&apos;s kind as the log names it (&quot;open auction&quot;)</comment>
        <translation>Manche {round}. {seat} propose un {artist} {kind}.</translation>
    </message>
    <message>
        <source>Round {round}. {seat} offers two paintings by {artist}, {kind}.</source>
        <comment>a seat offers a double with its second painting; {kind} as the log names it</comment>
        <translation>Manche {round}. {seat} propose deux {artist} {kind}.</translation>
    </message>
    <message>
        <source>Round {round}. {seat} offers a lone double {artist} and asks for a second {artist}.</source>
        <comment>a seat offers a double alone, for another seat to add a second painting of the artist</comment>
        <translation>Manche {round}. {seat} propose un double seul {artist} et demande un second {artist}.</translation>
    </message>
    <message>
        <source>{seat} adds a second {artist}.</source>
        <comment>a seat completes a lone double</comment>
        <translation>{seat} ajoute un second {artist}.</translation>
    </message>
    <message>
        <source>{seat} adds none.</source>
        <comment>a seat, asked in turn, does not complete a lone double</comment>
        <translation>{seat} n&apos;en ajoute pas.</translation>
    </message>
    <message>
        <source>Nobody adds one: {seat} keeps the lone double {artist} for free.</source>
        <comment>nobody completed a seat&apos;s lone double</comment>
        <translation>Personne n&apos;en ajoute&#xa0;: {seat} garde gratuitement le double seul {artist}.</translation>
    </message>
    <message>
        <source>{seat} sets the price at {amount}.</source>
        <comment>the seller of a fixed-price lot names its price</comment>
        <translation>{seat} fixe le prix à {amount}.</translation>
    </message>
    <message>
        <source>{seat} declines.</source>
        <comment>a seat does not buy at the fixed price</comment>
        <translation>{seat} refuse.</translation>
    </message>
    <message>
        <source>Nobody opens the bidding.</source>
        <comment>an open auction: no computer seat bids at all</comment>
        <translation>Personne n&apos;ouvre les enchères.</translation>
    </message>
    <message>
        <source>{seat} opens at {amount}.</source>
        <comment>an open auction: the computer seats&apos; bidding leaves a leader</comment>
        <translation>{seat} ouvre à {amount}.</translation>
    </message>
    <message>
        <source>{seat} bids {amount}.</source>
        <comment>a seat&apos;s bid</comment>
        <translation>{seat} offre {amount}.</translation>
    </message>
    <message>
        <source>{seat} passes.</source>
        <comment>a seat does not bid</comment>
        <translation>{seat} passe.</translation>
    </message>
    <message>
        <source>{seat} holds the high bid at {amount}.</source>
        <comment>an open auction&apos;s final high bid</comment>
        <translation>{seat} détient la meilleure offre&#xa0;: {amount}.</translation>
    </message>
    <message>
        <source>{seat}&apos;s sealed bid: {amount}.</source>
        <comment>a hidden auction, once settled: each seat&apos;s bid</comment>
        <translation>{seat}, offre secrète&#xa0;: {amount}.</translation>
    </message>
    <message>
        <source>Sold to {buyer} for {price}.</source>
        <comment>the lot goes to another seat than its seller</comment>
        <translation>Vendu à {buyer} pour {price}.</translation>
    </message>
    <message>
        <source>Not sold: {seat} keeps it.</source>
        <comment>nobody bid: the seller keeps the lot without paying</comment>
        <translation>Invendu&#xa0;: {seat} le garde.</translation>
    </message>
    <message>
        <source>Not sold to another: {seat} pays the bank {price} to keep it.</source>
        <comment>the seller&apos;s own bid won: the seller pays the bank</comment>
        <translation>Pas vendu à un autre&#xa0;: {seat} paie {price} à la banque pour le garder.</translation>
    </message>
    <message>
        <source>Round {round} ends.</source>
        <comment>the round ends; a kept game from an older version says no more</comment>
        <translation>Fin de la manche {round}.</translation>
    </message>
    <message>
        <source>Round {round} ends: {seat} offers the fifth {artist}.</source>
        <comment>the fifth painting of an artist ends the round</comment>
        <translation>Fin de la manche {round}&#xa0;: {seat} propose le cinquième {artist}.</translation>
    </message>
    <message>
        <source>Round {round} ends: {seat} offers two paintings by {artist}, the fourth and fifth.</source>
        <comment>a double with its second painting ends the round</comment>
        <translation>Fin de la manche {round}&#xa0;: {seat} propose deux {artist}, le quatrième et le cinquième.</translation>
    </message>
    <message>
        <source>Round {round} ends: {seat} completes the lone double {artist}, the fourth and fifth.</source>
        <comment>completing a lone double ends the round</comment>
        <translation>Fin de la manche {round}&#xa0;: {seat} complète le double seul {artist}, le quatrième et le cinquième.</translation>
    </message>
    <message>
        <source>Round {round} ends: nobody holds a card.</source>
        <comment>the round ends as every hand is empty</comment>
        <translation>Fin de la manche {round}&#xa0;: plus personne n&apos;a de carte.</translation>
    </message>
    <message>
        <source>{artist} places first: {amount} this round, {total} a painting.</source>
        <comment>the round&apos;s valuation: the artist sold most; {total} is what a painting of it is worth now</comment>
        <translation>{artist} prend la 1re place&#xa0;: {amount} cette manche, {total} par tableau.</translation>
    </message>
    <message>
        <source>{artist} places second: {amount} this round, {total} a painting.</source>
        <comment>the round&apos;s valuation: the artist sold second most</comment>
        <translation>{artist} prend la 2e place&#xa0;: {amount} cette manche, {total} par tableau.</translation>
    </message>
    <message>
        <source>{artist} places third: {amount} this round, {total} a painting.</source>
        <comment>the round&apos;s valuation: the artist sold third most</comment>
        <translation>{artist} prend la 3e place&#xa0;: {amount} cette manche, {total} par tableau.</translation>
    </message>
    <message numerus="yes">
        <source>{seat} is paid {amount} for %n paintings.</source>
        <comment>the round&apos;s end: the bank pays a seat for its paintings of the placed artists</comment>
        <translation>
            <numerusform>{seat} reçoit {amount} pour %n tableau.</numerusform>
            <numerusform>{seat} reçoit {amount} pour %n tableaux.</numerusform>
        </translation>
    </message>
    <message>
        <source>{seat} is paid nothing.</source>
        <comment>the round&apos;s end: a seat holds no painting of a placed artist</comment>
        <translation>{seat} ne reçoit rien.</translation>
    </message>
    <message>
        <source>{seat} wins with {amount}.</source>
        <comment>the game&apos;s winner and money</comment>
        <translation>{seat} gagne avec {amount}.</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Raise the bid by 10</source>
        <comment>tooltip of the double step button above the bid box</comment>
        <translation>Augmenter l&apos;offre de 10</translation>
    </message>
    <message>
        <source>Lower the bid by 10</source>
        <comment>tooltip of the double step button below the bid box</comment>
        <translation>Baisser l&apos;offre de 10</translation>
    </message>
    <message>
        <source>Raise the bid by 1</source>
        <comment>tooltip of the step button above the bid box</comment>
        <translation>Augmenter l&apos;offre de 1</translation>
    </message>
    <message>
        <source>Lower the bid by 1</source>
        <comment>tooltip of the step button below the bid box</comment>
        <translation>Baisser l&apos;offre de 1</translation>
    </message>
    <message>
        <source>Cancel Double</source>
        <comment>a small button beside the player&apos;s double: take it back and choose another painting</comment>
        <translation>Annuler le double</translation>
    </message>
    <message>
        <source>No Second Card</source>
        <comment>a small button: offer the double alone, or add no second to it</comment>
        <translation>Pas de 2e carte</translation>
    </message>
    <message>
        <source>sold {sold}/{limit}</source>
        <comment>under an artist&apos;s name, short: its paintings sold this round, &quot;sold 3/4&quot;</comment>
        <translation>vente {sold}/{limit}</translation>
    </message>
    <message>
        <source>Paintings of {artist} sold this round: once {limit} are sold, the next one offered ends the round</source>
        <comment>tooltip of an artist&apos;s &quot;sold 3/4&quot;</comment>
        <translation>{artist}&#xa0;: tableaux vendus cette manche&#xa0;; dès que {limit} sont vendus, le suivant proposé termine la manche</translation>
    </message>
    <message>
        <source>total {total}</source>
        <comment>under an artist&apos;s name, short: the sum of its values so far, &quot;total 50&quot;</comment>
        <translation>total {total}</translation>
    </message>
    <message>
        <source>{artist}&apos;s values so far: this round adds {first}, {second} or {third} if it places</source>
        <comment>tooltip of an artist&apos;s &quot;total 50&quot;: what the bank pays for first, second and third place</comment>
        <translation>{artist}&#xa0;: total de ses valeurs jusqu&apos;ici&#xa0;; cette manche ajoute {first}, {second} ou {third} en cas de classement</translation>
    </message>
    <message>
        <source>{seat} ({money})</source>
        <comment>a seat&apos;s name with its money, as the table shows it</comment>
        <translation>{seat} ({money})</translation>
    </message>
    <message>
        <source>({money}) {seat}</source>
        <comment>the name of the seat on the right, with its money before it</comment>
        <translation>({money}) {seat}</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Trade paintings at auction against three computer players.</source>
        <comment>canvora --help: what the game is, under the line of its usage</comment>
        <translation>Achetez et vendez des tableaux aux enchères contre trois adversaires joués par l&apos;ordinateur.</translation>
    </message>
</context>
<context>
    <name>DesktopShell</name>
    <message>
        <source>How to play Canvora</source>
        <translation>Comment jouer à Canvora</translation>
    </message>
    <message>
        <source>Rules of Canvora</source>
        <translation>Règles de Canvora</translation>
    </message>
    <message>
        <source>The rules text was not found at %1.</source>
        <translation>Le texte des règles est introuvable à l&apos;emplacement %1.</translation>
    </message>
</context>
<context>
    <name>GameKeeper</name>
    <message>
        <source>Your statistics could not be read, so it was moved aside to %1 and Canvora starts afresh.</source>
        <extracomment>%1 is the name the unreadable file now has, in the same folder.</extracomment>
        <translation>Vos statistiques étaient illisibles&#xa0;: le fichier a été renommé en %1 et Canvora repart de zéro.</translation>
    </message>
    <message>
        <source>Your kept game could not be read, so it was moved aside to %1 and Canvora starts afresh.</source>
        <extracomment>%1 is the name the unreadable file now has, in the same folder.</extracomment>
        <translation>Votre partie sauvegardée était illisible&#xa0;: le fichier a été renommé en %1 et Canvora repart de zéro.</translation>
    </message>
    <message>
        <source>Canvora cannot write to %1, so your game and statistics will not be kept.</source>
        <extracomment>%1 is the folder the game and the statistics are kept in.</extracomment>
        <translation>Canvora ne peut pas écrire dans %1&#xa0;: votre partie et vos statistiques ne seront pas conservées.</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Hint: offer your {card}; it should bring about {price}.</source>
        <comment>the player&apos;s turn to sell</comment>
        <translation>Conseil&#xa0;: proposez votre {card}&#xa0;; il devrait rapporter environ {price}.</translation>
    </message>
    <message>
        <source>Hint: offer your {card} with your {second}; the pair should bring about {price}.</source>
        <comment>the player&apos;s turn to sell: a double with a second painting of its artist</comment>
        <translation>Conseil&#xa0;: proposez votre {card} avec votre {second}&#xa0;; la paire devrait rapporter environ {price}.</translation>
    </message>
    <message>
        <source>Hint: offer your {card} alone, for another player to complete.</source>
        <comment>the player&apos;s turn to sell: a lone double</comment>
        <translation>Conseil&#xa0;: proposez seul votre {card}, pour qu&apos;un autre joueur le complète.</translation>
    </message>
    <message>
        <source>Hint: offer your {card}; it ends the round.</source>
        <comment>the card is the artist&apos;s fifth this round</comment>
        <translation>Conseil&#xa0;: proposez votre {card}&#xa0;; il termine la manche.</translation>
    </message>
    <message>
        <source>Hint: add your {second} to the double; the pair should bring about {price}.</source>
        <comment>the player&apos;s double waits for a second painting</comment>
        <translation>Conseil&#xa0;: ajoutez votre {second} au double&#xa0;; la paire devrait rapporter environ {price}.</translation>
    </message>
    <message>
        <source>Hint: add no second painting; offer the double alone.</source>
        <comment>the player&apos;s double waits for a second painting</comment>
        <translation>Conseil&#xa0;: n&apos;ajoutez pas de second tableau&#xa0;; proposez le double seul.</translation>
    </message>
    <message>
        <source>Hint: complete the double with your {second}.</source>
        <comment>another player&apos;s lone double goes round</comment>
        <translation>Conseil&#xa0;: complétez le double avec votre {second}.</translation>
    </message>
    <message>
        <source>Hint: do not complete the double.</source>
        <comment>another player&apos;s lone double goes round</comment>
        <translation>Conseil&#xa0;: ne complétez pas le double.</translation>
    </message>
    <message>
        <source>Hint: set your price at {amount}; another player is likely to buy.</source>
        <comment>the player sets the price of a fixed-price lot</comment>
        <translation>Conseil&#xa0;: fixez votre prix à {amount}&#xa0;; un autre joueur devrait acheter.</translation>
    </message>
    <message>
        <source>Hint: set your price at {amount}; you are likely to keep the painting.</source>
        <comment>the player sets the price of a fixed-price lot</comment>
        <translation>Conseil&#xa0;: fixez votre prix à {amount}&#xa0;; vous garderez probablement le tableau.</translation>
    </message>
    <message>
        <source>Hint: bid {amount}. The lot is worth up to {worth} to you; the others are likely to pay about {price}.</source>
        <comment>an auction waits for the player&apos;s bid</comment>
        <translation>Conseil&#xa0;: offrez {amount}. Le lot vaut jusqu&apos;à {worth} pour vous&#xa0;; les autres devraient payer environ {price}.</translation>
    </message>
    <message>
        <source>Hint: pass. The lot is worth less than {least} to you; the others are likely to pay about {price}.</source>
        <comment>an auction waits for the player&apos;s bid; {least} is the lowest bid allowed</comment>
        <translation>Conseil&#xa0;: passez. Le lot vaut moins de {least} pour vous&#xa0;; les autres devraient payer environ {price}.</translation>
    </message>
    <message>
        <source>Hint: buy at {amount}; the lot is worth more than that to you.</source>
        <comment>another player&apos;s fixed price, take it or leave it</comment>
        <translation>Conseil&#xa0;: achetez à {amount}&#xa0;; le lot vaut davantage pour vous.</translation>
    </message>
    <message>
        <source>Hint: do not buy at {amount}; the lot is worth less than that to you.</source>
        <comment>another player&apos;s fixed price, take it or leave it</comment>
        <translation>Conseil&#xa0;: n&apos;achetez pas à {amount}&#xa0;; le lot vaut moins que cela pour vous.</translation>
    </message>
    <message>
        <source>Hint: there is nothing for you to decide now.</source>
        <comment>asked for a hint while the player has no choice</comment>
        <translation>Conseil&#xa0;: vous n&apos;avez rien à décider pour l&apos;instant.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Canvora</source>
        <comment>the history&apos;s first line: the game&apos;s name</comment>
        <translation>Canvora</translation>
    </message>
    <message>
        <source>Game started on {date} at {time}</source>
        <comment>the history: when the game began</comment>
        <translation>Partie commencée le {date} à {time}</translation>
    </message>
    <message>
        <source>Round {round}</source>
        <comment>the history: a round&apos;s heading</comment>
        <translation>Manche {round}</translation>
    </message>
    <message>
        <source>{seat}:</source>
        <comment>the history: a seat&apos;s name over its account of the round</comment>
        <translation>{seat}&#xa0;:</translation>
    </message>
    <message>
        <source>*** {winners} ***</source>
        <comment>the history&apos;s last line: who won, as the status line says it</comment>
        <translation>*** {winners} ***</translation>
    </message>
</context>
<context>
    <name>Ledger</name>
    <message>
        <source>{artist} sold to {buyer} for {price}</source>
        <comment>a seat&apos;s account: a painting it sold</comment>
        <translation>{artist} vendu à {buyer} pour {price}</translation>
    </message>
    <message>
        <source>Double {artist} sold to {buyer} for {price}</source>
        <comment>a seat&apos;s account: a double (two paintings) it sold</comment>
        <translation>Double {artist} vendu à {buyer} pour {price}</translation>
    </message>
    <message>
        <source>{artist} sold to the Bank for {price}</source>
        <comment>a seat&apos;s account: the bank bought a painting at the round&apos;s end</comment>
        <translation>{artist} vendu à la Banque pour {price}</translation>
    </message>
    <message>
        <source>Double {artist} sold to the Bank for {price}</source>
        <comment>a seat&apos;s account: the bank bought a double</comment>
        <translation>Double {artist} vendu à la Banque pour {price}</translation>
    </message>
    <message>
        <source>{artist} bought from {seller} for {price}</source>
        <comment>a seat&apos;s account: a painting it bought</comment>
        <translation>{artist} acheté à {seller} pour {price}</translation>
    </message>
    <message>
        <source>Double {artist} bought from {seller} for {price}</source>
        <comment>a seat&apos;s account: a double it bought</comment>
        <translation>Double {artist} acheté à {seller} pour {price}</translation>
    </message>
    <message>
        <source>{artist} bought from the Bank for {price}</source>
        <comment>a seat&apos;s account: bought from the bank</comment>
        <translation>{artist} acheté à la Banque pour {price}</translation>
    </message>
    <message>
        <source>Double {artist} bought from the Bank for {price}</source>
        <comment>a seat&apos;s account: a double from the bank</comment>
        <translation>Double {artist} acheté à la Banque pour {price}</translation>
    </message>
    <message>
        <source>Received lone double {artist} for free.</source>
        <comment>a seat&apos;s account: nobody completed its lone double</comment>
        <translation>Double seul {artist} reçu gratuitement.</translation>
    </message>
    <message>
        <source>Round {round} total: {money}</source>
        <comment>a seat&apos;s account: its money when the round closed</comment>
        <translation>Total après la manche {round}&#xa0;: {money}</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Game</source>
        <comment>the menu bar: the game&apos;s menu; &amp; marks the letter that opens it with Alt</comment>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <comment>the Game menu: start a new game</comment>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>the Game menu: close the game</comment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>the menu bar: the help menu</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;How to play Canvora</source>
        <comment>the Help menu: opens the rules of the game</comment>
        <translation>&amp;Comment jouer à Canvora</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>the Help menu: the game&apos;s name and version</comment>
        <translation>À &amp;propos</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Cannot bid above {amount}</source>
        <comment>the bid typed is more than the lot allows or the player&apos;s money; the box then holds {amount}</comment>
        <translation>Impossible d&apos;offrir plus de {amount}</translation>
    </message>
    <message>
        <source>Cannot bid below {amount}</source>
        <comment>the bid typed is less than the lot&apos;s least bid</comment>
        <translation>Impossible d&apos;offrir moins de {amount}</translation>
    </message>
    <message>
        <source>You must be able to afford the price you set for the auction.</source>
        <comment>the fixed price the player set is more than the player&apos;s money</comment>
        <translation>Vous devez pouvoir payer vous-même le prix que vous fixez.</translation>
    </message>
    <message>
        <source>Are you sure you want to end the round?</source>
        <comment>asked with Yes and No: the painting the player offers ends the round</comment>
        <translation>Voulez-vous vraiment terminer la manche&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to give up your turn?</source>
        <comment>asked with Yes and No: the player offers a double alone, for another seat to complete</comment>
        <translation>Voulez-vous vraiment passer votre tour&#xa0;?</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Canvora</source>
        <extracomment>The game&apos;s name, the caption of its message boxes.</extracomment>
        <translation>Canvora</translation>
    </message>
</context>
<context>
    <name>MovePace</name>
    <message>
        <source>&amp;Instant</source>
        <translation>&amp;Instantané</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rapide</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lent</translation>
    </message>
</context>
<context>
    <name>Opponents</name>
    <message>
        <source>Beginner</source>
        <extracomment>A level of the computer opponents, chosen in Game &gt; Opponents and shown in the title.</extracomment>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Artist</source>
        <comment>the panel&apos;s artist line before a painting is offered</comment>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>{artist}</source>
        <comment>the panel&apos;s artist line: the artist of the painting on offer</comment>
        <translation>{artist}</translation>
    </message>
    <message>
        <source>Double {artist}</source>
        <comment>the panel&apos;s artist line: a double, two paintings of the artist</comment>
        <translation>Double {artist}</translation>
    </message>
    <message>
        <source>Auction Type</source>
        <comment>the panel&apos;s kind line before a painting is offered</comment>
        <translation>Type d&apos;enchère</translation>
    </message>
    <message>
        <source>Lone Double</source>
        <comment>the panel&apos;s kind line: a double waits for a second painting of its artist</comment>
        <translation>Double seul</translation>
    </message>
    <message>
        <source>Seller:</source>
        <comment>the panel&apos;s seller line before the first game</comment>
        <translation>Vendeur&#xa0;:</translation>
    </message>
    <message>
        <source>Seller: {seat}</source>
        <comment>the panel&apos;s seller line: who offers the painting</comment>
        <translation>Vendeur&#xa0;: {seat}</translation>
    </message>
    <message>
        <source>High:</source>
        <comment>the panel&apos;s high line: no bid yet</comment>
        <translation>Offre&#xa0;:</translation>
    </message>
    <message>
        <source>High: </source>
        <comment>the panel&apos;s high line while the player may complete a lone double: nothing to bid on yet</comment>
        <translation>Offre&#xa0;: </translation>
    </message>
    <message>
        <source>High: ?</source>
        <comment>the panel&apos;s high line: the price, or the first bid, is still to come</comment>
        <translation>Offre&#xa0;:&#xa0;?</translation>
    </message>
    <message>
        <source>High: (?)</source>
        <comment>the panel&apos;s high line in a sealed auction: the bids are not shown</comment>
        <translation>Offre&#xa0;: (?)</translation>
    </message>
    <message>
        <source>High: None (0)</source>
        <comment>the panel&apos;s high line: every seat before the player passed</comment>
        <translation>Offre&#xa0;: aucune (0)</translation>
    </message>
    <message>
        <source>High: {seat} ({amount})</source>
        <comment>the panel&apos;s high line: who bids highest, or bought, and for what</comment>
        <translation>Offre&#xa0;: {seat} ({amount})</translation>
    </message>
    <message>
        <source>Price: {price}</source>
        <comment>the panel&apos;s high line: the seller&apos;s fixed price, offered round the table</comment>
        <translation>Prix&#xa0;: {price}</translation>
    </message>
    <message>
        <source>High: Free</source>
        <comment>the panel&apos;s high line: nobody completed the player&apos;s double, kept for nothing</comment>
        <translation>Prix&#xa0;: gratuit</translation>
    </message>
    <message>
        <source>No single {artist}</source>
        <comment>the panel&apos;s high line: the player holds no single painting of the artist to complete the double</comment>
        <translation>Aucun {artist} simple</translation>
    </message>
    <message>
        <source>{payout}: {artist}</source>
        <comment>the panel at a round&apos;s end, a line per paid place: its payout, then its artist</comment>
        <translation>{payout}&#xa0;: {artist}</translation>
    </message>
    <message>
        <source>Bid</source>
        <comment>the Bid button: bid the amount in the box, or take the price</comment>
        <translation>Offrir</translation>
    </message>
    <message>
        <source>Pass</source>
        <comment>the Pass button</comment>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>the Bid or Pass button while its bid or pass stands: takes it back</comment>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Confirm Bid</source>
        <comment>the Confirm button: settles the player&apos;s bid or pass</comment>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Confirm Price</source>
        <comment>the Confirm button: offers the price the player set round the table</comment>
        <translation>Valider le prix</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>the Confirm button: the next seller&apos;s turn</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Round {round}</source>
        <comment>the Confirm button after a round&apos;s end: starts the round named</comment>
        <translation>Manche {round}</translation>
    </message>
    <message>
        <source>Show History</source>
        <comment>the Confirm button when the game is over: shows the game&apos;s history</comment>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Hide History</source>
        <comment>the Confirm button while the history shows: hides it</comment>
        <translation>Masquer</translation>
    </message>
</context>
<context>
    <name>Placing</name>
    <message>
        <source>1st</source>
        <comment>a place in the finished game</comment>
        <translation>1re</translation>
    </message>
    <message>
        <source>2nd</source>
        <comment>a place in the finished game</comment>
        <translation>2e</translation>
    </message>
    <message>
        <source>3rd</source>
        <comment>a place in the finished game</comment>
        <translation>3e</translation>
    </message>
    <message>
        <source>4th</source>
        <comment>a place in the finished game</comment>
        <translation>4e</translation>
    </message>
    <message>
        <source>{seat} came {place} with {money}</source>
        <comment>a computer seat&apos;s place (&quot;2nd&quot;) and money</comment>
        <translation>{seat}&#xa0;: {place} place avec {money}</translation>
    </message>
    <message>
        <source>{seat} came {place} (shared) with {money}</source>
        <comment>a computer seat&apos;s place, which another seat with the same money shares</comment>
        <translation>{seat}&#xa0;: {place} place ex aequo avec {money}</translation>
    </message>
    <message>
        <source>You came {place} with {money}</source>
        <comment>the player&apos;s place and money, at the start of the list</comment>
        <translation>Vous&#xa0;: {place} place avec {money}</translation>
    </message>
    <message>
        <source>You came {place} (shared) with {money}</source>
        <comment>the player&apos;s shared place and money, at the start of the list</comment>
        <translation>Vous&#xa0;: {place} place ex aequo avec {money}</translation>
    </message>
    <message>
        <source>you came {place} with {money}</source>
        <comment>the player&apos;s place and money, after another seat&apos;s in the list</comment>
        <translation>vous&#xa0;: {place} place avec {money}</translation>
    </message>
    <message>
        <source>you came {place} (shared) with {money}</source>
        <comment>the player&apos;s shared place and money, after another seat&apos;s in the list</comment>
        <translation>vous&#xa0;: {place} place ex aequo avec {money}</translation>
    </message>
    <message>
        <source>{placings}, {next}</source>
        <comment>the places so far, then the next seat&apos;s, best first</comment>
        <translation>{placings}, {next}</translation>
    </message>
    <message>
        <source>{placings}.</source>
        <comment>the list of every seat&apos;s place, whole</comment>
        <translation>{placings}.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>{card}, card {slot} of {count}</source>
        <comment>a card of the player&apos;s hand: its kind and artist (&quot;Hidden Ambrell&quot;), its place among those shown</comment>
        <translation>{card}, carte {slot} sur {count}</translation>
    </message>
    <message>
        <source>Enter, Space or a double-click offers it</source>
        <comment>a card of the player&apos;s hand that can be offered now</comment>
        <translation>Entrée, Espace ou un double-clic la propose</translation>
    </message>
    <message>
        <source>Status line</source>
        <comment>the status line, while it is empty</comment>
        <translation>Ligne d&apos;état</translation>
    </message>
    <message>
        <source>Enter or Space on a card of your hand offers it</source>
        <comment>the status line asks for a card of the player&apos;s hand: the keyboard&apos;s way to give it</comment>
        <translation>Entrée ou Espace sur une carte de votre main la propose</translation>
    </message>
    <message>
        <source>Fixed price {amount}</source>
        <comment>the panel&apos;s line of a fixed price offered to the player</comment>
        <translation>Prix fixe {amount}</translation>
    </message>
    <message>
        <source>Auction</source>
        <comment>the auction panel, while its lines are empty</comment>
        <translation>Enchère</translation>
    </message>
    <message>
        <source>Auction: {lines}</source>
        <comment>the auction panel heard as one sentence: its lines, as they show</comment>
        <translation>Enchère&#xa0;: {lines}</translation>
    </message>
    <message>
        <source>{lines}, {next}</source>
        <comment>the auction panel&apos;s lines so far, then the next one</comment>
        <translation>{lines}, {next}</translation>
    </message>
    <message>
        <source>{seat} bought {count} {artist}</source>
        <comment>a seat&apos;s count of an artist&apos;s paintings bought this round, as its tile shows it</comment>
        <translation>{seat} a acheté {count} {artist}</translation>
    </message>
    <message>
        <source>paintings of {artist} bought this round</source>
        <comment>what a seat&apos;s tile of an artist counts</comment>
        <translation>tableaux de l&apos;artiste {artist} achetés cette manche</translation>
    </message>
    <message>
        <source>{seat}, money {money}</source>
        <comment>a seat&apos;s name, and its money where the table shows it</comment>
        <translation>{seat}, argent {money}</translation>
    </message>
    <message>
        <source>sells this turn</source>
        <comment>the seat whose turn it is to sell</comment>
        <translation>vend à ce tour</translation>
    </message>
    <message>
        <source>{artist}, round {round}: {value}</source>
        <comment>the values board: an artist&apos;s value in a round</comment>
        <translation>{artist}, manche {round}&#xa0;: {value}</translation>
    </message>
    <message>
        <source>{artist}, round {round}: not valued yet</source>
        <comment>the values board: a round not valued yet</comment>
        <translation>{artist}, manche {round}&#xa0;: pas encore de valeur</translation>
    </message>
    <message>
        <source>values by round</source>
        <comment>an artist&apos;s name over the values board</comment>
        <translation>valeurs par manche</translation>
    </message>
    <message>
        <source>{artist}, {sold} of {limit} sold this round</source>
        <comment>an artist&apos;s paintings sold this round, of those that may be before the next ends the round</comment>
        <translation>{artist}, {sold} sur {limit} vendus cette manche</translation>
    </message>
    <message>
        <source>{artist}, values so far {total}</source>
        <comment>the sum of an artist&apos;s values so far</comment>
        <translation>{artist}, total des valeurs {total}</translation>
    </message>
    <message>
        <source>On auction: {card}</source>
        <comment>a card on offer: its kind and artist (&quot;Hidden Ambrell&quot;)</comment>
        <translation>Aux enchères&#xa0;: {card}</translation>
    </message>
    <message>
        <source>{seat}&apos;s hand size</source>
        <comment>a computer seat&apos;s count of cards, before the game shows it</comment>
        <translation>{seat}, nombre de cartes</translation>
    </message>
    <message numerus="yes">
        <source>{seat} holds %n cards</source>
        <comment>a computer seat&apos;s count of cards in its hand</comment>
        <translation>
            <numerusform>{seat} a %n carte</numerusform>
            <numerusform>{seat} a %n cartes</numerusform>
        </translation>
    </message>
    <message>
        <source>{seat}&apos;s hand</source>
        <comment>a computer seat&apos;s hand of cards</comment>
        <translation>{seat}, cartes en main</translation>
    </message>
    <message>
        <source>Your hand</source>
        <comment>the player&apos;s hand of cards</comment>
        <translation>Votre main</translation>
    </message>
    <message>
        <source>Your bid</source>
        <comment>the bid box</comment>
        <translation>Votre offre</translation>
    </message>
    <message>
        <source>Type an amount; Up and Down change it by 1; Enter bids</source>
        <comment>the bid box: how to use it from the keyboard</comment>
        <translation>Tapez un montant&#xa0;; les flèches Haut et Bas le modifient de 1&#xa0;; Entrée fait l&apos;offre</translation>
    </message>
    <message>
        <source>History of the game</source>
        <comment>the finished game&apos;s history</comment>
        <translation>Historique de la partie</translation>
    </message>
    <message>
        <source>Painting by {artist}</source>
        <comment>an artist&apos;s picture over the values board</comment>
        <translation>Tableau de l&apos;artiste {artist}</translation>
    </message>
    <message>
        <source>Take back the double and choose another painting</source>
        <comment>what the Cancel Double button does</comment>
        <translation>Reprendre le double et choisir un autre tableau</translation>
    </message>
    <message>
        <source>Offer the double alone</source>
        <comment>what the No Second Card button does</comment>
        <translation>Proposer le double seul</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>{first} {next}</source>
        <comment>the status line: one sentence, then the one that follows it</comment>
        <translation>{first} {next}</translation>
    </message>
    <message>
        <source>{seat} wins!</source>
        <comment>the game is over: a winner (ties name each)</comment>
        <translation>{seat} gagne&#xa0;!</translation>
    </message>
    <message>
        <source>Double-click painting to auction</source>
        <comment>the player sells: how to offer a painting</comment>
        <translation>Double-cliquez sur un tableau pour le mettre aux enchères</translation>
    </message>
    <message>
        <source>Select a second {artist}</source>
        <comment>the player offered a double: a second painting of the artist is asked</comment>
        <translation>Choisissez un second {artist}</translation>
    </message>
    <message>
        <source>{seller} plays a lone double {artist} and {seat} completes it.</source>
        <comment>another seat adds the second painting to a double, and sells the two</comment>
        <translation>{seller} joue un double seul {artist} et {seat} le complète.</translation>
    </message>
    <message>
        <source>This ends the round.</source>
        <comment>the painting just offered ends the round</comment>
        <translation>Ceci termine la manche.</translation>
    </message>
    <message>
        <source>{seat} ends the round.</source>
        <comment>the seat&apos;s offer ended the round</comment>
        <translation>{seat} termine la manche.</translation>
    </message>
    <message>
        <source>{seat} has received his lone double for free. Press confirm to continue.</source>
        <comment>nobody completed the seat&apos;s double (a man&apos;s seat): he keeps it without paying</comment>
        <translation>{seat} a reçu son double seul gratuitement. Appuyez sur Valider pour continuer.</translation>
    </message>
    <message>
        <source>{seat} has received her lone double for free. Press confirm to continue.</source>
        <comment>nobody completed the seat&apos;s double (a woman&apos;s seat): she keeps it without paying</comment>
        <translation>{seat} a reçu son double seul gratuitement. Appuyez sur Valider pour continuer.</translation>
    </message>
    <message>
        <source>You receive your lone double for free. Press confirm to continue.</source>
        <comment>nobody completed the player&apos;s double: the player keeps it without paying</comment>
        <translation>Vous recevez votre double seul gratuitement. Appuyez sur Valider pour continuer.</translation>
    </message>
    <message>
        <source>Enter Bid</source>
        <comment>the player&apos;s bid is asked</comment>
        <translation>Faites une offre</translation>
    </message>
    <message>
        <source>Enter Price</source>
        <comment>the player&apos;s fixed price is asked</comment>
        <translation>Fixez un prix</translation>
    </message>
    <message>
        <source>Purchase?</source>
        <comment>the player is offered the painting at the price on the panel</comment>
        <translation>Acheter&#xa0;?</translation>
    </message>
    <message>
        <source>{artist} bought by {buyer} for {price}</source>
        <comment>a painting sold at a fixed price</comment>
        <translation>{artist} acheté par {buyer} pour {price}</translation>
    </message>
    <message>
        <source>Double {artist} bought by {buyer} for {price}</source>
        <comment>a double sold at a fixed price</comment>
        <translation>Double {artist} acheté par {buyer} pour {price}</translation>
    </message>
    <message>
        <source>Sold to {buyer} for {price}</source>
        <comment>after a completed double: who bought the two</comment>
        <translation>Vendus à {buyer} pour {price}</translation>
    </message>
    <message>
        <source>{buyer} purchases {artist} for {price}</source>
        <comment>a painting sold at auction</comment>
        <translation>{buyer} achète un {artist} pour {price}</translation>
    </message>
    <message>
        <source>{buyer} purchases Double {artist} for {price}</source>
        <comment>a double sold at auction</comment>
        <translation>{buyer} achète le double {artist} pour {price}</translation>
    </message>
    <message>
        <source>({seat}: {amount})</source>
        <comment>after the player won a sealed auction: the best other seat&apos;s bid</comment>
        <translation>({seat}&#xa0;: {amount})</translation>
    </message>
    <message>
        <source>{seat} has outbid you. Continue?</source>
        <comment>a seat answered the player&apos;s bid with a higher one</comment>
        <translation>{seat} a surenchéri sur vous. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>You have been forced to purchase your own painting.</source>
        <comment>nobody paid the player&apos;s fixed price: the player buys the painting</comment>
        <translation>Vous avez dû acheter votre propre tableau.</translation>
    </message>
    <message>
        <source>You have been forced to purchase your own paintings.</source>
        <comment>nobody paid the player&apos;s fixed price: the player buys the two paintings of the double</comment>
        <translation>Vous avez dû acheter vos propres tableaux.</translation>
    </message>
</context>
<context>
    <name>TableShortcuts</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A button&apos;s tooltip: %1 is what the button does, %2 its key, such as Alt+B.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <comment>the key that presses Bid: Alt and a letter of the Bid button&apos;s caption, unlike the menu bar&apos;s access letters and the other two buttons&apos; keys</comment>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <comment>the key that presses Pass: Alt and a letter of the Pass button&apos;s caption, unlike the menu bar&apos;s access letters and the other two buttons&apos; keys</comment>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <comment>the key that presses Confirm: Alt and a letter of the Confirm button&apos;s caption, unlike the menu bar&apos;s access letters and the other two buttons&apos; keys</comment>
        <translation>Alt+V</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Canvora</source>
        <comment>the main window&apos;s title: the game&apos;s name</comment>
        <translation>Canvora</translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiques</translation>
    </message>
    <message>
        <source>Auction &amp;Log</source>
        <translation>&amp;Journal des enchères</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>C&amp;onseil</translation>
    </message>
    <message>
        <source>Computers&apos; &amp;Moves</source>
        <extracomment>A submenu of Game: how fast the computers&apos; moves are shown, one at a time.</extracomment>
        <translation>&amp;Coups adverses</translation>
    </message>
    <message>
        <source>&amp;Opponents</source>
        <translation>&amp;Adversaires</translation>
    </message>
    <message>
        <source>From the next new game:</source>
        <extracomment>A greyed line heading the levels of opponents: a choice holds from the next new game.</extracomment>
        <translation>Pour la prochaine partie&#xa0;:</translation>
    </message>
</context>
<context>
    <name>canvora::gui::AuctionLogWindow</name>
    <message>
        <source>Auction log</source>
        <extracomment>The title of the window that lists every bid, pass and sale of the game so far.</extracomment>
        <translation>Journal des enchères</translation>
    </message>
</context>
<context>
    <name>canvora::gui::HintLine</name>
    <message>
        <source>Thinking about a hint...</source>
        <extracomment>Shown while the hint is worked out, for a second at most.</extracomment>
        <translation>Recherche d&apos;un conseil…</translation>
    </message>
</context>
<context>
    <name>canvora::gui::MainWindow</name>
    <message>
        <source>%1 - %2</source>
        <extracomment>The window&apos;s title during a game: %1 is the game&apos;s own title, %2 the level of the opponents.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>What a screen reader calls the line that gives the places at the end of a game.</extracomment>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Game result</source>
        <translation>Résultat de la partie</translation>
    </message>
    <message>
        <source>Abandon the game in progress and start a new one?</source>
        <translation>Abandonner la partie en cours et en commencer une nouvelle&#xa0;?</translation>
    </message>
</context>
<context>
    <name>canvora::gui::SpokenTable</name>
    <message>
        <source>Table</source>
        <extracomment>What a screen reader calls the card table, the window&apos;s main area.</extracomment>
        <translation>Table</translation>
    </message>
    <message>
        <source>Auction panel line</source>
        <translation>Ligne du panneau d&apos;enchère</translation>
    </message>
</context>
<context>
    <name>canvora::gui::StatisticsDialog</name>
    <message>
        <source>%1 (longest %2)</source>
        <extracomment>A winning streak: %1 games won in a row now, %2 the longest such run.</extracomment>
        <translation>%1 (record %2)</translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>A cell with no figure, as no game with these opponents has finished.</extracomment>
        <translation>-</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The share of finished games won, as a whole percentage.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n shared)</source>
        <extracomment>Games won, %1 in all, of which %n were won jointly with another player.</extracomment>
        <translation>
            <numerusform>%1 (dont %n partagée)</numerusform>
            <numerusform>%1 (dont %n partagées)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 / %2 / %3 / %4</source>
        <extracomment>How often the player finished 1st, 2nd, 3rd and 4th.</extracomment>
        <translation>%1 / %2 / %3 / %4</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Games won of games finished: %1 won of %2.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Statistics by opponents</source>
        <translation>Statistiques par niveau d&apos;adversaires</translation>
    </message>
    <message>
        <source>Finished</source>
        <extracomment>A column&apos;s heading: the number of games played to their end.</extracomment>
        <translation>Terminées</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Abandonnées</translation>
    </message>
    <message>
        <source>Win share</source>
        <translation>% victoires</translation>
    </message>
    <message>
        <source>Mean money</source>
        <extracomment>A column&apos;s heading: the money the player ended a game with, on average.</extracomment>
        <translation>Argent moyen</translation>
    </message>
    <message>
        <source>Best money</source>
        <translation>Argent max.</translation>
    </message>
    <message>
        <source>1st / 2nd / 3rd / 4th</source>
        <extracomment>A column&apos;s heading: how often the player finished in each place.</extracomment>
        <translation>1re / 2e / 3e / 4e</translation>
    </message>
    <message>
        <source>Winning streak</source>
        <translation>Série de victoires</translation>
    </message>
    <message>
        <source>Won without hints</source>
        <extracomment>A column&apos;s heading: games won of those finished without asking for a hint.</extracomment>
        <translation>Gagnées sans conseil</translation>
    </message>
    <message>
        <source>Won with hints</source>
        <extracomment>A column&apos;s heading: games won of those in which the player asked for a hint.</extracomment>
        <translation>Gagnées avec conseil</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>The last row: the games against every level of opponents together.</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>Reset all your statistics? This cannot be undone.</source>
        <translation>Réinitialiser toutes vos statistiques&#xa0;? Cette action est irréversible.</translation>
    </message>
</context>
</TS>
