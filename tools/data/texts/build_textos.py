#!/usr/bin/env python3
"""Build the Castilian language text file "textos" from textos_cas.tsv.

textos_cas.tsv holds one UI text a row: number<TAB>text<TAB>optional note.
Rows starting with '#' and blank rows are ignored. Line n of "textos" is the
text of row n. Each text must fit the capacity of the string the program
copies it into; a longer text would be cut silently at run time, so this
script refuses to write the file instead.

Output: Windows-1252, CR LF, lines 1..749.

Usage: build_textos.py [--check] [--tsv PATH] [--out PATH]
"""
import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
DEFAULT_TSV = os.path.join(HERE, "textos_cas.tsv")
DEFAULT_OUT = os.path.join(REPO, "data", "rumbora22_23", "cas", "textos")

LAST_LINE = 749
LINE_WIDTH = 75  # the reader keeps at most 75 characters of any line

# Capacity of each UI text, by line number (ranges inclusive).
CAPACITIES = """
2: 6; 3-4: 25; 5: 22; 6: 10; 7: 35; 8-10: 10; 11: 11; 12: 10; 13: 11; 14-18: 32;
19: 10; 20: 20; 21-28: 40; 29: 32; 30: 30; 31: 10; 32: 40; 33: 15; 34: 18; 35: 30;
36-38: 18; 39: 30; 40-41: 18; 42: 40; 43-46: 18; 47: 25; 48: 18; 49: 25; 50: 18;
51: 15; 52: 18; 53: 30; 54: 18; 55: 30; 56-66: 40; 67: 30; 68-74: 40; 75: 25;
76: 50; 77: 55; 78: 20; 79-89: 40; 90: 10; 91: 50; 92-97: 15; 98: 20; 99-102: 15;
103: 25; 104-110: 15; 111: 25; 112: 15; 113: 20; 114-121: 15; 122: 20; 123: 15;
124: 30; 125: 40; 126-141: 15; 142-145: 45; 146-152: 50; 153: 40; 154-162: 20;
163: 75; 164-165: 45; 166-167: 60; 168-171: 45; 173-174: 40; 175: 10; 176: 50;
177: 45; 178: 20; 179-180: 25; 181: 50; 182: 45; 183-184: 30; 185-187: 25; 188: 2;
189: 75; 190: 15; 191-199: 25; 200: 30; 201-202: 55; 203-206: 35; 207-221: 25;
222: 10; 223: 30; 224: 45; 225: 70; 226: 15; 227: 30; 228: 50; 229-230: 15;
231-233: 70; 234-235: 30; 236-237: 70; 238: 10; 239: 20; 240: 45; 241: 15; 242: 25;
243-244: 40; 245-251: 25; 252: 8; 253-254: 35; 255: 25; 256-257: 20; 258-265: 25;
266: 30; 267-268: 25; 269-270: 50; 271: 30; 272: 40; 273-274: 35; 275-276: 15;
277: 20; 278-281: 15; 282: 25; 283: 35; 284: 15; 285-287: 30; 288: 35; 289-294: 30;
295: 40; 296-297: 30; 298: 10; 299: 30; 300: 35; 301-303: 30; 304: 10; 305-306: 30;
307: 35; 308: 10; 309-336: 30; 337: 35; 338-340: 40; 341: 10; 342-343: 70; 344: 30;
345: 50; 346-347: 20; 348-371: 30; 372: 25; 373: 45; 374-384: 30; 385-388: 40;
389: 50; 390-392: 20; 393: 60; 394: 35; 395: 50; 396: 10; 397: 30; 398: 40; 399: 30;
400: 20; 401-405: 30; 406-407: 20; 408: 60; 409: 50; 410-417: 30; 418: 50; 419: 30;
420: 60; 421: 30; 422: 60; 423: 40; 424: 60; 425: 30; 426: 20; 427: 50; 428: 60;
429: 75; 430: 35; 431: 30; 432-435: 50; 436-438: 10; 439-465: 30; 466-479: 22;
480-483: 29; 484: 33; 485-486: 22; 487: 40; 488-489: 50; 490-491: 22; 492: 27;
493: 35; 494-498: 22; 499: 27; 500: 35; 501: 15; 502: 30; 503: 20; 504-510: 22;
511: 15; 512-514: 10; 515-519: 35; 520-521: 22; 522: 10; 523-524: 35; 525: 30;
526-528: 25; 529-532: 40; 533-535: 20; 536: 10; 537: 50; 538: 60; 539-549: 70;
550-551: 15; 552: 45; 553: 25; 555: 22; 556: 40; 557: 25; 558-561: 30; 562-572: 35;
575: 35; 576: 20; 577: 40; 578: 30; 579: 25; 580: 35; 581-582: 25; 583: 12; 584: 30;
585: 50; 586: 22; 587-588: 15; 589: 25; 590-591: 10; 592: 22; 593: 20; 594: 30;
595: 50; 596: 45; 597: 35; 598-600: 15; 601: 35; 602: 50; 603-605: 25; 606: 15;
607: 50; 608: 15; 609-610: 25; 611: 15; 612: 35; 613-621: 50; 622-623: 20; 624: 25;
625-626: 20; 627-628: 25; 629: 35; 630: 40; 631: 35; 632-639: 65; 640-641: 30;
642-650: 65; 651-652: 30; 653-659: 15; 660: 40; 661-663: 25; 664-669: 10; 670: 2;
671: 12; 673: 15; 674: 40; 677: 10; 678: 25; 679-688: 60; 689: 70; 690-692: 10;
693: 15; 694: 30; 695: 70; 696: 40; 697-698: 60; 711-715: 60; 716: 35; 717: 30;
718: 22; 719: 30; 720: 32; 721: 35; 722: 50; 723-725: 55; 726: 70; 727-732: 55;
733: 20; 734-749: 45
"""

# Lines no window shows; they only have to fit the reader's 75 characters.
NOT_SHOWN = {1, 172, 554, 573, 574, 672, 675, 676} | set(range(699, 711))


def parse_capacities(table):
    caps = {}
    for item in table.replace("\n", " ").split(";"):
        item = item.strip()
        if not item:
            continue
        span, cap = item.split(":")
        if "-" in span:
            lo, hi = (int(x) for x in span.split("-"))
        else:
            lo = hi = int(span)
        for n in range(lo, hi + 1):
            if n in caps:
                raise SystemExit(f"capacity table: line {n} given twice")
            caps[n] = int(cap)
    return caps


def capacity_of(caps, n):
    if n in caps:
        return caps[n]
    if n in NOT_SHOWN or n > LAST_LINE:
        return LINE_WIDTH
    raise SystemExit(f"capacity table: line {n} has no capacity")


def read_tsv(path):
    texts = {}
    errors = []
    with open(path, encoding="utf-8", newline="") as f:
        for lineno, raw in enumerate(f, 1):
            row = raw.rstrip("\r\n")
            if not row.strip() or row.startswith("#"):
                continue
            fields = row.split("\t")
            if len(fields) < 2 or len(fields) > 3:
                errors.append(f"{path}:{lineno}: expected number<TAB>text[<TAB>note]")
                continue
            try:
                n = int(fields[0])
            except ValueError:
                errors.append(f"{path}:{lineno}: bad line number {fields[0]!r}")
                continue
            if n in texts:
                errors.append(f"{path}:{lineno}: line {n} given twice")
                continue
            texts[n] = (fields[1], lineno)
    return texts, errors


def check(texts, caps):
    errors = []
    for n in range(1, LAST_LINE + 1):
        if n not in texts:
            errors.append(f"line {n}: missing")
    for n, (text, src) in sorted(texts.items()):
        where = f"line {n} (tsv row {src})"
        if n < 1 or n > LAST_LINE:
            errors.append(f"{where}: outside 1..{LAST_LINE}")
            continue
        if not text.strip():
            errors.append(f"{where}: empty text")
        if text != text.rstrip(" "):
            errors.append(f"{where}: trailing blanks (the reader drops them)")
        try:
            encoded = text.encode("cp1252")
        except UnicodeEncodeError as e:
            errors.append(f"{where}: not representable in Windows-1252: {e}")
            continue
        cap = capacity_of(caps, n)
        if len(encoded) > cap:
            errors.append(f"{where}: {len(encoded)} characters, capacity {cap}: {text!r}")
    return errors


# The arts menu entries and the headings of the four artistic studies, in
# the same order: plastic arts and design, music, dance, drama.
ARTS_ENTRIES = range(525, 529)
ARTS_HEADINGS = range(529, 533)


def stem(text):
    """The first five letters of the longest word, in small letters."""
    words = re.findall(r"\w+", text.lower())
    return max(words, key=len)[:5] if words else ""


def check_arts_headings(texts):
    """Each study's heading names that study (the stem of its menu entry) and no other."""
    errors = []
    stems = [stem(texts.get(n, ("", 0))[0]) for n in ARTS_ENTRIES]
    for i, n in enumerate(ARTS_HEADINGS):
        if n not in texts:
            continue
        heading = texts[n][0].lower()
        named = [k for k, s in enumerate(stems) if s and s in heading]
        if named != [i]:
            entry = texts.get(ARTS_ENTRIES[i], ("", 0))[0]
            errors.append(f"line {n} (tsv row {texts[n][1]}): arts heading {texts[n][0]!r} "
                          f"should name {entry!r} (line {ARTS_ENTRIES[i]}) and no other study")
    return errors


# The last lines of the pilot's three balloons in the FP Grado Medio window:
# the balloon's height ends just under their letters, so a letter that
# reaches below the line is cut by the balloon's frame.
BALLOON_LAST_LINES = (156, 159, 162)
DESCENDERS = set("gjpqyQçÇ,;")


def check_balloon_last_lines(texts):
    errors = []
    for n in BALLOON_LAST_LINES:
        if n in texts:
            low = sorted(set(texts[n][0]) & DESCENDERS)
            if low:
                errors.append(f"line {n} (tsv row {texts[n][1]}): the balloon's frame cuts the letters below "
                              f"the line of {texts[n][0]!r}: {''.join(low)!r}")
    return errors


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--tsv", default=DEFAULT_TSV)
    ap.add_argument("--out", default=DEFAULT_OUT)
    ap.add_argument("--check", action="store_true", help="check only, write nothing")
    args = ap.parse_args()

    caps = parse_capacities(CAPACITIES)
    texts, errors = read_tsv(args.tsv)
    errors += check(texts, caps)
    errors += check_arts_headings(texts)
    errors += check_balloon_last_lines(texts)
    if errors:
        for e in errors:
            print("textos:", e, file=sys.stderr)
        print(f"textos: {len(errors)} error(s); nothing written", file=sys.stderr)
        return 1
    if args.check:
        print(f"textos: {len(texts)} lines fit their capacities")
        return 0
    data = b"".join(texts[n][0].encode("cp1252") + b"\r\n" for n in range(1, LAST_LINE + 1))
    os.makedirs(os.path.dirname(args.out), exist_ok=True)
    with open(args.out, "wb") as f:
        f.write(data)
    print(f"textos: wrote {LAST_LINE} lines to {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
