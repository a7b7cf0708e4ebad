<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>About Canvora</source>
        <comment>the About box&apos;s title</comment>
        <translation>Über Canvora</translation>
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
        <translation>Ein Kartenspiel um Kunstauktionen: Handle vier Runden lang gegen drei Computerhändler und beende das Spiel mit dem meisten Geld.</translation>
    </message>
    <message>
        <source>Questions and reports: the Canvora project&apos;s issue tracker.</source>
        <comment>the About box: where to ask and report faults</comment>
        <translation>Fragen und Fehler: Issue-Tracker des Canvora-Projekts.</translation>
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
        <translation>Bietet {artist} an</translation>
    </message>
    <message>
        <source>Offers two {artist}</source>
        <comment>the seat offers a double with its second painting</comment>
        <translation>Bietet zwei {artist} an</translation>
    </message>
    <message>
        <source>Lone double {artist}: a second?</source>
        <comment>the seat offers a double alone and asks for a second</comment>
        <translation>{artist}-Doppel: Wer ergänzt?</translation>
    </message>
    <message>
        <source>Adds a second {artist}</source>
        <comment>the seat completes a lone double</comment>
        <translation>Ergänzt mit {artist}</translation>
    </message>
    <message>
        <source>Adds none</source>
        <comment>the seat does not complete a lone double</comment>
        <translation>Ergänzt nicht</translation>
    </message>
    <message>
        <source>Keeps it for free</source>
        <comment>nobody completed the seat&apos;s lone double</comment>
        <translation>Behält es umsonst</translation>
    </message>
    <message>
        <source>Price {amount}</source>
        <comment>the seat sets a fixed price</comment>
        <translation>Preis {amount}</translation>
    </message>
    <message>
        <source>Declines</source>
        <comment>the seat does not buy at the fixed price</comment>
        <translation>Lehnt ab</translation>
    </message>
    <message>
        <source>Nobody opens</source>
        <comment>an open auction: no computer seat bids at all</comment>
        <translation>Niemand bietet</translation>
    </message>
    <message>
        <source>Opens at {amount}</source>
        <comment>an open auction: the seat leads</comment>
        <translation>Eröffnet mit {amount}</translation>
    </message>
    <message>
        <source>Bids {amount}</source>
        <comment>the seat bids</comment>
        <translation>Bietet {amount}</translation>
    </message>
    <message>
        <source>Passes</source>
        <comment>the seat does not bid</comment>
        <translation>Passt</translation>
    </message>
    <message>
        <source>High bid {amount}</source>
        <comment>an open auction&apos;s final high bid</comment>
        <translation>Höchstgebot {amount}</translation>
    </message>
    <message>
        <source>Sealed bid {amount}</source>
        <comment>a hidden auction: the seat&apos;s bid</comment>
        <translation>Verdecktes Gebot {amount}</translation>
    </message>
    <message>
        <source>Buys for {amount}</source>
        <comment>the seat buys another seat&apos;s lot</comment>
        <translation>Kauft für {amount}</translation>
    </message>
    <message>
        <source>Keeps it</source>
        <comment>nobody bid on the seat&apos;s lot: it keeps the lot without paying</comment>
        <translation>Behält es</translation>
    </message>
    <message>
        <source>Buys it back for {amount}</source>
        <comment>the seat&apos;s own bid won its lot: it pays the bank</comment>
        <translation>Rückkauf für {amount}</translation>
    </message>
    <message>
        <source>Wins with {amount}</source>
        <comment>the seat wins the game</comment>
        <translation>Gewinnt mit {amount}</translation>
    </message>
    <message>
        <source>Offers the fifth {artist}</source>
        <comment>the seat&apos;s painting ends the round</comment>
        <translation>Bietet 5. {artist} an</translation>
    </message>
    <message>
        <source>Offers the fourth and fifth {artist}</source>
        <comment>the seat&apos;s double ends the round</comment>
        <translation>Bietet 4. und 5. {artist} an</translation>
    </message>
    <message>
        <source>Completes it: the fifth {artist}</source>
        <comment>the seat completes a lone double, ending the round</comment>
        <translation>Ergänzt: 5. {artist}</translation>
    </message>
</context>
<context>
    <name>AuctionKind</name>
    <message>
        <source>Double</source>
        <comment>a card face: the kind, one short word under the symbol</comment>
        <translation>Doppel</translation>
    </message>
    <message>
        <source>Hidden</source>
        <comment>a card face: the kind, one short word</comment>
        <translation>Verdeckt</translation>
    </message>
    <message>
        <source>Fixed</source>
        <comment>a card face: the kind, one short word</comment>
        <translation>Fixpreis</translation>
    </message>
    <message>
        <source>Once</source>
        <comment>a card face: the kind (once around), one short word</comment>
        <translation>Reihum</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>a card face: the kind, one short word</comment>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Double</source>
        <comment>a hand card&apos;s tooltip and spoken name: the kind, before the artist</comment>
        <translation>Doppel</translation>
    </message>
    <message>
        <source>Hidden</source>
        <comment>a hand card&apos;s tooltip and spoken name: the kind, before the artist</comment>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>Fixed</source>
        <comment>a hand card&apos;s tooltip and spoken name: the kind, before the artist</comment>
        <translation>Fixpreis</translation>
    </message>
    <message>
        <source>Once Around</source>
        <comment>a hand card&apos;s tooltip and spoken name: the kind, before the artist</comment>
        <translation>reihum</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>a hand card&apos;s tooltip and spoken name: the kind, before the artist</comment>
        <translation>offen</translation>
    </message>
    <message>
        <source>Hidden Auction</source>
        <comment>the auction panel: the kind of the lot on offer</comment>
        <translation>Verdeckte Auktion</translation>
    </message>
    <message>
        <source>Fixed Price Auction</source>
        <comment>the auction panel: the kind of the lot on offer</comment>
        <translation>Fixpreis-Auktion</translation>
    </message>
    <message>
        <source>Once Around Auction</source>
        <comment>the auction panel: the kind of the lot on offer</comment>
        <translation>Reihum-Auktion</translation>
    </message>
    <message>
        <source>Open Auction</source>
        <comment>the auction panel: the kind of the lot on offer</comment>
        <translation>Offene Auktion</translation>
    </message>
    <message>
        <source>hidden auction</source>
        <comment>the auction log: &quot;Beatrix offers Tuvo, hidden auction.&quot;</comment>
        <translation>verdeckte Auktion</translation>
    </message>
    <message>
        <source>fixed price</source>
        <comment>the auction log: &quot;Beatrix offers Tuvo, fixed price.&quot;</comment>
        <translation>Fixpreis</translation>
    </message>
    <message>
        <source>once-around auction</source>
        <comment>the auction log: &quot;Beatrix offers Tuvo, once-around auction.&quot;</comment>
        <translation>Reihum-Auktion</translation>
    </message>
    <message>
        <source>open auction</source>
        <comment>the auction log: &quot;Beatrix offers Tuvo, open auction.&quot;</comment>
        <translation>offene Auktion</translation>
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
        <translation>Runde {round}. {seat} bietet einen {artist} an, {kind}.</translation>
    </message>
    <message>
        <source>Round {round}. {seat} offers two paintings by {artist}, {kind}.</source>
        <comment>a seat offers a double with its second painting; {kind} as the log names it</comment>
        <translation>Runde {round}. {seat} bietet zwei Bilder von {artist} an, {kind}.</translation>
    </message>
    <message>
        <source>Round {round}. {seat} offers a lone double {artist} and asks for a second {artist}.</source>
        <comment>a seat offers a double alone, for another seat to add a second painting of the artist</comment>
        <translation>Runde {round}. {seat} bietet ein einzelnes {artist}-Doppel an und sucht einen zweiten {artist}.</translation>
    </message>
    <message>
        <source>{seat} adds a second {artist}.</source>
        <comment>a seat completes a lone double</comment>
        <translation>{seat} legt einen zweiten {artist} dazu.</translation>
    </message>
    <message>
        <source>{seat} adds none.</source>
        <comment>a seat, asked in turn, does not complete a lone double</comment>
        <translation>{seat} legt keinen dazu.</translation>
    </message>
    <message>
        <source>Nobody adds one: {seat} keeps the lone double {artist} for free.</source>
        <comment>nobody completed a seat&apos;s lone double</comment>
        <translation>Niemand legt einen dazu: {seat} behält das einzelne {artist}-Doppel umsonst.</translation>
    </message>
    <message>
        <source>{seat} sets the price at {amount}.</source>
        <comment>the seller of a fixed-price lot names its price</comment>
        <translation>{seat} setzt den Preis auf {amount}.</translation>
    </message>
    <message>
        <source>{seat} declines.</source>
        <comment>a seat does not buy at the fixed price</comment>
        <translation>{seat} lehnt ab.</translation>
    </message>
    <message>
        <source>Nobody opens the bidding.</source>
        <comment>an open auction: no computer seat bids at all</comment>
        <translation>Niemand gibt ein Gebot ab.</translation>
    </message>
    <message>
        <source>{seat} opens at {amount}.</source>
        <comment>an open auction: the computer seats&apos; bidding leaves a leader</comment>
        <translation>{seat} eröffnet mit {amount}.</translation>
    </message>
    <message>
        <source>{seat} bids {amount}.</source>
        <comment>a seat&apos;s bid</comment>
        <translation>{seat} bietet {amount}.</translation>
    </message>
    <message>
        <source>{seat} passes.</source>
        <comment>a seat does not bid</comment>
        <translation>{seat} passt.</translation>
    </message>
    <message>
        <source>{seat} holds the high bid at {amount}.</source>
        <comment>an open auction&apos;s final high bid</comment>
        <translation>{seat} hält das Höchstgebot mit {amount}.</translation>
    </message>
    <message>
        <source>{seat}&apos;s sealed bid: {amount}.</source>
        <comment>a hidden auction, once settled: each seat&apos;s bid</comment>
        <translation>Verdecktes Gebot von {seat}: {amount}.</translation>
    </message>
    <message>
        <source>Sold to {buyer} for {price}.</source>
        <comment>the lot goes to another seat than its seller</comment>
        <translation>Für {price} an {buyer} verkauft.</translation>
    </message>
    <message>
        <source>Not sold: {seat} keeps it.</source>
        <comment>nobody bid: the seller keeps the lot without paying</comment>
        <translation>Nicht verkauft: {seat} behält es.</translation>
    </message>
    <message>
        <source>Not sold to another: {seat} pays the bank {price} to keep it.</source>
        <comment>the seller&apos;s own bid won: the seller pays the bank</comment>
        <translation>Nicht an andere verkauft: {seat} zahlt der Bank {price} und behält es.</translation>
    </message>
    <message>
        <source>Round {round} ends.</source>
        <comment>the round ends; a kept game from an older version says no more</comment>
        <translation>Runde {round} endet.</translation>
    </message>
    <message>
        <source>Round {round} ends: {seat} offers the fifth {artist}.</source>
        <comment>the fifth painting of an artist ends the round</comment>
        <translation>Runde {round} endet: {seat} bietet den fünften {artist} an.</translation>
    </message>
    <message>
        <source>Round {round} ends: {seat} offers two paintings by {artist}, the fourth and fifth.</source>
        <comment>a double with its second painting ends the round</comment>
        <translation>Runde {round} endet: {seat} bietet zwei Bilder von {artist} an – das vierte und fünfte.</translation>
    </message>
    <message>
        <source>Round {round} ends: {seat} completes the lone double {artist}, the fourth and fifth.</source>
        <comment>completing a lone double ends the round</comment>
        <translation>Runde {round} endet: {seat} ergänzt das einzelne {artist}-Doppel – das vierte und fünfte Bild.</translation>
    </message>
    <message>
        <source>Round {round} ends: nobody holds a card.</source>
        <comment>the round ends as every hand is empty</comment>
        <translation>Runde {round} endet: Niemand hat mehr Karten.</translation>
    </message>
    <message>
        <source>{artist} places first: {amount} this round, {total} a painting.</source>
        <comment>the round&apos;s valuation: the artist sold most; {total} is what a painting of it is worth now</comment>
        <translation>{artist} belegt Platz 1: {amount} in dieser Runde, {total} pro Bild.</translation>
    </message>
    <message>
        <source>{artist} places second: {amount} this round, {total} a painting.</source>
        <comment>the round&apos;s valuation: the artist sold second most</comment>
        <translation>{artist} belegt Platz 2: {amount} in dieser Runde, {total} pro Bild.</translation>
    </message>
    <message>
        <source>{artist} places third: {amount} this round, {total} a painting.</source>
        <comment>the round&apos;s valuation: the artist sold third most</comment>
        <translation>{artist} belegt Platz 3: {amount} in dieser Runde, {total} pro Bild.</translation>
    </message>
    <message numerus="yes">
        <source>{seat} is paid {amount} for %n paintings.</source>
        <comment>the round&apos;s end: the bank pays a seat for its paintings of the placed artists</comment>
        <translation>
            <numerusform>{seat} erhält {amount} für %n Bild.</numerusform>
            <numerusform>{seat} erhält {amount} für %n Bilder.</numerusform>
        </translation>
    </message>
    <message>
        <source>{seat} is paid nothing.</source>
        <comment>the round&apos;s end: a seat holds no painting of a placed artist</comment>
        <translation>{seat} erhält nichts.</translation>
    </message>
    <message>
        <source>{seat} wins with {amount}.</source>
        <comment>the game&apos;s winner and money</comment>
        <translation>{seat} gewinnt mit {amount}.</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Raise the bid by 10</source>
        <comment>tooltip of the double step button above the bid box</comment>
        <translation>Gebot um 10 erhöhen</translation>
    </message>
    <message>
        <source>Lower the bid by 10</source>
        <comment>tooltip of the double step button below the bid box</comment>
        <translation>Gebot um 10 senken</translation>
    </message>
    <message>
        <source>Raise the bid by 1</source>
        <comment>tooltip of the step button above the bid box</comment>
        <translation>Gebot um 1 erhöhen</translation>
    </message>
    <message>
        <source>Lower the bid by 1</source>
        <comment>tooltip of the step button below the bid box</comment>
        <translation>Gebot um 1 senken</translation>
    </message>
    <message>
        <source>Cancel Double</source>
        <comment>a small button beside the player&apos;s double: take it back and choose another painting</comment>
        <translation>Doppel zurück</translation>
    </message>
    <message>
        <source>No Second Card</source>
        <comment>a small button: offer the double alone, or add no second to it</comment>
        <translation>Keine zweite Karte</translation>
    </message>
    <message>
        <source>sold {sold}/{limit}</source>
        <comment>under an artist&apos;s name, short: its paintings sold this round, &quot;sold 3/4&quot;</comment>
        <translation>Verk. {sold}/{limit}</translation>
    </message>
    <message>
        <source>Paintings of {artist} sold this round: once {limit} are sold, the next one offered ends the round</source>
        <comment>tooltip of an artist&apos;s &quot;sold 3/4&quot;</comment>
        <translation>In dieser Runde verkaufte Bilder von {artist}: Sind {limit} verkauft, beendet das nächste angebotene die Runde</translation>
    </message>
    <message>
        <source>total {total}</source>
        <comment>under an artist&apos;s name, short: the sum of its values so far, &quot;total 50&quot;</comment>
        <translation>Wert {total}</translation>
    </message>
    <message>
        <source>{artist}&apos;s values so far: this round adds {first}, {second} or {third} if it places</source>
        <comment>tooltip of an artist&apos;s &quot;total 50&quot;: what the bank pays for first, second and third place</comment>
        <translation>Bisherige Werte von {artist}: Bei einer Platzierung bringt diese Runde {first}, {second} oder {third} dazu</translation>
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
        <translation>Ersteigere und versteigere Bilder gegen drei Computerspieler.</translation>
    </message>
</context>
<context>
    <name>DesktopShell</name>
    <message>
        <source>How to play Canvora</source>
        <translation>Canvora – Spielanleitung</translation>
    </message>
    <message>
        <source>Rules of Canvora</source>
        <translation>Spielregeln von Canvora</translation>
    </message>
    <message>
        <source>The rules text was not found at %1.</source>
        <translation>Die Spielanleitung wurde unter %1 nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>GameKeeper</name>
    <message>
        <source>Your statistics could not be read, so it was moved aside to %1 and Canvora starts afresh.</source>
        <extracomment>%1 is the name the unreadable file now has, in the same folder.</extracomment>
        <translation>Deine Statistik konnte nicht gelesen werden. Die Datei wurde in %1 umbenannt, und Canvora beginnt von vorn.</translation>
    </message>
    <message>
        <source>Your kept game could not be read, so it was moved aside to %1 and Canvora starts afresh.</source>
        <extracomment>%1 is the name the unreadable file now has, in the same folder.</extracomment>
        <translation>Dein gespeichertes Spiel konnte nicht gelesen werden. Die Datei wurde in %1 umbenannt, und Canvora beginnt von vorn.</translation>
    </message>
    <message>
        <source>Canvora cannot write to %1, so your game and statistics will not be kept.</source>
        <extracomment>%1 is the folder the game and the statistics are kept in.</extracomment>
        <translation>Canvora kann nicht in %1 schreiben. Dein Spiel und deine Statistik werden daher nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Hint: offer your {card}; it should bring about {price}.</source>
        <comment>the player&apos;s turn to sell</comment>
        <translation>Tipp: Biete deinen {card} an; er sollte etwa {price} einbringen.</translation>
    </message>
    <message>
        <source>Hint: offer your {card} with your {second}; the pair should bring about {price}.</source>
        <comment>the player&apos;s turn to sell: a double with a second painting of its artist</comment>
        <translation>Tipp: Biete deinen {card} mit deinem {second} an; das Paar sollte etwa {price} einbringen.</translation>
    </message>
    <message>
        <source>Hint: offer your {card} alone, for another player to complete.</source>
        <comment>the player&apos;s turn to sell: a lone double</comment>
        <translation>Tipp: Biete deinen {card} allein an, damit ein anderer Spieler das Doppel ergänzt.</translation>
    </message>
    <message>
        <source>Hint: offer your {card}; it ends the round.</source>
        <comment>the card is the artist&apos;s fifth this round</comment>
        <translation>Tipp: Biete deinen {card} an; damit endet die Runde.</translation>
    </message>
    <message>
        <source>Hint: add your {second} to the double; the pair should bring about {price}.</source>
        <comment>the player&apos;s double waits for a second painting</comment>
        <translation>Tipp: Lege deinen {second} zum Doppel; das Paar sollte etwa {price} einbringen.</translation>
    </message>
    <message>
        <source>Hint: add no second painting; offer the double alone.</source>
        <comment>the player&apos;s double waits for a second painting</comment>
        <translation>Tipp: Lege kein zweites Bild dazu; biete das Doppel allein an.</translation>
    </message>
    <message>
        <source>Hint: complete the double with your {second}.</source>
        <comment>another player&apos;s lone double goes round</comment>
        <translation>Tipp: Ergänze das Doppel mit deinem {second}.</translation>
    </message>
    <message>
        <source>Hint: do not complete the double.</source>
        <comment>another player&apos;s lone double goes round</comment>
        <translation>Tipp: Ergänze das Doppel nicht.</translation>
    </message>
    <message>
        <source>Hint: set your price at {amount}; another player is likely to buy.</source>
        <comment>the player sets the price of a fixed-price lot</comment>
        <translation>Tipp: Setze deinen Preis auf {amount}; wahrscheinlich kauft ein anderer Spieler.</translation>
    </message>
    <message>
        <source>Hint: set your price at {amount}; you are likely to keep the painting.</source>
        <comment>the player sets the price of a fixed-price lot</comment>
        <translation>Tipp: Setze deinen Preis auf {amount}; wahrscheinlich behältst du das Bild.</translation>
    </message>
    <message>
        <source>Hint: bid {amount}. The lot is worth up to {worth} to you; the others are likely to pay about {price}.</source>
        <comment>an auction waits for the player&apos;s bid</comment>
        <translation>Tipp: Biete {amount}. Das Los ist dir bis zu {worth} wert; die anderen zahlen wahrscheinlich etwa {price}.</translation>
    </message>
    <message>
        <source>Hint: pass. The lot is worth less than {least} to you; the others are likely to pay about {price}.</source>
        <comment>an auction waits for the player&apos;s bid; {least} is the lowest bid allowed</comment>
        <translation>Tipp: Passe. Das Los ist dir weniger als {least} wert; die anderen zahlen wahrscheinlich etwa {price}.</translation>
    </message>
    <message>
        <source>Hint: buy at {amount}; the lot is worth more than that to you.</source>
        <comment>another player&apos;s fixed price, take it or leave it</comment>
        <translation>Tipp: Kaufe für {amount}; das Los ist dir mehr wert.</translation>
    </message>
    <message>
        <source>Hint: do not buy at {amount}; the lot is worth less than that to you.</source>
        <comment>another player&apos;s fixed price, take it or leave it</comment>
        <translation>Tipp: Kaufe nicht für {amount}; das Los ist dir weniger wert.</translation>
    </message>
    <message>
        <source>Hint: there is nothing for you to decide now.</source>
        <comment>asked for a hint while the player has no choice</comment>
        <translation>Tipp: Im Moment gibt es für dich nichts zu entscheiden.</translation>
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
        <translation>Spiel begonnen am {date} um {time}</translation>
    </message>
    <message>
        <source>Round {round}</source>
        <comment>the history: a round&apos;s heading</comment>
        <translation>Runde {round}</translation>
    </message>
    <message>
        <source>{seat}:</source>
        <comment>the history: a seat&apos;s name over its account of the round</comment>
        <translation>{seat}:</translation>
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
        <translation>{artist} für {price} an {buyer} verkauft</translation>
    </message>
    <message>
        <source>Double {artist} sold to {buyer} for {price}</source>
        <comment>a seat&apos;s account: a double (two paintings) it sold</comment>
        <translation>{artist}-Doppel für {price} an {buyer} verkauft</translation>
    </message>
    <message>
        <source>{artist} sold to the Bank for {price}</source>
        <comment>a seat&apos;s account: the bank bought a painting at the round&apos;s end</comment>
        <translation>{artist} für {price} an die Bank verkauft</translation>
    </message>
    <message>
        <source>Double {artist} sold to the Bank for {price}</source>
        <comment>a seat&apos;s account: the bank bought a double</comment>
        <translation>{artist}-Doppel für {price} an die Bank verkauft</translation>
    </message>
    <message>
        <source>{artist} bought from {seller} for {price}</source>
        <comment>a seat&apos;s account: a painting it bought</comment>
        <translation>{artist} für {price} von {seller} gekauft</translation>
    </message>
    <message>
        <source>Double {artist} bought from {seller} for {price}</source>
        <comment>a seat&apos;s account: a double it bought</comment>
        <translation>{artist}-Doppel für {price} von {seller} gekauft</translation>
    </message>
    <message>
        <source>{artist} bought from the Bank for {price}</source>
        <comment>a seat&apos;s account: bought from the bank</comment>
        <translation>{artist} für {price} von der Bank gekauft</translation>
    </message>
    <message>
        <source>Double {artist} bought from the Bank for {price}</source>
        <comment>a seat&apos;s account: a double from the bank</comment>
        <translation>{artist}-Doppel für {price} von der Bank gekauft</translation>
    </message>
    <message>
        <source>Received lone double {artist} for free.</source>
        <comment>a seat&apos;s account: nobody completed its lone double</comment>
        <translation>Einzelnes {artist}-Doppel umsonst erhalten.</translation>
    </message>
    <message>
        <source>Round {round} total: {money}</source>
        <comment>a seat&apos;s account: its money when the round closed</comment>
        <translation>Stand nach Runde {round}: {money}</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Game</source>
        <comment>the menu bar: the game&apos;s menu; &amp; marks the letter that opens it with Alt</comment>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <comment>the Game menu: start a new game</comment>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>the Game menu: close the game</comment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>the menu bar: the help menu</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How to play Canvora</source>
        <comment>the Help menu: opens the rules of the game</comment>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>the Help menu: the game&apos;s name and version</comment>
        <translation>&amp;Info</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Cannot bid above {amount}</source>
        <comment>the bid typed is more than the lot allows or the player&apos;s money; the box then holds {amount}</comment>
        <translation>Kein Gebot über {amount} möglich</translation>
    </message>
    <message>
        <source>Cannot bid below {amount}</source>
        <comment>the bid typed is less than the lot&apos;s least bid</comment>
        <translation>Kein Gebot unter {amount} möglich</translation>
    </message>
    <message>
        <source>You must be able to afford the price you set for the auction.</source>
        <comment>the fixed price the player set is more than the player&apos;s money</comment>
        <translation>Du musst den Preis, den du für die Auktion festlegst, selbst bezahlen können.</translation>
    </message>
    <message>
        <source>Are you sure you want to end the round?</source>
        <comment>asked with Yes and No: the painting the player offers ends the round</comment>
        <translation>Willst du die Runde wirklich beenden?</translation>
    </message>
    <message>
        <source>Are you sure you want to give up your turn?</source>
        <comment>asked with Yes and No: the player offers a double alone, for another seat to complete</comment>
        <translation>Willst du wirklich auf deinen Zug verzichten?</translation>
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
        <translation>&amp;Sofort</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>S&amp;chnell</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Langsam</translation>
    </message>
</context>
<context>
    <name>Opponents</name>
    <message>
        <source>Beginner</source>
        <extracomment>A level of the computer opponents, chosen in Game &gt; Opponents and shown in the title.</extracomment>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Meister</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Artist</source>
        <comment>the panel&apos;s artist line before a painting is offered</comment>
        <translation>Künstler</translation>
    </message>
    <message>
        <source>{artist}</source>
        <comment>the panel&apos;s artist line: the artist of the painting on offer</comment>
        <translation>{artist}</translation>
    </message>
    <message>
        <source>Double {artist}</source>
        <comment>the panel&apos;s artist line: a double, two paintings of the artist</comment>
        <translation>{artist}-Doppel</translation>
    </message>
    <message>
        <source>Auction Type</source>
        <comment>the panel&apos;s kind line before a painting is offered</comment>
        <translation>Auktionsart</translation>
    </message>
    <message>
        <source>Lone Double</source>
        <comment>the panel&apos;s kind line: a double waits for a second painting of its artist</comment>
        <translation>Einzelnes Doppel</translation>
    </message>
    <message>
        <source>Seller:</source>
        <comment>the panel&apos;s seller line before the first game</comment>
        <translation>Verkäufer:</translation>
    </message>
    <message>
        <source>Seller: {seat}</source>
        <comment>the panel&apos;s seller line: who offers the painting</comment>
        <translation>Verkäufer: {seat}</translation>
    </message>
    <message>
        <source>High:</source>
        <comment>the panel&apos;s high line: no bid yet</comment>
        <translation>Gebot:</translation>
    </message>
    <message>
        <source>High: </source>
        <comment>the panel&apos;s high line while the player may complete a lone double: nothing to bid on yet</comment>
        <translation>Gebot: </translation>
    </message>
    <message>
        <source>High: ?</source>
        <comment>the panel&apos;s high line: the price, or the first bid, is still to come</comment>
        <translation>Gebot: ?</translation>
    </message>
    <message>
        <source>High: (?)</source>
        <comment>the panel&apos;s high line in a sealed auction: the bids are not shown</comment>
        <translation>Gebot: (?)</translation>
    </message>
    <message>
        <source>High: None (0)</source>
        <comment>the panel&apos;s high line: every seat before the player passed</comment>
        <translation>Gebot: keines (0)</translation>
    </message>
    <message>
        <source>High: {seat} ({amount})</source>
        <comment>the panel&apos;s high line: who bids highest, or bought, and for what</comment>
        <translation>Gebot: {seat} ({amount})</translation>
    </message>
    <message>
        <source>Price: {price}</source>
        <comment>the panel&apos;s high line: the seller&apos;s fixed price, offered round the table</comment>
        <translation>Preis: {price}</translation>
    </message>
    <message>
        <source>High: Free</source>
        <comment>the panel&apos;s high line: nobody completed the player&apos;s double, kept for nothing</comment>
        <translation>Gebot: gratis</translation>
    </message>
    <message>
        <source>No single {artist}</source>
        <comment>the panel&apos;s high line: the player holds no single painting of the artist to complete the double</comment>
        <translation>Kein einzelner {artist}</translation>
    </message>
    <message>
        <source>{payout}: {artist}</source>
        <comment>the panel at a round&apos;s end, a line per paid place: its payout, then its artist</comment>
        <translation>{payout}: {artist}</translation>
    </message>
    <message>
        <source>Bid</source>
        <comment>the Bid button: bid the amount in the box, or take the price</comment>
        <translation>Bieten</translation>
    </message>
    <message>
        <source>Pass</source>
        <comment>the Pass button</comment>
        <translation>Passe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>the Bid or Pass button while its bid or pass stands: takes it back</comment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Confirm Bid</source>
        <comment>the Confirm button: settles the player&apos;s bid or pass</comment>
        <translation>Gebot bestätigen</translation>
    </message>
    <message>
        <source>Confirm Price</source>
        <comment>the Confirm button: offers the price the player set round the table</comment>
        <translation>Preis bestätigen</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>the Confirm button: the next seller&apos;s turn</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Round {round}</source>
        <comment>the Confirm button after a round&apos;s end: starts the round named</comment>
        <translation>Runde {round}</translation>
    </message>
    <message>
        <source>Show History</source>
        <comment>the Confirm button when the game is over: shows the game&apos;s history</comment>
        <translation>Verlauf zeigen</translation>
    </message>
    <message>
        <source>Hide History</source>
        <comment>the Confirm button while the history shows: hides it</comment>
        <translation>Verlauf ausblenden</translation>
    </message>
</context>
<context>
    <name>Placing</name>
    <message>
        <source>1st</source>
        <comment>a place in the finished game</comment>
        <translation>1.</translation>
    </message>
    <message>
        <source>2nd</source>
        <comment>a place in the finished game</comment>
        <translation>2.</translation>
    </message>
    <message>
        <source>3rd</source>
        <comment>a place in the finished game</comment>
        <translation>3.</translation>
    </message>
    <message>
        <source>4th</source>
        <comment>a place in the finished game</comment>
        <translation>4.</translation>
    </message>
    <message>
        <source>{seat} came {place} with {money}</source>
        <comment>a computer seat&apos;s place (&quot;2nd&quot;) and money</comment>
        <translation>{seat} wurde {place} mit {money}</translation>
    </message>
    <message>
        <source>{seat} came {place} (shared) with {money}</source>
        <comment>a computer seat&apos;s place, which another seat with the same money shares</comment>
        <translation>{seat} wurde {place} (geteilt) mit {money}</translation>
    </message>
    <message>
        <source>You came {place} with {money}</source>
        <comment>the player&apos;s place and money, at the start of the list</comment>
        <translation>Du wurdest {place} mit {money}</translation>
    </message>
    <message>
        <source>You came {place} (shared) with {money}</source>
        <comment>the player&apos;s shared place and money, at the start of the list</comment>
        <translation>Du wurdest {place} (geteilt) mit {money}</translation>
    </message>
    <message>
        <source>you came {place} with {money}</source>
        <comment>the player&apos;s place and money, after another seat&apos;s in the list</comment>
        <translation>du wurdest {place} mit {money}</translation>
    </message>
    <message>
        <source>you came {place} (shared) with {money}</source>
        <comment>the player&apos;s shared place and money, after another seat&apos;s in the list</comment>
        <translation>du wurdest {place} (geteilt) mit {money}</translation>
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
        <translation>{card}, Karte {slot} von {count}</translation>
    </message>
    <message>
        <source>Enter, Space or a double-click offers it</source>
        <comment>a card of the player&apos;s hand that can be offered now</comment>
        <translation>Eingabetaste, Leertaste oder Doppelklick bietet sie an</translation>
    </message>
    <message>
        <source>Status line</source>
        <comment>the status line, while it is empty</comment>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <source>Enter or Space on a card of your hand offers it</source>
        <comment>the status line asks for a card of the player&apos;s hand: the keyboard&apos;s way to give it</comment>
        <translation>Eingabetaste oder Leertaste auf einer Karte deiner Hand bietet sie an</translation>
    </message>
    <message>
        <source>Fixed price {amount}</source>
        <comment>the panel&apos;s line of a fixed price offered to the player</comment>
        <translation>Fixpreis {amount}</translation>
    </message>
    <message>
        <source>Auction</source>
        <comment>the auction panel, while its lines are empty</comment>
        <translation>Auktion</translation>
    </message>
    <message>
        <source>Auction: {lines}</source>
        <comment>the auction panel heard as one sentence: its lines, as they show</comment>
        <translation>Auktion: {lines}</translation>
    </message>
    <message>
        <source>{lines}, {next}</source>
        <comment>the auction panel&apos;s lines so far, then the next one</comment>
        <translation>{lines}, {next}</translation>
    </message>
    <message>
        <source>{seat} bought {count} {artist}</source>
        <comment>a seat&apos;s count of an artist&apos;s paintings bought this round, as its tile shows it</comment>
        <translation>{seat} hat {count} {artist} gekauft</translation>
    </message>
    <message>
        <source>paintings of {artist} bought this round</source>
        <comment>what a seat&apos;s tile of an artist counts</comment>
        <translation>in dieser Runde gekaufte Bilder von {artist}</translation>
    </message>
    <message>
        <source>{seat}, money {money}</source>
        <comment>a seat&apos;s name, and its money where the table shows it</comment>
        <translation>{seat}, Geld {money}</translation>
    </message>
    <message>
        <source>sells this turn</source>
        <comment>the seat whose turn it is to sell</comment>
        <translation>verkauft in diesem Zug</translation>
    </message>
    <message>
        <source>{artist}, round {round}: {value}</source>
        <comment>the values board: an artist&apos;s value in a round</comment>
        <translation>{artist}, Runde {round}: {value}</translation>
    </message>
    <message>
        <source>{artist}, round {round}: not valued yet</source>
        <comment>the values board: a round not valued yet</comment>
        <translation>{artist}, Runde {round}: noch nicht bewertet</translation>
    </message>
    <message>
        <source>values by round</source>
        <comment>an artist&apos;s name over the values board</comment>
        <translation>Werte pro Runde</translation>
    </message>
    <message>
        <source>{artist}, {sold} of {limit} sold this round</source>
        <comment>an artist&apos;s paintings sold this round, of those that may be before the next ends the round</comment>
        <translation>{artist}, {sold} von {limit} in dieser Runde verkauft</translation>
    </message>
    <message>
        <source>{artist}, values so far {total}</source>
        <comment>the sum of an artist&apos;s values so far</comment>
        <translation>{artist}, bisherige Werte {total}</translation>
    </message>
    <message>
        <source>On auction: {card}</source>
        <comment>a card on offer: its kind and artist (&quot;Hidden Ambrell&quot;)</comment>
        <translation>In der Auktion: {card}</translation>
    </message>
    <message>
        <source>{seat}&apos;s hand size</source>
        <comment>a computer seat&apos;s count of cards, before the game shows it</comment>
        <translation>Kartenzahl von {seat}</translation>
    </message>
    <message numerus="yes">
        <source>{seat} holds %n cards</source>
        <comment>a computer seat&apos;s count of cards in its hand</comment>
        <translation>
            <numerusform>{seat} hat %n Karte</numerusform>
            <numerusform>{seat} hat %n Karten</numerusform>
        </translation>
    </message>
    <message>
        <source>{seat}&apos;s hand</source>
        <comment>a computer seat&apos;s hand of cards</comment>
        <translation>Hand von {seat}</translation>
    </message>
    <message>
        <source>Your hand</source>
        <comment>the player&apos;s hand of cards</comment>
        <translation>Deine Hand</translation>
    </message>
    <message>
        <source>Your bid</source>
        <comment>the bid box</comment>
        <translation>Dein Gebot</translation>
    </message>
    <message>
        <source>Type an amount; Up and Down change it by 1; Enter bids</source>
        <comment>the bid box: how to use it from the keyboard</comment>
        <translation>Gib einen Betrag ein; Pfeil hoch und Pfeil runter ändern ihn um 1; die Eingabetaste bietet</translation>
    </message>
    <message>
        <source>History of the game</source>
        <comment>the finished game&apos;s history</comment>
        <translation>Spielverlauf</translation>
    </message>
    <message>
        <source>Painting by {artist}</source>
        <comment>an artist&apos;s picture over the values board</comment>
        <translation>Bild von {artist}</translation>
    </message>
    <message>
        <source>Take back the double and choose another painting</source>
        <comment>what the Cancel Double button does</comment>
        <translation>Doppel zurücknehmen und ein anderes Bild wählen</translation>
    </message>
    <message>
        <source>Offer the double alone</source>
        <comment>what the No Second Card button does</comment>
        <translation>Doppel allein anbieten</translation>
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
        <translation>{seat} gewinnt!</translation>
    </message>
    <message>
        <source>Double-click painting to auction</source>
        <comment>the player sells: how to offer a painting</comment>
        <translation>Doppelklicke auf ein Bild, um es zu versteigern</translation>
    </message>
    <message>
        <source>Select a second {artist}</source>
        <comment>the player offered a double: a second painting of the artist is asked</comment>
        <translation>Wähle einen zweiten {artist}</translation>
    </message>
    <message>
        <source>{seller} plays a lone double {artist} and {seat} completes it.</source>
        <comment>another seat adds the second painting to a double, and sells the two</comment>
        <translation>{seller} spielt ein einzelnes {artist}-Doppel und {seat} ergänzt es.</translation>
    </message>
    <message>
        <source>This ends the round.</source>
        <comment>the painting just offered ends the round</comment>
        <translation>Damit endet die Runde.</translation>
    </message>
    <message>
        <source>{seat} ends the round.</source>
        <comment>the seat&apos;s offer ended the round</comment>
        <translation>{seat} beendet die Runde.</translation>
    </message>
    <message>
        <source>{seat} has received his lone double for free. Press confirm to continue.</source>
        <comment>nobody completed the seat&apos;s double (a man&apos;s seat): he keeps it without paying</comment>
        <translation>{seat} hat sein einzelnes Doppel umsonst erhalten. Bestätige, um fortzufahren.</translation>
    </message>
    <message>
        <source>{seat} has received her lone double for free. Press confirm to continue.</source>
        <comment>nobody completed the seat&apos;s double (a woman&apos;s seat): she keeps it without paying</comment>
        <translation>{seat} hat ihr einzelnes Doppel umsonst erhalten. Bestätige, um fortzufahren.</translation>
    </message>
    <message>
        <source>You receive your lone double for free. Press confirm to continue.</source>
        <comment>nobody completed the player&apos;s double: the player keeps it without paying</comment>
        <translation>Du erhältst dein einzelnes Doppel umsonst. Bestätige, um fortzufahren.</translation>
    </message>
    <message>
        <source>Enter Bid</source>
        <comment>the player&apos;s bid is asked</comment>
        <translation>Gebot eingeben</translation>
    </message>
    <message>
        <source>Enter Price</source>
        <comment>the player&apos;s fixed price is asked</comment>
        <translation>Preis eingeben</translation>
    </message>
    <message>
        <source>Purchase?</source>
        <comment>the player is offered the painting at the price on the panel</comment>
        <translation>Kaufen?</translation>
    </message>
    <message>
        <source>{artist} bought by {buyer} for {price}</source>
        <comment>a painting sold at a fixed price</comment>
        <translation>{artist} von {buyer} für {price} gekauft</translation>
    </message>
    <message>
        <source>Double {artist} bought by {buyer} for {price}</source>
        <comment>a double sold at a fixed price</comment>
        <translation>{artist}-Doppel von {buyer} für {price} gekauft</translation>
    </message>
    <message>
        <source>Sold to {buyer} for {price}</source>
        <comment>after a completed double: who bought the two</comment>
        <translation>Für {price} an {buyer} verkauft</translation>
    </message>
    <message>
        <source>{buyer} purchases {artist} for {price}</source>
        <comment>a painting sold at auction</comment>
        <translation>{buyer} kauft {artist} für {price}</translation>
    </message>
    <message>
        <source>{buyer} purchases Double {artist} for {price}</source>
        <comment>a double sold at auction</comment>
        <translation>{buyer} kauft das {artist}-Doppel für {price}</translation>
    </message>
    <message>
        <source>({seat}: {amount})</source>
        <comment>after the player won a sealed auction: the best other seat&apos;s bid</comment>
        <translation>({seat}: {amount})</translation>
    </message>
    <message>
        <source>{seat} has outbid you. Continue?</source>
        <comment>a seat answered the player&apos;s bid with a higher one</comment>
        <translation>{seat} hat dich überboten. Weiterbieten?</translation>
    </message>
    <message>
        <source>You have been forced to purchase your own painting.</source>
        <comment>nobody paid the player&apos;s fixed price: the player buys the painting</comment>
        <translation>Du musstest dein eigenes Bild kaufen.</translation>
    </message>
    <message>
        <source>You have been forced to purchase your own paintings.</source>
        <comment>nobody paid the player&apos;s fixed price: the player buys the two paintings of the double</comment>
        <translation>Du musstest deine eigenen Bilder kaufen.</translation>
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
        <translation>Alt+B</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <comment>the key that presses Pass: Alt and a letter of the Pass button&apos;s caption, unlike the menu bar&apos;s access letters and the other two buttons&apos; keys</comment>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <comment>the key that presses Confirm: Alt and a letter of the Confirm button&apos;s caption, unlike the menu bar&apos;s access letters and the other two buttons&apos; keys</comment>
        <translation>Alt+T</translation>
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
        <translation>&amp;Statistik</translation>
    </message>
    <message>
        <source>Auction &amp;Log</source>
        <translation>&amp;Protokoll</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Computers&apos; &amp;Moves</source>
        <extracomment>A submenu of Game: how fast the computers&apos; moves are shown, one at a time.</extracomment>
        <translation>&amp;Computerzüge</translation>
    </message>
    <message>
        <source>&amp;Opponents</source>
        <translation>&amp;Gegner</translation>
    </message>
    <message>
        <source>From the next new game:</source>
        <extracomment>A greyed line heading the levels of opponents: a choice holds from the next new game.</extracomment>
        <translation>Ab dem nächsten neuen Spiel:</translation>
    </message>
</context>
<context>
    <name>canvora::gui::AuctionLogWindow</name>
    <message>
        <source>Auction log</source>
        <extracomment>The title of the window that lists every bid, pass and sale of the game so far.</extracomment>
        <translation>Auktionsprotokoll</translation>
    </message>
</context>
<context>
    <name>canvora::gui::HintLine</name>
    <message>
        <source>Thinking about a hint...</source>
        <extracomment>Shown while the hint is worked out, for a second at most.</extracomment>
        <translation>Tipp wird ermittelt …</translation>
    </message>
</context>
<context>
    <name>canvora::gui::MainWindow</name>
    <message>
        <source>%1 - %2</source>
        <extracomment>The window&apos;s title during a game: %1 is the game&apos;s own title, %2 the level of the opponents.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>What a screen reader calls the line that gives the places at the end of a game.</extracomment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Game result</source>
        <translation>Spielergebnis</translation>
    </message>
    <message>
        <source>Abandon the game in progress and start a new one?</source>
        <translation>Das laufende Spiel abbrechen und ein neues beginnen?</translation>
    </message>
</context>
<context>
    <name>canvora::gui::SpokenTable</name>
    <message>
        <source>Table</source>
        <extracomment>What a screen reader calls the card table, the window&apos;s main area.</extracomment>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>Auction panel line</source>
        <translation>Zeile des Auktionsfelds</translation>
    </message>
</context>
<context>
    <name>canvora::gui::StatisticsDialog</name>
    <message>
        <source>%1 (longest %2)</source>
        <extracomment>A winning streak: %1 games won in a row now, %2 the longest such run.</extracomment>
        <translation>%1 (längste %2)</translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>A cell with no figure, as no game with these opponents has finished.</extracomment>
        <translation>–</translation>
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
            <numerusform>%1 (%n geteilt)</numerusform>
            <numerusform>%1 (%n geteilt)</numerusform>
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
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Statistics by opponents</source>
        <translation>Statistik nach Gegnern</translation>
    </message>
    <message>
        <source>Finished</source>
        <extracomment>A column&apos;s heading: the number of games played to their end.</extracomment>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Win share</source>
        <translation>Siegquote</translation>
    </message>
    <message>
        <source>Mean money</source>
        <extracomment>A column&apos;s heading: the money the player ended a game with, on average.</extracomment>
        <translation>Ø Geld</translation>
    </message>
    <message>
        <source>Best money</source>
        <translation>Max. Geld</translation>
    </message>
    <message>
        <source>1st / 2nd / 3rd / 4th</source>
        <extracomment>A column&apos;s heading: how often the player finished in each place.</extracomment>
        <translation>1. / 2. / 3. / 4.</translation>
    </message>
    <message>
        <source>Winning streak</source>
        <translation>Siegesserie</translation>
    </message>
    <message>
        <source>Won without hints</source>
        <extracomment>A column&apos;s heading: games won of those finished without asking for a hint.</extracomment>
        <translation>Ohne Tipps gewonnen</translation>
    </message>
    <message>
        <source>Won with hints</source>
        <extracomment>A column&apos;s heading: games won of those in which the player asked for a hint.</extracomment>
        <translation>Mit Tipps gewonnen</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>The last row: the games against every level of opponents together.</extracomment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset all your statistics? This cannot be undone.</source>
        <translation>Deine gesamte Statistik zurücksetzen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
</context>
</TS>
