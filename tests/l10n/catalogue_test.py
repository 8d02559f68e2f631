#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every catalogue holds every text of the windows, each one finished, with the same
placeholders (%1, %2), the same one mnemonic and the same leading and trailing blanks as
the English text; lrelease compiles each with nothing left untranslated.

  catalogue_test.py LUPDATE LRELEASE SOURCE-DIR
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

lupdate, lrelease, source_dir = sys.argv[1:4]
failures = []


def fail(text):
    failures.append(text)


def placeholders(text):
    return sorted(re.findall(r"%\d", text))


def mnemonics(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def blanks(text):
    return (len(text) - len(text.lstrip(" ")), len(text) - len(text.rstrip(" ")))


catalogues = sorted(glob.glob(os.path.join(source_dir, "resources", "translations", "quorva_*.ts")))
if not catalogues:
    fail("no catalogue in resources/translations")
with tempfile.TemporaryDirectory() as work:
    for catalogue in catalogues:
        name = os.path.basename(catalogue)
        # lupdate on a copy: texts of the program missing from the catalogue come in as
        # unfinished, texts the program no longer has as vanished.
        copy = os.path.join(work, name)
        shutil.copy(catalogue, copy)
        subprocess.run([lupdate, os.path.join(source_dir, "src"), "-extensions", "cpp,h", "-locations", "none",
                        "-tr-function-alias", "QT_TRANSLATE_NOOP+=QUORVA_TEXT",
                        "-ts", copy], check=True, capture_output=True)
        for context in ElementTree.parse(copy).getroot().iter("context"):
            where = context.findtext("name")
            for message in context.iter("message"):
                source = message.findtext("source")
                translation = message.find("translation")
                state = translation.get("type", "")
                text = translation.text or ""
                label = f"{name} {where} {source!r}"
                if state in ("vanished", "obsolete"):
                    fail(f"{label}: no longer in the program")
                    continue
                if state == "unfinished" or not text:
                    fail(f"{label}: unfinished")
                    continue
                if placeholders(text) != placeholders(source):
                    fail(f"{label}: placeholders {placeholders(text)} for {placeholders(source)}")
                if mnemonics(text) != mnemonics(source):
                    fail(f"{label}: {mnemonics(text)} mnemonics in {text!r}")
                if blanks(text) != blanks(source):
                    fail(f"{label}: blanks at the ends differ in {text!r}")
        said = subprocess.run([lrelease, catalogue, "-qm", os.path.join(work, name + ".qm")],
                              capture_output=True, text=True, check=True).stdout
        match = re.search(r"Generated (\d+) translation\(s\) \((\d+) finished and (\d+) unfinished\)", said)
        if not match or match.group(3) != "0":
            fail(f"{name}: lrelease says {said.strip()!r}")
        if "untranslated" in said:
            fail(f"{name}: lrelease says {said.strip()!r}")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
