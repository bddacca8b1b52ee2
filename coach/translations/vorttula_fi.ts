<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versio 1.0</translation>
    </message>
    <message>
        <source>© Vorttula developers</source>
        <translation>© Vorttulan tekijät</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Access</name>
    <message>
        <source>red hand to slot %1: %2</source>
        <translation>punainen käsi paikalle %1: %2</translation>
    </message>
    <message>
        <source>yellow hand to slot %1: %2</source>
        <translation>keltainen käsi paikalle %1: %2</translation>
    </message>
    <message>
        <source>, to slot %1</source>
        <translation>, menossa paikalle %1</translation>
    </message>
    <message>
        <source>Left card is smaller.</source>
        <translation>Vasen kortti on pienempi.</translation>
    </message>
    <message>
        <source>Right card is smaller.</source>
        <translation>Oikea kortti on pienempi.</translation>
    </message>
    <message>
        <source>No arrow lit.</source>
        <translation>Kumpikaan nuoli ei pala.</translation>
    </message>
    <message>
        <source>no slot</source>
        <translation>ei paikkaa</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>paikka %1</translation>
    </message>
    <message>
        <source>Red hand under %1, yellow under %2.</source>
        <translation>Punainen käsi kohdassa %1, keltainen kohdassa %2.</translation>
    </message>
    <message>
        <source>Red hand under %1.</source>
        <translation>Punainen käsi: %1.</translation>
    </message>
    <message>
        <source>Yellow hand under %1.</source>
        <translation>Keltainen käsi: %1.</translation>
    </message>
    <message>
        <source>Placements: %1.</source>
        <translation>Osoituksia: %1.</translation>
    </message>
    <message>
        <source>Slots %1 and %2 swapped. Swaps: %3.</source>
        <translation>Paikat %1 ja %2 vaihdettu. Vaihtoja: %3.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Uusi peli.</translation>
    </message>
    <message>
        <source>Cards face up.</source>
        <translation>Kortit kuvapuoli ylöspäin.</translation>
    </message>
    <message>
        <source>Cards face down.</source>
        <translation>Kortit kuvapuoli alaspäin.</translation>
    </message>
    <message>
        <source>Counters reset.</source>
        <translation>Laskurit nollattu.</translation>
    </message>
    <message>
        <source>%1 cards dealt face down.</source>
        <translation>%1 korttia jaettu kuvapuoli alaspäin.</translation>
    </message>
    <message>
        <source>%1 cards dealt face up.</source>
        <translation>%1 korttia jaettu kuvapuoli ylöspäin.</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>ässä</translation>
    </message>
    <message>
        <source>two</source>
        <translation>kakkonen</translation>
    </message>
    <message>
        <source>three</source>
        <translation>kolmonen</translation>
    </message>
    <message>
        <source>four</source>
        <translation>nelonen</translation>
    </message>
    <message>
        <source>five</source>
        <translation>viitonen</translation>
    </message>
    <message>
        <source>six</source>
        <translation>kutonen</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>seiska</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>kasi</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>ysi</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>kymppi</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>jätkä</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>rouva</translation>
    </message>
    <message>
        <source>king</source>
        <translation>kuningas</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>ruutu</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>hertta</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>risti</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pata</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>kuvapuoli alaspäin</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tyhjä</translation>
    </message>
    <message>
        <source>no cards</source>
        <translation>ei kortteja</translation>
    </message>
    <message>
        <source>1 card</source>
        <translation>1 kortti</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 korttia</translation>
    </message>
    <message>
        <source>table</source>
        <translation>pöytä</translation>
    </message>
    <message>
        <source>slot %1, %2</source>
        <translation>paikka %1, %2</translation>
    </message>
    <message>
        <source>deck, %1</source>
        <translation>pakka, %1</translation>
    </message>
    <message>
        <source>pointer strip</source>
        <translation>osoitinkaista</translation>
    </message>
    <message>
        <source>red hand</source>
        <translation>punainen käsi</translation>
    </message>
    <message>
        <source>red hand under slot %1</source>
        <translation>punainen käsi paikan %1 alla</translation>
    </message>
    <message>
        <source>yellow hand</source>
        <translation>keltainen käsi</translation>
    </message>
    <message>
        <source>yellow hand under slot %1</source>
        <translation>keltainen käsi paikan %1 alla</translation>
    </message>
    <message>
        <source>left card is smaller</source>
        <translation>vasen kortti on pienempi</translation>
    </message>
    <message>
        <source>right card is smaller</source>
        <translation>oikea kortti on pienempi</translation>
    </message>
    <message>
        <source>Lights on the side of the smaller pointed card</source>
        <translation>Näyttää kummalla puolella on pienempi</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>Gauge: %1 of %2 bits learned, %3 comparisons, %4 of them wasted; at least %5 needed, %6 proven enough</source>
        <translation>Mittari: %1/%2 bittiä opittu, %3 vertailua, niistä %4 turhia; vähintään %5 tarvitaan, %6 todistetusti riittää</translation>
    </message>
    <message>
        <source>Known order: nothing yet</source>
        <translation>Tunnettu järjestys: ei vielä mitään</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>paikka %1</translation>
    </message>
    <message>
        <source>Known order: %1</source>
        <translation>Tunnettu järjestys: %1</translation>
    </message>
    <message>
        <source>nothing yet</source>
        <translation>ei vielä mitään</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Valmentaja</translation>
    </message>
    <message>
        <source>0 bits: already known</source>
        <translation>0 bittiä: tiedettiin jo</translation>
    </message>
    <message>
        <source>%1 bits</source>
        <translation>%1 bittiä</translation>
    </message>
    <message>
        <source>Dealing the cards…</source>
        <translation>Kortteja jaetaan…</translation>
    </message>
    <message>
        <source>Gathering the cards… (File, New again if some stay)</source>
        <translation>Kortteja kerätään… (Tiedosto, Uusi uudelleen, jos osa jää)</translation>
    </message>
    <message>
        <source>Cards in the row: %1</source>
        <translation>Kortteja rivissä: %1</translation>
    </message>
    <message>
        <source>Comparisons: %1, of which wasted: %2</source>
        <translation>Vertailuja: %1, joista turhia: %2</translation>
    </message>
    <message>
        <source>Placements: %1, swaps: %2</source>
        <translation>Osoituksia: %1, vaihtoja: %2</translation>
    </message>
    <message>
        <source>Learned %1 of %2 bits (log₂ %3!)</source>
        <translation>Opittu %1 / %2 bittiä (log₂ %3!)</translation>
    </message>
    <message>
        <source>Orders still possible: %1</source>
        <translation>Mahdollisia järjestyksiä jäljellä: %1</translation>
    </message>
    <message>
        <source>Last comparisons (slots from the left):</source>
        <translation>Viimeiset vertailut (paikat vasemmalta):</translation>
    </message>
    <message>
        <source>Check, with the cards face up:</source>
        <translation>Tarkistus, kortit näkyvissä:</translation>
    </message>
    <message>
        <source>The row is in order.</source>
        <translation>Rivi on järjestyksessä.</translation>
    </message>
    <message>
        <source>The row is not in order: %1 pairs out of order.</source>
        <translation>Rivi ei ole järjestyksessä: %1 paria väärin päin.</translation>
    </message>
    <message>
        <source>Comparisons: %1; ⌈log₂ %2!⌉ = %3; fewest that always suffice: %4</source>
        <translation>Vertailuja: %1; ⌈log₂ %2!⌉ = %3; aina riittävä vähimmäismäärä: %4</translation>
    </message>
    <message>
        <source>Swaps: %1; fewest possible from the starting row: %2</source>
        <translation>Vaihtoja: %1; alkuriviltä vähintään tarvittavat: %2</translation>
    </message>
    <message>
        <source>Cards moved by hand: %1</source>
        <translation>Käsin siirrettyjä kortteja: %1</translation>
    </message>
    <message>
        <source>.</source>
        <comment>decimal separator</comment>
        <translation>,</translation>
    </message>
    <message>
        <source>%1 = fewest = %2</source>
        <translation>%1 = vähimmäismäärä = %2</translation>
    </message>
    <message>
        <source>fewest = %1</source>
        <translation>vähimmäismäärä = %1</translation>
    </message>
    <message>
        <source>bits learned</source>
        <translation>opitut bitit</translation>
    </message>
    <message>
        <source>comparisons</source>
        <translation>vertailut</translation>
    </message>
    <message>
        <source>wasted</source>
        <translation>turhat</translation>
    </message>
    <message>
        <source>↑ larger</source>
        <translation>↑ suurempi</translation>
    </message>
    <message>
        <source>Deal number: %1 (vorttula --deal %1 deals it again)</source>
        <translation>Jaon numero: %1 (vorttula --deal %1 jakaa sen uudelleen)</translation>
    </message>
    <message>
        <source>%1 bits, free: the deal&apos;s own arrow</source>
        <translation>%1 bittiä, ilmaiseksi: jaon oma nuoli</translation>
    </message>
    <message>
        <source>Deal number: %1 (the devil changed its faces: the number alone does not deal this row again)</source>
        <translation>Jaon numero: %1 (paholainen vaihtoi korttien kuvat: numero yksin ei jaa tätä riviä uudestaan)</translation>
    </message>
    <message>
        <source>Comparisons: %1, of which wasted: %2; free from the deal: %3</source>
        <translation>Vertailuja: %1, joista turhia: %2; jaosta ilmaiseksi: %3</translation>
    </message>
    <message>
        <source>You know the whole order.</source>
        <translation>Tiedät koko järjestyksen.</translation>
    </message>
    <message>
        <source>You have found out %1 of the %2 yes/no answers needed.</source>
        <translation>Olet saanut selville %1 tarvittavista %2 kyllä/ei-vastauksesta.</translation>
    </message>
    <message>
        <source>%1 of your comparisons told you nothing new.</source>
        <translation>%1 vertailuistasi ei kertonut mitään uutta.</translation>
    </message>
    <message>
        <source>An arrow lit before you did anything: the deal put both hands down and compared their cards for free.</source>
        <translation>Nuoli syttyi ennen kuin teit mitään: jako laski molemmat kädet alas ja vertasi niiden kortteja ilmaiseksi.</translation>
    </message>
    <message>
        <source>Proven: the row is in order.</source>
        <translation>Todistettu: rivi on järjestyksessä.</translation>
    </message>
    <message>
        <source>Not in order yet: swap the cards into the order you know.</source>
        <translation>Ei vielä järjestyksessä: vaihda kortit tuntemaasi järjestykseen.</translation>
    </message>
    <message>
        <source>Not proven yet: %1 orders are still possible.</source>
        <translation>Ei vielä todistettu: %1 järjestystä on yhä mahdollisia.</translation>
    </message>
    <message>
        <source>One comparison answers one yes/no question at best, and telling apart every order the cards could lie in takes at least this many answers (⌈log₂ n!⌉).</source>
        <translation>Yksi vertailu vastaa parhaimmillaan yhteen kyllä/ei-kysymykseen, ja korttien kaikkien mahdollisten järjestysten erottamiseen tarvitaan vähintään näin monta vastausta (⌈log₂ n!⌉).</translation>
    </message>
    <message>
        <source>A comparison tells nothing new when the earlier answers already showed which of the two cards is smaller.</source>
        <translation>Vertailu ei kerro mitään uutta, kun aiemmat vastaukset jo osoittivat, kumpi korteista on pienempi.</translation>
    </message>
    <message>
        <source>Proven means the answers alone, without looking at the cards, show that every card lies in its place.</source>
        <translation>Todistettu tarkoittaa, että pelkät vastaukset osoittavat kortteja katsomatta jokaisen kortin olevan paikallaan.</translation>
    </message>
    <message>
        <source>Every placement that points at two different cards is a comparison; a wasted one asked what was already known.</source>
        <translation>Jokainen osoitus, joka osoittaa kahta eri korttia, on vertailu; hukattu vertailu kysyi jo tiedettyä.</translation>
    </message>
    <message>
        <source>Placements are the hands put down (&quot;Osoituksia&quot;), swaps the exchanges through &quot;Vaihto&quot; (&quot;Vaihtoja&quot;).</source>
        <translation>Osoitukset ovat alas lasketut kädet (&quot;Osoituksia&quot;), vaihdot &quot;Vaihto&quot;-paikan kautta tehdyt vaihdot (&quot;Vaihtoja&quot;).</translation>
    </message>
    <message>
        <source>A bit is one yes/no answer&apos;s worth: n cards can lie in n! orders, and log₂ n! bits tell one of them from the rest.</source>
        <translation>Bitti on yhden kyllä/ei-vastauksen verran tietoa: n korttia voi olla n! järjestyksessä, ja log₂ n! bittiä erottaa niistä yhden muista.</translation>
    </message>
    <message>
        <source>The orders of the row&apos;s cards that agree with every answer so far; when one is left, the order is known.</source>
        <translation>Rivin korttien järjestykset, jotka sopivat kaikkiin tähänastisiin vastauksiin; kun jäljellä on yksi, järjestys tunnetaan.</translation>
    </message>
    <message>
        <source>Larger cards higher: a line joins two cards whose order is known.</source>
        <translation>Suuremmat kortit ylempänä: viiva yhdistää kaksi korttia, joiden järjestys tunnetaan.</translation>
    </message>
    <message>
        <source>Slots are counted from the left; the bits say how much each answer narrowed the orders still possible.</source>
        <translation>Paikat lasketaan vasemmalta; bitit kertovat, kuinka paljon kukin vastaus karsi yhä mahdollisia järjestyksiä.</translation>
    </message>
    <message>
        <source>No method can always sort with fewer than ⌈log₂ n!⌉ comparisons; the fewest that always suffice are proven for this many cards.</source>
        <translation>Mikään menetelmä ei aina selviä alle ⌈log₂ n!⌉ vertailulla; aina riittävä vähimmäismäärä on todistettu näin monelle kortille.</translation>
    </message>
    <message>
        <source>The fewest swaps that would have put the starting row in order.</source>
        <translation>Vähin määrä vaihtoja, joka olisi järjestänyt aloitusrivin.</translation>
    </message>
    <message>
        <source>The same number deals the same cards in the same row again: Learn, Deal number…</source>
        <translation>Sama numero jakaa samat kortit samaan riviin uudelleen: Valmennus, Jaon numero…</translation>
    </message>
    <message>
        <source>Hide the &amp;figures</source>
        <translation>Piilota &amp;luvut</translation>
    </message>
    <message>
        <source>Show the &amp;figures</source>
        <translation>Näytä &amp;luvut</translation>
    </message>
</context>
<context>
    <name>Demonstration</name>
    <message>
        <source>The cards are still being dealt: try again once they lie.</source>
        <translation>Kortteja jaetaan vielä: yritä uudelleen, kun ne ovat paikoillaan.</translation>
    </message>
    <message>
        <source>A slot of the row is empty: put a card in it first.</source>
        <translation>Rivissä on tyhjä paikka: laita siihen ensin kortti.</translation>
    </message>
    <message>
        <source>Demonstrating %1…</source>
        <translation>Esittely käynnissä: %1…</translation>
    </message>
    <message>
        <source>%1 sorted the row:</source>
        <translation>%1 järjesti rivin:</translation>
    </message>
    <message>
        <source>%1 was stopped:</source>
        <translation>%1 pysäytettiin:</translation>
    </message>
    <message>
        <source>⌈log₂ %1!⌉ = %2, fewest proven: %3, its worst case: %4</source>
        <translation>⌈log₂ %1!⌉ = %2, todistettu vähimmäismäärä: %3, menetelmän pahin tapaus: %4</translation>
    </message>
    <message>
        <source>The cards are still being dealt: no hint yet.</source>
        <translation>Kortteja jaetaan vielä: vihjettä ei vielä ole.</translation>
    </message>
    <message>
        <source>Nothing left to compare: the order is known.</source>
        <translation>Ei enää vertailtavaa: järjestys tiedetään.</translation>
    </message>
    <message>
        <source>%1 comparisons: %2 of the strategy&apos;s own, %3 by the hands on their way</source>
        <translation>%1 vertailua: %2 menetelmän omaa, %3 käsien matkalla</translation>
    </message>
    <message>
        <source>placements %1, swaps %2</source>
        <translation>osoituksia %1, vaihtoja %2</translation>
    </message>
    <message>
        <source>Compare slots %1 and %2, marked below the cards: whatever the answer, at least half of the possible orders go, and no other pair promises more.</source>
        <translation>Vertaa paikkoja %1 ja %2, merkitty korttien alle: vastauksesta riippumatta vähintään puolet mahdollisista järjestyksistä karsiutuu, eikä mikään muu pari lupaa enempää.</translation>
    </message>
    <message>
        <source>Compare slots %1 and %2, marked below the cards: whatever the answer, at least 1 in %3 of the possible orders go, and no other pair promises more.</source>
        <translation>Vertaa paikkoja %1 ja %2, merkitty korttien alle: vastauksesta riippumatta vähintään 1/%3 mahdollisista järjestyksistä karsiutuu, eikä mikään muu pari lupaa enempää.</translation>
    </message>
    <message>
        <source>Of the %1 orders, %2 stay if slot %3 holds the smaller card, %4 if slot %5 does.</source>
        <translation>%1 järjestyksestä jää %2, jos paikan %3 kortti on pienempi, ja %4, jos paikan %5 kortti on.</translation>
    </message>
</context>
<context>
    <name>Devil</name>
    <message>
        <source>The devil&apos;s deal has no meaning with the cards face up: this deal is an ordinary one.</source>
        <translation>Paholaisen jaolla ei ole merkitystä, kun kortit ovat kuvapuoli ylöspäin: tämä jako on tavallinen.</translation>
    </message>
    <message>
        <source>Cards came from the deck: the devil&apos;s deal ended.</source>
        <translation>Kortteja tuli pakasta: paholaisen jako päättyi.</translation>
    </message>
    <message>
        <source>The devil needs at most 13 cards, all different: this deal is an ordinary one.</source>
        <translation>Paholainen tarvitsee enintään 13 korttia, kaikki eri arvoisia: tämä jako on tavallinen.</translation>
    </message>
    <message>
        <source>The cards were shown: the devil has no choice left.</source>
        <translation>Kortit näytettiin: paholaisella ei ole enää valinnanvaraa.</translation>
    </message>
    <message>
        <source>Cards were compared as they were dealt: this deal is an ordinary one.</source>
        <translation>Kortteja verrattiin jaon aikana: tämä jako on tavallinen.</translation>
    </message>
    <message>
        <source>A card from outside the deal was compared: the devil&apos;s deal ended.</source>
        <translation>Vertailussa oli kortti, jota ei jaettu: paholaisen jako päättyi.</translation>
    </message>
    <message>
        <source>Devil&apos;s deal: %1 comparisons, at least ⌈log₂ %2!⌉ = %3</source>
        <translation>Paholaisen jako: %1 vertailua, vähintään ⌈log₂ %2!⌉ = %3</translation>
    </message>
    <message>
        <source>Devil&apos;s deal: every answer leaves as many orders as it can.</source>
        <translation>Paholaisen jako: jokainen vastaus jättää niin monta järjestystä kuin voi.</translation>
    </message>
    <message>
        <source>Devil&apos;s deal: from the next new game dealt face down.</source>
        <translation>Paholaisen jako: seuraavasta kuvapuoli alaspäin jaetusta pelistä alkaen.</translation>
    </message>
    <message>
        <source>Devil&apos;s deal: %1 comparisons and %2 free from the deal, at least ⌈log₂ %3!⌉ = %4</source>
        <translation>Paholaisen jako: %1 vertailua ja %2 jaosta ilmaiseksi, vähintään ⌈log₂ %3!⌉ = %4</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>How to play</source>
        <translation>Pelin ohje</translation>
    </message>
    <message>
        <source>The cards lie face down in a row. Put them in order, the smallest on the left, with as few comparisons and swaps as you can.</source>
        <translation>Kortit ovat rivissä kuvapuoli alaspäin. Järjestä ne, pienin vasemmalle, niin vähillä vertailuilla ja vaihdoilla kuin osaat.</translation>
    </message>
    <message>
        <source>Two hands point at two cards: press the strip under a card with the left mouse button for the red hand, with the right button for the yellow one, or drag a hand. Each placement compares the two cards.</source>
        <translation>Kaksi kättä osoittaa kahta korttia: paina kortin alla olevaa kaistaa hiiren vasemmalla painikkeella punaiselle kädelle, oikealla keltaiselle, tai vedä kättä. Jokainen osoitus vertaa kahta korttia.</translation>
    </message>
    <message>
        <source>The arrow on the side of the smaller card lights up; for two equal cards neither does. Press the lit arrow to swap the two cards through the slot &quot;Vaihto&quot;. An arrow lit right after the deal is the deal&apos;s own: it compared the two cards under the hands.</source>
        <translation>Pienemmän kortin puoleinen nuoli syttyy; kahdelle yhtä suurelle kortille kumpikaan ei syty. Paina syttynyttä nuolta, niin kortit vaihtavat paikkaa &quot;Vaihto&quot;-paikan kautta. Heti jaon jälkeen palava nuoli on jaon oma: jako vertasi käsien alla olevia kortteja.</translation>
    </message>
    <message>
        <source>&quot;Osoituksia&quot; counts the placements and &quot;Vaihtoja&quot; the swaps; File, Reset sets both to 0. &quot;Näytä&quot; turns the cards face up to check the row, &quot;Piilota&quot; face down again.</source>
        <translation>&quot;Osoituksia&quot; laskee osoitukset ja &quot;Vaihtoja&quot; vaihdot; Tiedosto, Nollaa nollaa molemmat. &quot;Näytä&quot; kääntää kortit kuvapuoli ylöspäin rivin tarkistamiseksi, &quot;Piilota&quot; takaisin alaspäin.</translation>
    </message>
    <message>
        <source>File, New gathers the cards into the deck and deals again; Options chooses how many. Cards can also be dragged by hand, to &quot;Roskis&quot; for one; pressing the deck fills empty slots.</source>
        <translation>Tiedosto, Uusi kerää kortit pakkaan ja jakaa uudestaan; Asetukset valitsee korttien määrän. Kortteja voi myös vetää käsin, vaikkapa &quot;Roskis&quot;-pinoon; pakan painaminen täyttää tyhjät paikat.</translation>
    </message>
    <message>
        <source>Learn, Coach shows what the comparisons have taught, in plain words and figures, and the known order as a picture, larger cards higher.</source>
        <translation>Valmennus, Valmentaja näyttää, mitä vertailut ovat opettaneet, sanoin ja lukuina, ja tunnetun järjestyksen kuvana, suuremmat kortit ylempänä.</translation>
    </message>
    <message>
        <source>By keyboard: Left and Right choose the red hand&apos;s slot, with Shift the yellow&apos;s; Down puts them there, Up presses the lit arrow. Ctrl+N deals anew, F1 opens this window. Tab and Space work the buttons.</source>
        <translation>Näppäimin: vasen ja oikea valitsevat punaisen käden paikan, vaihtonäppäimellä keltaisen; alas laskee kädet, ylös painaa syttynyttä nuolta. Ctrl+N jakaa, F1 avaa ohjeen. Sarkain ja välilyönti: painikkeet.</translation>
    </message>
</context>
<context>
    <name>Learn</name>
    <message>
        <source>&amp;Learn</source>
        <translation>&amp;Valmennus</translation>
    </message>
    <message>
        <source>&amp;Coach</source>
        <translation>&amp;Valmentaja</translation>
    </message>
    <message>
        <source>How to &amp;play</source>
        <translation>&amp;Pelin ohje</translation>
    </message>
    <message>
        <source>&amp;Demonstrate</source>
        <translation>&amp;Esittele</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Pysäytä</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>V&amp;ihje</translation>
    </message>
    <message>
        <source>Demonstrate s&amp;lowly</source>
        <translation>Esittele &amp;hitaasti</translation>
    </message>
    <message>
        <source>Demonstrate at &amp;normal pace</source>
        <translation>Esittele &amp;normaalisti</translation>
    </message>
    <message>
        <source>Demonstrate &amp;fast</source>
        <translation>Esittele n&amp;opeasti</translation>
    </message>
    <message>
        <source>De&amp;vil&apos;s deal</source>
        <translation>Paholaisen &amp;jako</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Tilastot</translation>
    </message>
    <message>
        <source>Class &amp;results…</source>
        <translation>Luo&amp;kan tulokset…</translation>
    </message>
    <message>
        <source>Play this deal &amp;again</source>
        <translation>Pelaa tämä jako &amp;uudelleen</translation>
    </message>
    <message>
        <source>Deal n&amp;umber…</source>
        <translation>Jaon nu&amp;mero…</translation>
    </message>
    <message>
        <source>Say how a game &amp;ends</source>
        <translation>Kerro pelin &amp;lopputulos</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Uusi</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Nollaa</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Asetukset</translation>
    </message>
    <message>
        <source>&amp;Hidden Start</source>
        <translation>Aloita &amp;piilossa</translation>
    </message>
    <message>
        <source>Cards &amp;Full</source>
        <translation>Kortteja &amp;täysi rivi</translation>
    </message>
    <message>
        <source>Cards 15</source>
        <translation>Kortteja 15</translation>
    </message>
    <message>
        <source>Cards &amp;12</source>
        <translation>Kortteja &amp;12</translation>
    </message>
    <message>
        <source>Cards &amp;8</source>
        <translation>Kortteja &amp;8</translation>
    </message>
    <message>
        <source>Cards &amp;6</source>
        <translation>Kortteja &amp;6</translation>
    </message>
    <message>
        <source>Cards &amp;5</source>
        <translation>Kortteja &amp;5</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Tietoja</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Table of figures: no games yet</source>
        <translation>Lukutaulukko: ei vielä pelejä</translation>
    </message>
    <message>
        <source>Table of figures: %1</source>
        <translation>Lukutaulukko: %1</translation>
    </message>
    <message>
        <source>game %1: %2 comparisons</source>
        <translation>peli %1: %2 vertailua</translation>
    </message>
    <message>
        <source>Plot: no games yet</source>
        <translation>Kuvaaja: ei vielä pelejä</translation>
    </message>
    <message>
        <source>Plot of %1 cards: %2</source>
        <translation>Kuvaaja, %1 korttia: %2</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Tilastot</translation>
    </message>
    <message>
        <source>Change player…</source>
        <translation>Vaihda pelaaja…</translation>
    </message>
    <message>
        <source>&amp;Watch the last game again</source>
        <translation>&amp;Katso viimeisin peli uudelleen</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Pelaaja: %1</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Pelaaja</translation>
    </message>
    <message>
        <source>The name your games are kept under (empty: the account&apos;s name):</source>
        <translation>Nimi, jolla pelisi tallennetaan (tyhjä: käyttäjätilin nimi):</translation>
    </message>
    <message>
        <source>The name is not kept for later: %1</source>
        <translation>Nimeä ei tallennettu myöhempää varten: %1</translation>
    </message>
    <message>
        <source>Your games by the number of cards; best and median of the rows put in order</source>
        <translation>Pelisi korttien määrän mukaan; paras ja mediaani järjestykseen saaduista riveistä</translation>
    </message>
    <message>
        <source>Comparisons per game with %1 cards, oldest first (press a row to choose)</source>
        <translation>Vertailuja peliä kohden, %1 korttia, vanhin ensin (valitse painamalla riviä)</translation>
    </message>
    <message>
        <source>No games recorded yet.</source>
        <translation>Pelejä ei ole vielä tallennettu.</translation>
    </message>
    <message>
        <source>No games with this many cards yet</source>
        <translation>Tällä korttimäärällä ei ole vielä pelejä</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Kortteja</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Pelejä</translation>
    </message>
    <message>
        <source>In order</source>
        <translation>Järjestyksessä</translation>
    </message>
    <message>
        <source>Comparisons</source>
        <translation>Vertailut</translation>
    </message>
    <message>
        <source>Proven fewest</source>
        <translation>Todistettu vähin</translation>
    </message>
    <message>
        <source>Swaps</source>
        <translation>Vaihdot</translation>
    </message>
    <message>
        <source>in order</source>
        <translation>järjestyksessä</translation>
    </message>
    <message>
        <source>not in order</source>
        <translation>ei järjestyksessä</translation>
    </message>
    <message>
        <source>proven fewest</source>
        <translation>todistettu vähin</translation>
    </message>
    <message>
        <source>given up</source>
        <translation>kesken jätetty</translation>
    </message>
    <message>
        <source>All games, demonstrations and the devil&apos;s deals too, by the number of cards; best and median of the rows put in order</source>
        <translation>Kaikki pelit, myös esittelyt ja paholaisen jaot, korttien määrän mukaan; paras ja mediaani järjestykseen saaduista riveistä</translation>
    </message>
    <message>
        <source>Show your own games only</source>
        <translation>Näytä vain omat pelisi</translation>
    </message>
    <message>
        <source>Show demonstrations and the devil&apos;s deals too</source>
        <translation>Näytä myös esittelyt ja paholaisen jaot</translation>
    </message>
    <message>
        <source>demonstration</source>
        <translation>esittely</translation>
    </message>
    <message>
        <source>devil&apos;s deal</source>
        <translation>paholaisen jako</translation>
    </message>
</context>
<context>
    <name>Strategy</name>
    <message>
        <source>Selection sort</source>
        <translation>Valintalajittelu</translation>
    </message>
    <message>
        <source>Bubble sort</source>
        <translation>Kuplalajittelu</translation>
    </message>
    <message>
        <source>Insertion sort</source>
        <translation>Lisäyslajittelu</translation>
    </message>
    <message>
        <source>Fewest comparisons</source>
        <translation>Vähiten vertailuja</translation>
    </message>
</context>
<context>
    <name>Deal</name>
    <message>
        <source>Deal number</source>
        <translation>Jaon numero</translation>
    </message>
    <message>
        <source>Type the number of a deal, from 0 to %1. The same number deals the same cards in the same row, with the card count chosen now.</source>
        <translation>Kirjoita jaon numero väliltä 0–%1. Sama numero jakaa samat kortit samaan riviin nyt valitulla korttimäärällä.</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Jaa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a deal number: type digits only, from 0 to %2.</source>
        <translation>&quot;%1&quot; ei ole jaon numero: kirjoita pelkkiä numeroita väliltä 0–%2.</translation>
    </message>
</context>
<context>
    <name>Ending</name>
    <message>
        <source>The row is not in order: %1 pairs are the wrong way round.</source>
        <translation>Rivi ei ole järjestyksessä: %1 paria on väärin päin.</translation>
    </message>
    <message>
        <source>In order, and proven without looking: your answers alone showed it.</source>
        <translation>Järjestyksessä, ja todistettu katsomatta: pelkät vastauksesi osoittivat sen.</translation>
    </message>
    <message>
        <source>The row is in order.</source>
        <translation>Rivi on järjestyksessä.</translation>
    </message>
    <message>
        <source>Comparisons: %1 (for %2 cards the best way always manages with %3). Swaps: %4 (this row needed at least %5).</source>
        <translation>Vertailuja: %1 (%2 kortille paras tapa selviää aina %3 vertailulla). Vaihtoja: %4 (tämä rivi vaati vähintään %5).</translation>
    </message>
    <message>
        <source>Cards moved by hand: %1.</source>
        <translation>Käsin siirrettyjä kortteja: %1.</translation>
    </message>
    <message>
        <source>%1 sorted the row with %2 comparisons and %3 swaps.</source>
        <translation>%1 järjesti rivin %2 vertailulla ja %3 vaihdolla.</translation>
    </message>
    <message>
        <source>%1 was stopped after %2 comparisons and %3 swaps.</source>
        <translation>%1 pysäytettiin %2 vertailun ja %3 vaihdon jälkeen.</translation>
    </message>
    <message>
        <source>For %1 cards the best way always manages with %2 comparisons; %3 may need %4.</source>
        <translation>%1 kortille paras tapa selviää aina %2 vertailulla; %3 voi tarvita %4.</translation>
    </message>
    <message>
        <source>How the game ended</source>
        <translation>Miten peli päättyi</translation>
    </message>
</context>
<context>
    <name>ClassResults</name>
    <message>
        <source>cannot be read</source>
        <translation>ei ole luettavissa</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>on tyhjä</translation>
    </message>
    <message>
        <source>is not a file of this game</source>
        <translation>ei ole tämän pelin tiedosto</translation>
    </message>
    <message>
        <source>comes from a newer version of the game</source>
        <translation>on pelin uudemmasta versiosta</translation>
    </message>
    <message>
        <source>was cut short</source>
        <translation>on katkennut kesken</translation>
    </message>
    <message>
        <source>is damaged at line %1</source>
        <translation>on vioittunut rivillä %1</translation>
    </message>
    <message>
        <source>Class folder: %1</source>
        <translation>Luokan kansio: %1</translation>
    </message>
    <message>
        <source>Class folder off: %1 does not exist</source>
        <translation>Luokan kansio ei käytössä: %1 ei ole olemassa</translation>
    </message>
    <message>
        <source>Class folder off: %1 is not a folder</source>
        <translation>Luokan kansio ei käytössä: %1 ei ole kansio</translation>
    </message>
    <message>
        <source>Class folder off: cannot write in %1 (%2)</source>
        <translation>Luokan kansio ei käytössä: kansioon %1 ei voi kirjoittaa (%2)</translation>
    </message>
    <message>
        <source>Class folder off: %1 there %2; it was left as it is</source>
        <translation>Luokan kansio ei käytössä: siellä oleva %1 %2; se jätettiin ennalleen</translation>
    </message>
    <message>
        <source>No attempts at this deal</source>
        <translation>Tästä jaosta ei ole yrityksiä</translation>
    </message>
    <message>
        <source>own game</source>
        <translation>oma peli</translation>
    </message>
    <message>
        <source>Deal %1, %2 cards</source>
        <translation>Jako %1, %2 korttia</translation>
    </message>
    <message>
        <source>: at least %1 comparisons (⌈log₂ n!⌉), proven fewest %2</source>
        <translation>: vähintään %1 vertailua (⌈log₂ n!⌉), todistetusti vähiten %2</translation>
    </message>
    <message>
        <source>Class results</source>
        <translation>Luokan tulokset</translation>
    </message>
    <message>
        <source>Open folder…</source>
        <translation>Avaa kansio…</translation>
    </message>
    <message>
        <source>&amp;Watch again</source>
        <translation>&amp;Katso uudelleen</translation>
    </message>
    <message>
        <source>Export as CSV…</source>
        <translation>Vie CSV-tiedostoksi…</translation>
    </message>
    <message>
        <source>Export as PDF…</source>
        <translation>Vie PDF-tiedostoksi…</translation>
    </message>
    <message>
        <source>No folder open yet: choose the class&apos;s folder.</source>
        <translation>Kansiota ei ole vielä avattu: valitse luokan kansio.</translation>
    </message>
    <message>
        <source>%1: %2 files read</source>
        <translation>%1: %2 tiedostoa luettu</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>Kansiota %1 ei voi lukea (%2)</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Ohitettu: %1</translation>
    </message>
    <message>
        <source>and %1 more files skipped</source>
        <translation>ja %1 muuta tiedostoa ohitettu</translation>
    </message>
    <message>
        <source>Comparisons per attempt at deal %1 by player (press a line to choose)</source>
        <translation>Vertailuja yritystä kohden jaossa %1 pelaajittain (valitse painamalla riviä)</translation>
    </message>
    <message>
        <source>Comparisons per attempt at deal %1 by player</source>
        <translation>Vertailuja yritystä kohden jaossa %1 pelaajittain</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Pelaaja</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Laji</translation>
    </message>
    <message>
        <source>Class results: %1</source>
        <translation>Luokan tulokset: %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Tallennettu: %1</translation>
    </message>
    <message>
        <source>The class&apos;s folder</source>
        <translation>Luokan kansio</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Vie CSV-tiedostoksi</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-tiedostot (*.csv)</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Vie PDF-tiedostoksi</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-tiedostot (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>This attempt has no row to watch.</source>
        <translation>Tässä yrityksessä ei ole katsottavaa riviä.</translation>
    </message>
    <message>
        <source>The arrows did not light as they did: watching ended.</source>
        <translation>Nuolet eivät syttyneet kuten silloin: katselu päättyi.</translation>
    </message>
    <message>
        <source>A card was moved by hand here, which cannot be watched again.</source>
        <translation>Tässä korttia siirrettiin käsin, mitä ei voi katsoa uudelleen.</translation>
    </message>
    <message>
        <source>The row could not be dealt as it was.</source>
        <translation>Riviä ei voitu jakaa sellaisena kuin se oli.</translation>
    </message>
    <message>
        <source>an attempt</source>
        <translation>yritys</translation>
    </message>
    <message>
        <source>Watching %1 (%2) at deal %3, %4 cards</source>
        <translation>Katsotaan: %1 (%2), jako %3, %4 korttia</translation>
    </message>
    <message>
        <source>Watch again</source>
        <translation>Katso uudelleen</translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation>&amp;Askel</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Askel %1/%2</translation>
    </message>
    <message>
        <source>Ended after %1 of %2 steps</source>
        <translation>Päättyi %1/%2 askeleen jälkeen</translation>
    </message>
    <message>
        <source>&amp;Go on</source>
        <translation>&amp;Jatka</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Tauko</translation>
    </message>
</context>
</TS>
