<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>About Canvora</source>
        <comment>the About box&apos;s title</comment>
        <translation>Acerca de Canvora</translation>
    </message>
    <message>
        <source>Canvora</source>
        <comment>the About box: the game&apos;s name, large</comment>
        <translation>Canvora</translation>
    </message>
    <message>
        <source>Version {version}</source>
        <comment>the About box: the game&apos;s version number</comment>
        <translation>Versión {version}</translation>
    </message>
    <message>
        <source>A card game of painting auctions: trade against three computer dealers over four rounds and finish with the most money.</source>
        <comment>the About box: what the game is</comment>
        <translation>Un juego de cartas de subastas de cuadros: compra y vende contra tres marchantes controlados por la máquina durante cuatro rondas y termina con más dinero que nadie.</translation>
    </message>
    <message>
        <source>Questions and reports: the Canvora project&apos;s issue tracker.</source>
        <comment>the About box: where to ask and report faults</comment>
        <translation>Preguntas e informes de errores: el gestor de incidencias del proyecto Canvora.</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>the About box&apos;s button that closes it</comment>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Act</name>
    <message>
        <source>Offers {artist}</source>
        <comment>the seat offers a painting</comment>
        <translation>Ofrece {artist}</translation>
    </message>
    <message>
        <source>Offers two {artist}</source>
        <comment>the seat offers a double with its second painting</comment>
        <translation>Ofrece dos {artist}</translation>
    </message>
    <message>
        <source>Lone double {artist}: a second?</source>
        <comment>the seat offers a double alone and asks for a second</comment>
        <translation>{artist} sin pareja: ¿otro?</translation>
    </message>
    <message>
        <source>Adds a second {artist}</source>
        <comment>the seat completes a lone double</comment>
        <translation>Añade otro {artist}</translation>
    </message>
    <message>
        <source>Adds none</source>
        <comment>the seat does not complete a lone double</comment>
        <translation>No añade ninguno</translation>
    </message>
    <message>
        <source>Keeps it for free</source>
        <comment>nobody completed the seat&apos;s lone double</comment>
        <translation>Se lo queda gratis</translation>
    </message>
    <message>
        <source>Price {amount}</source>
        <comment>the seat sets a fixed price</comment>
        <translation>Precio {amount}</translation>
    </message>
    <message>
        <source>Declines</source>
        <comment>the seat does not buy at the fixed price</comment>
        <translation>No compra</translation>
    </message>
    <message>
        <source>Nobody opens</source>
        <comment>an open auction: no computer seat bids at all</comment>
        <translation>Nadie abre</translation>
    </message>
    <message>
        <source>Opens at {amount}</source>
        <comment>an open auction: the seat leads</comment>
        <translation>Abre con {amount}</translation>
    </message>
    <message>
        <source>Bids {amount}</source>
        <comment>the seat bids</comment>
        <translation>Puja {amount}</translation>
    </message>
    <message>
        <source>Passes</source>
        <comment>the seat does not bid</comment>
        <translation>Pasa</translation>
    </message>
    <message>
        <source>High bid {amount}</source>
        <comment>an open auction&apos;s final high bid</comment>
        <translation>Mejor puja {amount}</translation>
    </message>
    <message>
        <source>Sealed bid {amount}</source>
        <comment>a hidden auction: the seat&apos;s bid</comment>
        <translation>Puja secreta {amount}</translation>
    </message>
    <message>
        <source>Buys for {amount}</source>
        <comment>the seat buys another seat&apos;s lot</comment>
        <translation>Compra por {amount}</translation>
    </message>
    <message>
        <source>Keeps it</source>
        <comment>nobody bid on the seat&apos;s lot: it keeps the lot without paying</comment>
        <translation>Se lo queda</translation>
    </message>
    <message>
        <source>Buys it back for {amount}</source>
        <comment>the seat&apos;s own bid won its lot: it pays the bank</comment>
        <translation>Lo recompra por {amount}</translation>
    </message>
    <message>
        <source>Wins with {amount}</source>
        <comment>the seat wins the game</comment>
        <translation>Gana con {amount}</translation>
    </message>
    <message>
        <source>Offers the fifth {artist}</source>
        <comment>the seat&apos;s painting ends the round</comment>
        <translation>Ofrece el quinto {artist}</translation>
    </message>
    <message>
        <source>Offers the fourth and fifth {artist}</source>
        <comment>the seat&apos;s double ends the round</comment>
        <translation>Ofrece el cuarto y el quinto {artist}</translation>
    </message>
    <message>
        <source>Completes it: the fifth {artist}</source>
        <comment>the seat completes a lone double, ending the round</comment>
        <translation>Lo completa: el quinto {artist}</translation>
    </message>
</context>
<context>
    <name>AuctionKind</name>
    <message>
        <source>Double</source>
        <comment>a card face: the kind, one short word under the symbol</comment>
        <translation>Doble</translation>
    </message>
    <message>
        <source>Hidden</source>
        <comment>a card face: the kind, one short word</comment>
        <translation>Oculta</translation>
    </message>
    <message>
        <source>Fixed</source>
        <comment>a card face: the kind, one short word</comment>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>Once</source>
        <comment>a card face: the kind (once around), one short word</comment>
        <translation>Vuelta</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>a card face: the kind, one short word</comment>
        <translation>Abierta</translation>
    </message>
    <message>
        <source>Double</source>
        <comment>a hand card&apos;s tooltip and spoken name: the kind, before the artist</comment>
        <translation>doble</translation>
    </message>
    <message>
        <source>Hidden</source>
        <comment>a hand card&apos;s tooltip and spoken name: the kind, before the artist</comment>
        <translation>en subasta oculta</translation>
    </message>
    <message>
        <source>Fixed</source>
        <comment>a hand card&apos;s tooltip and spoken name: the kind, before the artist</comment>
        <translation>a precio fijo</translation>
    </message>
    <message>
        <source>Once Around</source>
        <comment>a hand card&apos;s tooltip and spoken name: the kind, before the artist</comment>
        <translation>en subasta a una vuelta</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>a hand card&apos;s tooltip and spoken name: the kind, before the artist</comment>
        <translation>en subasta abierta</translation>
    </message>
    <message>
        <source>Hidden Auction</source>
        <comment>the auction panel: the kind of the lot on offer</comment>
        <translation>Subasta oculta</translation>
    </message>
    <message>
        <source>Fixed Price Auction</source>
        <comment>the auction panel: the kind of the lot on offer</comment>
        <translation>Venta a precio fijo</translation>
    </message>
    <message>
        <source>Once Around Auction</source>
        <comment>the auction panel: the kind of the lot on offer</comment>
        <translation>Subasta a una vuelta</translation>
    </message>
    <message>
        <source>Open Auction</source>
        <comment>the auction panel: the kind of the lot on offer</comment>
        <translation>Subasta abierta</translation>
    </message>
    <message>
        <source>hidden auction</source>
        <comment>the auction log: &quot;Beatrix offers Tuvo, hidden auction.&quot;</comment>
        <translation>en subasta oculta</translation>
    </message>
    <message>
        <source>fixed price</source>
        <comment>the auction log: &quot;Beatrix offers Tuvo, fixed price.&quot;</comment>
        <translation>a precio fijo</translation>
    </message>
    <message>
        <source>once-around auction</source>
        <comment>the auction log: &quot;Beatrix offers Tuvo, once-around auction.&quot;</comment>
        <translation>en subasta a una vuelta</translation>
    </message>
    <message>
        <source>open auction</source>
        <comment>the auction log: &quot;Beatrix offers Tuvo, open auction.&quot;</comment>
        <translation>en subasta abierta</translation>
    </message>
    <message>
        <source>{kind} {artist}</source>
        <comment>a hand card&apos;s tooltip and spoken name: {kind} is the kind&apos;s word above, &quot;Hidden Ambrell&quot;</comment>
        <translation>{artist} {kind}</translation>
    </message>
</context>
<context>
    <name>AuctionLog</name>
    <message>
        <source>Round {round}. {seat} offers {artist}, {kind}.</source>
        <comment>a seat offers a painting; {kind} is the auction&apos;s kind as the log names it (&quot;open auction&quot;)</comment>
        <translation>Ronda {round}. {seat} ofrece un {artist} {kind}.</translation>
    </message>
    <message>
        <source>Round {round}. {seat} offers two paintings by {artist}, {kind}.</source>
        <comment>a seat offers a double with its second painting; {kind} as the log names it</comment>
        <translation>Ronda {round}. {seat} ofrece dos cuadros de {artist} {kind}.</translation>
    </message>
    <message>
        <source>Round {round}. {seat} offers a lone double {artist} and asks for a second {artist}.</source>
        <comment>a seat offers a double alone, for another seat to add a second painting of the artist</comment>
        <translation>Ronda {round}. {seat} ofrece un {artist} doble sin pareja y pide un segundo {artist}.</translation>
    </message>
    <message>
        <source>{seat} adds a second {artist}.</source>
        <comment>a seat completes a lone double</comment>
        <translation>{seat} añade un segundo {artist}.</translation>
    </message>
    <message>
        <source>{seat} adds none.</source>
        <comment>a seat, asked in turn, does not complete a lone double</comment>
        <translation>{seat} no añade ninguno.</translation>
    </message>
    <message>
        <source>Nobody adds one: {seat} keeps the lone double {artist} for free.</source>
        <comment>nobody completed a seat&apos;s lone double</comment>
        <translation>Nadie añade ninguno: {seat} se queda gratis el {artist} doble sin pareja.</translation>
    </message>
    <message>
        <source>{seat} sets the price at {amount}.</source>
        <comment>the seller of a fixed-price lot names its price</comment>
        <translation>{seat} fija el precio en {amount}.</translation>
    </message>
    <message>
        <source>{seat} declines.</source>
        <comment>a seat does not buy at the fixed price</comment>
        <translation>{seat} no compra.</translation>
    </message>
    <message>
        <source>Nobody opens the bidding.</source>
        <comment>an open auction: no computer seat bids at all</comment>
        <translation>Nadie abre la puja.</translation>
    </message>
    <message>
        <source>{seat} opens at {amount}.</source>
        <comment>an open auction: the computer seats&apos; bidding leaves a leader</comment>
        <translation>{seat} abre con {amount}.</translation>
    </message>
    <message>
        <source>{seat} bids {amount}.</source>
        <comment>a seat&apos;s bid</comment>
        <translation>{seat} puja {amount}.</translation>
    </message>
    <message>
        <source>{seat} passes.</source>
        <comment>a seat does not bid</comment>
        <translation>{seat} pasa.</translation>
    </message>
    <message>
        <source>{seat} holds the high bid at {amount}.</source>
        <comment>an open auction&apos;s final high bid</comment>
        <translation>{seat} mantiene la puja más alta con {amount}.</translation>
    </message>
    <message>
        <source>{seat}&apos;s sealed bid: {amount}.</source>
        <comment>a hidden auction, once settled: each seat&apos;s bid</comment>
        <translation>Puja secreta de {seat}: {amount}.</translation>
    </message>
    <message>
        <source>Sold to {buyer} for {price}.</source>
        <comment>the lot goes to another seat than its seller</comment>
        <translation>Adjudicado a {buyer} por {price}.</translation>
    </message>
    <message>
        <source>Not sold: {seat} keeps it.</source>
        <comment>nobody bid: the seller keeps the lot without paying</comment>
        <translation>Sin venta: {seat} se lo queda.</translation>
    </message>
    <message>
        <source>Not sold to another: {seat} pays the bank {price} to keep it.</source>
        <comment>the seller&apos;s own bid won: the seller pays the bank</comment>
        <translation>Sin venta a otro: {seat} paga {price} a la banca para quedárselo.</translation>
    </message>
    <message>
        <source>Round {round} ends.</source>
        <comment>the round ends; a kept game from an older version says no more</comment>
        <translation>Termina la ronda {round}.</translation>
    </message>
    <message>
        <source>Round {round} ends: {seat} offers the fifth {artist}.</source>
        <comment>the fifth painting of an artist ends the round</comment>
        <translation>Termina la ronda {round}: {seat} ofrece el quinto {artist}.</translation>
    </message>
    <message>
        <source>Round {round} ends: {seat} offers two paintings by {artist}, the fourth and fifth.</source>
        <comment>a double with its second painting ends the round</comment>
        <translation>Termina la ronda {round}: {seat} ofrece dos cuadros de {artist}, el cuarto y el quinto.</translation>
    </message>
    <message>
        <source>Round {round} ends: {seat} completes the lone double {artist}, the fourth and fifth.</source>
        <comment>completing a lone double ends the round</comment>
        <translation>Termina la ronda {round}: {seat} completa el {artist} doble sin pareja, el cuarto y el quinto.</translation>
    </message>
    <message>
        <source>Round {round} ends: nobody holds a card.</source>
        <comment>the round ends as every hand is empty</comment>
        <translation>Termina la ronda {round}: nadie tiene cartas.</translation>
    </message>
    <message>
        <source>{artist} places first: {amount} this round, {total} a painting.</source>
        <comment>the round&apos;s valuation: the artist sold most; {total} is what a painting of it is worth now</comment>
        <translation>{artist} ocupa el primer puesto: {amount} en esta ronda, {total} por cuadro.</translation>
    </message>
    <message>
        <source>{artist} places second: {amount} this round, {total} a painting.</source>
        <comment>the round&apos;s valuation: the artist sold second most</comment>
        <translation>{artist} ocupa el segundo puesto: {amount} en esta ronda, {total} por cuadro.</translation>
    </message>
    <message>
        <source>{artist} places third: {amount} this round, {total} a painting.</source>
        <comment>the round&apos;s valuation: the artist sold third most</comment>
        <translation>{artist} ocupa el tercer puesto: {amount} en esta ronda, {total} por cuadro.</translation>
    </message>
    <message numerus="yes">
        <source>{seat} is paid {amount} for %n paintings.</source>
        <comment>the round&apos;s end: the bank pays a seat for its paintings of the placed artists</comment>
        <translation>
            <numerusform>{seat} cobra {amount} por %n cuadro.</numerusform>
            <numerusform>{seat} cobra {amount} por %n cuadros.</numerusform>
        </translation>
    </message>
    <message>
        <source>{seat} is paid nothing.</source>
        <comment>the round&apos;s end: a seat holds no painting of a placed artist</comment>
        <translation>{seat} no cobra nada.</translation>
    </message>
    <message>
        <source>{seat} wins with {amount}.</source>
        <comment>the game&apos;s winner and money</comment>
        <translation>{seat} gana con {amount}.</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Raise the bid by 10</source>
        <comment>tooltip of the double step button above the bid box</comment>
        <translation>Subir la puja en 10</translation>
    </message>
    <message>
        <source>Lower the bid by 10</source>
        <comment>tooltip of the double step button below the bid box</comment>
        <translation>Bajar la puja en 10</translation>
    </message>
    <message>
        <source>Raise the bid by 1</source>
        <comment>tooltip of the step button above the bid box</comment>
        <translation>Subir la puja en 1</translation>
    </message>
    <message>
        <source>Lower the bid by 1</source>
        <comment>tooltip of the step button below the bid box</comment>
        <translation>Bajar la puja en 1</translation>
    </message>
    <message>
        <source>Cancel Double</source>
        <comment>a small button beside the player&apos;s double: take it back and choose another painting</comment>
        <translation>Anular doble</translation>
    </message>
    <message>
        <source>No Second Card</source>
        <comment>a small button: offer the double alone, or add no second to it</comment>
        <translation>Sin otra carta</translation>
    </message>
    <message>
        <source>sold {sold}/{limit}</source>
        <comment>under an artist&apos;s name, short: its paintings sold this round, &quot;sold 3/4&quot;</comment>
        <translation>vend. {sold}/{limit}</translation>
    </message>
    <message>
        <source>Paintings of {artist} sold this round: once {limit} are sold, the next one offered ends the round</source>
        <comment>tooltip of an artist&apos;s &quot;sold 3/4&quot;</comment>
        <translation>Cuadros de {artist} vendidos en esta ronda: cuando se hayan vendido {limit}, el siguiente que se ofrezca termina la ronda</translation>
    </message>
    <message>
        <source>total {total}</source>
        <comment>under an artist&apos;s name, short: the sum of its values so far, &quot;total 50&quot;</comment>
        <translation>total {total}</translation>
    </message>
    <message>
        <source>{artist}&apos;s values so far: this round adds {first}, {second} or {third} if it places</source>
        <comment>tooltip of an artist&apos;s &quot;total 50&quot;: what the bank pays for first, second and third place</comment>
        <translation>Valores de {artist} hasta ahora: esta ronda suma {first}, {second} o {third} si se clasifica</translation>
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
        <translation>Compra y vende cuadros en subasta contra tres jugadores controlados por la máquina.</translation>
    </message>
</context>
<context>
    <name>DesktopShell</name>
    <message>
        <source>How to play Canvora</source>
        <translation>Cómo jugar a Canvora</translation>
    </message>
    <message>
        <source>Rules of Canvora</source>
        <translation>Reglas de Canvora</translation>
    </message>
    <message>
        <source>The rules text was not found at %1.</source>
        <translation>No se ha encontrado el texto de las reglas en %1.</translation>
    </message>
</context>
<context>
    <name>GameKeeper</name>
    <message>
        <source>Your statistics could not be read, so it was moved aside to %1 and Canvora starts afresh.</source>
        <extracomment>%1 is the name the unreadable file now has, in the same folder.</extracomment>
        <translation>No se han podido leer tus estadísticas, así que el archivo se ha renombrado como %1 y Canvora empieza de cero.</translation>
    </message>
    <message>
        <source>Your kept game could not be read, so it was moved aside to %1 and Canvora starts afresh.</source>
        <extracomment>%1 is the name the unreadable file now has, in the same folder.</extracomment>
        <translation>No se ha podido leer tu partida guardada, así que el archivo se ha renombrado como %1 y Canvora empieza de cero.</translation>
    </message>
    <message>
        <source>Canvora cannot write to %1, so your game and statistics will not be kept.</source>
        <extracomment>%1 is the folder the game and the statistics are kept in.</extracomment>
        <translation>Canvora no puede escribir en %1, así que no se guardarán ni tu partida ni tus estadísticas.</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Hint: offer your {card}; it should bring about {price}.</source>
        <comment>the player&apos;s turn to sell</comment>
        <translation>Pista: ofrece tu {card}; debería alcanzar unos {price}.</translation>
    </message>
    <message>
        <source>Hint: offer your {card} with your {second}; the pair should bring about {price}.</source>
        <comment>the player&apos;s turn to sell: a double with a second painting of its artist</comment>
        <translation>Pista: ofrece tu {card} con tu {second}; la pareja debería alcanzar unos {price}.</translation>
    </message>
    <message>
        <source>Hint: offer your {card} alone, for another player to complete.</source>
        <comment>the player&apos;s turn to sell: a lone double</comment>
        <translation>Pista: ofrece tu {card} solo, para que otro jugador lo complete.</translation>
    </message>
    <message>
        <source>Hint: offer your {card}; it ends the round.</source>
        <comment>the card is the artist&apos;s fifth this round</comment>
        <translation>Pista: ofrece tu {card}; con él termina la ronda.</translation>
    </message>
    <message>
        <source>Hint: add your {second} to the double; the pair should bring about {price}.</source>
        <comment>the player&apos;s double waits for a second painting</comment>
        <translation>Pista: añade tu {second} al doble; la pareja debería alcanzar unos {price}.</translation>
    </message>
    <message>
        <source>Hint: add no second painting; offer the double alone.</source>
        <comment>the player&apos;s double waits for a second painting</comment>
        <translation>Pista: no añadas un segundo cuadro; ofrece el doble solo.</translation>
    </message>
    <message>
        <source>Hint: complete the double with your {second}.</source>
        <comment>another player&apos;s lone double goes round</comment>
        <translation>Pista: completa el doble con tu {second}.</translation>
    </message>
    <message>
        <source>Hint: do not complete the double.</source>
        <comment>another player&apos;s lone double goes round</comment>
        <translation>Pista: no completes el doble.</translation>
    </message>
    <message>
        <source>Hint: set your price at {amount}; another player is likely to buy.</source>
        <comment>the player sets the price of a fixed-price lot</comment>
        <translation>Pista: fija el precio en {amount}; es probable que otro jugador compre.</translation>
    </message>
    <message>
        <source>Hint: set your price at {amount}; you are likely to keep the painting.</source>
        <comment>the player sets the price of a fixed-price lot</comment>
        <translation>Pista: fija el precio en {amount}; es probable que te quedes con el cuadro.</translation>
    </message>
    <message>
        <source>Hint: bid {amount}. The lot is worth up to {worth} to you; the others are likely to pay about {price}.</source>
        <comment>an auction waits for the player&apos;s bid</comment>
        <translation>Pista: puja {amount}. Para ti el lote vale hasta {worth}; es probable que los demás paguen unos {price}.</translation>
    </message>
    <message>
        <source>Hint: pass. The lot is worth less than {least} to you; the others are likely to pay about {price}.</source>
        <comment>an auction waits for the player&apos;s bid; {least} is the lowest bid allowed</comment>
        <translation>Pista: pasa. Para ti el lote vale menos de {least}; es probable que los demás paguen unos {price}.</translation>
    </message>
    <message>
        <source>Hint: buy at {amount}; the lot is worth more than that to you.</source>
        <comment>another player&apos;s fixed price, take it or leave it</comment>
        <translation>Pista: compra a {amount}; para ti el lote vale más que eso.</translation>
    </message>
    <message>
        <source>Hint: do not buy at {amount}; the lot is worth less than that to you.</source>
        <comment>another player&apos;s fixed price, take it or leave it</comment>
        <translation>Pista: no compres a {amount}; para ti el lote vale menos que eso.</translation>
    </message>
    <message>
        <source>Hint: there is nothing for you to decide now.</source>
        <comment>asked for a hint while the player has no choice</comment>
        <translation>Pista: ahora no tienes nada que decidir.</translation>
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
        <translation>Partida iniciada el {date} a las {time}</translation>
    </message>
    <message>
        <source>Round {round}</source>
        <comment>the history: a round&apos;s heading</comment>
        <translation>Ronda {round}</translation>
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
        <translation>{artist} vendido a {buyer} por {price}</translation>
    </message>
    <message>
        <source>Double {artist} sold to {buyer} for {price}</source>
        <comment>a seat&apos;s account: a double (two paintings) it sold</comment>
        <translation>{artist} doble vendido a {buyer} por {price}</translation>
    </message>
    <message>
        <source>{artist} sold to the Bank for {price}</source>
        <comment>a seat&apos;s account: the bank bought a painting at the round&apos;s end</comment>
        <translation>{artist} vendido a la banca por {price}</translation>
    </message>
    <message>
        <source>Double {artist} sold to the Bank for {price}</source>
        <comment>a seat&apos;s account: the bank bought a double</comment>
        <translation>{artist} doble vendido a la banca por {price}</translation>
    </message>
    <message>
        <source>{artist} bought from {seller} for {price}</source>
        <comment>a seat&apos;s account: a painting it bought</comment>
        <translation>{artist} comprado a {seller} por {price}</translation>
    </message>
    <message>
        <source>Double {artist} bought from {seller} for {price}</source>
        <comment>a seat&apos;s account: a double it bought</comment>
        <translation>{artist} doble comprado a {seller} por {price}</translation>
    </message>
    <message>
        <source>{artist} bought from the Bank for {price}</source>
        <comment>a seat&apos;s account: bought from the bank</comment>
        <translation>{artist} comprado a la banca por {price}</translation>
    </message>
    <message>
        <source>Double {artist} bought from the Bank for {price}</source>
        <comment>a seat&apos;s account: a double from the bank</comment>
        <translation>{artist} doble comprado a la banca por {price}</translation>
    </message>
    <message>
        <source>Received lone double {artist} for free.</source>
        <comment>a seat&apos;s account: nobody completed its lone double</comment>
        <translation>{artist} doble sin pareja recibido gratis.</translation>
    </message>
    <message>
        <source>Round {round} total: {money}</source>
        <comment>a seat&apos;s account: its money when the round closed</comment>
        <translation>Total de la ronda {round}: {money}</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Game</source>
        <comment>the menu bar: the game&apos;s menu; &amp; marks the letter that opens it with Alt</comment>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <comment>the Game menu: start a new game</comment>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>the Game menu: close the game</comment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>the menu bar: the help menu</comment>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;How to play Canvora</source>
        <comment>the Help menu: opens the rules of the game</comment>
        <translation>&amp;Cómo jugar a Canvora</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>the Help menu: the game&apos;s name and version</comment>
        <translation>&amp;Acerca de</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Cannot bid above {amount}</source>
        <comment>the bid typed is more than the lot allows or the player&apos;s money; the box then holds {amount}</comment>
        <translation>No puedes pujar más de {amount}</translation>
    </message>
    <message>
        <source>Cannot bid below {amount}</source>
        <comment>the bid typed is less than the lot&apos;s least bid</comment>
        <translation>No puedes pujar menos de {amount}</translation>
    </message>
    <message>
        <source>You must be able to afford the price you set for the auction.</source>
        <comment>the fixed price the player set is more than the player&apos;s money</comment>
        <translation>Tienes que poder pagar el precio que fijas para la venta.</translation>
    </message>
    <message>
        <source>Are you sure you want to end the round?</source>
        <comment>asked with Yes and No: the painting the player offers ends the round</comment>
        <translation>¿Seguro que quieres terminar la ronda?</translation>
    </message>
    <message>
        <source>Are you sure you want to give up your turn?</source>
        <comment>asked with Yes and No: the player offers a double alone, for another seat to complete</comment>
        <translation>¿Seguro que quieres ceder tu turno?</translation>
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
        <translation>&amp;Inmediatas</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rápidas</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normales</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lentas</translation>
    </message>
</context>
<context>
    <name>Opponents</name>
    <message>
        <source>Beginner</source>
        <extracomment>A level of the computer opponents, chosen in Game &gt; Opponents and shown in the title.</extracomment>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maestro</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Artist</source>
        <comment>the panel&apos;s artist line before a painting is offered</comment>
        <translation>Artista</translation>
    </message>
    <message>
        <source>{artist}</source>
        <comment>the panel&apos;s artist line: the artist of the painting on offer</comment>
        <translation>{artist}</translation>
    </message>
    <message>
        <source>Double {artist}</source>
        <comment>the panel&apos;s artist line: a double, two paintings of the artist</comment>
        <translation>{artist} doble</translation>
    </message>
    <message>
        <source>Auction Type</source>
        <comment>the panel&apos;s kind line before a painting is offered</comment>
        <translation>Tipo de subasta</translation>
    </message>
    <message>
        <source>Lone Double</source>
        <comment>the panel&apos;s kind line: a double waits for a second painting of its artist</comment>
        <translation>Doble sin pareja</translation>
    </message>
    <message>
        <source>Seller:</source>
        <comment>the panel&apos;s seller line before the first game</comment>
        <translation>Vende:</translation>
    </message>
    <message>
        <source>Seller: {seat}</source>
        <comment>the panel&apos;s seller line: who offers the painting</comment>
        <translation>Vende: {seat}</translation>
    </message>
    <message>
        <source>High:</source>
        <comment>the panel&apos;s high line: no bid yet</comment>
        <translation>Puja:</translation>
    </message>
    <message>
        <source>High: </source>
        <comment>the panel&apos;s high line while the player may complete a lone double: nothing to bid on yet</comment>
        <translation>Puja: </translation>
    </message>
    <message>
        <source>High: ?</source>
        <comment>the panel&apos;s high line: the price, or the first bid, is still to come</comment>
        <translation>Puja: ?</translation>
    </message>
    <message>
        <source>High: (?)</source>
        <comment>the panel&apos;s high line in a sealed auction: the bids are not shown</comment>
        <translation>Puja: (?)</translation>
    </message>
    <message>
        <source>High: None (0)</source>
        <comment>the panel&apos;s high line: every seat before the player passed</comment>
        <translation>Puja: ninguna (0)</translation>
    </message>
    <message>
        <source>High: {seat} ({amount})</source>
        <comment>the panel&apos;s high line: who bids highest, or bought, and for what</comment>
        <translation>Puja: {seat} ({amount})</translation>
    </message>
    <message>
        <source>Price: {price}</source>
        <comment>the panel&apos;s high line: the seller&apos;s fixed price, offered round the table</comment>
        <translation>Precio: {price}</translation>
    </message>
    <message>
        <source>High: Free</source>
        <comment>the panel&apos;s high line: nobody completed the player&apos;s double, kept for nothing</comment>
        <translation>Puja: gratis</translation>
    </message>
    <message>
        <source>No single {artist}</source>
        <comment>the panel&apos;s high line: the player holds no single painting of the artist to complete the double</comment>
        <translation>Sin {artist} suelto</translation>
    </message>
    <message>
        <source>{payout}: {artist}</source>
        <comment>the panel at a round&apos;s end, a line per paid place: its payout, then its artist</comment>
        <translation>{payout}: {artist}</translation>
    </message>
    <message>
        <source>Bid</source>
        <comment>the Bid button: bid the amount in the box, or take the price</comment>
        <translation>Puja</translation>
    </message>
    <message>
        <source>Pass</source>
        <comment>the Pass button</comment>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>the Bid or Pass button while its bid or pass stands: takes it back</comment>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Confirm Bid</source>
        <comment>the Confirm button: settles the player&apos;s bid or pass</comment>
        <translation>Confirmar puja</translation>
    </message>
    <message>
        <source>Confirm Price</source>
        <comment>the Confirm button: offers the price the player set round the table</comment>
        <translation>Confirmar precio</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>the Confirm button: the next seller&apos;s turn</comment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Round {round}</source>
        <comment>the Confirm button after a round&apos;s end: starts the round named</comment>
        <translation>Ronda {round}</translation>
    </message>
    <message>
        <source>Show History</source>
        <comment>the Confirm button when the game is over: shows the game&apos;s history</comment>
        <translation>Ver historial</translation>
    </message>
    <message>
        <source>Hide History</source>
        <comment>the Confirm button while the history shows: hides it</comment>
        <translation>Ocultar historial</translation>
    </message>
</context>
<context>
    <name>Placing</name>
    <message>
        <source>1st</source>
        <comment>a place in the finished game</comment>
        <translation>1.ª</translation>
    </message>
    <message>
        <source>2nd</source>
        <comment>a place in the finished game</comment>
        <translation>2.ª</translation>
    </message>
    <message>
        <source>3rd</source>
        <comment>a place in the finished game</comment>
        <translation>3.ª</translation>
    </message>
    <message>
        <source>4th</source>
        <comment>a place in the finished game</comment>
        <translation>4.ª</translation>
    </message>
    <message>
        <source>{seat} came {place} with {money}</source>
        <comment>a computer seat&apos;s place (&quot;2nd&quot;) and money</comment>
        <translation>{seat} ha quedado en {place} posición con {money}</translation>
    </message>
    <message>
        <source>{seat} came {place} (shared) with {money}</source>
        <comment>a computer seat&apos;s place, which another seat with the same money shares</comment>
        <translation>{seat} ha quedado en {place} posición (compartida) con {money}</translation>
    </message>
    <message>
        <source>You came {place} with {money}</source>
        <comment>the player&apos;s place and money, at the start of the list</comment>
        <translation>Has quedado en {place} posición con {money}</translation>
    </message>
    <message>
        <source>You came {place} (shared) with {money}</source>
        <comment>the player&apos;s shared place and money, at the start of the list</comment>
        <translation>Has quedado en {place} posición (compartida) con {money}</translation>
    </message>
    <message>
        <source>you came {place} with {money}</source>
        <comment>the player&apos;s place and money, after another seat&apos;s in the list</comment>
        <translation>tú has quedado en {place} posición con {money}</translation>
    </message>
    <message>
        <source>you came {place} (shared) with {money}</source>
        <comment>the player&apos;s shared place and money, after another seat&apos;s in the list</comment>
        <translation>tú has quedado en {place} posición (compartida) con {money}</translation>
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
        <translation>{card}, carta {slot} de {count}</translation>
    </message>
    <message>
        <source>Enter, Space or a double-click offers it</source>
        <comment>a card of the player&apos;s hand that can be offered now</comment>
        <translation>Se ofrece con Intro, Espacio o doble clic</translation>
    </message>
    <message>
        <source>Status line</source>
        <comment>the status line, while it is empty</comment>
        <translation>Línea de estado</translation>
    </message>
    <message>
        <source>Enter or Space on a card of your hand offers it</source>
        <comment>the status line asks for a card of the player&apos;s hand: the keyboard&apos;s way to give it</comment>
        <translation>Intro o Espacio sobre una carta de tu mano la ofrece</translation>
    </message>
    <message>
        <source>Fixed price {amount}</source>
        <comment>the panel&apos;s line of a fixed price offered to the player</comment>
        <translation>Precio fijo {amount}</translation>
    </message>
    <message>
        <source>Auction</source>
        <comment>the auction panel, while its lines are empty</comment>
        <translation>Subasta</translation>
    </message>
    <message>
        <source>Auction: {lines}</source>
        <comment>the auction panel heard as one sentence: its lines, as they show</comment>
        <translation>Subasta: {lines}</translation>
    </message>
    <message>
        <source>{lines}, {next}</source>
        <comment>the auction panel&apos;s lines so far, then the next one</comment>
        <translation>{lines}, {next}</translation>
    </message>
    <message>
        <source>{seat} bought {count} {artist}</source>
        <comment>a seat&apos;s count of an artist&apos;s paintings bought this round, as its tile shows it</comment>
        <translation>{seat} ha comprado {count} {artist}</translation>
    </message>
    <message>
        <source>paintings of {artist} bought this round</source>
        <comment>what a seat&apos;s tile of an artist counts</comment>
        <translation>cuadros de {artist} comprados en esta ronda</translation>
    </message>
    <message>
        <source>{seat}, money {money}</source>
        <comment>a seat&apos;s name, and its money where the table shows it</comment>
        <translation>{seat}, dinero {money}</translation>
    </message>
    <message>
        <source>sells this turn</source>
        <comment>the seat whose turn it is to sell</comment>
        <translation>vende en este turno</translation>
    </message>
    <message>
        <source>{artist}, round {round}: {value}</source>
        <comment>the values board: an artist&apos;s value in a round</comment>
        <translation>{artist}, ronda {round}: {value}</translation>
    </message>
    <message>
        <source>{artist}, round {round}: not valued yet</source>
        <comment>the values board: a round not valued yet</comment>
        <translation>{artist}, ronda {round}: aún sin valorar</translation>
    </message>
    <message>
        <source>values by round</source>
        <comment>an artist&apos;s name over the values board</comment>
        <translation>valores por ronda</translation>
    </message>
    <message>
        <source>{artist}, {sold} of {limit} sold this round</source>
        <comment>an artist&apos;s paintings sold this round, of those that may be before the next ends the round</comment>
        <translation>{artist}, {sold} de {limit} vendidos en esta ronda</translation>
    </message>
    <message>
        <source>{artist}, values so far {total}</source>
        <comment>the sum of an artist&apos;s values so far</comment>
        <translation>{artist}, valor acumulado {total}</translation>
    </message>
    <message>
        <source>On auction: {card}</source>
        <comment>a card on offer: its kind and artist (&quot;Hidden Ambrell&quot;)</comment>
        <translation>En venta: {card}</translation>
    </message>
    <message>
        <source>{seat}&apos;s hand size</source>
        <comment>a computer seat&apos;s count of cards, before the game shows it</comment>
        <translation>Cartas en la mano de {seat}</translation>
    </message>
    <message numerus="yes">
        <source>{seat} holds %n cards</source>
        <comment>a computer seat&apos;s count of cards in its hand</comment>
        <translation>
            <numerusform>{seat} tiene %n carta</numerusform>
            <numerusform>{seat} tiene %n cartas</numerusform>
        </translation>
    </message>
    <message>
        <source>{seat}&apos;s hand</source>
        <comment>a computer seat&apos;s hand of cards</comment>
        <translation>Mano de {seat}</translation>
    </message>
    <message>
        <source>Your hand</source>
        <comment>the player&apos;s hand of cards</comment>
        <translation>Tu mano</translation>
    </message>
    <message>
        <source>Your bid</source>
        <comment>the bid box</comment>
        <translation>Tu puja</translation>
    </message>
    <message>
        <source>Type an amount; Up and Down change it by 1; Enter bids</source>
        <comment>the bid box: how to use it from the keyboard</comment>
        <translation>Escribe una cantidad; las flechas arriba y abajo la cambian de 1 en 1; Intro puja</translation>
    </message>
    <message>
        <source>History of the game</source>
        <comment>the finished game&apos;s history</comment>
        <translation>Historial de la partida</translation>
    </message>
    <message>
        <source>Painting by {artist}</source>
        <comment>an artist&apos;s picture over the values board</comment>
        <translation>Cuadro de {artist}</translation>
    </message>
    <message>
        <source>Take back the double and choose another painting</source>
        <comment>what the Cancel Double button does</comment>
        <translation>Retirar el doble y elegir otro cuadro</translation>
    </message>
    <message>
        <source>Offer the double alone</source>
        <comment>what the No Second Card button does</comment>
        <translation>Ofrecer el doble solo</translation>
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
        <translation>¡{seat} gana!</translation>
    </message>
    <message>
        <source>Double-click painting to auction</source>
        <comment>the player sells: how to offer a painting</comment>
        <translation>Haz doble clic en un cuadro para subastarlo</translation>
    </message>
    <message>
        <source>Select a second {artist}</source>
        <comment>the player offered a double: a second painting of the artist is asked</comment>
        <translation>Elige un segundo {artist}</translation>
    </message>
    <message>
        <source>{seller} plays a lone double {artist} and {seat} completes it.</source>
        <comment>another seat adds the second painting to a double, and sells the two</comment>
        <translation>{seller} juega un {artist} doble sin pareja y {seat} lo completa.</translation>
    </message>
    <message>
        <source>This ends the round.</source>
        <comment>the painting just offered ends the round</comment>
        <translation>Con esto termina la ronda.</translation>
    </message>
    <message>
        <source>{seat} ends the round.</source>
        <comment>the seat&apos;s offer ended the round</comment>
        <translation>{seat} termina la ronda.</translation>
    </message>
    <message>
        <source>{seat} has received his lone double for free. Press confirm to continue.</source>
        <comment>nobody completed the seat&apos;s double (a man&apos;s seat): he keeps it without paying</comment>
        <translation>Nadie lo completa: {seat} recibe gratis su doble sin pareja. Confirma para continuar.</translation>
    </message>
    <message>
        <source>{seat} has received her lone double for free. Press confirm to continue.</source>
        <comment>nobody completed the seat&apos;s double (a woman&apos;s seat): she keeps it without paying</comment>
        <translation>Nadie lo completa: {seat} recibe gratis su doble sin pareja. Confirma para continuar.</translation>
    </message>
    <message>
        <source>You receive your lone double for free. Press confirm to continue.</source>
        <comment>nobody completed the player&apos;s double: the player keeps it without paying</comment>
        <translation>Nadie lo completa: recibes gratis tu doble sin pareja. Confirma para continuar.</translation>
    </message>
    <message>
        <source>Enter Bid</source>
        <comment>the player&apos;s bid is asked</comment>
        <translation>Introduce tu puja</translation>
    </message>
    <message>
        <source>Enter Price</source>
        <comment>the player&apos;s fixed price is asked</comment>
        <translation>Introduce el precio</translation>
    </message>
    <message>
        <source>Purchase?</source>
        <comment>the player is offered the painting at the price on the panel</comment>
        <translation>¿Comprar?</translation>
    </message>
    <message>
        <source>{artist} bought by {buyer} for {price}</source>
        <comment>a painting sold at a fixed price</comment>
        <translation>{artist} comprado por {buyer} a {price}</translation>
    </message>
    <message>
        <source>Double {artist} bought by {buyer} for {price}</source>
        <comment>a double sold at a fixed price</comment>
        <translation>{artist} doble comprado por {buyer} a {price}</translation>
    </message>
    <message>
        <source>Sold to {buyer} for {price}</source>
        <comment>after a completed double: who bought the two</comment>
        <translation>Vendidos a {buyer} por {price}</translation>
    </message>
    <message>
        <source>{buyer} purchases {artist} for {price}</source>
        <comment>a painting sold at auction</comment>
        <translation>{buyer} compra el {artist} por {price}</translation>
    </message>
    <message>
        <source>{buyer} purchases Double {artist} for {price}</source>
        <comment>a double sold at auction</comment>
        <translation>{buyer} compra el {artist} doble por {price}</translation>
    </message>
    <message>
        <source>({seat}: {amount})</source>
        <comment>after the player won a sealed auction: the best other seat&apos;s bid</comment>
        <translation>({seat}: {amount})</translation>
    </message>
    <message>
        <source>{seat} has outbid you. Continue?</source>
        <comment>a seat answered the player&apos;s bid with a higher one</comment>
        <translation>{seat} ha superado tu puja. ¿Sigues pujando?</translation>
    </message>
    <message>
        <source>You have been forced to purchase your own painting.</source>
        <comment>nobody paid the player&apos;s fixed price: the player buys the painting</comment>
        <translation>Nadie ha pagado tu precio: tienes que comprar tu propio cuadro.</translation>
    </message>
    <message>
        <source>You have been forced to purchase your own paintings.</source>
        <comment>nobody paid the player&apos;s fixed price: the player buys the two paintings of the double</comment>
        <translation>Nadie ha pagado tu precio: tienes que comprar tus propios cuadros.</translation>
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
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <comment>the key that presses Pass: Alt and a letter of the Pass button&apos;s caption, unlike the menu bar&apos;s access letters and the other two buttons&apos; keys</comment>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <comment>the key that presses Confirm: Alt and a letter of the Confirm button&apos;s caption, unlike the menu bar&apos;s access letters and the other two buttons&apos; keys</comment>
        <translation>Alt+C</translation>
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
        <translation>&amp;Estadísticas</translation>
    </message>
    <message>
        <source>Auction &amp;Log</source>
        <translation>&amp;Registro de pujas</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>Computers&apos; &amp;Moves</source>
        <extracomment>A submenu of Game: how fast the computers&apos; moves are shown, one at a time.</extracomment>
        <translation>Jugadas de la &amp;máquina</translation>
    </message>
    <message>
        <source>&amp;Opponents</source>
        <translation>&amp;Oponentes</translation>
    </message>
    <message>
        <source>From the next new game:</source>
        <extracomment>A greyed line heading the levels of opponents: a choice holds from the next new game.</extracomment>
        <translation>Desde la próxima partida:</translation>
    </message>
</context>
<context>
    <name>canvora::gui::AuctionLogWindow</name>
    <message>
        <source>Auction log</source>
        <extracomment>The title of the window that lists every bid, pass and sale of the game so far.</extracomment>
        <translation>Registro de pujas</translation>
    </message>
</context>
<context>
    <name>canvora::gui::HintLine</name>
    <message>
        <source>Thinking about a hint...</source>
        <extracomment>Shown while the hint is worked out, for a second at most.</extracomment>
        <translation>Buscando una pista...</translation>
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
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Game result</source>
        <translation>Resultado de la partida</translation>
    </message>
    <message>
        <source>Abandon the game in progress and start a new one?</source>
        <translation>¿Abandonar la partida en curso y empezar una nueva?</translation>
    </message>
</context>
<context>
    <name>canvora::gui::SpokenTable</name>
    <message>
        <source>Table</source>
        <extracomment>What a screen reader calls the card table, the window&apos;s main area.</extracomment>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Auction panel line</source>
        <translation>Línea del panel de subasta</translation>
    </message>
</context>
<context>
    <name>canvora::gui::StatisticsDialog</name>
    <message>
        <source>%1 (longest %2)</source>
        <extracomment>A winning streak: %1 games won in a row now, %2 the longest such run.</extracomment>
        <translation>%1 (máx. %2)</translation>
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
            <numerusform>%1 (%n compartida)</numerusform>
            <numerusform>%1 (%n compartidas)</numerusform>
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
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Statistics by opponents</source>
        <translation>Estadísticas por oponentes</translation>
    </message>
    <message>
        <source>Finished</source>
        <extracomment>A column&apos;s heading: the number of games played to their end.</extracomment>
        <translation>Terminadas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Abandonadas</translation>
    </message>
    <message>
        <source>Win share</source>
        <translation>% ganadas</translation>
    </message>
    <message>
        <source>Mean money</source>
        <extracomment>A column&apos;s heading: the money the player ended a game with, on average.</extracomment>
        <translation>Dinero medio</translation>
    </message>
    <message>
        <source>Best money</source>
        <translation>Dinero máximo</translation>
    </message>
    <message>
        <source>1st / 2nd / 3rd / 4th</source>
        <extracomment>A column&apos;s heading: how often the player finished in each place.</extracomment>
        <translation>1.º / 2.º / 3.º / 4.º</translation>
    </message>
    <message>
        <source>Winning streak</source>
        <translation>Racha ganadora</translation>
    </message>
    <message>
        <source>Won without hints</source>
        <extracomment>A column&apos;s heading: games won of those finished without asking for a hint.</extracomment>
        <translation>Ganadas sin pistas</translation>
    </message>
    <message>
        <source>Won with hints</source>
        <extracomment>A column&apos;s heading: games won of those in which the player asked for a hint.</extracomment>
        <translation>Ganadas con pistas</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>The last row: the games against every level of opponents together.</extracomment>
        <translation>Todos</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Reset all your statistics? This cannot be undone.</source>
        <translation>¿Borrar todas tus estadísticas? No se puede deshacer.</translation>
    </message>
</context>
</TS>
