#!/usr/bin/env python3
"""Runs scripts/check-translations on a copy of the sources it reads: it passes on them as they
are, and fails, naming the text, on a translation left unfinished, on a new text of the code, of
a string table and of a form definition that no .ts file has, and on a translation that uses
other arguments than its source: one dropped, one of the other kind, one numbered past the
source's. A translation that only reorders the numbered arguments passes."""

import os
import shutil
import subprocess
import sys
import tempfile

SOURCE_ROOT = os.path.abspath(sys.argv[1])
COPIED = ["component", "demo", "examples", "scripts/check-translations"]


def check(root):
    result = subprocess.run([sys.executable, os.path.join(root, "scripts/check-translations"),
                             "--root", root], capture_output=True, text=True)
    return result.returncode, result.stdout


def edit(root, path, old, new):
    full = os.path.join(root, path)
    with open(full, encoding="utf-8") as source:
        text = source.read()
    assert old in text, f"{old!r} is not in {path}"
    with open(full, "w", encoding="utf-8") as out:
        out.write(text.replace(old, new, 1))


def main():
    failures = []
    checks = 0

    def expect(condition, what):
        nonlocal checks
        checks += 1
        if not condition:
            failures.append(what)

    with tempfile.TemporaryDirectory() as scratch:
        for item in COPIED:
            source = os.path.join(SOURCE_ROOT, item)
            target = os.path.join(scratch, item)
            if os.path.isdir(source):
                shutil.copytree(source, target, ignore=shutil.ignore_patterns("build*"))
            else:
                os.makedirs(os.path.dirname(target), exist_ok=True)
                shutil.copy(source, target)
        code, output = check(scratch)
        expect(code == 0, f"the tree as it is passes:\n{output}")

        faults = [
            ("demo/translations/demo_fr.ts",
             "<translation>Ouvrir la table</translation>",
             '<translation type="unfinished">Ouvrir la table</translation>',
             "demo_fr.ts: untranslated: TStatusbarDemoWnd: 'Open Dataset'"),
            ("component/translations/statusbar_de.ts",
             "<translation>%0:d von %1:d</translation>", "<translation>%0:d von</translation>",
             "statusbar_de.ts: StatusbarZorv: '%0:d of %1:d': the translation '%0:d von' uses "
             "the arguments %0:d where the source uses %0:d, %1:d"),
            ("component/translations/statusbar_fr.ts",
             "<translation>%0:s : %1:s</translation>", "<translation>%0:s : %1:d</translation>",
             "statusbar_fr.ts: StatusbarSpoken: '%0:s: %1:s': the translation '%0:s : %1:d' "
             "uses the arguments %0:s, %1:d where the source uses %0:s, %1:s"),
            ("component/translations/statusbar_ar.ts",
             "<translation>%0:d من %1:d</translation>", "<translation>%0:d من %2:d</translation>",
             "statusbar_ar.ts: StatusbarZorv: '%0:d of %1:d': the translation '%0:d من %2:d' "
             "uses the arguments %0:d, %2:d where the source uses %0:d, %1:d"),
            ("demo/DemoU.cpp", 'Translate("TStatusbarDemoWnd", "< NONE >")',
             'Translate("TStatusbarDemoWnd", "< NOTHING >")',
             "demo_ar.ts: missing: TStatusbarDemoWnd: '< NOTHING >'"),
            ("component/resources/strings.txt", "65247 INS\n", "65247 INS\n65248 Ready\n",
             "statusbar_fr.ts: missing: StatusbarZorv: 'Ready'"),
            ("demo/DemoU.form", "Caption = 'Visible'", "Caption = 'Shown'",
             "demo_de.ts: missing: TStatusbarDemoWnd: 'Shown'"),
        ]
        for path, old, new, message in faults:
            edit(scratch, path, old, new)
            code, output = check(scratch)
            expect(code == 1 and message in output, f"{message!r} after editing {path}:\n{output}")
            edit(scratch, path, new, old)
        expect(check(scratch)[0] == 0, "the tree passes again once every fault is undone")

        reordered = ("component/translations/statusbar_de.ts",
                     "<translation>%0:s: %1:s</translation>",
                     "<translation>%1:s (%0:s)</translation>")
        edit(scratch, *reordered)
        code, output = check(scratch)
        expect(code == 0, f"a translation that reorders the numbered arguments passes:\n{output}")

    for failure in failures:
        print(f"FAILED: {failure}")
    print(f"{checks - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
