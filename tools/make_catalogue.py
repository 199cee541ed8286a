#!/usr/bin/env python3
"""Checks the catalogue source and compiles it into the program's catalogue.

Run by the build:
    python3 tools/make_catalogue.py --source content/catalogue --out <dir>

Writes <dir>/catalogue.bin, the 732 texts of the catalogue as zero-terminated
Windows-1252 strings back to back (the question blocks of topics 1 to 6, the
species, the ten tasks, the fifteen choice lists; no header, no counts, no
separators), and <dir>/catalogue_blocks.h with the byte offset of each block.

Source format (UTF-8, one file per block group):
    questions_1.txt .. questions_6.txt, species.txt, tasks.txt,
    gear_options.txt
Lines starting with '#' are comments. Every other non-blank line is a key,
blanks, and a text in double quotes; the text is everything between the first
and the last double quote of the line, taken as it stands (so trailing blanks
survive any editor, and a text may itself hold a double quote). A blank line
ends a record.
    question record:  question, a, b, c, right   (right is "1", "2" or "3")
    species record:   picture, name, length, protection
    task record:      task
    choice list:      item (the gear item's name, not compiled in), then one
                      choice line per element, the first being ""

Any broken record stops the build with a message naming the file, the record
and its line. Uses the Python 3 standard library only.

It also prints, per topic and for the whole catalogue, how far the look of
an answer gives the right one away: in how many questions the right answer is
the only shortest, strictly the middle one in length (shorter than one wrong
answer and longer than the other), or the only longest; in how many it is at
least 1.5 times as long as both others; and how many right answers and wrong
answers hold a sweeping word such as "nur" or "immer". A topic or catalogue
past the limits (RANK_SHARE_TOPIC and the constants beside it) gets a warning
and the build goes on, so that a writer can see a half-balanced topic in the
program while rewording it; with --strict-balance, as the tests run it, a
topic or catalogue past the limits stops the run.
"""

import argparse
import os
import re
import sys

TOPIC_COUNTS = [16, 15, 15, 16, 15, 15]
# How many right answers are a, b and c in each topic.
TOPIC_RIGHT = [(8, 3, 5), (6, 7, 2), (7, 5, 3), (3, 6, 7), (6, 0, 9), (4, 7, 4)]
SPECIES_COUNT = 44
# The species in record order: picture number and name without its blanks.
SPECIES = [
    (9, "Aal"), (41, "Amerikanischer Krebs (Kamberkrebs)"), (7, "Äsche"),
    (2, "Bachforelle"), (1, "Bachneunauge / Flußneunauge"), (20, "Barbe"),
    (6, "Bachsaibling"), (25, "Bitterling"), (24, "Brachsen / Brassen"), (13, "Döbel"),
    (40, "Edelkrebs (Europäischer Flusskrebs)"), (34, "Flußbarsch"),
    (38, "Dreistachliger Stichling"), (14, "Elritze"), (44, "Flunder"), (27, "Giebel"),
    (37, "Groppe (Mühlkoppe)"), (18, "Gründling"), (23, "Güster"), (12, "Hasel"),
    (8, "Hecht"), (42, "Kabeljau (Dorsch)"), (26, "Karausche"), (36, "Kaulbarsch"),
    (4, "Lachs"), (43, "Makrele"), (3, "Meerforelle"), (11, "Moderlieschen"),
    (17, "Nase"), (33, "Quappe"), (19, "Rapfen"), (5, "Regenbogenforelle"),
    (10, "Rotauge"), (15, "Rotfeder"), (30, "Schlammpeitzger"), (16, "Schleie"),
    (29, "Schmerle"), (22, "Schneider"), (31, "Steinbeißer"), (21, "Ukelei"),
    (32, "Wels"), (28, "Wildkarpfen"), (35, "Zander"),
    (39, "Zwergstichling (Neunstachliger Stichling)"),
]
TASK_COUNT = 10
GEAR_ITEMS = [
    ("Rute", 10), ("Rolle", 6), ("Schnur", 8), ("Bissanzeiger", 5),
    ("Bebleiung", 7), ("Vorfach", 6), ("Wirbel", 7), ("Haken", 6),
    ("Köder", 10), ("Landungshilfe", 5), ("Messen", 3), ("Betäuben", 3),
    ("Töten", 3), ("Rachensperre", 3), ("Hakenentfernung", 4),
]
# A question and an answer must fit their 500 x 80 boxes in 12-point type.
MAX_QUESTION = 134
MAX_ANSWER = 161
# Trailing blanks of the species names by record number; all others two.
NAME_BLANKS = {4: 0, 5: 0, 15: 0, 25: 0, 2: 1, 8: 1, 9: 1, 24: 1, 28: 1}
# The six protection forms with the number of records in each.
DATE = r"(\d\d)\.(\d\d)-(\d\d)\.(\d\d)"
PROTECTION_FORMS = [
    ("Schonzeit und Mindestmaß",
     re.compile("^Schonzeit: " + DATE + "   Mindestmaß: [1-9][0-9]* cm$"), 7),
    ("Keine Schonzeit und Mindestmaß",
     re.compile("^Keine Schonzeit   Mindestmaß: [1-9][0-9]* cm$"), 4),
    ("Schonzeit und kein Mindestmaß",
     re.compile("^Schonzeit: " + DATE + "   Kein Mindestmaß$"), 1),
    ("ganzjährig geschützt", re.compile("^Ganzjährig geschützt$"), 14),
    ("nicht geschützt", re.compile("^Nicht geschützt$"), 15),
    ("lokale Bestimmungen",
     re.compile("^Beachten Sie die lokalen Schutzbestimmungen$"), 3),
]
# A candidate who cannot answer a question should gain nothing by picking the
# longest answer, the shortest, the one of middle length, or by avoiding the
# sweeping one. A rewrite that merely shortens long right answers trades one
# giveaway for another, and one that lifts them off both ends lands them in
# the middle, so every length rank has its limit. Where the three lengths
# differ, each rank would hold the right answer in a third of the questions
# by chance; the right answer may hold one rank in at most RANK_SHARE_TOPIC
# percent of a topic's questions and RANK_SHARE_ALL percent of the whole
# catalogue's. The two ends, where a writer's habit shows first, stay within a
# third of each topic. A right answer that ties with a wrong one holds no rank.
RANK_SHARE_TOPIC = 45
RANK_SHARE_ALL = 40
# The ranks in report order: key, title, and how a message names it.
RANKS = [("shortest", "only shortest", "the only shortest"),
         ("middle", "strictly middle", "strictly the middle one in length"),
         ("longest", "only longest", "the only longest")]
EXTREMES = ("shortest", "longest")
# And the right answer is at least FAR_LONGER times as long as both others in
# at most MAX_FAR_LONGER questions of a topic.
FAR_LONGER = 1.5
MAX_FAR_LONGER = 1
# Sweeping words, matched as whole words in any case. Their inflected forms
# ("allen", "jede", "keinem", "kein") sweep just as much as the plain word, so
# they count too; "vor allem" (above all) is an idiom and does not. Over the
# whole catalogue the right answers and the wrong ones that hold such a word
# may differ in number by at most MAX_ABSOLUTE_GAP; there are twice as many
# wrong answers, so equal numbers already favour the sweeping answer a little.
ABSOLUTE_WORDS = re.compile(
    r"\b(nur|stets|immer|ausschließlich|alle[mnrs]?|jede[mnrs]?|kein(e[mnrs]?)?)\b",
    re.IGNORECASE)
NOT_ABSOLUTE = re.compile(r"\bvor allem\b", re.IGNORECASE)
MAX_ABSOLUTE_GAP = 3
LENGTH = re.compile(r"^bis (ca\. )?[1-9][0-9]* cm$")
PICTURE = re.compile(r"^fisch(\d\d)\.jpg$")
DAYS_IN_MONTH = [31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]


class CatalogueError(Exception):
    pass


class Record:
    def __init__(self, file, number, line):
        self.file = file
        self.number = number
        self.line = line
        self.fields = []  # (key, text, line)

    def where(self):
        return f"{self.file}, record {self.number} (line {self.line})"

    def fail(self, message):
        raise CatalogueError(f"{self.where()}: {message}")


def read_records(path):
    """Splits a source file into records of (key, text) lines."""
    name = os.path.basename(path)
    try:
        with open(path, encoding="utf-8") as handle:
            lines = handle.read().split("\n")
    except (OSError, UnicodeDecodeError) as error:
        raise CatalogueError(f"{name}: cannot be read as UTF-8 ({error})")
    records = []
    current = None
    for number, raw in enumerate(lines, start=1):
        line = raw.rstrip("\r")
        if line.strip() == "":
            current = None
            continue
        if line.lstrip().startswith("#"):
            continue
        first = line.find('"')
        last = line.rfind('"')
        if first < 0 or last == first:
            raise CatalogueError(f"{name}, line {number}: expected a key and a text in double quotes")
        key = line[:first].strip()
        if not key or line[last + 1:].strip():
            raise CatalogueError(f"{name}, line {number}: expected a key and a text in double quotes")
        if current is None:
            current = Record(name, len(records) + 1, number)
            records.append(current)
        current.fields.append((key, line[first + 1:last], number))
    return records


def check_text(record, key, text):
    """A text must be Windows-1252 without control characters."""
    for char in text:
        if ord(char) < 32 or ord(char) == 127 or 0x80 <= ord(char) < 0xA0:
            record.fail(f"{key}: control character U+{ord(char):04X}")
        try:
            char.encode("cp1252")
        except UnicodeEncodeError:
            record.fail(f"{key}: character {char!r} (U+{ord(char):04X}) is not in Windows-1252")


def take(record, keys):
    """The texts of a record in the order of `keys`, which it must match."""
    found = [key for key, _, _ in record.fields]
    if found != keys:
        record.fail(f"expected the lines {', '.join(keys)}, found {', '.join(found) or 'none'}")
    texts = [text for _, text, _ in record.fields]
    for key, text in zip(keys, texts):
        check_text(record, key, text)
    return texts


def check_count(name, records, count, what):
    if len(records) != count:
        raise CatalogueError(f"{name}: {len(records)} {what}, expected {count}")


def questions(source, topic):
    name = f"questions_{topic}.txt"
    records = read_records(os.path.join(source, name))
    check_count(name, records, TOPIC_COUNTS[topic - 1], "question records")
    texts = []
    right = [0, 0, 0]
    for record in records:
        question, a, b, c, digit = take(record, ["question", "a", "b", "c", "right"])
        if question == "":
            record.fail("the question is empty")
        if len(question) > MAX_QUESTION:
            record.fail(f"the question has {len(question)} characters, at most {MAX_QUESTION} fit")
        for letter, answer in zip("abc", (a, b, c)):
            prefix = letter + ") "
            if not answer.startswith(prefix):
                record.fail(f'answer {letter} must begin with "{prefix}"')
            if answer[len(prefix):].strip() == "":
                record.fail(f"answer {letter} is empty")
            if len(answer) > MAX_ANSWER:
                record.fail(f"answer {letter} has {len(answer)} characters, at most {MAX_ANSWER} fit")
        if digit not in ("1", "2", "3"):
            record.fail(f'the right answer must be "1", "2" or "3", not "{digit}"')
        right[int(digit) - 1] += 1
        texts += [question, a, b, c, digit]
    wanted = TOPIC_RIGHT[topic - 1]
    if tuple(right) != wanted:
        raise CatalogueError(
            f"{name}: the right answers are a, b, c in {right[0]}/{right[1]}/{right[2]} records, "
            f"expected {wanted[0]}/{wanted[1]}/{wanted[2]}")
    return texts


def check_season(record, match):
    day1, month1, day2, month2 = (int(part) for part in match.groups())
    for day, month in ((day1, month1), (day2, month2)):
        if not (1 <= month <= 12 and 1 <= day <= DAYS_IN_MONTH[month - 1]):
            record.fail(f"protection: {day:02d}.{month:02d} is not a date")


def species(source):
    name = "species.txt"
    records = read_records(os.path.join(source, name))
    check_count(name, records, SPECIES_COUNT, "species records")
    texts = []
    pictures = {}
    forms = [0] * len(PROTECTION_FORMS)
    for record in records:
        picture, species_name, length, protection = take(
            record, ["picture", "name", "length", "protection"])
        match = PICTURE.match(picture)
        if not match or not 1 <= int(match.group(1)) <= SPECIES_COUNT:
            record.fail(f'picture "{picture}" is not fisch01.jpg .. fisch{SPECIES_COUNT}.jpg')
        if picture in pictures:
            record.fail(f'picture "{picture}" is used by record {pictures[picture]} already')
        pictures[picture] = record.number
        blanks = NAME_BLANKS.get(record.number, 2)
        bare = species_name.rstrip(" ")
        wanted_picture, wanted_name = SPECIES[record.number - 1]
        if picture != f"fisch{wanted_picture:02d}.jpg" or bare != wanted_name:
            record.fail(f'is "{bare}" with "{picture}", expected "{wanted_name}" '
                        f'with "fisch{wanted_picture:02d}.jpg"')
        if bare == "":
            record.fail("the name is empty")
        if len(species_name) - len(bare) != blanks:
            record.fail(f"the name must end with exactly {blanks} blank(s), "
                        f"it ends with {len(species_name) - len(bare)}")
        if not LENGTH.match(length):
            record.fail(f'length "{length}" is not "bis ca. <cm> cm" or "bis <cm> cm"')
        for index, (_, pattern, _) in enumerate(PROTECTION_FORMS):
            match = pattern.match(protection)
            if match:
                if match.groups():
                    check_season(record, match)
                forms[index] += 1
                break
        else:
            record.fail(f'protection "{protection}" is none of the six forms')
        texts += [picture, species_name, length, protection]
    missing = [f"fisch{n:02d}.jpg" for n in range(1, SPECIES_COUNT + 1)
               if f"fisch{n:02d}.jpg" not in pictures]
    if missing:
        raise CatalogueError(f"{name}: no record names the picture {', '.join(missing)}")
    for count, (form, _, wanted) in zip(forms, PROTECTION_FORMS):
        if count != wanted:
            raise CatalogueError(f"{name}: {count} records are {form}, expected {wanted}")
    return texts


def tasks(source):
    name = "tasks.txt"
    records = read_records(os.path.join(source, name))
    check_count(name, records, TASK_COUNT, "task records")
    texts = []
    for record in records:
        (task,) = take(record, ["task"])
        if task.strip() == "":
            record.fail("the task is empty")
        texts.append(task)
    return texts


def gear_options(source):
    """The fifteen choice lists, each a block of its own."""
    name = "gear_options.txt"
    records = read_records(os.path.join(source, name))
    check_count(name, records, len(GEAR_ITEMS), "choice lists")
    blocks = []
    for record, (item, count) in zip(records, GEAR_ITEMS):
        keys = ["item"] + ["choice"] * count
        found = [key for key, _, _ in record.fields]
        if found[:1] == ["item"] and found[1:] == ["choice"] * (len(found) - 1) \
                and len(found) != len(keys):
            record.fail(f'the list of "{item}" has {len(found) - 1} elements, expected {count}')
        texts = take(record, keys)
        if texts[0] != item:
            record.fail(f'expected the list of "{item}", found "{texts[0]}"')
        if texts[1] != "":
            record.fail('the first element must be the empty text ""')
        for number, choice in enumerate(texts[2:], start=2):
            if choice == "":
                record.fail(f"element {number} is empty")
        blocks.append(texts[1:])
    return blocks


def build(source):
    blocks = [questions(source, topic) for topic in range(1, 7)]
    blocks.append(species(source))
    blocks.append(tasks(source))
    blocks += gear_options(source)
    return blocks


def sweeping(answer):
    return ABSOLUTE_WORDS.search(NOT_ABSOLUTE.sub("", answer)) is not None


def balance(blocks):
    """Per topic: questions, right answer only shortest, strictly middle, only
    longest, at least FAR_LONGER times as long as both others, right and wrong
    answers with a sweeping word."""
    rows = []
    for texts in blocks[:len(TOPIC_COUNTS)]:
        row = {"questions": 0, "shortest": 0, "middle": 0, "longest": 0, "far": 0,
               "sweeping right": 0, "sweeping wrong": 0}
        for at in range(0, len(texts), 5):
            _, a, b, c, digit = texts[at:at + 5]
            # Without the prefix: "a) ", "b) " and "c) " are equally long.
            answers = [answer[3:] for answer in (a, b, c)]
            right = answers.pop(int(digit) - 1)
            row["questions"] += 1
            row["longest"] += all(len(right) > len(wrong) for wrong in answers)
            row["shortest"] += all(len(right) < len(wrong) for wrong in answers)
            shorter, longer = sorted(len(wrong) for wrong in answers)
            row["middle"] += shorter < len(right) < longer
            row["far"] += all(len(right) >= FAR_LONGER * len(wrong) for wrong in answers)
            row["sweeping right"] += sweeping(right)
            row["sweeping wrong"] += sum(sweeping(wrong) for wrong in answers)
        rows.append(row)
    return rows


def total_row(rows):
    return {key: sum(row[key] for row in rows) for key in rows[0]}


def balance_report(rows):
    """A table of the balance rows, one line per topic and one for all; each
    length rank with its share of the questions."""
    titles = [title for _, title, _ in RANKS] + [f">= {FAR_LONGER} x both others"]
    lines = ["make_catalogue: how the right answer stands out, per topic",
             "  topic  questions  " + "  ".join(titles) + "  sweeping words right/wrong"]
    named = [(str(topic), row) for topic, row in enumerate(rows, start=1)]
    named.append(("all", total_row(rows)))
    for name, row in named:
        cells = [f"{row[key]:{len(title) - 6}} ({100 * row[key] / row['questions']:3.0f} %)"
                 for key, title, _ in RANKS]
        cells.append(f"{row['far']:{len(titles[-1])}}")
        lines.append(f"  {name:5}  {row['questions']:9}  " + "  ".join(cells)
                     + f"  {row['sweeping right']:13}/{row['sweeping wrong']}")
    return lines


def topic_rank_limit(key, questions):
    """In how many of a topic's questions the right answer may hold rank `key`."""
    limit = questions * RANK_SHARE_TOPIC // 100
    if key in EXTREMES:
        limit = min(limit, questions // 3)
    return limit


def balance_problems(rows):
    problems = []
    for topic, row in enumerate(rows, start=1):
        name = f"questions_{topic}.txt"
        for key, _, named in RANKS:
            limit = topic_rank_limit(key, row["questions"])
            if row[key] > limit:
                problems.append(f"{name}: the right answer is {named} in {row[key]} of "
                                f"{row['questions']} questions, at most {limit} may be")
        if row["far"] > MAX_FAR_LONGER:
            problems.append(f"{name}: the right answer is at least {FAR_LONGER} times as long as "
                            f"both others in {row['far']} questions, at most {MAX_FAR_LONGER} may be")
    total = total_row(rows)
    for key, _, named in RANKS:
        limit = total["questions"] * RANK_SHARE_ALL // 100
        if total[key] > limit:
            problems.append(f"all topics: the right answer is {named} in {total[key]} of "
                            f"{total['questions']} questions, at most {limit} may be")
    right = total["sweeping right"]
    wrong = total["sweeping wrong"]
    if abs(right - wrong) > MAX_ABSOLUTE_GAP:
        problems.append(f"sweeping words stand in {right} right and {wrong} wrong answers, "
                        f"the numbers may differ by at most {MAX_ABSOLUTE_GAP}")
    return problems


def write_outputs(blocks, out):
    data = bytearray()
    starts = []
    for block in blocks:
        starts.append(len(data))
        for text in block:
            data += text.encode("cp1252") + b"\0"
    starts.append(len(data))
    texts = sum(len(block) for block in blocks)
    if texts != 732:
        raise CatalogueError(f"the catalogue holds {texts} texts, expected 732")
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "catalogue.bin"), "wb") as handle:
        handle.write(data)
    header = (
        "// Generated by tools/make_catalogue.py.\n"
        "#pragma once\n"
        "#include <cstddef>\n"
        "// Byte offset of the start of each block in catalogue.bin: topics 1..6,\n"
        "// species, tasks, the 15 choice lists; the last entry is the size.\n"
        f"constexpr std::size_t kCatalogueBlockStart[{len(starts)}] = {{"
        + ", ".join(str(start) for start in starts) + "};\n"
        f"constexpr std::size_t kCatalogueSize = {len(data)};\n"
        "// Records of each question topic (index 0 unused), species records and\n"
        "// tasks, and the choices of each gear item's list (element 1, no choice,\n"
        "// included; index 0 unused), as checked above.\n"
        "constexpr int kQuestionsPerTopic[7] = {0, "
        + ", ".join(str(count) for count in TOPIC_COUNTS) + "};\n"
        f"constexpr int kSpeciesInCatalogue = {SPECIES_COUNT};\n"
        f"constexpr int kTasksInCatalogue = {TASK_COUNT};\n"
        "constexpr int kGearOptionCount[16] = {0, "
        + ", ".join(str(count) for _, count in GEAR_ITEMS) + "};\n")
    with open(os.path.join(out, "catalogue_blocks.h"), "w", encoding="ascii") as handle:
        handle.write(header)
    return len(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--source", required=True, help="folder of the catalogue source")
    parser.add_argument("--out", required=True, help="folder for catalogue.bin and catalogue_blocks.h")
    parser.add_argument("--strict-balance", action="store_true",
                        help="fail, rather than warn, when a right answer stands out by its look")
    arguments = parser.parse_args()
    try:
        blocks = build(arguments.source)
        rows = balance(blocks)
        problems = balance_problems(rows)
        if problems and arguments.strict_balance:
            # The table shows the writer where to reword.
            print("\n".join(balance_report(rows)))
            raise CatalogueError("\nmake_catalogue: ".join(problems))
        size = write_outputs(blocks, arguments.out)
    except CatalogueError as error:
        print(f"make_catalogue: {error}", file=sys.stderr)
        return 1
    print(f"make_catalogue: 732 texts, {size} bytes")
    print("\n".join(balance_report(rows)))
    for problem in problems:
        print(f"make_catalogue: warning: {problem}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
