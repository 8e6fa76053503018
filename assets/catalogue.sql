-- The shipped database, "default.db": the child tables (empty) and the milestone catalogue.
-- Milestones describe what most children do by that age; they are a guide, not a test.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;

-- One row per child. AUTOINCREMENT: the id of a deleted child is never handed out again.
CREATE TABLE baby_data (_id INTEGER PRIMARY KEY AUTOINCREMENT, baby_name TEXT, birth_date TEXT, sex TEXT, height REAL, weight REAL, photo_path TEXT);
-- One row per milestone a child has achieved.
CREATE TABLE baby_milestones (dev_milestone INTEGER, baby INTEGER, achieved INTEGER, date_achieved TEXT);
CREATE INDEX baby_milestones_baby ON baby_milestones (baby);

-- The month groups, in screen order; "_id" is the month.
CREATE TABLE timeline (_id INTEGER PRIMARY KEY, milestone TEXT NOT NULL, milestone_ro TEXT NOT NULL);
INSERT INTO timeline (_id, milestone, milestone_ro) VALUES (2, '2 months', '2 luni');
INSERT INTO timeline (_id, milestone, milestone_ro) VALUES (4, '4 months', '4 luni');
INSERT INTO timeline (_id, milestone, milestone_ro) VALUES (6, '6 months', '6 luni');
INSERT INTO timeline (_id, milestone, milestone_ro) VALUES (9, '9 months', '9 luni');
INSERT INTO timeline (_id, milestone, milestone_ro) VALUES (12, '1 year', '1 an');
INSERT INTO timeline (_id, milestone, milestone_ro) VALUES (15, '15 months', '15 luni');
INSERT INTO timeline (_id, milestone, milestone_ro) VALUES (18, '18 months', '18 luni');
INSERT INTO timeline (_id, milestone, milestone_ro) VALUES (24, '2 years', '2 ani');
INSERT INTO timeline (_id, milestone, milestone_ro) VALUES (30, '30 months', '30 de luni');
INSERT INTO timeline (_id, milestone, milestone_ro) VALUES (36, '3 years', '3 ani');
INSERT INTO timeline (_id, milestone, milestone_ro) VALUES (48, '4 years', '4 ani');
INSERT INTO timeline (_id, milestone, milestone_ro) VALUES (60, '5 years', '5 ani');

-- The categories; ids run from 1 without gaps.
CREATE TABLE dev_categories (_id INTEGER PRIMARY KEY, category_name TEXT NOT NULL, category_name_ro TEXT NOT NULL);
INSERT INTO dev_categories (_id, category_name, category_name_ro) VALUES (1, 'Social and emotional', 'Social și emoțional');
INSERT INTO dev_categories (_id, category_name, category_name_ro) VALUES (2, 'Language and communication', 'Limbaj și comunicare');
INSERT INTO dev_categories (_id, category_name, category_name_ro) VALUES (3, 'Thinking and learning', 'Gândire și învățare');
INSERT INTO dev_categories (_id, category_name, category_name_ro) VALUES (4, 'Movement and physical', 'Mișcare și dezvoltare fizică');

CREATE TABLE dev_milestones (_id INTEGER PRIMARY KEY, timeline_id INTEGER NOT NULL REFERENCES timeline (_id), category_id INTEGER NOT NULL REFERENCES dev_categories (_id), milestone TEXT NOT NULL, milestone_ro TEXT NOT NULL);
-- 2 months
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (1, 2, 1, 'Settles when you talk to them or hold them close.', 'Se liniștește când îi vorbiți sau când îl țineți aproape.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (2, 2, 1, 'Answers your smile with a smile.', 'Vă răspunde la zâmbet cu un zâmbet.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (3, 2, 2, 'Makes soft cooing sounds, not only cries.', 'Scoate sunete moi de gângurit, nu doar plânge.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (4, 2, 2, 'Turns towards a familiar voice.', 'Se întoarce spre o voce cunoscută.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (5, 2, 3, 'Follows a face or a toy with the eyes as it moves.', 'Urmărește cu privirea o față sau o jucărie care se mișcă.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (6, 2, 3, 'Studies your face for a few seconds at a time.', 'Vă privește atent chipul câteva secunde.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (7, 2, 4, 'Lifts the head for a moment when lying on the tummy.', 'Își ridică pentru o clipă capul când stă pe burtă.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (8, 2, 4, 'Kicks both legs and waves both arms.', 'Mișcă din ambele picioare și din ambele mâini.');
-- 4 months
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (9, 4, 1, 'Smiles on their own to catch your attention.', 'Zâmbește din proprie inițiativă ca să vă atragă atenția.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (10, 4, 1, 'Giggles when you play with them.', 'Chicotește când vă jucați cu el.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (11, 4, 2, 'Makes sounds back when you speak to them.', 'Vă răspunde cu sunete când îi vorbiți.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (12, 4, 2, 'Plays with different vowel sounds, like "ooh" and "aah".', 'Se joacă cu sunete diferite, ca „uuu” și „aaa”.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (13, 4, 3, 'Opens the mouth at the sight of the breast or bottle when hungry.', 'Deschide gura când vede sânul sau biberonul, dacă îi este foame.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (14, 4, 3, 'Watches their own hands with interest.', 'Își privește mâinile cu interes.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (15, 4, 4, 'Keeps the head steady without help when held upright.', 'Își ține capul drept, fără ajutor, când este ținut în poziție verticală.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (16, 4, 4, 'Pushes up on the forearms when lying on the tummy.', 'Se sprijină pe antebrațe când stă pe burtă.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (17, 4, 4, 'Brings the hands to the mouth.', 'Își duce mâinile la gură.');
-- 6 months
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (18, 6, 1, 'Knows the people they see every day.', 'Recunoaște oamenii pe care îi vede în fiecare zi.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (19, 6, 1, 'Enjoys looking at their reflection in a mirror.', 'Îi place să se privească în oglindă.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (20, 6, 2, 'Takes turns with you making sounds, like a little chat.', 'Face schimb de sunete cu dumneavoastră, pe rând, ca într-o mică discuție.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (21, 6, 2, 'Blows bubbles and makes buzzing noises with the lips.', 'Face bule și zumzăie din buze.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (22, 6, 2, 'Squeals with delight.', 'Țipă de bucurie.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (23, 6, 3, 'Explores things by putting them in the mouth.', 'Explorează obiectele ducându-le la gură.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (24, 6, 3, 'Reaches out for a toy they want.', 'Întinde mâna după o jucărie pe care o vrea.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (25, 6, 4, 'Rolls over from the tummy onto the back.', 'Se întoarce de pe burtă pe spate.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (26, 6, 4, 'Leans on the hands for support when sitting.', 'Se sprijină în mâini când stă în șezut.');
-- 9 months
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (27, 9, 1, 'Is wary or clingy around people they do not know.', 'Este reținut sau se agață de părinte în preajma străinilor.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (28, 9, 1, 'Shows many feelings on the face: joy, sadness, anger, surprise.', 'Arată pe chip multe stări: bucurie, tristețe, supărare, uimire.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (29, 9, 1, 'Notices when you go: watches, reaches out or cries.', 'Observă când plecați: se uită după dumneavoastră, întinde mâinile sau plânge.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (30, 9, 2, 'Babbles strings of sounds, like "mamama" and "bababa".', 'Gângurește șiruri de silabe, ca „mamama” și „bababa”.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (31, 9, 2, 'Raises the arms to be picked up.', 'Ridică mâinile ca să fie luat în brațe.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (32, 9, 3, 'Looks for a toy that has dropped out of sight.', 'Caută o jucărie care i-a căzut din câmpul vizual.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (33, 9, 3, 'Bangs two toys against each other.', 'Lovește două jucării una de alta.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (34, 9, 4, 'Sits up without support.', 'Stă în șezut fără sprijin.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (35, 9, 4, 'Passes a toy from one hand to the other.', 'Trece o jucărie dintr-o mână în cealaltă.');
-- 1 year
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (36, 12, 1, 'Joins in simple games with you, like clapping games or peekaboo.', 'Se joacă împreună cu dumneavoastră jocuri simple, ca „bate palma” sau „cucu-bau”.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (37, 12, 1, 'Waves goodbye.', 'Face „pa” cu mâna.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (38, 12, 2, 'Has a special word for a parent, like "mama" or "dada".', 'Are un cuvânt anume pentru părinte, ca „mama” sau „tata”.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (39, 12, 2, 'Understands "no" and stops for a moment.', 'Înțelege „nu” și se oprește o clipă.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (40, 12, 3, 'Drops a small thing into a container, like a block into a cup.', 'Pune un obiect mic într-un recipient, de exemplu un cub într-o cană.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (41, 12, 3, 'Finds a toy after watching you hide it.', 'Găsește o jucărie după ce v-a văzut ascunzând-o.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (42, 12, 4, 'Pulls up to standing while holding on to something.', 'Se ridică în picioare ținându-se de ceva.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (43, 12, 4, 'Walks along the furniture while holding on.', 'Merge pe lângă mobilă, ținându-se de ea.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (44, 12, 4, 'Picks up small pieces between the thumb and the index finger.', 'Apucă bucăți mici între degetul mare și arătător.');
-- 15 months
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (45, 15, 1, 'Copies other children at play.', 'Imită alți copii la joacă.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (46, 15, 1, 'Brings you a thing they like to show it to you.', 'Vă aduce un lucru care îi place ca să vi-l arate.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (47, 15, 1, 'Claps the hands when happy or excited.', 'Bate din palme când se bucură.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (48, 15, 2, 'Tries one or two words besides "mama" and "dada".', 'Încearcă unul sau două cuvinte în afară de „mama” și „tata”.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (49, 15, 2, 'Points to ask for something or to get your help.', 'Arată cu degetul ca să ceară ceva sau ca să vă ceară ajutorul.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (50, 15, 3, 'Uses everyday things as they are meant to be used, like a cup, a spoon or a book.', 'Folosește lucrurile de zi cu zi așa cum trebuie, de exemplu o cană, o lingură sau o carte.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (51, 15, 3, 'Puts one block on top of another.', 'Pune un cub peste altul.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (52, 15, 4, 'Takes a few steps alone.', 'Face câțiva pași singur.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (53, 15, 4, 'Feeds themselves some finger food.', 'Mănâncă singur cu degetele bucăți mici de mâncare.');
-- 18 months
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (54, 18, 1, 'Wanders a little way from you but checks back that you are near.', 'Se îndepărtează puțin de dumneavoastră, dar se uită înapoi să vadă dacă sunteți aproape.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (55, 18, 1, 'Helps with dressing, for example by pushing an arm into a sleeve.', 'Ajută la îmbrăcat, de exemplu băgând mâna în mânecă.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (56, 18, 2, 'Says three or more words besides "mama" and "dada".', 'Spune trei sau mai multe cuvinte în afară de „mama” și „tata”.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (57, 18, 2, 'Follows a simple request without a gesture, like "give me the ball".', 'Îndeplinește o rugăminte simplă fără gesturi, de exemplu „dă-mi mingea”.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (58, 18, 3, 'Copies housework, like sweeping or wiping the table.', 'Imită treburile casei, de exemplu măturatul sau ștersul mesei.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (59, 18, 3, 'Plays with toys in simple ways, like pushing a toy car along.', 'Se joacă simplu cu jucăriile, de exemplu împinge o mașinuță.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (60, 18, 4, 'Walks without holding on to anyone or anything.', 'Merge fără să se țină de cineva sau de ceva.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (61, 18, 4, 'Drinks from an open cup, with some spills.', 'Bea dintr-o cană fără capac, chiar dacă mai varsă.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (62, 18, 4, 'Climbs onto and off a sofa or chair alone.', 'Se urcă și coboară singur de pe canapea sau de pe scaun.');
-- 2 years
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (63, 24, 1, 'Notices when someone is hurt or upset.', 'Observă când cineva s-a lovit sau este supărat.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (64, 24, 1, 'Looks at your face to see how to react to something new.', 'Se uită la chipul dumneavoastră ca să știe cum să reacționeze la ceva nou.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (65, 24, 2, 'Points to a picture in a book when you name it.', 'Arată o imagine dintr-o carte când o numiți.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (66, 24, 2, 'Puts two words together, like "more milk".', 'Pune două cuvinte împreună, de exemplu „mai lapte”.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (67, 24, 2, 'Points to at least two body parts when asked.', 'Arată cel puțin două părți ale corpului când este întrebat.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (68, 24, 3, 'Holds something in one hand while using the other, like holding a box and lifting its lid.', 'Ține ceva într-o mână și lucrează cu cealaltă, de exemplu ține o cutie și îi ridică capacul.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (69, 24, 3, 'Tries out the buttons, switches and knobs of a toy.', 'Încearcă butoanele, comutatoarele și rotițele unei jucării.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (70, 24, 4, 'Kicks a ball.', 'Lovește mingea cu piciorul.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (71, 24, 4, 'Runs.', 'Aleargă.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (72, 24, 4, 'Climbs a few stairs, with or without help.', 'Urcă câteva trepte, cu sau fără ajutor.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (73, 24, 4, 'Eats with a spoon.', 'Mănâncă cu lingura.');
-- 30 months
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (74, 30, 1, 'Plays beside other children and sometimes with them.', 'Se joacă lângă alți copii și uneori împreună cu ei.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (75, 30, 1, 'Wants you to watch, saying "Look at me!".', 'Vrea să fie privit și spune „Uită-te la mine!”.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (76, 30, 2, 'Uses about fifty words.', 'Folosește în jur de cincizeci de cuvinte.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (77, 30, 2, 'Joins two or more words, one of them an action, like "doggy runs".', 'Leagă două sau mai multe cuvinte, dintre care unul arată o acțiune, de exemplu „cățelul fuge”.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (78, 30, 2, 'Names things in a book when you point to them.', 'Numește lucrurile dintr-o carte când arătați spre ele.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (79, 30, 3, 'Plays pretend, like giving a doll a block as if it were food.', 'Se joacă „de-a ceva”, de exemplu îi dă păpușii un cub ca și cum ar fi mâncare.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (80, 30, 3, 'Solves small problems, like climbing on a stool to reach something.', 'Rezolvă mici probleme, de exemplu se urcă pe un scăunel ca să ajungă la ceva.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (81, 30, 4, 'Twists things with the hands, like a door handle or a jar lid.', 'Răsucește lucruri cu mâinile, de exemplu o clanță sau capacul unui borcan.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (82, 30, 4, 'Takes off some clothes alone, like loose trousers or an open jacket.', 'Își scoate singur unele haine, de exemplu pantaloni largi sau o geacă descheiată.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (83, 30, 4, 'Jumps with both feet off the ground.', 'Sare cu ambele picioare de pe sol.');
-- 3 years
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (84, 36, 1, 'Settles within a few minutes after you leave, for example at nursery.', 'Se liniștește în câteva minute după ce plecați, de exemplu la creșă sau la grădiniță.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (85, 36, 1, 'Joins other children to play.', 'Li se alătură altor copii la joacă.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (86, 36, 2, 'Keeps up a short conversation, with at least two turns each.', 'Poartă o scurtă conversație, cu cel puțin două replici fiecare.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (87, 36, 2, 'Asks "who", "what", "where" or "why" questions.', 'Pune întrebări cu „cine”, „ce”, „unde” sau „de ce”.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (88, 36, 2, 'Says their first name when asked.', 'Își spune prenumele când este întrebat.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (89, 36, 3, 'Draws a circle after you show how.', 'Desenează un cerc după ce i se arată cum.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (90, 36, 3, 'Stays away from hot things once warned.', 'Se ferește de lucrurile fierbinți după ce a fost avertizat.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (91, 36, 4, 'Threads large beads or pasta onto a string.', 'Înșiră pe o sfoară mărgele mari sau paste.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (92, 36, 4, 'Puts on some clothes alone.', 'Se îmbracă singur cu unele haine.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (93, 36, 4, 'Eats with a fork.', 'Mănâncă cu furculița.');
-- 4 years
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (94, 48, 1, 'Plays at being someone else, like a teacher or a superhero.', 'Se joacă de-a altcineva, de exemplu de-a educatoarea sau de-a supereroul.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (95, 48, 1, 'Comforts others who are hurt or sad.', 'Îi alină pe cei care s-au lovit sau sunt triști.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (96, 48, 1, 'Behaves differently depending on the place, like a library or a playground.', 'Se poartă diferit după loc, de exemplu la bibliotecă sau la locul de joacă.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (97, 48, 2, 'Speaks in sentences of four or more words.', 'Vorbește în propoziții de patru sau mai multe cuvinte.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (98, 48, 2, 'Says some words of a song, a story or a rhyme.', 'Spune câteva cuvinte dintr-un cântec, o poveste sau o poezie.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (99, 48, 2, 'Tells you about something that happened during the day.', 'Vă povestește ceva ce s-a întâmplat în timpul zilei.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (100, 48, 3, 'Names a few colours.', 'Numește câteva culori.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (101, 48, 3, 'Tells what happens next in a story they know well.', 'Spune ce urmează într-o poveste pe care o știe bine.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (102, 48, 3, 'Draws a person with three or more body parts.', 'Desenează un om cu trei sau mai multe părți ale corpului.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (103, 48, 4, 'Catches a large ball most of the time.', 'Prinde de cele mai multe ori o minge mare.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (104, 48, 4, 'Serves food or pours water, with an adult nearby.', 'Își pune mâncare sau își toarnă apă, cu un adult alături.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (105, 48, 4, 'Undoes some buttons.', 'Descheie câțiva nasturi.');
-- 5 years
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (106, 60, 1, 'Follows the rules and waits for a turn in games with other children.', 'Respectă regulile și își așteaptă rândul în jocurile cu alți copii.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (107, 60, 1, 'Sings, dances or acts out a scene for you.', 'Cântă, dansează sau joacă o scenetă pentru dumneavoastră.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (108, 60, 1, 'Helps with simple jobs at home, like pairing socks or clearing the table.', 'Ajută la treburi simple în casă, de exemplu împerechează șosetele sau strânge masa.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (109, 60, 2, 'Tells a story, heard or made up, with at least two events.', 'Spune o poveste, auzită sau inventată, cu cel puțin două întâmplări.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (110, 60, 2, 'Answers simple questions about a story after hearing it.', 'Răspunde la întrebări simple despre o poveste după ce a auzit-o.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (111, 60, 2, 'Keeps a conversation going for more than three turns.', 'Susține o conversație mai mult de trei replici.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (112, 60, 3, 'Counts to ten.', 'Numără până la zece.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (113, 60, 3, 'Knows some of the numbers from 1 to 5 when you point to them.', 'Recunoaște câteva dintre cifrele de la 1 la 5 când arătați spre ele.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (114, 60, 3, 'Writes some letters of their name.', 'Scrie câteva litere din numele său.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (115, 60, 4, 'Does up some buttons.', 'Încheie câțiva nasturi.');
INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (116, 60, 4, 'Hops on one foot.', 'Sare într-un picior.');

COMMIT;
